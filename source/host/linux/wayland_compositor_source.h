#ifndef HOST_LINUX_WAYLAND_COMPOSITOR_SOURCE_H
#define HOST_LINUX_WAYLAND_COMPOSITOR_SOURCE_H

#include <QList>
#include <QObject>
#include <QPoint>
#include <QSize>
#include <QString>

#include <cstdint>

namespace host {

// The capture side of a compositor session: the PipeWire stream it publishes.
class WaylandCaptureSource
{
public:
    struct StreamInfo
    {
        uint32_t nodeId = 0;
        QPoint position { 0, 0 };
        QSize size { -1, -1 };
    };

    virtual ~WaylandCaptureSource() = default;

    virtual bool isStarted() const = 0;
    virtual const StreamInfo& stream() const = 0;
    // A connected PipeWire remote that the capturer duplicates, or -1 when the capturer reaches
    // the daemon of pipeWireUid() itself.
    virtual int pipeWireFd() const = 0;
    // 0xFFFFFFFF: no user whose daemon the capturer should reach.
    virtual uint32_t pipeWireUid() const { return 0xFFFFFFFF; }
};

// The remote input of a compositor session. Calls are sent at once without awaiting an answer and
// are dropped while the session is not running. Pointer positions count in pixels of the recorded
// stream; buttons and keys are Linux input-event codes, keysyms X keysyms.
class WaylandInputTarget
{
public:
    virtual ~WaylandInputTarget() = default;

    virtual void notifyPointerMotionAbsolute(double x, double y) = 0;
    virtual void notifyPointerButton(int button, bool pressed) = 0;
    virtual void notifyPointerAxis(double dx, double dy) = 0;
    // |axis| 0 is vertical, 1 horizontal; one wheel notch is one step.
    virtual void notifyPointerAxisDiscrete(unsigned int axis, int steps) = 0;
    virtual void notifyKeyboardKeycode(int keycode, bool pressed) = 0;
    virtual void notifyKeyboardKeysym(int keysym, bool pressed) = 0;
};

// A compositor session that carries both the screen stream and remote input: GNOME Mutter's own
// services, or the desktop portal's where Mutter's are absent. Lives on the screen worker's thread.
class WaylandCompositorSource : public QObject, public WaylandCaptureSource, public WaylandInputTarget
{
    Q_OBJECT

public:
    struct MonitorInfo
    {
        QString connector;
        QString name;
        QPoint position { 0, 0 };
        QSize size { -1, -1 };
        bool primary = false;
    };

    // Mutter's session when its screen cast answers on the user's session bus, else the portal's
    // when the portal offers screen casting, else null. Nothing is started.
    static WaylandCompositorSource* create(unsigned int uid, QObject* parent);
    static bool isMutterAvailable(unsigned int uid);
    static bool isPortalAvailable(unsigned int uid);

    // Begins the session anew (tearing down the previous one); the outcome arrives as sig_started.
    virtual void start() = 0;
    virtual bool supportsInput() const { return true; }
    // The last start failed because the user (or the portal for the user) said no: asking again
    // is another consent dialog.
    virtual bool wasRefused() const { return false; }
    virtual QList<MonitorInfo> monitors() const { return {}; }
    // The connector that is, or after the next start() will be, recorded; empty when unknown.
    virtual QString recordedMonitor() const { return QString(); }
    // Takes effect at the next start().
    virtual void setRequestedMonitor(const QString& connector) { Q_UNUSED(connector); }

signals:
    // At most once per start(): true once the stream's node is known, false when the session failed.
    void sig_started(bool ok);

protected:
    explicit WaylandCompositorSource(QObject* parent);
};

} // namespace host

#endif // HOST_LINUX_WAYLAND_COMPOSITOR_SOURCE_H
