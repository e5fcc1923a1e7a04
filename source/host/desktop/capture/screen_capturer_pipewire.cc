#include "host/desktop/capture/screen_capturer_pipewire.h"

#include <QMetaObject>
#include <QTimer>

#include <pipewire/pipewire.h>
#include <spa/param/video/format-utils.h>
#include <spa/pod/builder.h>
#include <spa/utils/result.h>
#include <unistd.h>

#include <chrono>
#include <fcntl.h>

#include "base/desktop/frame.h"
#include "base/logging/log_escaped.h"
#include "base/logging/logging.h"
#include "host/linux/egl_dmabuf.h"
#include "host/linux/pipewire.h"
#include "host/linux/wayland_compositor_source.h"

namespace host {

namespace {

constexpr uint32_t kNoUser = 0xFFFFFFFF;
constexpr size_t kFormatBufferSize = 16384;
constexpr size_t kParamsBufferSize = 1024;
constexpr int kMaxFormatParams = 8;
constexpr int kMaxStreamSize = 8192;
constexpr uint32_t kVideoFormats[] = { SPA_VIDEO_FORMAT_BGRx, SPA_VIDEO_FORMAT_BGRA, SPA_VIDEO_FORMAT_RGBx,
                                       SPA_VIDEO_FORMAT_RGBA };

// The cursor meta with its bitmap header and a square bitmap of |side| pixels.
constexpr int cursorMetaSize(int side)
{
    return static_cast<int>(sizeof(spa_meta_cursor) + sizeof(spa_meta_bitmap)) + side * side * 4;
}

uint32_t drmFormatOf(uint32_t spa_format)
{
    switch (spa_format)
    {
        case SPA_VIDEO_FORMAT_RGBx: return 0x34324258; // XB24
        case SPA_VIDEO_FORMAT_BGRx: return 0x34325258; // XR24
        case SPA_VIDEO_FORMAT_RGBA: return 0x34324241; // AB24
        case SPA_VIDEO_FORMAT_BGRA: return 0x34325241; // AR24
        default: return 0;
    }
}

int64_t steadyNowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

const spa_pod* buildFormat(spa_pod_builder* builder, uint32_t format, const QList<uint64_t>& modifiers)
{
    spa_pod_frame object;
    spa_pod_builder_push_object(builder, &object, SPA_TYPE_OBJECT_Format, SPA_PARAM_EnumFormat);
    spa_pod_builder_add(builder, SPA_FORMAT_mediaType, SPA_POD_Id(SPA_MEDIA_TYPE_video),
                        SPA_FORMAT_mediaSubtype, SPA_POD_Id(SPA_MEDIA_SUBTYPE_raw), SPA_FORMAT_VIDEO_format,
                        SPA_POD_Id(format), 0);
    if (!modifiers.isEmpty())
    {
        spa_pod_builder_prop(builder, SPA_FORMAT_VIDEO_modifier,
                             SPA_POD_PROP_FLAG_MANDATORY | SPA_POD_PROP_FLAG_DONT_FIXATE);
        spa_pod_frame choice;
        spa_pod_builder_push_choice(builder, &choice, SPA_CHOICE_Enum, 0);
        // The first value of an enumeration is its default.
        spa_pod_builder_long(builder, static_cast<int64_t>(modifiers.constFirst()));
        for (uint64_t modifier : modifiers)
            spa_pod_builder_long(builder, static_cast<int64_t>(modifier));
        spa_pod_builder_pop(builder, &choice);
    }
    spa_rectangle size_default { 1920, 1080 };
    spa_rectangle size_min { 1, 1 };
    spa_rectangle size_max { kMaxStreamSize, kMaxStreamSize };
    spa_fraction rate_default { 30, 1 };
    spa_fraction rate_min { 0, 1 };
    spa_fraction rate_max { 120, 1 };
    spa_pod_builder_add(
        builder, SPA_FORMAT_VIDEO_size, SPA_POD_CHOICE_RANGE_Rectangle(&size_default, &size_min, &size_max),
        SPA_FORMAT_VIDEO_framerate, SPA_POD_CHOICE_RANGE_Fraction(&rate_default, &rate_min, &rate_max), 0);
    return static_cast<const spa_pod*>(spa_pod_builder_pop(builder, &object));
}

} // namespace

// The stream's C callbacks, forwarding to the capturer on PipeWire's thread.
struct PipeWireStreamCallbacks
{
    static void onStateChanged(void* data, pw_stream_state old_state, pw_stream_state state,
                               const char* error)
    {
        auto* self = static_cast<ScreenCapturerPipeWire*>(data);
        LOG(INFO) << "PipeWire stream state:" << self->api_->pw_stream_state_as_string(old_state) << "->"
                  << self->api_->pw_stream_state_as_string(state) << (error ? error : "");
        self->setStreamPaused(state == PW_STREAM_STATE_PAUSED);
        if (state == PW_STREAM_STATE_STREAMING)
            self->stream_linked_ = true;
        // A stream that falls back to unconnected by itself lost PipeWire (restarted, or gone with
        // the compositor's session); it says so only in the error text, never as an error state.
        if (state == PW_STREAM_STATE_ERROR ||
            (state == PW_STREAM_STATE_UNCONNECTED && old_state != PW_STREAM_STATE_UNCONNECTED))
            self->requestRestart();
    }

