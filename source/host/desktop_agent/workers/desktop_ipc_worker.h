#ifndef HOST_DESKTOP_AGENT_WORKERS_DESKTOP_IPC_WORKER_H
#define HOST_DESKTOP_AGENT_WORKERS_DESKTOP_IPC_WORKER_H

#include <QByteArray>
#include <QList>
#include <QPointer>
#include <QSize>

#include "base/threading/worker.h"
#include "proto/desktop_control.h"
#include "proto/desktop_input.h"
#include "proto/desktop_internal.h"
#include "proto/desktop_screen.h"

namespace base {
class IpcChannel;
} // namespace base

namespace host {

class DesktopAgentClient;

// The desktop agent's link to the service. It obeys the service's commands, keeps one agent client
// per console session the service attaches, merges what the consoles ask for into the one setting
// of the agent's capture pipeline, and hands the pipeline's output to every client.
class DesktopIpcWorker final : public base::Worker
{
    Q_OBJECT

public:
    static constexpr char kServiceChannelName[] = "org.telvo.host.desktop-agent";

    DesktopIpcWorker();
    ~DesktopIpcWorker() final;

public slots:
    // Data of the screen and audio workers for every client of the agent.
    void onVideoData(const QByteArray& buffer, bool is_key_frame);
    void onCursorShapeData(const QByteArray& buffer);
    void onCursorPositionData(const QByteArray& buffer);
    void onScreenListData(const QByteArray& buffer);
    void onScreenTypeData(const QByteArray& buffer);
    void onAudioData(const QByteArray& buffer);

signals:
    void sig_injectKeyEvent(const proto::input::KeyEvent& event);
    void sig_injectTextEvent(const proto::input::TextEvent& event);
    void sig_injectMouseEvent(const proto::input::MouseEvent& event);
    void sig_injectTouchEvent(const proto::input::TouchEvent& event);
    void sig_selectScreen(const proto::screen::Screen& screen);
    void sig_keyFrameRequested();
    void sig_cursorRefreshRequested();
    // Every console is held: nothing new should be encoded until one drains.
    void sig_videoHeld(bool held);
    void sig_preferredSizeChanged(const QSize& size);
    void sig_configure(const proto::control::Config& config, bool vp8_supported, bool vp9_supported);
    void sig_audioEnabled(bool enable);
    void sig_blockInput(bool enable);
    void sig_paused(bool paused);
    void sig_mouseLocked(bool locked);
    void sig_keyboardLocked(bool locked);
    void sig_stopCapture();
    void sig_overflowStateChanged(proto::desktop::Overflow_State state);
    void sig_bandwidthChanged(qint64 bandwidth);

protected:
    void onStart() final;
    void onStop() final;
    void onTimer(TimePoint now) final;

private slots:
    void onIpcConnected();
    void onIpcDisconnected();
    void onIpcErrorOccurred();
    void onIpcMessageReceived(quint32 ipc_channel_id, const QByteArray& buffer, bool reliable);
    void onClientConfigured();
    void onClientFinished();
    void onPreferredSizeChanged();
    void onClientBandwidthChanged();
    void onClientHeldChanged();

private:
    void connectToService();
    void startClient(const QString& channel_name);
    void lastClientFinished();
    void finishClient(DesktopAgentClient* client);
    int64_t minimalBandwidth() const;
    template <typename Method, typename... Args> void forEachClient(Method method, const Args&... args);

    QPointer<base::IpcChannel> ipc_channel_;
    QList<DesktopAgentClient*> clients_;
    bool lock_at_disconnect_ = false;
    // Commands count only once the service is known to be the service.
    bool service_trusted_ = false;
    bool video_held_ = false;
};

} // namespace host

#endif // HOST_DESKTOP_AGENT_WORKERS_DESKTOP_IPC_WORKER_H
