#include "host/linux/drm_cursor_plane_source.h"

#include <fcntl.h>
#include <libyuv/planar_functions.h>
#include <sys/mman.h>
#include <unistd.h>

#include <vector>

#include "base/logging/logging.h"
#include "host/linux/libdrm.h"

namespace host {

namespace {

constexpr int kMaxCards = 8;
constexpr uint32_t kMaxCursorSide = 256;

// The kernel's names of connector types, by their number, as compositors name their outputs.
const char* const kConnectorTypeNames[] = { "Unknown",   "VGA",  "DVI-I",     "DVI-D",   "DVI-A", "Composite",
                                            "SVIDEO",    "LVDS", "Component", "DIN",     "DP",    "HDMI-A",
                                            "HDMI-B",    "TV",   "eDP",       "Virtual", "DSI",   "DPI",
                                            "Writeback", "SPI",  "USB" };

bool hasCursorHotspot(int fd)
{
    DrmRecord<drmModePlaneRes> planes = LibDrm::modeGetPlaneResources(fd);
    if (!planes)
        return false;
    for (uint32_t i = 0; i < planes->count_planes; ++i)
    {
        uint64_t value = 0;
        if (LibDrm::objectPropertyValue(fd, planes->planes[i], LibDrm::kObjectPlane, "HOTSPOT_X", &value))
            return true;
    }
    return false;
}

int openFirstCard(const QByteArray& device_dir)
{
    for (int number = 0; number < kMaxCards; ++number)
    {
        const QByteArray path = device_dir + "/card" + QByteArray::number(number);
        const int fd = open(path.constData(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            continue;
        DrmRecord<drmModeRes> resources = LibDrm::modeGetResources(fd);
        if (resources && resources->count_crtcs > 0)
        {
            if (LibDrm::dropMaster(fd) != 0)
                LOG(INFO) << "drmDropMaster: not master (expected)";
            return fd;
        }
        close(fd);
    }
    return -1;
}

} // namespace

// static
std::unique_ptr<DrmCursorPlaneSource> DrmCursorPlaneSource::create()
{
    return create(Platform());
}

// static
std::unique_ptr<DrmCursorPlaneSource> DrmCursorPlaneSource::create(const Platform& platform)
{
    if (!LibDrm::ensureLoaded())
        return nullptr;

    const int fd = openFirstCard(platform.device_dir);
    if (fd < 0)
    {
        LOG(INFO) << "No DRM device for cursor capture; cursor will not be shown";
        return nullptr;
    }
    if (LibDrm::setClientCap(fd, LibDrm::kClientCapUniversalPlanes, 1) != 0)
        LOG(INFO) << "DRM universal planes unavailable; hardware cursor will not be captured";

    if (!hasCursorHotspot(fd))
    {
        LOG(INFO) << "DRM driver reports no cursor hotspot; cursor will not be shown";
        close(fd);
        return nullptr;
    }

    auto importer = std::make_unique<EglDmaBuf>(QByteArray(), platform.egl);
    if (!importer->isValid())
    {
        LOG(INFO) << "EGL/GBM import not available; cursor will not be shown";
        close(fd);
        return nullptr;
    }
    return std::unique_ptr<DrmCursorPlaneSource>(new DrmCursorPlaneSource(fd, std::move(importer)));
}

DrmCursorPlaneSource::DrmCursorPlaneSource(int fd, std::unique_ptr<EglDmaBuf> importer)
    : fd_(fd), importer_(std::move(importer))
{
}

DrmCursorPlaneSource::~DrmCursorPlaneSource()
{
    close(fd_);
}

QString DrmCursorPlaneSource::connectorOfCrtc(uint32_t crtc_id) const
{
    DrmRecord<drmModeRes> resources = LibDrm::modeGetResources(fd_);
    if (!resources)
        return QString();
    for (int i = 0; i < resources->count_connectors; ++i)
    {
        DrmRecord<drmModeConnector> connector =
            LibDrm::modeGetConnectorCurrent(fd_, resources->connectors[i]);
        if (!connector || connector->encoder_id == 0)
            continue;
        DrmRecord<drmModeEncoder> encoder = LibDrm::modeGetEncoder(fd_, connector->encoder_id);
        if (!encoder || encoder->crtc_id != crtc_id)
            continue;
        const uint32_t type = connector->connector_type;
        const char* name = type < std::size(kConnectorTypeNames) ? kConnectorTypeNames[type] : "Unknown";
        return QString("%1-%2").arg(name).arg(connector->connector_type_id);
    }
    return QString();
}

bool DrmCursorPlaneSource::findCursorPlane(Plane* plane)
{
    DrmRecord<drmModePlaneRes> planes = LibDrm::modeGetPlaneResources(fd_);
    if (!planes)
        return false;

    for (uint32_t i = 0; i < planes->count_planes; ++i)
    {
        DrmRecord<drmModePlane> candidate = LibDrm::modeGetPlane(fd_, planes->planes[i]);
        if (!candidate || candidate->fb_id == 0 || candidate->crtc_id == 0)
            continue;
        DrmRecord<drmModeFB2> framebuffer = LibDrm::modeGetFB2(fd_, candidate->fb_id);
        if (!framebuffer)
            continue;
        const bool is_cursor = framebuffer->width >= 1 && framebuffer->width <= kMaxCursorSide &&
                               framebuffer->height >= 1 && framebuffer->height <= kMaxCursorSide;
        LibDrm::closeFramebufferHandles(fd_, *framebuffer);
        if (!is_cursor)
            continue;

        plane->framebuffer_id = candidate->fb_id;
        plane->size = QSize(static_cast<int>(framebuffer->width), static_cast<int>(framebuffer->height));
        plane->position = QPoint(static_cast<int>(candidate->crtc_x), static_cast<int>(candidate->crtc_y));
        DrmRecord<drmModeCrtc> crtc = LibDrm::modeGetCrtc(fd_, candidate->crtc_id);
        plane->crtc_width = crtc ? static_cast<int>(crtc->width) : 0;
        uint64_t x = 0;
        uint64_t y = 0;
        LibDrm::objectPropertyValue(fd_, candidate->plane_id, LibDrm::kObjectPlane, "HOTSPOT_X", &x);
        LibDrm::objectPropertyValue(fd_, candidate->plane_id, LibDrm::kObjectPlane, "HOTSPOT_Y", &y);
        plane->hotspot = QPoint(static_cast<int32_t>(x), static_cast<int32_t>(y));
        plane->connector = connectorOfCrtc(candidate->crtc_id);
        return true;
    }
    return false;
}

CursorPlaneSource::ImageRead DrmCursorPlaneSource::readImage(const Plane& plane, QByteArray* image)
{
    DrmRecord<drmModeFB2> framebuffer = LibDrm::modeGetFB2(fd_, plane.framebuffer_id);
    if (!framebuffer)
        return ImageRead::UNAVAILABLE;
    if (framebuffer->handles[0] == 0)
    {
        LibDrm::closeFramebufferHandles(fd_, *framebuffer);
        return ImageRead::UNAVAILABLE;
    }
    // The plane may have been given another image since it was found.
    if (framebuffer->width != static_cast<uint32_t>(plane.size.width()) ||
        framebuffer->height != static_cast<uint32_t>(plane.size.height()))
    {
        LibDrm::closeFramebufferHandles(fd_, *framebuffer);
        return ImageRead::UNAVAILABLE;
    }

    image->resize(plane.size.width() * plane.size.height() * 4);
    const bool read = readDumbBuffer(*framebuffer, image) || importFramebuffer(*framebuffer, image);
    LibDrm::closeFramebufferHandles(fd_, *framebuffer);
    return read ? ImageRead::READ : ImageRead::FAILED;
}

bool DrmCursorPlaneSource::readDumbBuffer(const drmModeFB2& framebuffer, QByteArray* image) const
{
    // Rows shorter than the pixels would make the copy read past the mapping.
    const uint32_t row_bytes = framebuffer.width * 4;
    if (framebuffer.pitches[0] < row_bytes)
        return false;
    uint64_t offset = 0;
    if (LibDrm::mapDumbBuffer(fd_, framebuffer.handles[0], &offset) != 0)
        return false;
    const size_t length = static_cast<size_t>(framebuffer.pitches[0]) * framebuffer.height;
    void* mapping = mmap(nullptr, length, PROT_READ, MAP_SHARED, fd_, static_cast<off_t>(offset));
    if (mapping == MAP_FAILED)
        return false;
    libyuv::ARGBCopy(static_cast<const uint8_t*>(mapping), static_cast<int>(framebuffer.pitches[0]),
                     reinterpret_cast<uint8_t*>(image->data()), static_cast<int>(row_bytes),
                     static_cast<int>(framebuffer.width), static_cast<int>(framebuffer.height));
    munmap(mapping, length);
    return true;
}

bool DrmCursorPlaneSource::importFramebuffer(const drmModeFB2& framebuffer, QByteArray* image) const
{
    const uint64_t modifier =
        (framebuffer.flags & LibDrm::kFbModifiers) ? framebuffer.modifier : LibDrm::kFormatModInvalid;
    std::vector<EglDmaBuf::Plane> planes;
    for (int i = 0; i < 4; ++i)
    {
        if (framebuffer.handles[i] == 0)
            continue;
        int prime_fd = -1;
        if (LibDrm::primeHandleToFD(fd_, framebuffer.handles[i], LibDrm::kPrimeCloseOnExec, &prime_fd) != 0)
        {
            LOG(ERROR) << "drmPrimeHandleToFD failed for plane" << i;
            break;
        }
        planes.push_back({ prime_fd, framebuffer.offsets[i], framebuffer.pitches[i] });
    }

    const QSize size(static_cast<int>(framebuffer.width), static_cast<int>(framebuffer.height));
    const bool imported =
        !planes.empty() &&
        importer_->imageFromDmaBuf(size, framebuffer.pixel_format, planes.data(),
                                   static_cast<int>(planes.size()), modifier, QRect(QPoint(0, 0), size),
                                   reinterpret_cast<uint8_t*>(image->data()), size.width() * 4);
    for (const EglDmaBuf::Plane& plane : planes)
        close(plane.fd);
    return imported;
}

} // namespace host
