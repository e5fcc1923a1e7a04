#ifndef HOST_WORKERS_DESKTOP_IPC_WORKER_H
#define HOST_WORKERS_DESKTOP_IPC_WORKER_H

#include <QByteArray>
#include <QSize>

#include "base/threading/worker.h"
#include "proto/desktop_control.h"
#include "proto/desktop_input.h"
#include "proto/desktop_internal.h"
#include "proto/desktop_screen.h"

namespace host {

// The desktop agent's link to the service: it serves the service's desktop clients.
class DesktopIpcWorker final : public base::Worker
{
    Q_OBJECT

public:
    DesktopIpcWorker();
    ~DesktopIpcWorker() final;

public slots:
    // Data of the screen and audio workers for every client of the agent.
    void onVideoData(const QByteArray& /* data */, bool /* key_frame */) {}
    void onCursorShapeData(const QByteArray& /* data */) {}
    void onCursorPositionData(const QByteArray& /* data */) {}
    void onScreenListData(const QByteArray& /* data */) {}
    void onScreenTypeData(const QByteArray& /* data */) {}
    void onAudioData(const QByteArray& /* data */) {}

signals:
    void sig_selectScreen(const proto::screen::Screen& screen);
    void sig_keyFrameRequested();
    void sig_preferredSizeChanged(const QSize& size);
    void sig_configure(const proto::control::Config& config, bool lock_at_disconnect, bool clear_clipboard);
    void sig_overflowStateChanged(proto::desktop::Overflow_State state);
    void sig_bandwidthChanged(qint64 bandwidth);
    void sig_stopCapture();
    void sig_paused(bool paused);
    void sig_injectKeyEvent(const proto::input::KeyEvent& event);
    void sig_injectTextEvent(const proto::input::TextEvent& event);
    void sig_injectMouseEvent(const proto::input::MouseEvent& event);
    void sig_injectTouchEvent(const proto::input::TouchEvent& event);
    void sig_mouseLocked(bool locked);
    void sig_keyboardLocked(bool locked);
    void sig_blockInput(bool block);
    void sig_audioEnabled(bool enabled);

protected:
    void onStart() final;
    void onStop() final;
};

} // namespace host

#endif // HOST_WORKERS_DESKTOP_IPC_WORKER_H
