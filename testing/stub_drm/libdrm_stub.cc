// A stand-in "libdrm.so.2": the entry points the host binds, answering from a scene that the test
// describes through stub_drm_control.h. Built as variants that lack one entry point each.

#include <errno.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>
#include <xf86drm.h>
#include <xf86drmMode.h>

#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "testing/stub_drm/stub_drm_control.h"

#define STUB_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

struct Crtc
{
    uint32_t id;
    int mode_valid;
    uint32_t fb_id;
    uint32_t width;
    uint32_t height;
};

struct Connector
{
    uint32_t id;
    uint32_t type;
    uint32_t type_id;
    uint32_t encoder_id;
    int connected;
};

struct Plane
{
    uint32_t id;
    uint32_t crtc_id;
    uint32_t fb_id;
    int32_t x;
    int32_t y;
    std::vector<std::pair<uint32_t, uint64_t>> properties; // property id, value
};

struct Buffer
{
    std::string bytes;
    uint64_t dumb_offset;
    bool exportable;
};

struct Card
{
    int drop_master = -1;
    int set_client_cap = 0;
    std::vector<Crtc> crtcs;
    std::vector<Connector> connectors;
    std::vector<std::pair<uint32_t, uint32_t>> encoders; // id, CRTC
    std::vector<Plane> planes;
    std::map<uint32_t, StubFramebuffer> framebuffers;
    std::map<uint32_t, Buffer> buffers;
};

struct Scene
{
    std::map<std::string, Card> cards;
    std::vector<std::string> property_names; // property id - 1
    std::map<uint32_t, int> open_handles;
    int bad_closes = 0;
    int live_records = 0;
    int exports = 0;
    std::vector<std::string> render_nodes;
    std::string calls;
};

Scene& scene()
{
    static Scene instance;
    return instance;
}

void logCall(const char* name)
{
    scene().calls.append(name).append("\n");
}

Card* cardOf(int fd)
{
    char link[64];
    snprintf(link, sizeof(link), "/proc/self/fd/%d", fd);
    char target[4096];
    const ssize_t length = readlink(link, target, sizeof(target) - 1);
    if (length <= 0)
        return nullptr;
    target[length] = '\0';
    auto it = scene().cards.find(target);
    return it == scene().cards.end() ? nullptr : &it->second;
}

template <typename T> T* allocate(size_t count = 1)
{
    ++scene().live_records;
    return static_cast<T*>(calloc(count, sizeof(T)));
}

template <typename T> void release(T* record)
{
    if (!record)
        return;
    --scene().live_records;
    free(record);
}

template <typename T> T* copyArray(const std::vector<T>& values)
{
    if (values.empty())
        return nullptr;
    T* array = static_cast<T*>(calloc(values.size(), sizeof(T)));
    std::memcpy(array, values.data(), values.size() * sizeof(T));
    return array;
}

template <typename List, typename Id> auto* findById(List& list, Id id)
{
    for (auto& item : list)
    {
        if (item.id == id)
            return &item;
    }
    return static_cast<typename List::value_type*>(nullptr);
}

template <typename List, typename Item> void upsert(List& list, const Item& item)
{
    if (auto* existing = findById(list, item.id))
        *existing = item;
    else
        list.push_back(item);
}

} // namespace

// Control.

STUB_EXPORT void stub_drm_reset()
{
    scene() = Scene();
}

STUB_EXPORT void stub_drm_add_card(const char* card)
{
    scene().cards[card];
}

STUB_EXPORT void stub_drm_set_results(const char* card, int drop_master, int set_client_cap)
{
    scene().cards[card].drop_master = drop_master;
    scene().cards[card].set_client_cap = set_client_cap;
}

STUB_EXPORT void stub_drm_set_crtc(const char* card, uint32_t crtc_id, int mode_valid, uint32_t fb_id,
                                   uint32_t width, uint32_t height)
{
    upsert(scene().cards[card].crtcs, Crtc { crtc_id, mode_valid, fb_id, width, height });
}

STUB_EXPORT void stub_drm_set_connector(const char* card, uint32_t connector_id, uint32_t type,
                                        uint32_t type_id, uint32_t encoder_id, int connected)
{
    upsert(scene().cards[card].connectors, Connector { connector_id, type, type_id, encoder_id, connected });
}

STUB_EXPORT void stub_drm_set_encoder(const char* card, uint32_t encoder_id, uint32_t crtc_id)
{
    auto& encoders = scene().cards[card].encoders;
    for (auto& encoder : encoders)
    {
        if (encoder.first == encoder_id)
        {
            encoder.second = crtc_id;
            return;
        }
    }
    encoders.emplace_back(encoder_id, crtc_id);
}

