#include "host/desktop/capture/screen_capturer_wlr.h"

#include <sys/socket.h>
#include <wayland-client.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <limits>

#include "base/desktop/frame.h"
#include "base/linux/process_files.h"
#include "base/linux/session_util.h"
#include "base/logging/logging.h"
#include "host/linux/drm_pixel_format.h"
#include "host/linux/shared_memory_file.h"
#include "host/linux/wayland_dispatch.h"
#include "host/linux/wayland_socket.h"
#include "wlr-screencopy-unstable-v1-client-protocol.h"

namespace host {

namespace {

constexpr uint32_t kMaxScreencopyVersion = 3;
constexpr uint32_t kMaxOutputVersion = 4;
constexpr char kScreencopyInterface[] = "zwlr_screencopy_manager_v1";
// Longest wait for one answer of the compositor: the screen worker's thread must not hang on it.
constexpr std::chrono::milliseconds kAnswerTimeout(3000);

constexpr uint32_t fourcc(char a, char b, char c, char d)
{
    return static_cast<uint32_t>(a) | (static_cast<uint32_t>(b) << 8) | (static_cast<uint32_t>(c) << 16) |
           (static_cast<uint32_t>(d) << 24);
}

// wl_shm names its two original formats 0 and 1; every other value is a DRM fourcc.
uint32_t fourccOfShmFormat(uint32_t format)
{
    switch (format)
    {
        case WL_SHM_FORMAT_ARGB8888: return fourcc('A', 'R', '2', '4');
        case WL_SHM_FORMAT_XRGB8888: return fourcc('X', 'R', '2', '4');
        default: return format;
    }
}

WaylandDispatch::Clock::time_point answerDeadline()
{
    return WaylandDispatch::Clock::now() + kAnswerTimeout;
}

bool logIfUnanswered(WaylandDispatch::Result result)
{
    if (result == WaylandDispatch::Result::TIMED_OUT)
        LOG(ERROR) << "wlr-screencopy: no answer from the compositor within" << kAnswerTimeout.count()
                   << "ms";
    else if (result == WaylandDispatch::Result::FAILED)
        LOG(ERROR) << "wlr-screencopy: the Wayland connection failed";
    return result == WaylandDispatch::Result::DONE;
}

wl_display* connectDisplay(uint32_t uid)
{
    const QString path = base::SessionUtil::waylandSocket(uid);
    if (path.isEmpty())
        return nullptr;

    WaylandSocket::Failure failure;
    wl_display* display = WaylandSocket::connect(path, &failure);
    if (failure == WaylandSocket::Failure::SOCKET)
        PLOG(ERROR) << "socket failed";
    else if (failure == WaylandSocket::Failure::PATH_TOO_LONG || failure == WaylandSocket::Failure::CONNECT)
        PLOG(ERROR) << "connect failed" << path;
    return display;
}

// The socket's peer: the process that listens on it (KWin's wrapper or KWin itself); 0 when unknown.
pid_t listeningProcess(wl_display* display)
{
    ucred peer {};
    socklen_t length = sizeof(peer);
    if (getsockopt(wl_display_get_fd(display), SOL_SOCKET, SO_PEERCRED, &peer, &length) != 0 || peer.pid <= 0)
        return 0;
    return peer.pid;
}

// Whether the probe need not wait for the compositor's answer: KWin and GNOME's compositor never
// offer screencopy, and a stopped one (any, sway as well) cannot answer. Waited for, each would hold
// the probe, and the screen worker, for the whole deadline of every probe round.
bool isCompositorThatCannotOfferScreencopy(wl_display* display)
{
    const pid_t pid = listeningProcess(display);
    if (pid == 0)
        return false;
    const QByteArray name = base::ProcessFiles::read(pid, "/comm").trimmed();
    if (name.startsWith("kwin_wayland") || name == "gnome-shell" || name == "mutter")
        return true;
    // The state follows the command in parentheses, which may hold anything.
    const QByteArray stat = base::ProcessFiles::read(pid, "/stat");
    const qsizetype end = stat.lastIndexOf(')');
    const char state = end >= 0 && end + 2 < stat.size() ? stat.at(end + 2) : '?';
    return state == 'T' || state == 't';
}

void availabilityGlobal(void* data, wl_registry*, uint32_t, const char* interface, uint32_t)
{
    if (strcmp(interface, kScreencopyInterface) == 0)
        *static_cast<bool*>(data) = true;
}

const wl_registry_listener kAvailabilityListener = { availabilityGlobal,
                                                     [](void*, wl_registry*, uint32_t) {} };

} // namespace

const wl_registry_listener ScreenCapturerWlr::kRegistryListener = {
    &ScreenCapturerWlr::registryGlobal, &ScreenCapturerWlr::registryGlobalRemove
};

const zwlr_screencopy_frame_v1_listener ScreenCapturerWlr::kFrameListener = {
    &ScreenCapturerWlr::frameBuffer,    &ScreenCapturerWlr::frameFlags,  &ScreenCapturerWlr::frameReady,
    &ScreenCapturerWlr::frameFailed,    &ScreenCapturerWlr::frameDamage, &ScreenCapturerWlr::frameLinuxDmabuf,
    &ScreenCapturerWlr::frameBufferDone
};

ScreenCapturerWlr::ScreenCapturerWlr(uint32_t uid, QObject* parent)
    : ScreenCapturer(LINUX_WLR, parent), uid_(uid)
{
}

ScreenCapturerWlr::~ScreenCapturerWlr()
{
    disconnect();
}

// static
bool ScreenCapturerWlr::isAvailable(uint32_t uid)
{
    wl_display* display = connectDisplay(uid);
    if (!display)
        return false;
    if (isCompositorThatCannotOfferScreencopy(display))
    {
        wl_display_disconnect(display);
        return false;
    }
    bool available = false;
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &kAvailabilityListener, &available);
    const bool answered = logIfUnanswered(WaylandDispatch::roundtrip(display, answerDeadline()));
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    return answered && available;
}

