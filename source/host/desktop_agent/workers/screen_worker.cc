#include "host/desktop_agent/workers/screen_worker.h"

#include <QTimer>

#include <algorithm>

#include <cmath>
#include <optional>
#include <utility>

#include "base/application/core_application.h"
#include "base/codec/cursor_encoder.h"
#include "base/codec/video_encoder.h"
#include "base/desktop/frame.h"
#include "base/logging/logging.h"
#include "base/power/power_save_blocker.h"
#include "host/desktop/capture/desktop_resizer.h"
#include "host/desktop/capture/scale_reducer.h"
#include "host/desktop/capture/screen_capturer_pipewire.h"
#include "host/desktop/desktop_environment.h"
#include "host/desktop/input/input_injector.h"
#include "host/desktop_agent/workers/capture_backends.h"
#include "host/linux/wayland_compositor_source.h"
#include "host/storage/system_settings.h"

namespace host {

namespace {

using SessionType = base::SessionUtil::SessionType;
using SessionClass = base::SessionUtil::SessionClass;

constexpr std::chrono::nanoseconds kProbeWindow(4'999'999'999);
constexpr std::chrono::nanoseconds kFailureRunBeforeReprobe(2'999'999'999);
constexpr std::chrono::milliseconds kProbeRetryDelay(250);
// Between a failed portal session and the next request: doubled at every failure up to the longest.
constexpr std::chrono::seconds kPortalRetryFirst(6);
constexpr std::chrono::seconds kPortalRetryLongest(60);
constexpr int64_t kNoCapturerRetryMs = 250;
constexpr int64_t kNoScreen = -2;
// Above this many bytes per second VP8 is chosen, at or below it VP9.
constexpr int64_t kVp9BandwidthLimit = 1572863;
// Cursor moves smaller than this in both axes are not reported.
constexpr int kCursorPositionThreshold = 2;

const char* boolText(bool value)
{
    return value ? "true" : "false";
}

proto::screen::ScreenType::Type screenTypeOf(ScreenCapturer::ScreenType type)
{
    switch (type)
    {
        case ScreenCapturer::ScreenType::DESKTOP: return proto::screen::ScreenType::TYPE_DESKTOP;
        case ScreenCapturer::ScreenType::LOGIN: return proto::screen::ScreenType::TYPE_LOGIN;
        case ScreenCapturer::ScreenType::LOCK: return proto::screen::ScreenType::TYPE_LOCK;
        case ScreenCapturer::ScreenType::OTHER: return proto::screen::ScreenType::TYPE_OTHER;
        default: return proto::screen::ScreenType::TYPE_UNKNOWN;
    }
}

const char* capturerNameOf(int mode)
{
    switch (mode)
    {
        case ScreenWorker::X11: return "X11";
        case ScreenWorker::KMS: return "KMS";
        case ScreenWorker::COMPOSITOR: return "PipeWire";
        case ScreenWorker::KWIN: return "KWin";
        case ScreenWorker::WLR: return "wlr";
        default: return "";
    }
}

bool sameFactor(double a, double b)
{
    // A NaN never equals anything, so it always counts as a change.
    return !std::isnan(a) && !std::isnan(b) && a == b;
}

} // namespace

ScreenWorker::ScreenWorker() : ScreenWorker(std::make_unique<CaptureBackends>()) {}

ScreenWorker::ScreenWorker(std::unique_ptr<CaptureBackends> backends)
    : base::Worker(base::Thread::ASIO, std::chrono::milliseconds(0)), backends_(std::move(backends))
{
    LOG(INFO) << "Ctor";
}

ScreenWorker::~ScreenWorker()
{
    LOG(INFO) << "Dtor";
}

void ScreenWorker::onPrepare()
{
    preferred_video_capturer_ = SystemSettings().preferredVideoCapturer();
    governor_ = std::make_unique<FrameRateGovernor>(FrameRateGovernor::ratesFromEnvironment());

    capture_timer_ = new QTimer(this);
    capture_timer_->setTimerType(Qt::PreciseTimer);
    connect(capture_timer_, &QTimer::timeout, this, &ScreenWorker::onCaptureScreen);

    // On the loop, once the worker has started: the probes may wait for a compositor that does not
    // answer, and the agent's start must not.
    selecting_ = true;
    QTimer::singleShot(0, this, &ScreenWorker::setupLinuxCapture);
    scheduler_.setFps(governor_->rates().default_fps);
}

void ScreenWorker::onStart() {}

void ScreenWorker::onStop()
{
    LOG(INFO) << "Screen worker stopped";
    releaseCompositorInjector();
    releaseCapturer();
    if (capture_timer_)
    {
        capture_timer_->stop();
        capture_timer_->deleteLater();
    }
    releaseDesktopEnvironment();
    if (power_save_blocker_)
        power_save_blocker_->deleteLater();
    resizer_.reset();
    scale_reducer_.reset();
    video_encoder_.reset();
    cursor_encoder_.reset();
}

// Capture-path choice ---------------------------------------------------------------------------

void ScreenWorker::setupLinuxCapture()
{
    QString session_id;
    uint32_t uid = 0;
    if (!backends_->activeSession(&session_id, &uid))
    {
        LOG(ERROR) << "Unable to determine the active session";
        session_id.clear();
        uid = 0;
    }

    session_uid_ = uid;
    const SessionType type = session_id.isEmpty() ? SessionType::UNKNOWN : backends_->sessionType(session_id);
    const SessionClass session_class =
        session_id.isEmpty() ? SessionClass {} : backends_->sessionClass(session_id);
    LOG(INFO) << "Active session:" << session_id << "uid:" << uid << "type:" << type
              << "class:" << session_class;

    if (type == SessionType::X11)
    {
        QString display;
        QString xauthority;
        if (backends_->readX11Env(uid, session_id, &display, &xauthority))
        {
            qputenv("DISPLAY", display.toLocal8Bit());
            if (!xauthority.isEmpty())
                qputenv("XAUTHORITY", xauthority.toLocal8Bit());
        }
        else
        {
            LOG(ERROR) << "Unable to read the X11 session environment";
        }
        capture_mode_ = X11;
        LOG(INFO) << "Capture mode: X11";
        finishCaptureSelection();
        return;
    }

    const bool is_user_session = session_class == SessionClass::USER;
    LOG(INFO) << "Wayland capture setup: is_user_session:" << boolText(is_user_session) << "uid:" << uid;

    probe_start_ = backends_->now();
    probe_uid_ = uid;
    probe_user_session_ = is_user_session;
    runProbeRound();
}

void ScreenWorker::runProbeRound()
{
    const uint32_t uid = probe_uid_;
    const bool within_window = backends_->now() - probe_start_ <= kProbeWindow;
    if (!probe_user_session_)
    {
        if (backends_->isMutterAvailable(uid))
        {
            capture_mode_ = COMPOSITOR;
            LOG(INFO) << "Capture mode: compositor (Mutter, greeter)";
            finishCaptureSelection();
            return;
        }
        if (within_window)
        {
            LOG(INFO) << "Greeter compositor not ready yet; retrying";
            backends_->runAfter(kProbeRetryDelay, this, [this] { runProbeRound(); });
            return;
        }
        capture_mode_ = KMS;
        if (backends_->isKmsAvailable())
            LOG(INFO) << "Capture mode: KMS";
        else
            LOG(INFO) << "Capture mode: KMS (no capture path confirmed)";
        finishCaptureSelection();
        return;
    }

    if (probeUserWaylandCapture(uid))
    {
        finishCaptureSelection();
        return;
    }
    if (within_window)
    {
        LOG(INFO) << "No Wayland capture path available yet; retrying";
        backends_->runAfter(kProbeRetryDelay, this, [this] { runProbeRound(); });
        return;
    }
    capture_mode_ = KMS;
    LOG(INFO) << "Capture mode: KMS (no capture path confirmed)";
    finishCaptureSelection();
}

void ScreenWorker::finishCaptureSelection()
{
    selecting_ = false;
    if (capture_timer_ && capture_timer_->isActive())
        restartTimer(0);
}

bool ScreenWorker::probeUserWaylandCapture(uint32_t uid, bool quiet)
{
    struct Probe
    {
        bool (CaptureBackends::*answers)(uint32_t uid);
        CaptureMode mode;
        const char* line;
    };
    // In order of preference: the first that answers wins.
    static constexpr Probe kProbes[] = {
        { &CaptureBackends::isMutterAvailable, COMPOSITOR, "Capture mode: compositor (Mutter)" },
        { &CaptureBackends::isWlrAvailable, WLR, "Capture mode: wlr-screencopy" },
        { &CaptureBackends::isKmsAvailableFor, KMS, "Capture mode: KMS" },
        { &CaptureBackends::isKwinAvailable, KWIN, "Capture mode: KWin ScreenShot2" },
        { &CaptureBackends::isPortalAvailable, COMPOSITOR, "Capture mode: compositor (portal)" },
    };

    for (const Probe& probe : kProbes)
    {
        const bool is_portal = probe.answers == &CaptureBackends::isPortalAvailable;
        if (is_portal && (portal_refused_ || (portal_failures_ > 0 && backends_->now() < portal_retry_at_)))
            continue;
        if ((backends_.get()->*probe.answers)(uid))
        {
            capture_mode_ = probe.mode;
            portal_chosen_ = is_portal;
            LOG_IF(INFO, !quiet) << probe.line;
            return true;
        }
    }
    return false;
}

void ScreenWorker::selectCapturer(ScreenCapturer::Error /* error */)
{
    // A retry every quarter second while no capturer can be made, and one every 3 s while the
    // capture fails, say nothing new.
    const bool quiet = creation_failures_.isOngoing() || reprobes_.isOngoing();
    LOG_IF(INFO, !quiet) << "Selecting screen capturer. Preferred capturer:"
                         << static_cast<ScreenCapturer::Type>(preferred_video_capturer_);

    releaseCompositorInjector();
    releaseCapturer();
    resetScreenInfo();

    ScreenCapturer* capturer = createCapturer();
    if (!capturer)
        return;

    capturer_ = capturer;
    LOG_IF(INFO, !quiet) << "Selected screen capturer:" << capturer->type();
    connect(capturer, &ScreenCapturer::sig_screenTypeChanged, this, &ScreenWorker::onScreenTypeChanged);
    connect(capturer, &ScreenCapturer::sig_desktopChanged, this, &ScreenWorker::onCapturerDesktopChanged);

    // A new capturer's serial counts from its own start: the list sent now is its first, and
    // what it learns of its screens later (a remade compositor's monitors) comes as a new serial.
    screen_layout_serial_ = capturer->screenLayoutSerial();
    if (selected_screen_ != kNoScreen)
    {
        LOG(INFO) << "Restore selected screen:" << selected_screen_;
        selectScreen(selected_screen_, QSize(-1, -1));
    }
    else
    {
        // Nothing was selected on the one before: the next cycle chooses as for a new session.
        screen_count_ = 0;
    }
}

ScreenCapturer* ScreenWorker::createCapturer()
{
    ScreenCapturer* capturer = createModeCapturer();
    if (!capturer && creation_failures_.fail())
    {
        LOG(ERROR) << "Unable to create" << capturerNameOf(capture_mode_) << "screen capturer";
        if (capture_mode_ != X11 && capture_mode_ != COMPOSITOR)
            LOG(ERROR) << "Unable to create screen capturer";
    }
    return capturer;
}

ScreenCapturer* ScreenWorker::createModeCapturer()
{
    switch (capture_mode_)
    {
        case X11: return backends_->createX11Capturer(this);
        case KMS: return backends_->createKmsCapturer(this);
        case KWIN: return backends_->createKwinCapturer(session_uid_, this);
        case WLR: return backends_->createWlrCapturer(session_uid_, this);
        case COMPOSITOR:
        {
            ScreenCapturer* capturer = backends_->createPipeWireCapturer(session_uid_, this);
            // Connected before the event loop runs again, so that no start report is missed.
            if (auto* pipewire = qobject_cast<ScreenCapturerPipeWire*>(capturer))
            {
                connect(pipewire, &ScreenCapturerPipeWire::sig_started, this,
                        &ScreenWorker::onCompositorSourceStarted);
            }
            return capturer;
        }
        default: return nullptr;
    }
}

void ScreenWorker::registerCaptureFailure()
{
    if (capture_mode_ != KMS && capture_mode_ != KWIN && capture_mode_ != WLR)
        return;

    const int64_t now = backends_->now().count();
    if (failure_start_ns_ == 0)
    {
        failure_start_ns_ = now;
        return;
    }
    if (std::chrono::nanoseconds(now - failure_start_ns_) > kFailureRunBeforeReprobe)
    {
        failure_start_ns_ = 0;
        reselectLinuxCapture();
    }
}

void ScreenWorker::reselectLinuxCapture()
{
    QString session_id;
    uint32_t uid = 0;
    if (!backends_->activeSession(&session_id, &uid))
    {
        LOG(ERROR) << "Unable to determine the active session";
        return;
    }

    // Until a frame comes, the re-runs every 3 s are one episode: said once, counted after.
    const bool quiet = !reprobes_.fail();
    LOG_IF(INFO, !quiet) << "Persistent capture failures; re-running the capture path selection";
    session_uid_ = uid;

    if (backends_->sessionClass(session_id) == SessionClass::USER)
    {
        if (probeUserWaylandCapture(uid, quiet))
        {
            selectCapturer(ScreenCapturer::TEMPORARY);
            return;
        }
    }
    else if (backends_->isMutterAvailable(uid))
    {
        capture_mode_ = COMPOSITOR;
        LOG_IF(INFO, !quiet) << "Capture mode: compositor (Mutter, greeter)";
        selectCapturer(ScreenCapturer::TEMPORARY);
        return;
    }
    else if (backends_->isKmsAvailable())
    {
        capture_mode_ = KMS;
        LOG_IF(INFO, !quiet) << "Capture mode: KMS";
        selectCapturer(ScreenCapturer::TEMPORARY);
        return;
    }

    LOG_IF(INFO, !quiet) << "No Wayland capture path available; keeping the current one";
}

void ScreenWorker::fallbackToKms()
{
    capture_mode_ = KMS;
    selectCapturer(ScreenCapturer::SUCCEEDED);
    if (capture_timer_ && capture_timer_->isActive())
        restartTimer(0);
}

void ScreenWorker::onCompositorSourceStarted(bool success)
{
    if (!success)
    {
        const WaylandCompositorSource* source =
            capturer_ ? backends_->compositorSourceOf(capturer_) : nullptr;
        if (source && source->wasRefused() && !portal_refused_)
        {
            // Every new portal session is a new consent dialog for the user who just said no.
            portal_refused_ = true;
            LOG(WARNING) << "The desktop portal's screen sharing was refused; not asked again until the "
                            "capture stops";
            sendVideoError(proto::video::ERROR_CODE_PERMANENT);
        }
        else if (source && portal_chosen_ && !portal_refused_)
        {
            const auto delay = std::min<std::chrono::nanoseconds>(
                kPortalRetryLongest, kPortalRetryFirst * (1 << std::min(portal_failures_, 4)));
            ++portal_failures_;
            portal_retry_at_ = backends_->now() + delay;
        }
        // The capture path selection brings the compositor back again and again while it fails:
        // one failure until a source starts.
        if (!compositor_failure_reported_)
            LOG(ERROR) << "Compositor capture source failed to start, falling back to KMS";
        compositor_failure_reported_ = true;
        fallbackToKms();
        return;
    }
    if (std::exchange(compositor_failure_reported_, false))
        LOG(INFO) << "Compositor capture source started";
    if (portal_chosen_)
        portal_failures_ = 0;

    if (WaylandCompositorSource* source = capturer_ ? backends_->compositorSourceOf(capturer_) : nullptr)
    {
        InputInjector* injector = nullptr;
        if (source->supportsInput())
        {
            injector = backends_->createWaylandInjector(source, this);
            if (!injector)
                LOG(ERROR) << "Unable to create Wayland input injector";
        }
        else
        {
            injector = backends_->createUinputInjector(this);
            if (!injector)
                LOG(ERROR) << "Unable to create uinput input injector";
            LOG(INFO) << "Compositor input inhibited; using uinput";
        }
        if (injector != compositor_injector_)
        {
            releaseCompositorInjector();
            compositor_injector_ = injector;
        }
    }

    if (capture_timer_ && capture_timer_->isActive())
        restartTimer(0);
}

void ScreenWorker::onScreenCountChanged(int count)
{
    LOG(INFO) << "Screen count changed from" << screen_count_ << "to" << count;
    resizer_ = DesktopResizer::create();
    screen_count_ = count;

    ScreenCapturer::ScreenList list;
    if (preferred_resolution_.width() > 0 && preferred_resolution_.height() > 0 && resizer_ &&
        capturer_->screenList(&list))
    {
        for (const ScreenCapturer::Screen& screen : std::as_const(list.screens))
        {
            if (resizer_->supportedResolutions(screen.id).contains(preferred_resolution_))
            {
                LOG(INFO) << "Applying preferred resolution" << preferred_resolution_ << "for screen"
                          << screen.id;
                resizer_->setResolution(screen.id, preferred_resolution_);
            }
            else
            {
                LOG(INFO) << "Preferred resolution" << preferred_resolution_ << "is not supported for screen"
                          << screen.id << ", keeping current";
            }
        }
    }

    selectScreen(defaultScreen(), QSize(-1, -1));
}

void ScreenWorker::onScreenLayoutChanged()
{
    LOG(INFO) << "Screen layout changed; screens:" << screen_count_;
    ScreenCapturer::ScreenList list;
    if (capturer_->screenList(&list))
    {
        const int64_t current = capturer_->currentScreen();
        for (const ScreenCapturer::Screen& screen : std::as_const(list.screens))
        {
            if (screen.id == current)
            {
                setKeyFrameRequested();
                sendCurrentScreenList();
                return;
            }
        }
    }
    selectScreen(defaultScreen(), QSize(-1, -1));
}

void ScreenWorker::onCapturerDesktopChanged()
{
    if (!desktop_environment_)
    {
        LOG(ERROR) << "Desktop environment is not initialized";
        return;
    }
    desktop_environment_->onDesktopChanged();
}

void ScreenWorker::releaseDesktopEnvironment()
{
    // Deleted at once: its end puts the user's wallpaper and effects back before the agent goes.
    delete desktop_environment_;
}

void ScreenWorker::releaseCompositorInjector()
{
    if (compositor_injector_)
        compositor_injector_->deleteLater();
    compositor_injector_ = nullptr;
}

void ScreenWorker::releaseCapturer()
{
    if (!capturer_)
        return;
    capturer_->disconnect(this);
    capturer_->deleteLater();
    capturer_ = nullptr;
}

void ScreenWorker::resetScreenInfo()
{
    last_screen_info_ = ScreenInfo();
    emit sig_screenInfoChanged(last_screen_info_.type, last_screen_info_.size, last_screen_info_.offset);
}

void ScreenWorker::injectKeyEvent(const proto::input::KeyEvent& event)
{
    if (compositor_injector_)
        compositor_injector_->injectKeyEvent(event);
}

void ScreenWorker::injectTextEvent(const proto::input::TextEvent& event)
{
    if (compositor_injector_)
        compositor_injector_->injectTextEvent(event);
}

void ScreenWorker::injectMouseEvent(const proto::input::MouseEvent& event)
{
    if (compositor_injector_)
        compositor_injector_->injectMouseEvent(event);
}

void ScreenWorker::injectTouchEvent(const proto::input::TouchEvent& event)
{
    if (compositor_injector_)
        compositor_injector_->injectTouchEvent(event);
}

void ScreenWorker::setBlockInput(bool block)
{
    if (compositor_injector_)
        compositor_injector_->setBlockInput(block);
}

void ScreenWorker::releaseAllInput()
{
    if (compositor_injector_)
        compositor_injector_->releaseAllInput();
}

void ScreenWorker::onInputInjected()
{
    // Only while capturing: a stopped or not yet configured session has no cycles to add to.
    if (!capture_timer_ || !capture_timer_->isActive())
        return;
    if (const std::optional<int64_t> delay = scheduler_.captureDelayAfterInput())
        restartTimer(*delay);
}

// Capture cycle ---------------------------------------------------------------------------------

void ScreenWorker::restartTimer(int64_t delay_ms)
{
    if (capture_timer_)
        capture_timer_->start(static_cast<int>(delay_ms));
}

void ScreenWorker::onCaptureScreen()
{
    if (scheduler_.isInProgress())
    {
        LOG(INFO) << "Capture in progress";
        return;
    }

    if (!capturer_ && selecting_)
    {
        sendVideoError(proto::video::ERROR_CODE_TEMPORARY);
        restartTimer(kNoCapturerRetryMs);
        return;
    }

    if (!capturer_)
    {
        selectCapturer(ScreenCapturer::TEMPORARY);
        if (!capturer_)
            registerCaptureFailure();
        if (!capturer_)
            sendVideoError(proto::video::ERROR_CODE_TEMPORARY);
        restartTimer(kNoCapturerRetryMs);
        return;
    }

    scheduler_.onBeginCapture();

    if (paused_)
    {
        sendVideoError(proto::video::ERROR_CODE_PAUSED);
        restartTimer(scheduler_.nextCaptureDelay());
        return;
    }

    // Every call below may end the capturer (a re-probe replaces it): the guarded pointer tells.
    capturer_->switchToInputDesktop();

    const int count = capturer_->screenCount();
    const uint64_t layout_serial = capturer_->screenLayoutSerial();
    if (count != screen_count_)
        onScreenCountChanged(count);
    else if (layout_serial != screen_layout_serial_)
        onScreenLayoutChanged();
    screen_layout_serial_ = layout_serial;

    if (capturer_)
    {
        ScreenCapturer::Error error = ScreenCapturer::SUCCEEDED;
        base::Frame* frame = capturer_->captureFrame(&error);
        if (frame)
        {
            updateInjectorScreenInfo(frame);
            encodeScreen(frame);
            failure_start_ns_ = 0;
            creation_failures_.end();
            reprobes_.end();
        }
        else if (error == ScreenCapturer::PERMANENT)
        {
            QTimer::singleShot(0, this, [this] { selectCapturer(ScreenCapturer::PERMANENT); });
            sendVideoError(proto::video::ERROR_CODE_PERMANENT);
            registerCaptureFailure();
        }
        else if (error == ScreenCapturer::TEMPORARY)
        {
            sendVideoError(proto::video::ERROR_CODE_TEMPORARY);
            registerCaptureFailure();
        }
    }

    if (capturer_)
    {
        encodeCursor(capturer_->captureCursor());
        if (cursor_position_enabled_)
            sendCursorPosition();
        restartTimer(scheduler_.nextCaptureDelay());
        return;
    }

    scheduler_.nextCaptureDelay();
    restartTimer(kNoCapturerRetryMs);
}

void ScreenWorker::sendCursorPosition()
{
    const QPoint position = capturer_->cursorPosition();
    if (std::abs(position.x() - last_cursor_position_.x()) < kCursorPositionThreshold &&
        std::abs(position.y() - last_cursor_position_.y()) < kCursorPositionThreshold)
        return;

    const double scale_x = scale_reducer_ ? scale_reducer_->scaleX() : 100;
    const double scale_y = scale_reducer_ ? scale_reducer_->scaleY() : 100;

    cursor_message_.Clear();
    proto::cursor::Position* message = cursor_message_.mutable_position();
    message->set_x(static_cast<int32_t>(position.x() * scale_x / 100));
    message->set_y(static_cast<int32_t>(position.y() * scale_y / 100));
    last_cursor_position_ = position;
    emit sig_cursorPositionData(ring_.serialize(cursor_message_));
}

void ScreenWorker::sendVideoError(proto::video::ErrorCode error_code)
{
    video_message_.Clear();
    video_message_.mutable_packet()->set_error_code(error_code);
    emit sig_videoData(ring_.serialize(video_message_), false);
}

void ScreenWorker::updateInjectorScreenInfo(const base::Frame* frame)
{
    ScreenInfo info;
    info.type = capturer_->type();
    info.size = capturer_->desktopRect().size();
    info.offset = frame->topLeft();

    if (compositor_injector_)
        compositor_injector_->setScreenInfo(info.size, info.offset);

    if (info == last_screen_info_)
        return;
    last_screen_info_ = info;
    emit sig_screenInfoChanged(info.type, info.size, info.offset);
}

// Encoding --------------------------------------------------------------------------------------

bool ScreenWorker::isAllowed(proto::video::Encoding encoding) const
{
    return (encoding == proto::video::ENCODING_VP8 && vp8_allowed_) ||
           (encoding == proto::video::ENCODING_VP9 && vp9_allowed_);
}

void ScreenWorker::keepEncodingAllowed()
{
    if (isAllowed(encoding_))
        return;

    const proto::video::Encoding allowed =
        vp8_allowed_ ? proto::video::ENCODING_VP8 : proto::video::ENCODING_VP9;
    LOG(INFO) << "Switching video encoding:" << encoding_ << "->" << allowed
              << "(not announced by every console)";
    encoding_ = allowed;
}

std::optional<proto::video::Encoding> ScreenWorker::encodingForBandwidth() const
{
    if (bandwidth_ > kVp9BandwidthLimit && vp8_allowed_)
        return proto::video::ENCODING_VP8;
    if (bandwidth_ > 0 && bandwidth_ <= kVp9BandwidthLimit && vp9_allowed_ && !vp9_too_slow_)
        return proto::video::ENCODING_VP9;
    if (!isAllowed(encoding_) && (vp8_allowed_ || vp9_allowed_))
        return vp8_allowed_ ? proto::video::ENCODING_VP8 : proto::video::ENCODING_VP9;
    return std::nullopt;
}

void ScreenWorker::createVideoEncoder()
{
    video_encoder_.reset();
    encode_pace_.reset();
    video_encoder_ = base::VideoEncoder::create(encoding_);
    if (video_encoder_)
        video_encoder_->setBandwidth(bandwidth_);
}

void ScreenWorker::setKeyFrameRequested()
{
    if (video_encoder_)
        video_encoder_->setKeyFrameRequested(true);
}

void ScreenWorker::encodeScreen(base::Frame* frame)
{
    if (!frame || !video_encoder_)
        return;

    const QSize frame_size = frame->size();
    if (video_held_)
    {
        held_region_.addRegion(frame->updatedRegion());
        return;
    }
    if (!held_region_.isEmpty())
    {
        held_region_.intersect(QRect(QPoint(0, 0), frame_size));
        frame->updatedRegion().addRegion(held_region_);
        held_region_.clear();
    }
    if (frame->updatedRegion().isEmpty())
    {
        if (!video_encoder_->isKeyFrameRequested())
            return;
        frame->updatedRegion().addRect(QRect(QPoint(0, 0), frame_size));
    }

    if (frame_size != last_frame_size_)
    {
        // A size asked for the screen as it was; one asked before the first picture (a compositor
        // stream starts well after the console's wishes) is for this one.
        if (last_frame_size_.isValid())
            preferred_size_ = QSize(0, 0);
        last_frame_size_ = frame_size;
    }

    QSize target = frame_size;
    if (preferred_size_.width() > 0 && preferred_size_.width() <= frame_size.width() &&
        preferred_size_.height() > 0 && preferred_size_.height() <= frame_size.height())
    {
        target = preferred_size_;
    }

    const base::Frame* scaled = scale_reducer_ ? scale_reducer_->scaleFrame(frame, target) : nullptr;
    if (!scaled)
    {
        LOG(ERROR) << "No scaled frame";
        return;
    }

    const double scale_x = scale_reducer_->scaleX();
    const double scale_y = scale_reducer_->scaleY();
    if (!sameFactor(scale_x, last_scale_x_) || !sameFactor(scale_y, last_scale_y_))
    {
        last_scale_x_ = scale_x;
        last_scale_y_ = scale_y;
        emit sig_scaleFactorChanged(scale_x, scale_y);
    }

    video_message_.Clear();
    proto::video::Packet* packet = video_message_.mutable_packet();
    const std::chrono::steady_clock::time_point encode_start = std::chrono::steady_clock::now();
    switch (video_encoder_->encode(scaled, packet))
    {
        case base::VideoEncoder::TEMPORARY_FAILURE:
            LOG(WARNING) << "Temporary encoder failure - skipping frame";
            return;

        case base::VideoEncoder::PERMANENT_FAILURE:
            if (encoding_ != proto::video::ENCODING_VP8 && vp8_allowed_)
            {
                LOG(ERROR) << "Permanent encoder failure for" << encoding_ << "- falling back to VP8";
                encoding_ = proto::video::ENCODING_VP8;
                createVideoEncoder();
                return;
            }
            // Nothing left to fall back to: another encoder of the same codec would fail on the
            // next frame in the same way.
            LOG(ERROR) << "Permanent encoder failure for" << encoding_
                       << "- no video until the next configuration";
            video_encoder_.reset();
            sendVideoError(proto::video::ERROR_CODE_PERMANENT);
            return;

        case base::VideoEncoder::ENCODED: break;
    }

    if (packet->has_format())
    {
        proto::video::PacketFormat* format = packet->mutable_format();
        format->set_capturer_type(static_cast<proto::video::ScreenCapturerType>(frame->capturerType()));
        format->mutable_screen_size()->set_width(frame_size.width());
        format->mutable_screen_size()->set_height(frame_size.height());
        LOG(INFO) << "Video packet has format:" << *format;
    }

    const bool is_key_frame = (packet->flags() & proto::video::PACKET_FLAG_IS_KEY_FRAME) != 0;
    const auto encode_time = std::chrono::duration_cast<std::chrono::microseconds>(
        std::chrono::steady_clock::now() - encode_start);
    emit sig_videoData(ring_.serialize(video_message_), is_key_frame);

    // The encoder's buffer comes back, so that the next frame reuses its allocation.
    video_encoder_->takeBackOutputBuffer(packet->mutable_data());

    if (encoding_ == proto::video::ENCODING_VP9 && vp8_allowed_ && !is_key_frame)
        keepPaceOrFallBackToVp8(encode_time);
}

void ScreenWorker::keepPaceOrFallBackToVp8(std::chrono::microseconds encode_time)
{
    // VP9 spends several times VP8's CPU on moving content: where it cannot encode a frame within
    // the capture interval, the picture would lag and the frame rate fall, and VP8 keeps it.
    const std::chrono::microseconds interval(1000000 / scheduler_.fps());
    if (!encode_pace_.isTooSlow(encode_time, interval))
        return;

    LOG(INFO) << "VP9 cannot keep" << scheduler_.fps() << "frames a second (a frame takes"
              << encode_pace_.lastRunMean().count() / 1000 << "ms): switching video encoding to VP8";
    vp9_too_slow_ = true;
    encoding_ = proto::video::ENCODING_VP8;
    createVideoEncoder();
}

void ScreenWorker::encodeCursor(const base::MouseCursor* cursor)
{
    if (!cursor || !cursor_encoder_)
        return;

    cursor_message_.Clear();
    if (!cursor_encoder_->encode(*cursor, cursor_message_.mutable_shape()))
        return;
    emit sig_cursorShapeData(ring_.serialize(cursor_message_));
}

// Consoles' wishes ------------------------------------------------------------------------------

void ScreenWorker::onConfigure(const proto::control::Config& config, bool vp8_supported, bool vp9_supported)
{
    if (!vp8_supported && !vp9_supported)
    {
        LOG(ERROR) << "No supported video encodings";
        base::CoreApplication::quit();
        return;
    }

    vp8_allowed_ = vp8_supported;
    vp9_allowed_ = vp9_supported;
    LOG(INFO) << "Configuration:" << config << "vp8:" << boolText(vp8_supported)
              << "vp9:" << boolText(vp9_supported);

    if ((preferred_resolution_.width() < 1 || preferred_resolution_.height() < 1) &&
        config.has_preferred_resolution() && config.preferred_resolution().width() > 0 &&
        config.preferred_resolution().height() > 0)
    {
        preferred_resolution_ =
            QSize(config.preferred_resolution().width(), config.preferred_resolution().height());
    }

    keepEncodingAllowed();
    // The first estimate of the link usually comes before the first configuration, when there
    // was no encoder to switch: the rule applies once there is one.
    if (!video_encoder_ && bandwidth_ > 0)
    {
        const std::optional<proto::video::Encoding> wanted = encodingForBandwidth();
        if (wanted && *wanted != encoding_)
        {
            LOG(INFO) << "Switching video encoding:" << encoding_ << "->" << *wanted;
            encoding_ = *wanted;
        }
    }
    createVideoEncoder();

    if (!scale_reducer_)
        scale_reducer_ = std::make_unique<ScaleReducer>(ScaleReducer::QUALITY_BOX);

    cursor_encoder_.reset();
    if (config.cursor_shape())
    {
        LOG(INFO) << "Cursor shape enabled. Init cursor encoder";
        cursor_encoder_ = std::make_unique<base::CursorEncoder>();
    }

    if (capturer_)
    {
        capturer_->resetCursorCache();
        sendCurrentScreenList();
    }

    if (!desktop_environment_)
        desktop_environment_ = backends_->createDesktopEnvironment(this);
    if (desktop_environment_)
    {
        desktop_environment_->setWallpaper(config.wallpaper());
        desktop_environment_->setEffects(config.effects());
    }
    cursor_position_enabled_ = config.cursor_position();

    if (!power_save_blocker_)
        power_save_blocker_ = new base::PowerSaveBlocker(this);

    restartTimer(0);
}

void ScreenWorker::onStopCapture()
{
    LOG(INFO) << "Stop capture";
    if (capture_timer_)
        capture_timer_->stop();
    if (power_save_blocker_)
        power_save_blocker_->deleteLater();
    releaseCompositorInjector();
    releaseCapturer();
    resizer_.reset();
    releaseDesktopEnvironment();
    screen_count_ = 0;
    screen_layout_serial_ = 0;
    portal_refused_ = false;
    portal_chosen_ = false;
    portal_failures_ = 0;
    creation_failures_.end();
    reprobes_.end();
    video_encoder_.reset();
    preferred_size_ = QSize(-1, -1);
    last_frame_size_ = QSize();
    preferred_resolution_ = QSize(-1, -1);
    cursor_encoder_.reset();
    scale_reducer_.reset();
    encoding_ = proto::video::ENCODING_VP8;
    vp9_too_slow_ = false;
    if (governor_)
    {
        scheduler_.setFps(governor_->rates().default_fps);
        governor_->reset();
    }
    bandwidth_ = 0;
    held_region_.clear();
    resetScreenInfo();
}

void ScreenWorker::onSetPaused(bool paused)
{
    paused_ = paused;
}

void ScreenWorker::onSetPreferredSize(const QSize& size)
{
    const QSize even(size.width() & ~1, size.height() & ~1);
    if (even == preferred_size_)
        return;
    preferred_size_ = even;
    setKeyFrameRequested();
}

void ScreenWorker::onKeyFrameRequested()
{
    setKeyFrameRequested();
}

void ScreenWorker::onCursorRefreshRequested()
{
    if (!cursor_encoder_)
        return;
    cursor_encoder_ = std::make_unique<base::CursorEncoder>();
    if (capturer_)
        capturer_->resetCursorCache();
}

void ScreenWorker::onSetVideoHeld(bool held)
{
    if (held == video_held_)
        return;
    video_held_ = held;
    // The console that drained gets the changes at once, not a frame interval later.
    if (!held && capture_timer_ && capture_timer_->isActive())
        restartTimer(0);
}

void ScreenWorker::onOverflowStateChanged(proto::desktop::Overflow_State state)
{
    if (governor_)
        governor_->onOverflowState(state, bandwidth_, &scheduler_);
}

void ScreenWorker::onBandwidthChanged(qint64 bandwidth)
{
    if (bandwidth <= 0 || bandwidth == bandwidth_)
        return;
    bandwidth_ = bandwidth;

    const std::optional<proto::video::Encoding> wanted = encodingForBandwidth();
    if (wanted && *wanted != encoding_ && video_encoder_)
    {
        LOG(INFO) << "Switching video encoding:" << encoding_ << "->" << *wanted;
        encoding_ = *wanted;
        createVideoEncoder();
        return;
    }

    if (video_encoder_)
        video_encoder_->setBandwidth(bandwidth);
}

void ScreenWorker::onScreenTypeChanged(ScreenCapturer::ScreenType type, const QString& name)
{
    screen_message_.Clear();
    proto::screen::ScreenType* screen_type = screen_message_.mutable_screen_type();
    screen_type->set_name(name.toStdString());
    screen_type->set_type(screenTypeOf(type));
    emit sig_screenTypeData(ring_.serialize(screen_message_));
}

// Screens ---------------------------------------------------------------------------------------

void ScreenWorker::sendCurrentScreenList()
{
    if (!capturer_)
    {
        LOG(WARNING) << "Screen capturer is not initialized";
        return;
    }

    ScreenCapturer::ScreenList list;
    if (!capturer_->screenList(&list))
    {
        LOG(ERROR) << "ScreenCapturer::screenList failed";
        return;
    }

    // A capturer that does not know its screens yet (a compositor's stream before its monitors or
    // first picture) would list a screen of no size; the list goes once they are known, as a new
    // layout.
    if (std::all_of(list.screens.cbegin(), list.screens.cend(),
                    [](const ScreenCapturer::Screen& screen) { return screen.resolution.isEmpty(); }))
        return;

    const int64_t current = capturer_->currentScreen();
    if (resizer_)
    {
        list.resolutions = resizer_->supportedResolutions(current);
        if (list.resolutions.isEmpty())
            LOG(INFO) << "No supported resolutions";
    }

    for (const ScreenCapturer::Screen& screen : std::as_const(list.screens))
    {
        LOG(INFO) << "Screen #" << screen.id << "(position:" << screen.position
                  << "resolution:" << screen.resolution << "DPI:" << screen.dpi << ")";
    }

    sendScreenList(list, current);
}

void ScreenWorker::sendScreenList(const ScreenCapturer::ScreenList& list, int64_t current)
{
    screen_message_.Clear();
    proto::screen::ScreenList* screen_list = screen_message_.mutable_screen_list();
    screen_list->set_current_screen(current);

    for (const QSize& resolution : list.resolutions)
    {
        proto::screen::Size* size = screen_list->add_resolution();
        size->set_width(resolution.width());
        size->set_height(resolution.height());
    }

    for (const ScreenCapturer::Screen& screen : list.screens)
    {
        proto::screen::Screen* item = screen_list->add_screen();
        item->set_id(screen.id);
        item->set_title(screen.title.toStdString());
        item->mutable_position()->set_x(screen.position.x());
        item->mutable_position()->set_y(screen.position.y());
        item->mutable_resolution()->set_width(screen.resolution.width());
        item->mutable_resolution()->set_height(screen.resolution.height());
        item->mutable_dpi()->set_x(screen.dpi.x());
        item->mutable_dpi()->set_y(screen.dpi.y());
        if (screen.is_primary)
            screen_list->set_primary_screen(screen.id);
    }

    emit sig_screenListData(ring_.serialize(screen_message_));
}

int64_t ScreenWorker::defaultScreen()
{
    if (!capturer_)
    {
        LOG(ERROR) << "Screen capturer is not initialized";
        return kNoScreen;
    }

    ScreenCapturer::ScreenList list;
    if (!capturer_->screenList(&list))
    {
        LOG(ERROR) << "ScreenCapturer::screenList failed";
        return kNoScreen;
    }

    for (const ScreenCapturer::Screen& screen : std::as_const(list.screens))
    {
        if (screen.is_primary)
        {
            LOG(INFO) << "Primary screen found:" << screen.id;
            return screen.id;
        }
    }

    if (!list.screens.isEmpty())
    {
        LOG(INFO) << "Primary screen NOT found, using first screen:" << list.screens.first().id;
        return list.screens.first().id;
    }

    LOG(INFO) << "Screen list is empty";
    return kNoScreen;
}

void ScreenWorker::onSelectScreen(const proto::screen::Screen& screen)
{
    if (!capturer_)
    {
        LOG(ERROR) << "Screen capturer not initialized";
        return;
    }
    selectScreen(screen.id(), QSize(screen.resolution().width(), screen.resolution().height()));
}

void ScreenWorker::selectScreen(int64_t id, const QSize& resolution)
{
    if (!capturer_)
        return;

    if (id == capturer_->currentScreen() && resolution.width() > 0 && resolution.height() > 0 && resizer_)
    {
        LOG(INFO) << "Change resolution for screen" << id << "to:" << resolution;
        if (!resizer_->setResolution(id, resolution))
        {
            LOG(ERROR) << "setResolution failed";
            return;
        }
        setKeyFrameRequested();
        sendCurrentScreenList();
        return;
    }

    LOG(INFO) << "Select screen:" << id;
    if (capturer_->selectScreen(id))
    {
        selected_screen_ = id;
        setKeyFrameRequested();
        sendCurrentScreenList();
        return;
    }

    LOG(ERROR) << "ScreenCapturer::selectScreen failed";
    const int64_t fallback = defaultScreen();
    if (fallback != kNoScreen && capturer_->selectScreen(fallback))
    {
        LOG(WARNING) << "Requested screen" << id << "unavailable, selected" << fallback;
        selected_screen_ = fallback;
        setKeyFrameRequested();
        sendCurrentScreenList();
        return;
    }
    LOG(ERROR) << "Fallback screen selection failed";
}

} // namespace host