STUB_EXPORT void stub_drm_set_plane(const char* card, uint32_t plane_id, uint32_t crtc_id, uint32_t fb_id,
                                    int32_t x, int32_t y)
{
    auto& planes = scene().cards[card].planes;
    if (Plane* plane = findById(planes, plane_id))
    {
        plane->crtc_id = crtc_id;
        plane->fb_id = fb_id;
        plane->x = x;
        plane->y = y;
        return;
    }
    planes.push_back(Plane { plane_id, crtc_id, fb_id, x, y, {} });
}

STUB_EXPORT void stub_drm_set_plane_property(const char* card, uint32_t plane_id, const char* name,
                                             uint64_t value)
{
    Plane* plane = findById(scene().cards[card].planes, plane_id);
    if (!plane)
        return;
    scene().property_names.push_back(name);
    plane->properties.emplace_back(static_cast<uint32_t>(scene().property_names.size()), value);
}

STUB_EXPORT void stub_drm_set_framebuffer(const char* card, const StubFramebuffer* framebuffer)
{
    scene().cards[card].framebuffers[framebuffer->fb_id] = *framebuffer;
}

STUB_EXPORT void stub_drm_remove_framebuffer(const char* card, uint32_t fb_id)
{
    scene().cards[card].framebuffers.erase(fb_id);
}

STUB_EXPORT void stub_drm_set_buffer(const char* card, uint32_t handle, const void* bytes, size_t size,
                                     uint64_t dumb_offset, int exportable)
{
    scene().cards[card].buffers[handle] =
        Buffer { std::string(static_cast<const char*>(bytes), size), dumb_offset, exportable != 0 };
}

STUB_EXPORT void stub_drm_set_render_nodes(const char* const* nodes, int count)
{
    scene().render_nodes.assign(nodes, nodes + count);
}

STUB_EXPORT int stub_drm_open_handles()
{
    int total = 0;
    for (const auto& [handle, count] : scene().open_handles)
        total += count;
    return total;
}

STUB_EXPORT int stub_drm_bad_closes()
{
    return scene().bad_closes;
}

STUB_EXPORT int stub_drm_live_records()
{
    return scene().live_records;
}

STUB_EXPORT int stub_drm_exports()
{
    return scene().exports;
}

STUB_EXPORT const char* stub_drm_calls()
{
    return scene().calls.c_str();
}

// libdrm.

STUB_EXPORT drmModeResPtr drmModeGetResources(int fd)
{
    logCall("drmModeGetResources");
    Card* card = cardOf(fd);
    if (!card)
        return nullptr;
    drmModeResPtr resources = allocate<drmModeRes>();
    std::vector<uint32_t> crtcs;
    for (const Crtc& crtc : card->crtcs)
        crtcs.push_back(crtc.id);
    std::vector<uint32_t> connectors;
    for (const Connector& connector : card->connectors)
        connectors.push_back(connector.id);
    std::vector<uint32_t> encoders;
    for (const auto& encoder : card->encoders)
        encoders.push_back(encoder.first);
    resources->count_crtcs = static_cast<int>(crtcs.size());
    resources->crtcs = copyArray(crtcs);
    resources->count_connectors = static_cast<int>(connectors.size());
    resources->connectors = copyArray(connectors);
    resources->count_encoders = static_cast<int>(encoders.size());
    resources->encoders = copyArray(encoders);
    return resources;
}

STUB_EXPORT void drmModeFreeResources(drmModeResPtr resources)
{
    if (!resources)
        return;
    free(resources->crtcs);
    free(resources->connectors);
    free(resources->encoders);
    release(resources);
}

STUB_EXPORT drmModeCrtcPtr drmModeGetCrtc(int fd, uint32_t crtc_id)
{
    Card* card = cardOf(fd);
    const Crtc* crtc = card ? findById(card->crtcs, crtc_id) : nullptr;
    if (!crtc)
        return nullptr;
    drmModeCrtcPtr result = allocate<drmModeCrtc>();
    result->crtc_id = crtc->id;
    result->buffer_id = crtc->fb_id;
    result->width = crtc->width;
    result->height = crtc->height;
    result->mode_valid = crtc->mode_valid;
    result->mode.hdisplay = static_cast<uint16_t>(crtc->width);
    result->mode.vdisplay = static_cast<uint16_t>(crtc->height);
    return result;
}

STUB_EXPORT void drmModeFreeCrtc(drmModeCrtcPtr crtc)
{
    release(crtc);
}