    static void onParamChanged(void* data, uint32_t id, const spa_pod* param)
    {
        static_cast<ScreenCapturerPipeWire*>(data)->handleParamChanged(id, param);
    }

    static void onProcess(void* data) { static_cast<ScreenCapturerPipeWire*>(data)->handleProcess(); }

    static pw_stream_events makeEvents()
    {
        pw_stream_events events {};
        events.version = 0;
        events.state_changed = &onStateChanged;
        events.param_changed = &onParamChanged;
        events.process = &onProcess;
        return events;
    }
};

namespace {

const pw_stream_events kStreamEvents = PipeWireStreamCallbacks::makeEvents();

} // namespace

ScreenCapturerPipeWire::ScreenCapturerPipeWire(unsigned int uid, QObject* parent)
    : ScreenCapturer(LINUX_WAYLAND, parent),
      source_(WaylandCompositorSource::create(uid, nullptr)),
      unlinked_retry_timer_(new QTimer(this))
{
    unlinked_retry_timer_->setSingleShot(true);
    connect(unlinked_retry_timer_, &QTimer::timeout, this, &ScreenCapturerPipeWire::onUnlinkedRetry);
    if (source_)
        connect(source_, &WaylandCompositorSource::sig_started, this,
                &ScreenCapturerPipeWire::onSourceStarted);
}

ScreenCapturerPipeWire::~ScreenCapturerPipeWire()
{
    stopStream();
    if (source_)
        source_->deleteLater();
}

// static
ScreenCapturerPipeWire* ScreenCapturerPipeWire::create(unsigned int uid, QObject* parent)
{
    auto* capturer = new ScreenCapturerPipeWire(uid, parent);
    if (!capturer->source_)
    {
        LOG(ERROR) << "No compositor capture source available";
        delete capturer;
        return nullptr;
    }
    QMetaObject::invokeMethod(
        capturer,
        [capturer] {
            if (capturer->source_)
                capturer->source_->start();
        },
        Qt::QueuedConnection);
    return capturer;
}

WaylandCompositorSource* ScreenCapturerPipeWire::compositorSource() const
{
    return source_.data();
}

void ScreenCapturerPipeWire::onSourceStarted(bool ok)
{
    if (ok && init())
    {
        start_failure_reported_ = false;
        emit sig_started(true);
        return;
    }
    // A source restarted again and again (stream errors, retries) fails as one until it starts.
    if (!start_failure_reported_)
        LOG(ERROR) << "Capture source failed to start";
    start_failure_reported_ = true;
    emit sig_started(false);
}

void ScreenCapturerPipeWire::onUnlinkedRetry()
{
    // Linked since the retry was set: the stream works, and a new session would end it.
    if (stream_linked_)
        return;
    onRestartSource();
}

void ScreenCapturerPipeWire::onRestartSource()
{
    unlinked_retry_timer_->stop();
    stopStream();
    if (source_)
        source_->start();
}

bool ScreenCapturerPipeWire::init()
{
    if (!source_ || !source_->isStarted())
    {
        LOG(ERROR) << "Wayland portal is not started";
        return false;
    }
    screen_rect_ = QRect(QPoint(0, 0), source_->stream().size);
    return startStream();
}

bool ScreenCapturerPipeWire::dmaBufAvailable() const
{
    return egl_dma_buf_ && egl_dma_buf_->isValid();
}

bool ScreenCapturerPipeWire::startStream()
{
    if (!source_)
        return false;
    stopStream();
    if (!PipeWire::ensureLoaded())
        return false;
    api_ = PipeWire::api();

    if (!egl_dma_buf_)
    {
        egl_dma_buf_ = std::make_unique<EglDmaBuf>(QByteArray());
        reader_.setDmaBufImporter([this](const PipeWireFrameReader::Format& format,
                                         const EglDmaBuf::Plane* planes, int plane_count, const QRect& rect,
                                         uint8_t* dst, int dst_stride) {
            return egl_dma_buf_->isValid() &&
                   egl_dma_buf_->imageFromDmaBuf(format.size, format.drmFormat, planes, plane_count,
                                                 format.modifier, rect, dst, dst_stride);
        });
    }

    api_->pw_init(nullptr, nullptr);
    thread_loop_ = api_->pw_thread_loop_new("telvo-pipewire", nullptr);
    if (!thread_loop_)
    {
        LOG(ERROR) << "pw_thread_loop_new failed";
        return false;
    }
    context_ = api_->pw_context_new(api_->pw_thread_loop_get_loop(thread_loop_), nullptr, 0);
    if (!context_)
    {
        LOG(ERROR) << "pw_context_new failed";
        return false;
    }
    if (api_->pw_thread_loop_start(thread_loop_) < 0)
    {
        LOG(ERROR) << "pw_thread_loop_start failed";
        return false;
    }

    api_->pw_thread_loop_lock(thread_loop_);
    auto fail = [this](const char* line) {
        LOG(ERROR) << line;
        api_->pw_thread_loop_unlock(thread_loop_);
        return false;
    };

    const int fd = source_->pipeWireFd();
    if (fd < 0)
    {
        const uint32_t uid = source_->pipeWireUid();
        pw_properties* properties = nullptr;
        if (uid != kNoUser)
        {
            // The user's socket by its full path: the process environment is not touched, since
            // the agent's other threads read it.
            const QByteArray socket = QString("/run/user/%1/pipewire-0").arg(uid).toLocal8Bit();
            properties = api_->pw_properties_new(PW_KEY_REMOTE_NAME, socket.constData(), nullptr);
        }
        core_ = api_->pw_context_connect(context_, properties, 0);
        if (!core_)
            return fail("pw_context_connect failed");
    }
    else
    {
        const int duplicate = fcntl(fd, F_DUPFD_CLOEXEC, 0);
        if (duplicate < 0)
            return fail("Unable to duplicate the PipeWire descriptor");
        core_ = api_->pw_context_connect_fd(context_, duplicate, nullptr, 0);
        if (!core_)
        {
            close(duplicate);
            return fail("pw_context_connect_fd failed");
        }
    }

    stream_linked_ = false;
    paused_since_ = 0;
    fallback_signalled_ = false;
    stream_ = api_->pw_stream_new(core_, "telvo-capture",
                                  api_->pw_properties_new(PW_KEY_MEDIA_TYPE, "Video", PW_KEY_MEDIA_CATEGORY,
                                                          "Capture", PW_KEY_MEDIA_ROLE, "Screen", nullptr));
    if (!stream_)
        return fail("pw_stream_new failed");

    listener_ = std::make_unique<spa_hook>();
    *listener_ = spa_hook {};
    api_->pw_stream_add_listener(stream_, listener_.get(), &kStreamEvents, this);

    uint8_t buffer[kFormatBufferSize];
    spa_pod_builder builder = SPA_POD_BUILDER_INIT(buffer, sizeof(buffer));
    const spa_pod* params[kMaxFormatParams];
    const int count = buildFormatParams(&builder, params, !dma_buf_disabled_);

    const uint32_t node = source_->stream().nodeId;
    const int result = api_->pw_stream_connect(
        stream_, PW_DIRECTION_INPUT, node,
        static_cast<pw_stream_flags>(PW_STREAM_FLAG_AUTOCONNECT | PW_STREAM_FLAG_MAP_BUFFERS), params,
        static_cast<uint32_t>(count));
    api_->pw_thread_loop_unlock(thread_loop_);

    if (result < 0)
    {
        LOG(ERROR) << "pw_stream_connect failed:" << result;
        return false;
    }
    LOG(INFO) << "PipeWire stream started (node:" << node << ")";
    return true;
}

void ScreenCapturerPipeWire::stopStream()
{
    if (!thread_loop_ || !api_)
        return;
    // Joins PipeWire's thread: nothing below runs concurrently with a callback.
    api_->pw_thread_loop_stop(thread_loop_);
    if (stream_)
    {
        // The stream's own way to unconnected is not a lost connection.
        if (listener_)
            spa_hook_remove(listener_.get());
        listener_.reset();
        api_->pw_stream_destroy(stream_);
        stream_ = nullptr;
    }
    if (core_)
    {
        api_->pw_core_disconnect(core_);
        core_ = nullptr;
    }
    if (context_)
    {
        api_->pw_context_destroy(context_);
        context_ = nullptr;
    }
    api_->pw_thread_loop_destroy(thread_loop_);
    thread_loop_ = nullptr;
}

int ScreenCapturerPipeWire::buildFormatParams(spa_pod_builder* builder, const spa_pod** params,
                                              bool with_dma_buf)
{
    int count = 0;
    if (with_dma_buf && dmaBufAvailable())
    {
        for (uint32_t format : kVideoFormats)
        {
            // The implicit layout comes last.
            QList<uint64_t> modifiers = egl_dma_buf_->queryModifiers(drmFormatOf(format));
            modifiers.append(PipeWireFrameReader::kNoModifier);
            params[count++] = buildFormat(builder, format, modifiers);
        }
    }
    for (uint32_t format : kVideoFormats)
        params[count++] = buildFormat(builder, format, {});
    return count;
}

void ScreenCapturerPipeWire::handleParamChanged(uint32_t id, const spa_pod* param)
{
    if (!param || id != SPA_PARAM_Format || !spa_pod_is_object_type(param, SPA_TYPE_OBJECT_Format))
        return;
    uint32_t media_type = 0;
    uint32_t media_subtype = 0;
    if (spa_format_parse(param, &media_type, &media_subtype) < 0 || media_type != SPA_MEDIA_TYPE_video ||
        media_subtype != SPA_MEDIA_SUBTYPE_raw)
    {
        return;
    }

    spa_video_info_raw info {};
    // Sizes outside the offered range would overflow the buffer sizes below.
    if (spa_format_video_raw_parse(param, &info) < 0 || info.size.width < 1 || info.size.height < 1 ||
        info.size.width > kMaxStreamSize || info.size.height > kMaxStreamSize)
    {
        LOG(ERROR) << "Unable to parse the video format";
        return;
    }

    PipeWireFrameReader::Format format;
    format.size = QSize(static_cast<int>(info.size.width), static_cast<int>(info.size.height));
    format.swapRedBlue = info.format == SPA_VIDEO_FORMAT_RGBx || info.format == SPA_VIDEO_FORMAT_RGBA;
    format.drmFormat = drmFormatOf(info.format);
    const bool has_modifier = spa_pod_find_prop(param, nullptr, SPA_FORMAT_VIDEO_modifier) != nullptr;
    format.modifier = has_modifier ? info.modifier : PipeWireFrameReader::kNoModifier;
    reader_.setFormat(format);

    LOG(INFO) << "PipeWire format negotiated:" << format.size.width() << "x" << format.size.height()
              << "format:" << info.format << "modifier:" << (has_modifier ? "true" : "false");

    const int width = format.size.width();
    const int height = format.size.height();
    uint8_t buffer[kParamsBufferSize];
    spa_pod_builder builder = SPA_POD_BUILDER_INIT(buffer, sizeof(buffer));
    const spa_pod* params[5];
    params[0] = static_cast<const spa_pod*>(spa_pod_builder_add_object(
        &builder, SPA_TYPE_OBJECT_ParamBuffers, SPA_PARAM_Buffers, SPA_PARAM_BUFFERS_buffers,
        SPA_POD_CHOICE_RANGE_Int(4, 2, 4), SPA_PARAM_BUFFERS_blocks, SPA_POD_Int(1), SPA_PARAM_BUFFERS_size,
        SPA_POD_Int(width * 4 * height), SPA_PARAM_BUFFERS_stride, SPA_POD_Int(width * 4),
        SPA_PARAM_BUFFERS_align, SPA_POD_Int(16), SPA_PARAM_BUFFERS_dataType,
        SPA_POD_CHOICE_FLAGS_Int((1 << SPA_DATA_MemPtr) | (1 << SPA_DATA_MemFd) | (1 << SPA_DATA_DmaBuf))));
    params[1] = static_cast<const spa_pod*>(spa_pod_builder_add_object(
        &builder, SPA_TYPE_OBJECT_ParamMeta, SPA_PARAM_Meta, SPA_PARAM_META_type, SPA_POD_Id(SPA_META_Cursor),
        SPA_PARAM_META_size,
        SPA_POD_CHOICE_RANGE_Int(cursorMetaSize(64), cursorMetaSize(1), cursorMetaSize(384))));
    params[2] = static_cast<const spa_pod*>(
        spa_pod_builder_add_object(&builder, SPA_TYPE_OBJECT_ParamMeta, SPA_PARAM_Meta, SPA_PARAM_META_type,
                                   SPA_POD_Id(SPA_META_Header), SPA_PARAM_META_size, SPA_POD_Int(32)));
    params[3] = static_cast<const spa_pod*>(
        spa_pod_builder_add_object(&builder, SPA_TYPE_OBJECT_ParamMeta, SPA_PARAM_Meta, SPA_PARAM_META_type,
                                   SPA_POD_Id(SPA_META_VideoCrop), SPA_PARAM_META_size, SPA_POD_Int(16)));
    params[4] = static_cast<const spa_pod*>(
        spa_pod_builder_add_object(&builder, SPA_TYPE_OBJECT_ParamMeta, SPA_PARAM_Meta, SPA_PARAM_META_type,
                                   SPA_POD_Id(SPA_META_VideoDamage), SPA_PARAM_META_size,
                                   SPA_POD_CHOICE_RANGE_Int(16 * 16, 16 * 1, 16 * 16)));
    api_->pw_stream_update_params(stream_, params, 5);
}

void ScreenCapturerPipeWire::handleProcess()
{
    pw_buffer* buffer = api_->pw_stream_dequeue_buffer(stream_);
    if (!buffer)
        return;
    // Only the newest buffer of the cycle is read; of the others what would be lost with them.
    while (pw_buffer* newer = api_->pw_stream_dequeue_buffer(stream_))
    {
        reader_.skip(buffer->buffer);
        api_->pw_stream_queue_buffer(stream_, buffer);
        buffer = newer;
    }

    if (reader_.read(buffer->buffer) == PipeWireFrameReader::Result::DMABUF_IMPORT_FAILED &&
        !dma_buf_disabled_)
        disableDmaBufAndRenegotiate();
    api_->pw_stream_queue_buffer(stream_, buffer);
}

void ScreenCapturerPipeWire::disableDmaBufAndRenegotiate()
{
    LOG(WARNING) << "DMA-BUF import failed; renegotiating without DMA-BUF (shared memory)";
    dma_buf_disabled_ = true;
    uint8_t buffer[kFormatBufferSize];
    spa_pod_builder builder = SPA_POD_BUILDER_INIT(buffer, sizeof(buffer));
    const spa_pod* params[kMaxFormatParams];
    const int count = buildFormatParams(&builder, params, false);
    api_->pw_stream_update_params(stream_, params, static_cast<uint32_t>(count));
}

base::Frame* ScreenCapturerPipeWire::captureFrame(Error* error)
{
    if (stream_linked_ && unlinked_retry_timer_->isActive())
    {
        LOG(INFO) << "PipeWire stream linked; the new compositor session set for it is not needed";
        unlinked_retry_timer_->stop();
    }

    if (restart_requested_.exchange(false))
    {
        LOG(INFO) << "PipeWire stream error; re-negotiating the capture source";
        QMetaObject::invokeMethod(this, &ScreenCapturerPipeWire::onRestartSource, Qt::QueuedConnection);
        *error = TEMPORARY;
        return nullptr;
    }

    if (stream_paused_)
    {
        const int64_t now = steadyNowNs();
        if (paused_since_ == 0)
            paused_since_ = now;
        if (!fallback_signalled_ && now - paused_since_ >= kPauseFallbackNs && !stream_linked_)
        {
            // Never streamed: nothing linked it to the compositor's node (no session manager
            // runs). The session is not locked, and another source would fare no better at once.
            fallback_signalled_ = true;
            LOG(WARNING) << "PipeWire stream to node" << (source_ ? source_->stream().nodeId : 0)
                         << "was never linked (is a session manager running?); new compositor session in"
                         << unlinked_retry_.count() << "ms";
            unlinked_retry_timer_->start(unlinked_retry_);
            unlinked_retry_ = std::min(unlinked_retry_ * 2, kMaxUnlinkedRetry);
        }
        else if (!fallback_signalled_ && now - paused_since_ >= kPauseFallbackNs)
        {
            fallback_signalled_ = true;
            LOG(INFO) << "Compositor stream paused for" << kPauseFallbackNs / 1'000'000
                      << "ms (session likely locked); falling back to KMS";
            QPointer<ScreenCapturerPipeWire> self(this);
            QObject* target = parent() ? parent() : this;
            QMetaObject::invokeMethod(
                target,
                [self] {
                    if (self)
                        emit self->sig_started(false);
                },
                Qt::QueuedConnection);
        }
    }
    else
    {
        paused_since_ = 0;
        fallback_signalled_ = false;
        if (stream_linked_)
            unlinked_retry_ = kFirstUnlinkedRetry;
    }

    base::Frame* frame = reader_.takeFrame();
    if (!frame)
    {
        *error = TEMPORARY;
        return nullptr;
    }
    frame->setCapturerType(LINUX_WAYLAND);
    screen_rect_ = QRect(QPoint(0, 0), frame->size());
    *error = SUCCEEDED;
    return frame;
}

const base::MouseCursor* ScreenCapturerPipeWire::captureCursor()
{
    return reader_.takeCursor();
}

QPoint ScreenCapturerPipeWire::cursorPosition()
{
    return reader_.cursorPosition();
}

void ScreenCapturerPipeWire::resetCursorCache()
{
    reader_.resetCursorCache();
}

// static
int64_t ScreenCapturerPipeWire::screenIdOf(const QString& connector)
{
    uint32_t hash = 2166136261u;
    for (QChar c : connector)
    {
        hash ^= c.unicode();
        hash *= 16777619u;
    }
    return hash & 0x7FFFFFFF;
}

int ScreenCapturerPipeWire::screenCount()
{
    const qsizetype count = source_ ? source_->monitors().size() : 0;
    return std::max<int>(1, static_cast<int>(count));
}

uint64_t ScreenCapturerPipeWire::screenLayoutSerial()
{
    ScreenList list;
    screenList(&list);
    return layout_serial_.follow(list);
}

bool ScreenCapturerPipeWire::screenList(ScreenList* screens)
{
    screens->screens.clear();
    screens->resolutions.clear();
    const QList<WaylandCompositorSource::MonitorInfo> monitors =
        source_ ? source_->monitors() : QList<WaylandCompositorSource::MonitorInfo>();
    for (const WaylandCompositorSource::MonitorInfo& monitor : monitors)
    {
        Screen screen;
        screen.id = screenIdOf(monitor.connector);
        screen.title = monitor.name;
        screen.position = monitor.position;
        screen.resolution = monitor.size;
        screen.dpi = QPoint(96, 96);
        screen.is_primary = monitor.primary;
        screens->screens.append(screen);
    }
    if (monitors.isEmpty())
    {
        Screen screen;
        screen.id = 0;
        screen.position = QPoint(0, 0);
        screen.resolution = screen_rect_.size();
        screen.dpi = QPoint(96, 96);
        screen.is_primary = true;
        screens->screens.append(screen);
    }
    return true;
}

int64_t ScreenCapturerPipeWire::currentScreen() const
{
    if (!source_)
        return 0;
    const QString recorded = source_->recordedMonitor();
    return recorded.isEmpty() ? 0 : screenIdOf(recorded);
}

bool ScreenCapturerPipeWire::selectScreen(int64_t screen_id)
{
    if (!source_)
        return true;
    const QList<WaylandCompositorSource::MonitorInfo> monitors = source_->monitors();
    if (monitors.isEmpty())
        return true;
    const auto it = std::find_if(monitors.begin(), monitors.end(), [screen_id](const auto& monitor) {
        return screenIdOf(monitor.connector) == screen_id;
    });
    if (it == monitors.end())
    {
        LOG(ERROR) << "selectScreen: unknown screen id" << screen_id;
        return false;
    }
    const QString recorded = source_->recordedMonitor();
    if (recorded == it->connector)
        return true;
    source_->setRequestedMonitor(it->connector);
    if (!recorded.isEmpty())
        QMetaObject::invokeMethod(this, &ScreenCapturerPipeWire::onRestartSource, Qt::QueuedConnection);
    LOG(INFO).noquote() << "Selecting monitor:" << base::LogEscaped(it->connector);
    return true;
}

} // namespace host