// static
ScreenCapturerWlr* ScreenCapturerWlr::create(uint32_t uid, QObject* parent)
{
    std::unique_ptr<ScreenCapturerWlr> capturer(new ScreenCapturerWlr(uid, parent));
    if (!capturer->init())
        return nullptr;
    return capturer.release();
}

// static
bool ScreenCapturerWlr::isUsableOffer(uint32_t fourcc, int64_t width, int64_t height, int64_t stride)
{
    const int bytes_per_pixel = DrmPixelFormat::bytesPerPixel(fourcc);
    return bytes_per_pixel > 0 && width > 0 && height > 0 && width <= std::numeric_limits<int32_t>::max() &&
           stride >= width * bytes_per_pixel && stride <= std::numeric_limits<int32_t>::max() &&
           height <= std::numeric_limits<int32_t>::max() / stride;
}

bool ScreenCapturerWlr::init()
{
    display_ = connectDisplay(uid_);
    if (!display_)
    {
        LOG(ERROR) << "Unable to connect to the Wayland socket";
        return false;
    }

    registry_ = wl_display_get_registry(display_);
    wl_registry_add_listener(registry_, &kRegistryListener, this);
    if (!logIfUnanswered(WaylandDispatch::roundtrip(display_, answerDeadline())))
        return false;

    if (!manager_ || !shm_ || !output_)
    {
        LOG(ERROR) << "wlr-screencopy/shm/output not available";
        return false;
    }

    Error error;
    if (!captureFrame(&error) || error != SUCCEEDED)
    {
        LOG(ERROR) << "Initial wlr-screencopy capture failed";
        return false;
    }
    LOG(INFO) << "wlr-screencopy capturer initialized, output:" << screen_rect_.size()
              << "format:" << QString::number(offered_format_, 16);
    return true;
}