#ifndef STUB_DRM_WITHOUT_FB2
STUB_EXPORT drmModeFB2Ptr drmModeGetFB2(int fd, uint32_t fb_id)
{
    logCall("drmModeGetFB2");
    Card* card = cardOf(fd);
    if (!card)
        return nullptr;
    auto it = card->framebuffers.find(fb_id);
    if (it == card->framebuffers.end())
        return nullptr;
    const StubFramebuffer& source = it->second;
    drmModeFB2Ptr result = allocate<drmModeFB2>();
    result->fb_id = source.fb_id;
    result->width = source.width;
    result->height = source.height;
    result->pixel_format = source.pixel_format;
    result->modifier = source.modifier;
    result->flags = source.flags;
    for (int i = 0; i < 4; ++i)
    {
        result->handles[i] = source.handles[i];
        result->pitches[i] = source.pitches[i];
        result->offsets[i] = source.offsets[i];
        bool repeated = false;
        for (int j = 0; j < i; ++j)
            repeated = repeated || source.handles[j] == source.handles[i];
        if (source.handles[i] != 0 && !repeated)
            ++scene().open_handles[source.handles[i]];
    }
    return result;
}

STUB_EXPORT void drmModeFreeFB2(drmModeFB2Ptr framebuffer)
{
    release(framebuffer);
}
#endif

STUB_EXPORT int drmCloseBufferHandle(int, uint32_t handle)
{
    logCall("drmCloseBufferHandle");
    auto it = scene().open_handles.find(handle);
    if (it == scene().open_handles.end() || it->second == 0)
    {
        ++scene().bad_closes;
        return -EINVAL;
    }
    --it->second;
    return 0;
}

STUB_EXPORT int drmPrimeHandleToFD(int fd, uint32_t handle, uint32_t flags, int* prime_fd)
{
    logCall("drmPrimeHandleToFD");
    Card* card = cardOf(fd);
    if (!card || !(flags & DRM_CLOEXEC) || (flags & DRM_RDWR))
        return -EINVAL;
    auto it = card->buffers.find(handle);
    if (it == card->buffers.end() || !it->second.exportable)
        return -EINVAL;
    const int memory = memfd_create("stub-dmabuf", MFD_CLOEXEC);
    if (memory < 0)
        return -errno;
    const std::string& bytes = it->second.bytes;
    if (write(memory, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()))
    {
        close(memory);
        return -EIO;
    }
    ++scene().exports;
    *prime_fd = memory;
    return 0;
}

STUB_EXPORT int drmDropMaster(int fd)
{
    logCall("drmDropMaster");
    Card* card = cardOf(fd);
    return card ? card->drop_master : -EINVAL;
}

STUB_EXPORT int drmSetClientCap(int fd, uint64_t capability, uint64_t value)
{
    logCall("drmSetClientCap");
    Card* card = cardOf(fd);
    if (!card || capability != DRM_CLIENT_CAP_UNIVERSAL_PLANES || value != 1)
        return -EINVAL;
    return card->set_client_cap;
}

STUB_EXPORT drmModePlaneResPtr drmModeGetPlaneResources(int fd)
{
    Card* card = cardOf(fd);
    if (!card)
        return nullptr;
    drmModePlaneResPtr result = allocate<drmModePlaneRes>();
    std::vector<uint32_t> planes;
    for (const Plane& plane : card->planes)
        planes.push_back(plane.id);
    result->count_planes = static_cast<uint32_t>(planes.size());
    result->planes = copyArray(planes);
    return result;
}

STUB_EXPORT void drmModeFreePlaneResources(drmModePlaneResPtr resources)
{
    if (resources)
        free(resources->planes);
    release(resources);
}

STUB_EXPORT drmModePlanePtr drmModeGetPlane(int fd, uint32_t plane_id)
{
    Card* card = cardOf(fd);
    const Plane* plane = card ? findById(card->planes, plane_id) : nullptr;
    if (!plane)
        return nullptr;
    drmModePlanePtr result = allocate<drmModePlane>();
    result->plane_id = plane->id;
    result->crtc_id = plane->crtc_id;
    result->fb_id = plane->fb_id;
    result->crtc_x = static_cast<uint32_t>(plane->x);
    result->crtc_y = static_cast<uint32_t>(plane->y);
    return result;
}

STUB_EXPORT void drmModeFreePlane(drmModePlanePtr plane)
{
    release(plane);
}

