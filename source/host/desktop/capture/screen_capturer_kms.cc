#include "host/desktop/capture/screen_capturer_kms.h"

#include <fcntl.h>
#include <linux/dma-buf.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <cstdlib>

#include "base/desktop/frame.h"
#include "base/desktop/mouse_cursor.h"
#include "base/linux/libsystemd.h"
#include "base/linux/session_util.h"
#include "base/logging/logging.h"
#include "host/desktop/capture/failure_episode.h"
#include "host/linux/drm_pixel_format.h"
#include "host/linux/kms_input_geometry.h"
#include "host/linux/kms_monitors.h"
#include "host/linux/libdrm.h"

namespace host {

namespace {

constexpr int kMaxCards = 8;
constexpr int kMaxInputGeometryAttempts = 30;
constexpr int kMaxCursorSize = 256;
constexpr QPoint kDpi(96, 96);

constexpr ScreenCapturerKms::ReadbackMethod kMethods[] = { ScreenCapturerKms::ReadbackMethod::EGL,
                                                           ScreenCapturerKms::ReadbackMethod::DMABUF_MMAP,
                                                           ScreenCapturerKms::ReadbackMethod::DUMB_MMAP };

// The error about a card with nothing lit and the card dump are written once per process.
bool g_cards_logged = false;
// The capture path selection makes and probes KMS capturers again and again while nothing else
// works: why a start fails is said once, until one succeeds.
FailureEpisode g_start_failures("KMS capture start");

const char* methodName(ScreenCapturerKms::ReadbackMethod method)
{
    switch (method)
    {
        case ScreenCapturerKms::ReadbackMethod::EGL: return "EGL";
        case ScreenCapturerKms::ReadbackMethod::DMABUF_MMAP: return "CPU DMA-BUF mapping";
        case ScreenCapturerKms::ReadbackMethod::DUMB_MMAP: return "CPU dumb-buffer mapping";
        default: return "none";
    }
}

// A CPU mapping sees the bytes as they lie in memory: only a linear layout is a picture.
bool isLinear(const drmModeFB2& framebuffer)
{
    return !(framebuffer.flags & LibDrm::kFbModifiers) || framebuffer.modifier == LibDrm::kFormatModLinear;
}

// The bytes a CPU copy of the first plane reads, from the start of its buffer; 0 when the pitch is
// shorter than a row of pixels, which would read past every row.
uint64_t firstPlaneExtent(const drmModeFB2& framebuffer)
{
    const int bytes_per_pixel = DrmPixelFormat::bytesPerPixel(framebuffer.pixel_format);
    if (static_cast<uint64_t>(framebuffer.pitches[0]) <
        static_cast<uint64_t>(framebuffer.width) * bytes_per_pixel)
    {
        LOG(ERROR) << "Framebuffer pitch" << framebuffer.pitches[0] << "is shorter than a row of"
                   << framebuffer.width << "pixels";
        return 0;
    }
    return static_cast<uint64_t>(framebuffer.offsets[0]) +
           static_cast<uint64_t>(framebuffer.pitches[0]) * framebuffer.height;
}

bool convertMapped(const uint8_t* map, const drmModeFB2& framebuffer, uint8_t* dst, int dst_stride)
{
    return DrmPixelFormat::toBgra(
        map + framebuffer.offsets[0], static_cast<int>(framebuffer.pitches[0]), framebuffer.pixel_format,
        QSize(static_cast<int>(framebuffer.width), static_cast<int>(framebuffer.height)), dst, dst_stride);
}

void syncDmaBuf(int fd, uint64_t flags)
{
    dma_buf_sync sync { flags };
    // A buffer without coherency needs it; failures change nothing about what can be read.
    (void)ioctl(fd, DMA_BUF_IOCTL_SYNC, &sync);
}

} // namespace

ScreenCapturerKms::Card::Card(Card&& other) noexcept
    : path(std::move(other.path)),
      number(other.number),
      fd(std::exchange(other.fd, -1)),
      method(other.method),
      egl(std::move(other.egl)),
      cursor_capture(other.cursor_capture)
{
}

ScreenCapturerKms::Card::~Card()
{
    egl.reset();
    if (fd >= 0)
        close(fd);
}

// static
ScreenCapturerKms::Platform ScreenCapturerKms::Platform::system()
{
    Platform platform;
    platform.device_dir = "/dev/dri";
    platform.sysfs_dir = "/sys/class/drm";
    platform.compositor_outputs = &ScreenCapturerKms::queryCompositorOutputs;
    return platform;
}

ScreenCapturerKms::ScreenCapturerKms(const Platform& platform, QObject* parent)
    : ScreenCapturer(LINUX_KMS, parent), platform_(platform)
{
}

ScreenCapturerKms::~ScreenCapturerKms()
{
    cards_.clear();
}

// static
ScreenCapturerKms* ScreenCapturerKms::create(QObject* parent)
{
    return create(parent, Platform::system());
}

// static
ScreenCapturerKms* ScreenCapturerKms::create(QObject* parent, const Platform& platform)
{
    std::unique_ptr<ScreenCapturerKms> capturer(new ScreenCapturerKms(platform, parent));
    if (!capturer->init())
        return nullptr;
    return capturer.release();
}

// static
bool ScreenCapturerKms::isAvailable()
{
    return isAvailable(Platform::system());
}

// static
bool ScreenCapturerKms::isAvailable(const Platform& platform)
{
    ScreenCapturerKms capturer(platform, nullptr);
    return capturer.init();
}

bool ScreenCapturerKms::init()
{
    if (!LibDrm::ensureLoaded())
        return false;

    for (int number = 0; number < kMaxCards; ++number)
    {
        Card card;
        if (openCard(number, &card))
            cards_.push_back(std::move(card));
    }
    if (cards_.empty())
    {
        if (g_start_failures.fail())
            LOG(ERROR) << "No KMS-capable DRM device found";
        return false;
    }

    // Cards that show something first.
    std::vector<int> order;
    for (int pass = 0; pass < 2; ++pass)
    {
        for (int i = 0; i < static_cast<int>(cards_.size()); ++i)
        {
            const bool lit = KmsMonitors::activeCrtcCount(cards_[static_cast<size_t>(i)].fd) > 0;
            if (lit == (pass == 0))
                order.push_back(i);
        }
    }

    for (int index : order)
    {
        if (switchCard(index))
        {
            LOG(INFO) << "KMS capture device:" << cards_[static_cast<size_t>(index)].path;
            g_start_failures.end();
            return true;
        }
    }

    if (g_start_failures.fail())
        LOG(ERROR) << "KMS scan-out readback probe failed";
    return false;
}

bool ScreenCapturerKms::openCard(int number, Card* card)
{
    card->number = number;
    card->path = (platform_.device_dir + "/card" + QString::number(number)).toLocal8Bit();
    card->fd = open(card->path.constData(), O_RDONLY | O_CLOEXEC);
    if (card->fd < 0)
        return false;

    // A compositor holds master; capture must never take it from it.
    if (LibDrm::dropMaster(card->fd) != 0)
        LOG(INFO) << "drmDropMaster: not master (expected)";

    DrmRecord<drmModeRes> resources = LibDrm::modeGetResources(card->fd);
    if (!resources || resources->count_crtcs <= 0)
        return false;

    if (LibDrm::setClientCap(card->fd, LibDrm::kClientCapUniversalPlanes, 1) != 0)
    {
        LOG(INFO) << "DRM universal planes unavailable; hardware cursor will not be captured";
        return true;
    }

    if (DrmRecord<drmModePlaneRes> planes = LibDrm::modeGetPlaneResources(card->fd))
    {
        for (uint32_t i = 0; i < planes->count_planes && !card->cursor_capture; ++i)
        {
            card->cursor_capture = LibDrm::objectPropertyValue(card->fd, planes->planes[i],
                                                               LibDrm::kObjectPlane, "HOTSPOT_X", nullptr);
        }
    }
    if (!card->cursor_capture)
        LOG(INFO) << "DRM driver reports no cursor hotspot; hardware cursor will not be captured";
    return true;
}

QByteArray ScreenCapturerKms::renderNodeOf(const Card& card) const
{
    const QDir drm_dir(platform_.sysfs_dir + QString("/card%1/device/drm").arg(card.number));
    const QStringList nodes =
        drm_dir.entryList({ "renderD*" }, QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    if (nodes.isEmpty())
        return QByteArray();
    return (platform_.device_dir + "/" + nodes.first()).toLocal8Bit();
}

bool ScreenCapturerKms::switchCard(int index)
{
    Card& card = cards_[static_cast<size_t>(index)];
    if (card.method == ReadbackMethod::UNUSABLE)
        return false;

    if (!card.egl)
    {
        card.egl = std::make_unique<EglDmaBuf>(renderNodeOf(card), platform_.egl);
        if (!card.egl->isValid())
            card.egl = std::make_unique<EglDmaBuf>(QByteArray(), platform_.egl);
        if (!card.egl->isValid())
        {
            if (!g_start_failures.isOngoing())
                LOG(ERROR) << "EGL/GBM import not available for KMS capture on" << card.path;
            card.egl.reset();
            card.method = ReadbackMethod::UNUSABLE;
            return false;
        }
    }

    const int previous = current_card_;
    current_card_ = index;
    if (card.method == ReadbackMethod::NOT_PROBED && !probeReadback())
    {
        current_card_ = previous;
        return false;
    }

    if (index != previous)
    {
        frames_.reset();
        last_cursor_fb_ = 0;
        clearInputGeometry();
        LOG(INFO) << "KMS capture device:" << card.path;
    }
    return true;
}

uint32_t ScreenCapturerKms::activeFramebufferId()
{
    std::vector<int> candidates;
    if (selected_card_ >= 0)
        candidates.push_back(selected_card_);
    if (current_card_ != selected_card_)
        candidates.push_back(current_card_);
    for (int i = 0; i < static_cast<int>(cards_.size()); ++i)
    {
        if (i != selected_card_ && i != current_card_)
            candidates.push_back(i);
    }

    int total = 0;
    uint32_t taken_fb = 0;
    uint32_t taken_crtc = 0;
    for (int candidate : candidates)
    {
        const uint32_t wanted = candidate == selected_card_ ? selected_crtc_ : 0;
        uint32_t crtc = 0;
        int lit = 0;
        const uint32_t fb =
            KmsMonitors::litFramebufferId(cards_[static_cast<size_t>(candidate)].fd, wanted, &crtc, &lit);
        total += lit;
        // Every card is still counted after one was taken, so that the total covers all.
        if (fb != 0 && taken_fb == 0 && (candidate == current_card_ || switchCard(candidate)))
        {
            taken_fb = fb;
            taken_crtc = crtc;
        }
    }

    if (total != lit_crtc_total_)
    {
        // A monitor was lit, darkened, plugged or unplugged: the layout may have changed.
        lit_crtc_total_ = total;
        clearInputGeometry();
    }

    if (taken_fb != 0)
        current_crtc_ = taken_crtc;
    return taken_fb;
}

bool ScreenCapturerKms::probeReadback()
{
    Card& card = cards_[static_cast<size_t>(current_card_)];
    uint32_t crtc = 0;
    int lit = 0;
    const uint32_t fb_id = KmsMonitors::litFramebufferId(card.fd, 0, &crtc, &lit);
    if (fb_id == 0)
    {
        if (!g_cards_logged)
        {
            g_cards_logged = true;
            LOG(ERROR) << "KMS probe: no lit-up CRTC on" << card.path;
            logDrmCards();
        }
        return false;
    }

    for (ReadbackMethod method : kMethods)
    {
        DrmRecord<drmModeFB2> framebuffer = LibDrm::modeGetFB2(card.fd, fb_id);
        if (!framebuffer || framebuffer->width == 0 || framebuffer->height == 0 ||
            framebuffer->handles[0] == 0)
        {
            LOG_IF(ERROR, !g_start_failures.isOngoing())
                << "KMS probe: framebuffer" << fb_id
                << "not readable: handle0=" << (framebuffer ? framebuffer->handles[0] : 0)
                << "size=" << (framebuffer ? framebuffer->width : 0) << "x"
                << (framebuffer ? framebuffer->height : 0)
                << "format=" << (framebuffer ? framebuffer->pixel_format : 0);
            if (framebuffer)
                LibDrm::closeFramebufferHandles(card.fd, *framebuffer);
            card.method = ReadbackMethod::NOT_PROBED;
            return false;
        }

        // Only whether a method reads the buffer counts, not what it reads.
        const size_t stride = static_cast<size_t>(framebuffer->width) * 4;
        std::unique_ptr<uint8_t[]> buffer(new (std::nothrow) uint8_t[stride * framebuffer->height]);
        if (!buffer)
        {
            LibDrm::closeFramebufferHandles(card.fd, *framebuffer);
            return false;
        }
        card.method = method;
        if (importFb(*framebuffer, buffer.get(), static_cast<int>(stride)))
        {
            LOG(INFO) << "KMS readback method:" << methodName(method) << "on" << card.path;
            return true;
        }
        LOG(INFO) << "KMS probe: readback method" << methodName(method) << "did not work, trying next";
    }

    card.method = ReadbackMethod::UNUSABLE;
    return false;
}

bool ScreenCapturerKms::importFb(const drmModeFB2& framebuffer, uint8_t* dst, int dst_stride)
{
    const Card& card = cards_[static_cast<size_t>(current_card_)];
    bool result = false;
    switch (card.method)
    {
        case ReadbackMethod::DUMB_MMAP: result = importByDumbMapping(framebuffer, dst, dst_stride); break;
        case ReadbackMethod::EGL:
        case ReadbackMethod::DMABUF_MMAP: result = importByDmaBuf(framebuffer, dst, dst_stride); break;
        default: break;
    }
    LibDrm::closeFramebufferHandles(card.fd, framebuffer);
    return result;
}

bool ScreenCapturerKms::importByDumbMapping(const drmModeFB2& framebuffer, uint8_t* dst, int dst_stride)
{
    const Card& card = cards_[static_cast<size_t>(current_card_)];
    if (framebuffer.handles[0] == 0 || !isLinear(framebuffer))
        return false;
    const uint64_t extent = firstPlaneExtent(framebuffer);
    if (extent == 0)
        return false;

    uint64_t offset = 0;
    if (LibDrm::mapDumbBuffer(card.fd, framebuffer.handles[0], &offset) != 0)
        return false;
    void* map = mmap(nullptr, extent, PROT_READ, MAP_SHARED, card.fd, static_cast<off_t>(offset));
    if (map == MAP_FAILED)
    {
        PLOG(ERROR) << "Unable to map the dumb buffer";
        return false;
    }
    const bool result = convertMapped(static_cast<const uint8_t*>(map), framebuffer, dst, dst_stride);
    munmap(map, extent);
    return result;
}

bool ScreenCapturerKms::importByDmaBuf(const drmModeFB2& framebuffer, uint8_t* dst, int dst_stride)
{
    const Card& card = cards_[static_cast<size_t>(current_card_)];
    std::vector<EglDmaBuf::Plane> planes;
    for (int i = 0; i < 4; ++i)
    {
        if (framebuffer.handles[i] == 0)
            continue;
        int prime_fd = -1;
        if (LibDrm::primeHandleToFD(card.fd, framebuffer.handles[i], LibDrm::kPrimeCloseOnExec, &prime_fd) !=
                0 ||
            prime_fd < 0)
        {
            break;
        }
        planes.push_back(EglDmaBuf::Plane { prime_fd, framebuffer.offsets[i], framebuffer.pitches[i] });
    }

    const QSize size(static_cast<int>(framebuffer.width), static_cast<int>(framebuffer.height));
    bool result = false;
    if (card.method == ReadbackMethod::EGL && !planes.empty())
    {
        const uint64_t modifier =
            (framebuffer.flags & LibDrm::kFbModifiers) ? framebuffer.modifier : LibDrm::kFormatModInvalid;
        result = card.egl->imageFromDmaBuf(size, framebuffer.pixel_format, planes.data(),
                                           static_cast<int>(planes.size()), modifier,
                                           QRect(QPoint(0, 0), size), dst, dst_stride);
    }
    else if (card.method == ReadbackMethod::DMABUF_MMAP && planes.size() == 1 && isLinear(framebuffer))
    {
        const int fd = planes.front().fd;
        const uint64_t extent = firstPlaneExtent(framebuffer);
        // A DMA-BUF knows its size: a buffer shorter than its description claims is not read past.
        const off_t buffer_size = lseek(fd, 0, SEEK_END);
        if (extent != 0 && buffer_size >= 0 && static_cast<uint64_t>(buffer_size) < extent)
        {
            LOG(ERROR) << "DMA-BUF of" << buffer_size << "bytes is shorter than its framebuffer's" << extent;
        }
        else if (extent != 0)
        {
            void* map = mmap(nullptr, extent, PROT_READ, MAP_SHARED, fd, 0);
            if (map != MAP_FAILED)
            {
                syncDmaBuf(fd, DMA_BUF_SYNC_START | DMA_BUF_SYNC_READ);
                result = convertMapped(static_cast<const uint8_t*>(map), framebuffer, dst, dst_stride);
                syncDmaBuf(fd, DMA_BUF_SYNC_END | DMA_BUF_SYNC_READ);
                munmap(map, extent);
            }
        }
    }

    for (const EglDmaBuf::Plane& plane : planes)
        close(plane.fd);
    return result;
}

base::Frame* ScreenCapturerKms::captureFrame(Error* error)
{
    *error = TEMPORARY;
    frames_.advance();

    const uint32_t fb_id = activeFramebufferId();
    if (fb_id == 0)
        return nullptr;

    const Card& card = cards_[static_cast<size_t>(current_card_)];
    DrmRecord<drmModeFB2> framebuffer = LibDrm::modeGetFB2(card.fd, fb_id);
    if (!framebuffer)
        return nullptr;
    if (framebuffer->width == 0 || framebuffer->height == 0 || framebuffer->handles[0] == 0)
    {
        LibDrm::closeFramebufferHandles(card.fd, *framebuffer);
        return nullptr;
    }

    const QSize size(static_cast<int>(framebuffer->width), static_cast<int>(framebuffer->height));
    base::Frame* frame = frames_.frameFor(size, LINUX_KMS);
    if (!frame)
    {
        LibDrm::closeFramebufferHandles(card.fd, *framebuffer);
        return nullptr;
    }

    if (!importFb(*framebuffer, frame->frameData(), frame->stride()))
        return nullptr;

    // A new mode on the captured CRTC changes its scale against the logical layout.
    if (!screen_rect_.isNull() && screen_rect_.size() != size)
        clearInputGeometry();
    screen_rect_ = QRect(QPoint(0, 0), size);

    if (!input_geometry_valid_ && input_geometry_attempts_ < kMaxInputGeometryAttempts)
    {
        ++input_geometry_attempts_;
        updateInputGeometry(size);
    }
    frame->setTopLeft(input_offset_);

    *error = SUCCEEDED;
    return frames_.finish();
}

bool ScreenCapturerKms::findCursorPlane(uint32_t* fb_id, QSize* size, QPoint* position, QPoint* hotspot)
{
    const int fd = cards_[static_cast<size_t>(current_card_)].fd;
    DrmRecord<drmModePlaneRes> planes = LibDrm::modeGetPlaneResources(fd);
    if (!planes)
        return false;

    for (uint32_t i = 0; i < planes->count_planes; ++i)
    {
        DrmRecord<drmModePlane> plane = LibDrm::modeGetPlane(fd, planes->planes[i]);
        if (!plane || plane->crtc_id == 0 || (current_crtc_ != 0 && plane->crtc_id != current_crtc_) ||
            plane->fb_id == 0)
        {
            continue;
        }
        DrmRecord<drmModeFB2> framebuffer = LibDrm::modeGetFB2(fd, plane->fb_id);
        if (!framebuffer)
            continue;

        const bool cursor = framebuffer->width >= 1 && framebuffer->width <= kMaxCursorSize &&
                            framebuffer->height >= 1 && framebuffer->height <= kMaxCursorSize;
        if (cursor)
        {
            if (fb_id)
                *fb_id = plane->fb_id;
            if (size)
                *size = QSize(static_cast<int>(framebuffer->width), static_cast<int>(framebuffer->height));
            if (position)
                *position = QPoint(static_cast<int32_t>(plane->crtc_x), static_cast<int32_t>(plane->crtc_y));
            uint64_t value = 0;
            if (hotspot &&
                LibDrm::objectPropertyValue(fd, plane->plane_id, LibDrm::kObjectPlane, "HOTSPOT_X", &value))
                hotspot->setX(static_cast<int32_t>(value));
            if (hotspot &&
                LibDrm::objectPropertyValue(fd, plane->plane_id, LibDrm::kObjectPlane, "HOTSPOT_Y", &value))
                hotspot->setY(static_cast<int32_t>(value));
        }
        LibDrm::closeFramebufferHandles(fd, *framebuffer);
        if (cursor)
            return true;
    }
    return false;
}

const base::MouseCursor* ScreenCapturerKms::captureCursor()
{
    const Card& card = cards_[static_cast<size_t>(current_card_)];
    if (!card.cursor_capture)
        return nullptr;

    uint32_t fb_id = 0;
    QPoint hotspot(0, 0);
    if (!findCursorPlane(&fb_id, nullptr, &cursor_pos_, &hotspot))
        return nullptr;
    if (fb_id == last_cursor_fb_)
        return nullptr;
    // An image that cannot be read is not tried again until the plane shows another one.
    last_cursor_fb_ = fb_id;

    DrmRecord<drmModeFB2> framebuffer = LibDrm::modeGetFB2(card.fd, fb_id);
    if (!framebuffer)
        return nullptr;
    if (framebuffer->handles[0] == 0)
    {
        LibDrm::closeFramebufferHandles(card.fd, *framebuffer);
        return nullptr;
    }

    const QSize size(static_cast<int>(framebuffer->width), static_cast<int>(framebuffer->height));
    QByteArray image(size.width() * size.height() * 4, 0);
    if (!importFb(*framebuffer, reinterpret_cast<uint8_t*>(image.data()), size.width() * 4))
        return nullptr;

    cursor_ = std::make_unique<base::MouseCursor>(std::move(image), size, hotspot, kDpi);
    return cursor_.get();
}

void ScreenCapturerKms::updateInputGeometry(const QSize& captured)
{
    input_desktop_ = QRect(QPoint(0, 0), captured);
    input_offset_ = QPoint(0, 0);
    if (captured.width() <= 0 || captured.height() <= 0 || !platform_.compositor_outputs)
        return;

    const QList<WaylandOutputLayout::Output> outputs = platform_.compositor_outputs();
    if (outputs.isEmpty())
        return;

    const KmsInputGeometry geometry = KmsInputGeometry::compute(captured, capturedConnectorName(), outputs);
    input_desktop_ = geometry.desktop;
    input_offset_ = geometry.offset;
    input_geometry_valid_ = geometry.valid;
}

QString ScreenCapturerKms::capturedConnectorName()
{
    if (current_crtc_ == 0)
        return QString();
    const int fd = cards_[static_cast<size_t>(current_card_)].fd;
    DrmRecord<drmModeRes> resources = LibDrm::modeGetResources(fd);
    if (!resources)
        return QString();
    return KmsMonitors::connectorNameForCrtc(fd, resources.get(), current_crtc_);
}

QRect ScreenCapturerKms::desktopRect() const
{
    return input_desktop_.isValid() ? input_desktop_ : screen_rect_;
}

int ScreenCapturerKms::screenCount()
{
    int count = 0;
    for (const Card& card : cards_)
        count += KmsMonitors::activeCrtcCount(card.fd);
    return count;
}

uint64_t ScreenCapturerKms::screenLayoutSerial()
{
    // The cards' monitors without the compositor's placement of them: asking the compositor every
    // cycle would cost a Wayland connection each.
    ScreenList list;
    for (size_t index = 0; index < cards_.size(); ++index)
    {
        for (const KmsMonitors::Monitor& monitor : KmsMonitors::activeMonitors(cards_[index].fd))
        {
            Screen screen;
            screen.id = static_cast<int64_t>(index) << 32 | monitor.crtc_id;
            screen.title = monitor.name;
            screen.resolution = QSize(monitor.width, monitor.height);
            list.screens.append(screen);
        }
    }
    if (list.screens.isEmpty())
    {
        Screen screen;
        screen.id = static_cast<int64_t>(current_card_) << 32 | current_crtc_;
        screen.resolution = screen_rect_.size();
        list.screens.append(screen);
    }
    return layout_serial_.follow(list);
}

bool ScreenCapturerKms::screenList(ScreenList* screens)
{
    screens->screens.clear();
    screens->resolutions.clear();

    int next_x = 0;
    bool outputs_read = false;
    QList<WaylandOutputLayout::Output> outputs;
    for (size_t index = 0; index < cards_.size(); ++index)
    {
        const QList<KmsMonitors::Monitor> monitors = KmsMonitors::activeMonitors(cards_[index].fd);
        if (!monitors.isEmpty() && !outputs_read)
        {
            outputs_read = true;
            if (platform_.compositor_outputs)
                outputs = platform_.compositor_outputs();
        }

        for (const KmsMonitors::Monitor& monitor : monitors)
        {
            Screen screen;
            screen.id = static_cast<int64_t>(index) << 32 | monitor.crtc_id;
            screen.title = monitor.name.isEmpty() ? QString("Screen %1").arg(monitor.crtc_id) : monitor.name;
            screen.resolution = QSize(monitor.width, monitor.height);
            screen.dpi = kDpi;
            bool placed = false;
            if (!monitor.name.isEmpty())
            {
                for (const WaylandOutputLayout::Output& output : outputs)
                {
                    if (output.name != monitor.name)
                        continue;
                    if (!output.logicalRect.isEmpty())
                    {
                        screen.position = output.logicalRect.topLeft();
                        placed = true;
                    }
                    break;
                }
            }
            if (!placed)
            {
                screen.position = QPoint(next_x, 0);
                next_x += monitor.width;
            }
            screens->screens.append(screen);
        }
    }

    if (screens->screens.isEmpty())
    {
        Screen screen;
        screen.id = static_cast<int64_t>(current_card_) << 32 | current_crtc_;
        screen.resolution = screen_rect_.size();
        screen.dpi = kDpi;
        screen.is_primary = true;
        screens->screens.append(screen);
        return true;
    }

    Screen* primary = &screens->screens.first();
    for (Screen& screen : screens->screens)
    {
        if (screen.position == QPoint(0, 0))
        {
            primary = &screen;
            break;
        }
    }
    primary->is_primary = true;
    return true;
}

bool ScreenCapturerKms::selectScreen(int64_t screen_id)
{
    const int64_t card_index = screen_id >> 32;
    if (screen_id < 0 || card_index >= static_cast<int64_t>(cards_.size()))
    {
        LOG(ERROR) << "KMS selectScreen: screen" << screen_id << "names no card";
        return false;
    }
    const int index = static_cast<int>(card_index);
    const uint32_t crtc_id = static_cast<uint32_t>(screen_id & 0xFFFFFFFF);
    const Card& card = cards_[static_cast<size_t>(index)];

    QString name;
    if (screenCount() != 0)
    {
        bool found = false;
        for (const KmsMonitors::Monitor& monitor : KmsMonitors::activeMonitors(card.fd))
        {
            if (monitor.crtc_id == crtc_id)
            {
                found = true;
                name = monitor.name;
                break;
            }
        }
        if (!found)
        {
            LOG(ERROR) << "KMS selectScreen: CRTC" << crtc_id << "on" << card.path
                       << "is not an active monitor";
            return false;
        }
        if (index != current_card_ && !switchCard(index))
        {
            LOG(ERROR) << "KMS selectScreen: card" << card.path << "cannot be read";
            return false;
        }
        LOG(INFO) << "KMS selected screen: CRTC" << crtc_id << name << "on" << card.path;
    }

    selected_card_ = index;
    selected_crtc_ = crtc_id;
    frames_.reset();
    clearInputGeometry();
    return true;
}

int64_t ScreenCapturerKms::currentScreen() const
{
    if (selected_crtc_ != 0)
        return static_cast<int64_t>(selected_card_) << 32 | selected_crtc_;
    return static_cast<int64_t>(current_card_) << 32 | current_crtc_;
}

void ScreenCapturerKms::reset()
{
    frames_.reset();
    cursor_.reset();
    last_cursor_fb_ = 0;
    clearInputGeometry();
    lit_crtc_total_ = 0;
}

void ScreenCapturerKms::clearInputGeometry()
{
    input_geometry_valid_ = false;
    input_geometry_attempts_ = 0;
}

void ScreenCapturerKms::logDrmCards()
{
    for (int number = 0; number < kMaxCards; ++number)
    {
        const QString path = platform_.device_dir + "/card" + QString::number(number);
        const int fd = open(path.toLocal8Bit().constData(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            continue;
        LibDrm::dropMaster(fd);

        const QString driver =
            QFileInfo(
                QFileInfo(platform_.sysfs_dir + QString("/card%1/device/driver").arg(number)).symLinkTarget())
                .fileName();
        int crtc_count = 0;
        QStringList connected;
        if (DrmRecord<drmModeRes> resources = LibDrm::modeGetResources(fd))
        {
            crtc_count = resources->count_crtcs;
            for (int i = 0; i < resources->count_connectors; ++i)
            {
                DrmRecord<drmModeConnector> connector =
                    LibDrm::modeGetConnectorCurrent(fd, resources->connectors[i]);
                if (connector && connector->connection == DRM_MODE_CONNECTED)
                    connected.append(KmsMonitors::connectorName(*connector));
            }
        }
        QStringList lit;
        for (const KmsMonitors::Monitor& monitor : KmsMonitors::activeMonitors(fd))
        {
            lit.append(QString("%1 (CRTC %2, %3x%4)")
                           .arg(monitor.name)
                           .arg(monitor.crtc_id)
                           .arg(monitor.width)
                           .arg(monitor.height));
        }
        LOG(INFO) << "DRM device:" << path << "driver:" << driver << "CRTCs:" << crtc_count
                  << "connected:" << connected << "lit up:" << lit;
        close(fd);
    }
}

// static
void ScreenCapturerKms::forgetCardDumpForTesting()
{
    g_cards_logged = false;
}

// static
void ScreenCapturerKms::forgetStartFailuresForTesting()
{
    g_start_failures.end();
}

// static
QList<WaylandOutputLayout::Output> ScreenCapturerKms::queryCompositorOutputs()
{
    char* session = nullptr;
    uid_t uid = 0;
    if (base::LibSystemd::seatGetActive("seat0", &session, &uid) < 0 || !session)
        return {};
    free(session);

    const QString socket = base::SessionUtil::waylandSocket(uid);
    if (socket.isEmpty())
        return {};
    return WaylandOutputLayout::query(socket);
}

} // namespace host