void ScreenCapturerWlr::onRegistryGlobal(wl_registry* registry, uint32_t name, const char* interface,
                                         uint32_t version)
{
    if (strcmp(interface, kScreencopyInterface) == 0 && !manager_)
    {
        manager_ = static_cast<zwlr_screencopy_manager_v1*>(wl_registry_bind(
            registry, name, &zwlr_screencopy_manager_v1_interface, std::min(version, kMaxScreencopyVersion)));
    }
    else if (strcmp(interface, wl_shm_interface.name) == 0 && !shm_)
    {
        shm_ = static_cast<wl_shm*>(wl_registry_bind(registry, name, &wl_shm_interface, 1));
    }
    else if (strcmp(interface, wl_output_interface.name) == 0 && !output_)
    {
        output_ = static_cast<wl_output*>(
            wl_registry_bind(registry, name, &wl_output_interface, std::min(version, kMaxOutputVersion)));
    }
}

void ScreenCapturerWlr::onBuffer(uint32_t format, uint32_t width, uint32_t height, uint32_t stride)
{
    if (offered_width_ != 0)
        return;
    const uint32_t code = fourccOfShmFormat(format);
    if (!DrmPixelFormat::isSupported(code) || !isUsableOffer(code, width, height, stride))
        return;
    offered_format_ = format;
    offered_width_ = static_cast<int32_t>(width);
    offered_height_ = static_cast<int32_t>(height);
    offered_stride_ = static_cast<int32_t>(stride);
}

void ScreenCapturerWlr::onFlags(uint32_t flags)
{
    y_inverted_ = (flags & ZWLR_SCREENCOPY_FRAME_V1_FLAGS_Y_INVERT) != 0;
}

bool ScreenCapturerWlr::ensureBuffer(uint32_t format, int32_t width, int32_t height, int32_t stride)
{
    if (buffer_ && buffer_format_ == format && buffer_width_ == width && buffer_height_ == height &&
        buffer_stride_ == stride)
    {
        return true;
    }

    releaseBuffer();
    const int64_t size = static_cast<int64_t>(stride) * height;
    std::unique_ptr<SharedMemoryFile> memory = SharedMemoryFile::create("telvo-wlr", size);
    if (!memory)
        return false;

    wl_shm_pool* pool = wl_shm_create_pool(shm_, memory->fd(), static_cast<int32_t>(size));
    buffer_ = pool ? wl_shm_pool_create_buffer(pool, 0, width, height, stride, format) : nullptr;
    if (pool)
        wl_shm_pool_destroy(pool);
    if (!buffer_)
        return false;

    memory_ = std::move(memory);
    buffer_format_ = format;
    buffer_width_ = width;
    buffer_height_ = height;
    buffer_stride_ = stride;
    return true;
}

void ScreenCapturerWlr::releaseBuffer()
{
    if (buffer_)
        wl_buffer_destroy(buffer_);
    buffer_ = nullptr;
    memory_.reset();
    buffer_format_ = 0;
    buffer_width_ = 0;
    buffer_height_ = 0;
    buffer_stride_ = 0;
}

void ScreenCapturerWlr::disconnect()
{
    releaseBuffer();
    if (manager_)
        zwlr_screencopy_manager_v1_destroy(manager_);
    if (shm_)
        wl_shm_destroy(shm_);
    if (output_)
        wl_output_destroy(output_);
    if (registry_)
        wl_registry_destroy(registry_);
    if (display_)
        wl_display_disconnect(display_);
    manager_ = nullptr;
    shm_ = nullptr;
    output_ = nullptr;
    registry_ = nullptr;
    display_ = nullptr;
}

