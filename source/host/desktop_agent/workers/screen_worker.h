#ifndef HOST_DESKTOP_AGENT_WORKERS_SCREEN_WORKER_H
#define HOST_DESKTOP_AGENT_WORKERS_SCREEN_WORKER_H

#include <QByteArray>
#include <QPoint>
#include <QPointer>
#include <QSize>

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>

#include "base/desktop/region.h"
#include "base/strings/serialization_ring.h"
#include "base/threading/worker.h"
#include "host/desktop/capture/failure_episode.h"
#include "host/desktop/capture/screen_capturer.h"
#include "host/desktop_agent/workers/capture_scheduler.h"
#include "host/desktop_agent/workers/encode_pace.h"
#include "host/desktop_agent/workers/frame_rate_governor.h"
#include "proto/desktop_control.h"
#include "proto/desktop_cursor.pb.h"
#include "proto/desktop_input.h"
#include "proto/desktop_internal.h"
#include "proto/desktop_screen.h"
#include "proto/desktop_video.h"

class QTimer;

namespace base {
class CursorEncoder;
class Frame;
class MouseCursor;
class PowerSaveBlocker;
class VideoEncoder;
} // namespace base

namespace host {

class CaptureBackends;
class DesktopEnvironment;
class DesktopResizer;
class InputInjector;
class ScaleReducer;

// The desktop agent's screen worker: it chooses how the session's screen is captured, captures it
// at an adaptive frame rate, scales and encodes the frames as VP8 or VP9, encodes cursor shapes and
// positions, and reports the screens. What it makes goes out once, serialized, for every console
// attached to the agent.
class ScreenWorker final : public base::Worker
{
    Q_OBJECT

public:
    enum CaptureMode
    {
        X11 = 0,
        KMS = 1,
        COMPOSITOR = 2,
        KWIN = 3,
        WLR = 4
    };
    Q_ENUM(CaptureMode)

    ScreenWorker();
    // |backends| answers the capture-path probes and builds the capturers.
    explicit ScreenWorker(std::unique_ptr<CaptureBackends> backends);
    ~ScreenWorker() final;

    // Input for the compositor capture path, called on this worker's thread by the input worker
    // when it has no injector of its own; dropped while there is no compositor injector.
    void injectKeyEvent(const proto::input::KeyEvent& event);
    void injectTextEvent(const proto::input::TextEvent& event);
    void injectMouseEvent(const proto::input::MouseEvent& event);
    void injectTouchEvent(const proto::input::TouchEvent& event);
    void setBlockInput(bool block);
    void releaseAllInput();
    // Input that can make an application draw has just been injected: one capture soon shows the
    // answer. Called on this worker's thread by the input worker, after the input itself.
    void onInputInjected();

public slots:
    void onConfigure(const proto::control::Config& config, bool vp8_supported, bool vp9_supported);
    void onStopCapture();
    void onSetPaused(bool paused);
    void onSetPreferredSize(const QSize& size);
    void onSelectScreen(const proto::screen::Screen& screen);
    void onKeyFrameRequested();
    // The console's cursor cache starts anew from the current shape.
    void onCursorRefreshRequested();
    // While every console is held, frames are captured but not encoded; their changes add up for
    // the frame that follows the hold.
    void onSetVideoHeld(bool held);
    void onOverflowStateChanged(proto::desktop::Overflow_State state);
    void onBandwidthChanged(qint64 bandwidth);
    void onCaptureScreen();
    void onScreenTypeChanged(host::ScreenCapturer::ScreenType type, const QString& name);
    void onCompositorSourceStarted(bool success);

signals:
    void sig_videoData(const QByteArray& buffer, bool is_key_frame);
    void sig_cursorShapeData(const QByteArray& buffer);
    void sig_cursorPositionData(const QByteArray& buffer);
    void sig_screenListData(const QByteArray& buffer);
    void sig_screenTypeData(const QByteArray& buffer);
    // Per cent, 100 when the picture is not scaled.
    void sig_scaleFactorChanged(double scale_x, double scale_y);
    void sig_screenInfoChanged(host::ScreenCapturer::Type type, const QSize& screen_size,
                               const QPoint& offset);

protected:
    void onPrepare() final;
    void onStart() final;
    void onStop() final;

private:
    struct ScreenInfo
    {
        ScreenCapturer::Type type = ScreenCapturer::UNKNOWN;
        QSize size { -1, -1 };
        QPoint offset;

        bool operator==(const ScreenInfo& other) const = default;
    };

