#ifndef HOST_LINUX_MUTTER_SCREEN_CAST_H
#define HOST_LINUX_MUTTER_SCREEN_CAST_H

#include <QDBusConnection>
#include <QDBusMessage>

#include <functional>

#include "host/linux/wayland_compositor_source.h"

namespace host {

// GNOME Mutter's own remote-desktop and screen-cast sessions on the user's session bus: one
// monitor recorded with the cursor as stream metadata, input through the linked remote desktop.
// The capturer reads the stream from the user's PipeWire daemon.
class MutterScreenCast final : public WaylandCompositorSource
{
    Q_OBJECT

public:
    // Asks Mutter to send the cursor beside the picture instead of drawn into it.
    static constexpr uint32_t kCursorModeMetadata = 2;

    MutterScreenCast(unsigned int uid, QObject* parent);
    ~MutterScreenCast() final;

    // Mutter's screen cast is registered on the user's bus.
    bool isAvailable() const;
    // The same for the capture probe, which asks every round: no session object is made for it.
    static bool isAvailable(unsigned int uid);

    void start() final;
    bool supportsInput() const final { return !remote_desktop_session_path_.isEmpty(); }
    QList<MonitorInfo> monitors() const final;
    QString recordedMonitor() const final;
    void setRequestedMonitor(const QString& connector) final { requested_monitor_ = connector; }

    bool isStarted() const final { return started_; }
    const StreamInfo& stream() const final { return stream_info_; }
    int pipeWireFd() const final { return -1; }
    uint32_t pipeWireUid() const final { return uid_; }

    void notifyPointerMotionAbsolute(double x, double y) final;
    void notifyPointerButton(int button, bool pressed) final;
    void notifyPointerAxis(double dx, double dy) final;
    void notifyPointerAxisDiscrete(unsigned int axis, int steps) final;
    void notifyKeyboardKeycode(int keycode, bool pressed) final;
    void notifyKeyboardKeysym(int keysym, bool pressed) final;

private slots:
    void onPipeWireStreamAdded(unsigned int node);
    void onMonitorsChanged();
    void onSessionClosed(const QDBusMessage& message);

private:
    // A call whose reply (or its error, after a few seconds at most) goes to |then| on this
    // object's thread, unless start() ran again meanwhile.
    void callAsync(const char* service, const QString& path, const char* interface, const QString& method,
                   const QList<QVariant>& arguments, const std::function<void(const QDBusMessage&)>& then);
    // The steps of start() once the monitors are known, and after the remote desktop's answer.
    void startWithMonitors();
    void createScreenCast(const QString& connector, const QString& session_id);
    void startRecording(const QString& connector, const QDBusMessage& record_reply);
    // Stops the sessions that exist, without waiting for Mutter.
    void stopSessions();
    // Forgets the sessions and their signals, without a word to Mutter.
    void forgetSessions();
    // Runs |then| once the layout is read, at once when it is.
    void whenMonitorsKnown(const std::function<void()>& then);
    // Asks Mutter for the layout; the answer (or its failure, after a few seconds at most) fills
    // the cache on this object's thread.
    void queryMonitors();
    void readMonitors(const QDBusMessage& reply);
    QString connectorToRecord() const;
    void fail();
    // Sends an input call on the remote-desktop session without waiting, while it is running.
    void sendInput(const QString& method, const QList<QVariant>& arguments);

    const uint32_t uid_;
    const QString connection_name_;
    QDBusConnection connection_;
    QString screen_cast_session_path_;
    QString stream_path_;
    // Empty when Mutter refused the remote desktop: capture goes on without input.
    QString remote_desktop_session_path_;
    bool started_ = false;
    int generation_ = 0;
    StreamInfo stream_info_;
    QString requested_monitor_;
    QString recorded_connector_;
    QList<MonitorInfo> monitor_cache_;
    bool monitors_valid_ = false;
    bool monitors_query_pending_ = false;
    QList<std::function<void()>> after_monitors_;
};

} // namespace host

#endif // HOST_LINUX_MUTTER_SCREEN_CAST_H