bool ScreenCapturerWlr::capture()
{
    // A connection that failed stays failed: that was said once, when it happened.
    if (connection_lost_ || wl_display_get_error(display_) != 0)
        return false;

    failed_ = false;
    ready_ = false;
    y_inverted_ = false;
    offered_width_ = 0;

    zwlr_screencopy_frame_v1* frame = zwlr_screencopy_manager_v1_capture_output(manager_, 0, output_);
    if (!frame)
        return false;
    zwlr_screencopy_frame_v1_add_listener(frame, &kFrameListener, this);

    const WaylandDispatch::Result offered = WaylandDispatch::roundtrip(display_, answerDeadline());
    connection_lost_ = offered == WaylandDispatch::Result::FAILED;
    if (!logIfUnanswered(offered) || failed_ || offered_width_ <= 0 || offered_stride_ <= 0 ||
        !ensureBuffer(offered_format_, offered_width_, offered_height_, offered_stride_))
    {
        zwlr_screencopy_frame_v1_destroy(frame);
        return false;
    }

    zwlr_screencopy_frame_v1_copy(frame, buffer_);
    const WaylandDispatch::Result copied = WaylandDispatch::dispatchUntil(
        display_, [this] { return ready_ || failed_; }, answerDeadline());
    connection_lost_ = copied == WaylandDispatch::Result::FAILED;
    const bool answered = logIfUnanswered(copied);
    zwlr_screencopy_frame_v1_destroy(frame);
    if (!answered || !ready_)
        return false;

    // The seal keeps the file whole; checked all the same before every read of the mapping.
    if (!memory_->isIntact())
    {
        LOG(ERROR) << "wlr-screencopy buffer is shorter than" << memory_->size() << "bytes";
        return false;
    }

    const QSize size(offered_width_, offered_height_);
    base::Frame* target = frames_.frameFor(size, LINUX_WLR);
    if (!target)
        return false;

    const uint8_t* source = memory_->data();
    int source_stride = offered_stride_;
    if (y_inverted_)
    {
        source += static_cast<int64_t>(offered_height_ - 1) * offered_stride_;
        source_stride = -source_stride;
    }
    if (!DrmPixelFormat::toBgra(source, source_stride, fourccOfShmFormat(offered_format_), size,
                                target->frameData(), target->stride()))
    {
        return false;
    }

    screen_rect_ = QRect(QPoint(0, 0), size);
    return true;
}

base::Frame* ScreenCapturerWlr::captureFrame(Error* error)
{
    frames_.advance();
    *error = TEMPORARY;
    if (!display_ || !manager_ || !output_ || !capture())
        return nullptr;
    *error = SUCCEEDED;
    return frames_.finish();
}

uint64_t ScreenCapturerWlr::screenLayoutSerial()
{
    ScreenList list;
    screenList(&list);
    return layout_serial_.follow(list);
}

bool ScreenCapturerWlr::screenList(ScreenList* screens)
{
    Screen screen;
    screen.id = 0;
    screen.position = QPoint(0, 0);
    screen.resolution = screen_rect_.size();
    screen.dpi = QPoint(0, 0);
    screen.is_primary = true;
    screens->screens.append(screen);
    screens->resolutions.append(screen_rect_.size());
    return true;
}

// static
void ScreenCapturerWlr::registryGlobal(void* data, wl_registry* registry, uint32_t name,
                                       const char* interface, uint32_t version)
{
    static_cast<ScreenCapturerWlr*>(data)->onRegistryGlobal(registry, name, interface, version);
}

// static
void ScreenCapturerWlr::registryGlobalRemove(void*, wl_registry*, uint32_t) {}

// static
void ScreenCapturerWlr::frameBuffer(void* data, zwlr_screencopy_frame_v1*, uint32_t format, uint32_t width,
                                    uint32_t height, uint32_t stride)
{
    static_cast<ScreenCapturerWlr*>(data)->onBuffer(format, width, height, stride);
}

// static
void ScreenCapturerWlr::frameFlags(void* data, zwlr_screencopy_frame_v1*, uint32_t flags)
{
    static_cast<ScreenCapturerWlr*>(data)->onFlags(flags);
}

// static
void ScreenCapturerWlr::frameReady(void* data, zwlr_screencopy_frame_v1*, uint32_t, uint32_t, uint32_t)
{
    static_cast<ScreenCapturerWlr*>(data)->onReady();
}

// static
void ScreenCapturerWlr::frameFailed(void* data, zwlr_screencopy_frame_v1*)
{
    static_cast<ScreenCapturerWlr*>(data)->onFailed();
}

// static
void ScreenCapturerWlr::frameDamage(void*, zwlr_screencopy_frame_v1*, uint32_t, uint32_t, uint32_t, uint32_t)
{
}

// static
void ScreenCapturerWlr::frameLinuxDmabuf(void*, zwlr_screencopy_frame_v1*, uint32_t, uint32_t, uint32_t) {}

// static
void ScreenCapturerWlr::frameBufferDone(void*, zwlr_screencopy_frame_v1*) {}

} // namespace host