    // Capture-path choice.
    void setupLinuxCapture();
    // One pass over the probes; another follows a quarter second later until the window closes.
    void runProbeRound();
    void finishCaptureSelection();
    // |quiet|: the chosen mode's line is not written (a re-run in an episode of failures).
    bool probeUserWaylandCapture(uint32_t uid, bool quiet = false);
    void selectCapturer(ScreenCapturer::Error error);
    // Null, said once per episode, when the chosen mode's capturer cannot be made.
    ScreenCapturer* createCapturer();
    ScreenCapturer* createModeCapturer();
    void registerCaptureFailure();
    void reselectLinuxCapture();
    void fallbackToKms();
    void onScreenCountChanged(int count);
    // The screens changed while their number stayed: the console gets the new list, and the
    // capture moves to the screen a new session would take when its own is gone.
    void onScreenLayoutChanged();
    void onCapturerDesktopChanged();
    void releaseDesktopEnvironment();
    void releaseCompositorInjector();
    void releaseCapturer();
    void resetScreenInfo();

    // Capture, encoding and messages.
    void restartTimer(int64_t delay_ms);
    bool isAllowed(proto::video::Encoding encoding) const;
    void keepEncodingAllowed();
    // What the stored bandwidth asks for among the allowed encodings; none when it keeps the
    // current one.
    std::optional<proto::video::Encoding> encodingForBandwidth() const;
    void createVideoEncoder();
    void keepPaceOrFallBackToVp8(std::chrono::microseconds encode_time);
    void updateInjectorScreenInfo(const base::Frame* frame);
    void encodeScreen(base::Frame* frame);
    void encodeCursor(const base::MouseCursor* cursor);
    void sendCursorPosition();
    void sendVideoError(proto::video::ErrorCode error_code);
    void sendScreenList(const ScreenCapturer::ScreenList& list, int64_t current);
    void sendCurrentScreenList();
    int64_t defaultScreen();
    void selectScreen(int64_t id, const QSize& resolution);
    void setKeyFrameRequested();

    const std::unique_ptr<CaptureBackends> backends_;

    QPointer<InputInjector> compositor_injector_;
    QPointer<ScreenCapturer> capturer_;
    int capture_mode_ = KMS;
    // A compositor source failed and none has started since.
    bool compositor_failure_reported_ = false;
    // No capturer of the chosen mode could be made, cycle after cycle.
    FailureEpisode creation_failures_ { "Making the screen capturer" };
    // The capture path selection re-run every 3 s while the capture keeps failing.
    FailureEpisode reprobes_ { "Capture after a re-run of the path selection" };
    // The user refused the desktop portal's consent: it is not asked again until capture stops.
    bool portal_refused_ = false;
    // A portal that fails without a refusal is asked again less and less often: a portal that works
    // again shows its consent dialog at every request.
    bool portal_chosen_ = false;
    int portal_failures_ = 0;
    std::chrono::nanoseconds portal_retry_at_ { 0 };
    // The capture path is being chosen: no capturer is made before.
    bool selecting_ = false;
    std::chrono::nanoseconds probe_start_ { 0 };
    uint32_t probe_uid_ = 0;
    bool probe_user_session_ = false;
    uint32_t session_uid_ = 0;
    int64_t failure_start_ns_ = 0;
    QPointer<DesktopEnvironment> desktop_environment_;
    std::unique_ptr<DesktopResizer> resizer_;
    QPointer<base::PowerSaveBlocker> power_save_blocker_;
    uint32_t preferred_video_capturer_ = 0;
    int64_t selected_screen_ = -2;

    bool vp8_allowed_ = false;
    bool vp9_allowed_ = false;
    proto::video::Encoding encoding_ = proto::video::ENCODING_VP8;
    // VP9 could not keep the capture rate in this capture: the bandwidth no longer picks it.
    bool vp9_too_slow_ = false;
    EncodePace encode_pace_;
    int64_t bandwidth_ = 0;
    int screen_count_ = 0;
    uint64_t screen_layout_serial_ = 0;
    QPoint last_cursor_position_;
    QSize last_frame_size_;
    QSize preferred_size_ { -1, -1 };
    QSize preferred_resolution_ { -1, -1 };

    QPointer<QTimer> capture_timer_;
    CaptureScheduler scheduler_;
    std::unique_ptr<FrameRateGovernor> governor_;
    std::unique_ptr<ScaleReducer> scale_reducer_;
    std::unique_ptr<base::VideoEncoder> video_encoder_;
    std::unique_ptr<base::CursorEncoder> cursor_encoder_;

    base::SerializationRing ring_;
    proto::video::HostToClient video_message_;
    proto::cursor::HostToClient cursor_message_;
    proto::screen::HostToClient screen_message_;

    bool paused_ = false;
    bool video_held_ = false;
    base::Region held_region_;
    bool cursor_position_enabled_ = false;
    double last_scale_x_ = 0;
    double last_scale_y_ = 0;
    ScreenInfo last_screen_info_;
};

} // namespace host

#endif // HOST_DESKTOP_AGENT_WORKERS_SCREEN_WORKER_H
