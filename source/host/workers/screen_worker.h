#ifndef HOST_WORKERS_SCREEN_WORKER_H
#define HOST_WORKERS_SCREEN_WORKER_H

#include <QByteArray>
#include <QPoint>
#include <QSize>

#include "base/threading/worker.h"
#include "host/screen_capturer.h"
#include "proto/desktop_control.h"
#include "proto/desktop_input.h"
#include "proto/desktop_internal.h"
#include "proto/desktop_screen.h"

namespace host {

// Captures and encodes the screen of the desktop agent's session.
class ScreenWorker final : public base::Worker
{
    Q_OBJECT

public:
    ScreenWorker();
    ~ScreenWorker() final;

    // Run on this worker's thread by the input worker whenever it has no injector of its own: the
    // calls go to the injector of the compositor session, or nowhere while there is none.
    void injectKeyEvent(const proto::input::KeyEvent& event);
    void injectTextEvent(const proto::input::TextEvent& event);
    void injectMouseEvent(const proto::input::MouseEvent& event);
    void injectTouchEvent(const proto::input::TouchEvent& event);
    void setBlockInput(bool enable);
    void releaseAllInput();

public slots:
    void onSelectScreen(const proto::screen::Screen& /* screen */) {}
    void onKeyFrameRequested() {}
    void onSetPreferredSize(const QSize& /* size */) {}
    void onConfigure(const proto::control::Config& /* config */, bool /* vp8_supported */,
                     bool /* vp9_supported */)
    {
    }
    void onOverflowStateChanged(proto::desktop::Overflow_State /* state */) {}
    void onBandwidthChanged(qint64 /* bandwidth */) {}
    void onStopCapture() {}
    void onSetPaused(bool /* paused */) {}

signals:
    void sig_videoData(const QByteArray& data, bool key_frame);
    void sig_cursorShapeData(const QByteArray& data);
    void sig_cursorPositionData(const QByteArray& data);
    void sig_screenListData(const QByteArray& data);
    void sig_screenTypeData(const QByteArray& data);
    // In per cent of the captured size (100 = unscaled).
    void sig_scaleFactorChanged(double scale_x, double scale_y);
    void sig_screenInfoChanged(host::ScreenCapturer::Type type, const QSize& screen_size,
                               const QPoint& offset);

protected:
    void onStart() final;
    void onStop() final;
};

} // namespace host

#endif // HOST_WORKERS_SCREEN_WORKER_H