STUB_EXPORT drmModeConnectorPtr drmModeGetConnectorCurrent(int fd, uint32_t connector_id)
{
    Card* card = cardOf(fd);
    const Connector* connector = card ? findById(card->connectors, connector_id) : nullptr;
    if (!connector)
        return nullptr;
    drmModeConnectorPtr result = allocate<drmModeConnector>();
    result->connector_id = connector->id;
    result->encoder_id = connector->encoder_id;
    result->connector_type = connector->type;
    result->connector_type_id = connector->type_id;
    result->connection = connector->connected ? DRM_MODE_CONNECTED : DRM_MODE_DISCONNECTED;
    return result;
}

STUB_EXPORT void drmModeFreeConnector(drmModeConnectorPtr connector)
{
    release(connector);
}

STUB_EXPORT drmModeEncoderPtr drmModeGetEncoder(int fd, uint32_t encoder_id)
{
    Card* card = cardOf(fd);
    if (!card)
        return nullptr;
    for (const auto& encoder : card->encoders)
    {
        if (encoder.first != encoder_id)
            continue;
        drmModeEncoderPtr result = allocate<drmModeEncoder>();
        result->encoder_id = encoder.first;
        result->crtc_id = encoder.second;
        return result;
    }
    return nullptr;
}

STUB_EXPORT void drmModeFreeEncoder(drmModeEncoderPtr encoder)
{
    release(encoder);
}

STUB_EXPORT int drmIoctl(int fd, unsigned long request, void* arg)
{
    logCall("drmIoctl");
    Card* card = cardOf(fd);
    if (!card || request != DRM_IOCTL_MODE_MAP_DUMB)
    {
        errno = EINVAL;
        return -1;
    }
    auto* map = static_cast<drm_mode_map_dumb*>(arg);
    auto it = card->buffers.find(map->handle);
    if (it == card->buffers.end() || it->second.dumb_offset == UINT64_MAX || map->pad != 0)
    {
        errno = EINVAL;
        return -1;
    }
    map->offset = it->second.dumb_offset;
    return 0;
}

STUB_EXPORT drmModeObjectPropertiesPtr drmModeObjectGetProperties(int fd, uint32_t object_id,
                                                                  uint32_t object_type)
{
    Card* card = cardOf(fd);
    const Plane* plane =
        card && object_type == DRM_MODE_OBJECT_PLANE ? findById(card->planes, object_id) : nullptr;
    if (!plane)
        return nullptr;
    drmModeObjectPropertiesPtr result = allocate<drmModeObjectProperties>();
    std::vector<uint32_t> ids;
    std::vector<uint64_t> values;
    for (const auto& [id, value] : plane->properties)
    {
        ids.push_back(id);
        values.push_back(value);
    }
    result->count_props = static_cast<uint32_t>(ids.size());
    result->props = copyArray(ids);
    result->prop_values = copyArray(values);
    return result;
}

STUB_EXPORT void drmModeFreeObjectProperties(drmModeObjectPropertiesPtr properties)
{
    if (properties)
    {
        free(properties->props);
        free(properties->prop_values);
    }
    release(properties);
}

#ifndef STUB_DRM_WITHOUT_PROPERTY
STUB_EXPORT drmModePropertyPtr drmModeGetProperty(int, uint32_t property_id)
{
    if (property_id == 0 || property_id > scene().property_names.size())
        return nullptr;
    drmModePropertyPtr result = allocate<drmModePropertyRes>();
    result->prop_id = property_id;
    snprintf(result->name, sizeof(result->name), "%s", scene().property_names[property_id - 1].c_str());
    return result;
}
#endif

STUB_EXPORT void drmModeFreeProperty(drmModePropertyPtr property)
{
    release(property);
}

STUB_EXPORT int drmGetDevices2(uint32_t, drmDevicePtr devices[], int max_devices)
{
    const std::vector<std::string>& nodes = scene().render_nodes;
    const int count = std::min(static_cast<int>(nodes.size()), max_devices);
    for (int i = 0; i < count; ++i)
    {
        drmDevicePtr device = allocate<drmDevice>();
        device->nodes = static_cast<char**>(calloc(DRM_NODE_MAX, sizeof(char*)));
        device->nodes[DRM_NODE_RENDER] = strdup(nodes[static_cast<size_t>(i)].c_str());
        device->available_nodes = 1 << DRM_NODE_RENDER;
        devices[i] = device;
    }
    return count;
}

STUB_EXPORT void drmFreeDevices(drmDevicePtr devices[], int count)
{
    for (int i = 0; i < count; ++i)
    {
        if (!devices[i])
            continue;
        free(devices[i]->nodes[DRM_NODE_RENDER]);
        free(devices[i]->nodes);
        release(devices[i]);
    }
}
