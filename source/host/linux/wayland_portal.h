#ifndef HOST_LINUX_WAYLAND_PORTAL_H
#define HOST_LINUX_WAYLAND_PORTAL_H

#include <QDBusConnection>
#include <QDBusMessage>
#include <QVariantMap>

#include <functional>

#include "host/linux/wayland_compositor_source.h"

namespace host {

// One combined remote-desktop and screen-cast session of the desktop portal on the user's session
// bus: keyboard and pointer plus one monitor, approved by the user in the portal's own dialog.
// Hands out the portal's PipeWire remote and the monitor's node; input goes to the same session.
class WaylandPortal final : public WaylandCompositorSource
{
    Q_OBJECT

public:
    enum class Step
    {
        IDLE = 0,
        CREATE_SESSION = 1,
        SELECT_DEVICES = 2,
        SELECT_SOURCES = 3,
        START = 4,
        FAILED = 5,
        STARTED = 6
    };

    WaylandPortal(unsigned int uid, QObject* parent);
    ~WaylandPortal() final;

    // Whether the portal on the user's bus offers any source type to cast; waits 3 s at most.
    static bool isScreenCastAvailable(unsigned int uid);

    void start() final;
    bool isStarted() const final { return step_ == Step::STARTED; }
    const StreamInfo& stream() const final { return stream_; }
    // Owned by the portal object: callers duplicate it.
    int pipeWireFd() const final { return pipewire_fd_; }

    Step step() const { return step_; }
    bool wasRefused() const final { return refused_; }

    void notifyPointerMotionAbsolute(double x, double y) final;
    void notifyPointerButton(int button, bool pressed) final;
    void notifyPointerAxis(double dx, double dy) final;
    void notifyPointerAxisDiscrete(unsigned int axis, int steps) final;
    void notifyKeyboardKeycode(int keycode, bool pressed) final;
    void notifyKeyboardKeysym(int keysym, bool pressed) final;

signals:
    void sig_closed();

private slots:
    void onResponse(uint response, const QVariantMap& results);
    void onSessionClosed(const QVariantMap& details);

private:
    // Calls with a deadline whose answer is taken on the loop, unless the session ended since.
    void callAsync(const QDBusMessage& message, const std::function<void(const QDBusMessage&)>& then);
    void queryCapabilities();
    void createSession();
    void selectDevices();
    void selectSources();
    void startSession();
    void openPipeWireRemote();
    void takePipeWireRemote(const QDBusMessage& reply);
    void closeSession();
    void fail();
    QString newToken(const QString& prefix);
    // Subscribes to the Response of the request about to be sent; returns its handle token.
    QString prepareRequest(const QString& prefix);
    void issueRequest(const QString& interface, const QString& method, const QList<QVariant>& arguments);
    void dropResponseSubscription();
    void sendInput(const QString& method, const QList<QVariant>& arguments);
    void readStreams(const QVariant& streams);

    const QString connection_name_;
    QDBusConnection connection_;
    uint32_t screen_cast_version_ = 0;
    uint32_t remote_desktop_version_ = 0;
    uint32_t cursor_modes_ = 0;
    uint32_t source_types_ = 0;
    uint32_t device_types_ = 0;
    QString sender_token_;
    QString session_handle_;
    QString request_path_;
    Step step_ = Step::IDLE;
    uint32_t token_counter_ = 0;
    // Counts the sessions begun and closed: answers of an earlier one are dropped.
    int generation_ = 0;
    int pipewire_fd_ = -1;
    bool refused_ = false;
    StreamInfo stream_;
};

} // namespace host

#endif // HOST_LINUX_WAYLAND_PORTAL_H
