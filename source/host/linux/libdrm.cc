#include "host/linux/libdrm.h"

#include <dlfcn.h>

#include <cstring>
#include <string>

#include "base/logging/logging.h"

namespace host {

namespace {

constexpr char kDefaultLibrary[] = "libdrm.so.2";

struct Entries
{
    drmModeResPtr (*modeGetResources)(int);
    void (*modeFreeResources)(drmModeResPtr);
    drmModeCrtcPtr (*modeGetCrtc)(int, uint32_t);
    void (*modeFreeCrtc)(drmModeCrtcPtr);
    drmModeFB2Ptr (*modeGetFB2)(int, uint32_t);
    void (*modeFreeFB2)(drmModeFB2Ptr);
    int (*primeHandleToFD)(int, uint32_t, uint32_t, int*);
    int (*dropMaster)(int);
    int (*closeBufferHandle)(int, uint32_t);
    int (*setClientCap)(int, uint64_t, uint64_t);
    drmModePlaneResPtr (*modeGetPlaneResources)(int);
    void (*modeFreePlaneResources)(drmModePlaneResPtr);
    drmModePlanePtr (*modeGetPlane)(int, uint32_t);
    void (*modeFreePlane)(drmModePlanePtr);
    drmModeConnectorPtr (*modeGetConnectorCurrent)(int, uint32_t);
    void (*modeFreeConnector)(drmModeConnectorPtr);
    drmModeEncoderPtr (*modeGetEncoder)(int, uint32_t);
    void (*modeFreeEncoder)(drmModeEncoderPtr);
    // Optional: an older library without them still serves everything else.
    int (*ioctl)(int, unsigned long, void*);
    drmModeObjectPropertiesPtr (*modeObjectGetProperties)(int, uint32_t, uint32_t);
    void (*modeFreeObjectProperties)(drmModeObjectPropertiesPtr);
    drmModePropertyPtr (*modeGetProperty)(int, uint32_t);
    void (*modeFreeProperty)(drmModePropertyPtr);
};

struct Symbol
{
    const char* name;
    bool required;
};

// In the order of the members of Entries.
constexpr Symbol kSymbols[] = {
    { "drmModeGetResources", true },
    { "drmModeFreeResources", true },
    { "drmModeGetCrtc", true },
    { "drmModeFreeCrtc", true },
    { "drmModeGetFB2", true },
    { "drmModeFreeFB2", true },
    { "drmPrimeHandleToFD", true },
    { "drmDropMaster", true },
    { "drmCloseBufferHandle", true },
    { "drmSetClientCap", true },
    { "drmModeGetPlaneResources", true },
    { "drmModeFreePlaneResources", true },
    { "drmModeGetPlane", true },
    { "drmModeFreePlane", true },
    { "drmModeGetConnectorCurrent", true },
    { "drmModeFreeConnector", true },
    { "drmModeGetEncoder", true },
    { "drmModeFreeEncoder", true },
    { "drmIoctl", false },
    { "drmModeObjectGetProperties", false },
    { "drmModeFreeObjectProperties", false },
    { "drmModeGetProperty", false },
    { "drmModeFreeProperty", false },
};
static_assert(sizeof(Entries) == std::size(kSymbols) * sizeof(void*));

// The kernel's map-dumb request (struct drm_mode_map_dumb).
struct MapDumbRequest
{
    uint32_t handle;
    uint32_t pad;
    uint64_t offset;
};
static_assert(sizeof(MapDumbRequest) == 16);
constexpr unsigned long kIoctlModeMapDumb = 0xC01064B3;

void* g_handle = nullptr;
bool g_load_failed = false;
Entries g_entries {};
std::string g_library = kDefaultLibrary;

const Entries* entries()
{
    return LibDrm::ensureLoaded() ? &g_entries : nullptr;
}

} // namespace

// static
bool LibDrm::ensureLoaded()
{
    if (g_handle)
        return true;
    if (g_load_failed)
        return false;

    void* handle = dlopen(g_library.c_str(), RTLD_LAZY);
    if (!handle)
    {
        const char* error = dlerror();
        LOG(ERROR) << "Unable to load libdrm.so.2:" << (error ? error : "");
        g_load_failed = true;
        return false;
    }

    void** entry_slots = reinterpret_cast<void**>(&g_entries);
    bool complete = true;
    for (size_t i = 0; i < std::size(kSymbols); ++i)
    {
        entry_slots[i] = dlsym(handle, kSymbols[i].name);
        if (!entry_slots[i] && kSymbols[i].required)
            complete = false;
    }

    if (!complete)
    {
        LOG(ERROR) << "Unable to resolve libdrm symbols";
        dlclose(handle);
        g_entries = Entries {};
        g_load_failed = true;
        return false;
    }

    g_handle = handle;
    return true;
}

// static
void LibDrm::setLibraryForTesting(const char* library)
{
    if (g_handle)
        dlclose(g_handle);
    g_handle = nullptr;
    g_load_failed = false;
    g_entries = Entries {};
    g_library = library ? library : kDefaultLibrary;
}

#define TELVO_DRM_GETTER(Record, entry, ...)                                                                 \
    const Entries* e = entries();                                                                            \
    if (!e || !e->entry)                                                                                     \
        return DrmRecord<Record>();                                                                          \
    return DrmRecord<Record>(e->entry(__VA_ARGS__))

// static
DrmRecord<drmModeRes> LibDrm::modeGetResources(int fd)
{
    TELVO_DRM_GETTER(drmModeRes, modeGetResources, fd);
}

// static
DrmRecord<drmModeCrtc> LibDrm::modeGetCrtc(int fd, uint32_t crtc_id)
{
    TELVO_DRM_GETTER(drmModeCrtc, modeGetCrtc, fd, crtc_id);
}

// static
DrmRecord<drmModeFB2> LibDrm::modeGetFB2(int fd, uint32_t fb_id)
{
    TELVO_DRM_GETTER(drmModeFB2, modeGetFB2, fd, fb_id);
}

// static
DrmRecord<drmModePlaneRes> LibDrm::modeGetPlaneResources(int fd)
{
    TELVO_DRM_GETTER(drmModePlaneRes, modeGetPlaneResources, fd);
}

// static
DrmRecord<drmModePlane> LibDrm::modeGetPlane(int fd, uint32_t plane_id)
{
    TELVO_DRM_GETTER(drmModePlane, modeGetPlane, fd, plane_id);
}

// static
DrmRecord<drmModeConnector> LibDrm::modeGetConnectorCurrent(int fd, uint32_t connector_id)
{
    TELVO_DRM_GETTER(drmModeConnector, modeGetConnectorCurrent, fd, connector_id);
}

// static
DrmRecord<drmModeEncoder> LibDrm::modeGetEncoder(int fd, uint32_t encoder_id)
{
    TELVO_DRM_GETTER(drmModeEncoder, modeGetEncoder, fd, encoder_id);
}

// static
DrmRecord<drmModeObjectProperties> LibDrm::modeObjectGetProperties(int fd, uint32_t object_id,
                                                                   uint32_t object_type)
{
    TELVO_DRM_GETTER(drmModeObjectProperties, modeObjectGetProperties, fd, object_id, object_type);
}

// static
DrmRecord<drmModePropertyRes> LibDrm::modeGetProperty(int fd, uint32_t property_id)
{
    TELVO_DRM_GETTER(drmModePropertyRes, modeGetProperty, fd, property_id);
}

#undef TELVO_DRM_GETTER

#define TELVO_DRM_FREE(entry, record)                                                                        \
    const Entries* e = entries();                                                                            \
    if (e && e->entry && record)                                                                             \
    e->entry(record)

// static
void LibDrm::modeFreeResources(drmModeRes* record)
{
    TELVO_DRM_FREE(modeFreeResources, record);
}

// static
void LibDrm::modeFreeCrtc(drmModeCrtc* record)
{
    TELVO_DRM_FREE(modeFreeCrtc, record);
}

// static
void LibDrm::modeFreeFB2(drmModeFB2* record)
{
    TELVO_DRM_FREE(modeFreeFB2, record);
}

// static
void LibDrm::modeFreePlaneResources(drmModePlaneRes* record)
{
    TELVO_DRM_FREE(modeFreePlaneResources, record);
}

// static
void LibDrm::modeFreePlane(drmModePlane* record)
{
    TELVO_DRM_FREE(modeFreePlane, record);
}

// static
void LibDrm::modeFreeConnector(drmModeConnector* record)
{
    TELVO_DRM_FREE(modeFreeConnector, record);
}

// static
void LibDrm::modeFreeEncoder(drmModeEncoder* record)
{
    TELVO_DRM_FREE(modeFreeEncoder, record);
}

// static
void LibDrm::modeFreeObjectProperties(drmModeObjectProperties* record)
{
    TELVO_DRM_FREE(modeFreeObjectProperties, record);
}

// static
void LibDrm::modeFreeProperty(drmModePropertyRes* record)
{
    TELVO_DRM_FREE(modeFreeProperty, record);
}

#undef TELVO_DRM_FREE

// static
int LibDrm::primeHandleToFD(int fd, uint32_t handle, uint32_t flags, int* prime_fd)
{
    const Entries* e = entries();
    return e ? e->primeHandleToFD(fd, handle, flags, prime_fd) : -1;
}

// static
int LibDrm::closeBufferHandle(int fd, uint32_t handle)
{
    const Entries* e = entries();
    return e ? e->closeBufferHandle(fd, handle) : -1;
}

// static
int LibDrm::dropMaster(int fd)
{
    const Entries* e = entries();
    return e ? e->dropMaster(fd) : -1;
}

// static
int LibDrm::setClientCap(int fd, uint64_t capability, uint64_t value)
{
    const Entries* e = entries();
    return e ? e->setClientCap(fd, capability, value) : -1;
}

// static
int LibDrm::mapDumbBuffer(int fd, uint32_t handle, uint64_t* offset)
{
    const Entries* e = entries();
    if (!e || !e->ioctl)
        return -1;

    MapDumbRequest request { handle, 0, 0 };
    const int result = e->ioctl(fd, kIoctlModeMapDumb, &request);
    if (result == 0 && offset)
        *offset = request.offset;
    return result;
}

// static
void LibDrm::closeFramebufferHandles(int fd, const drmModeFB2& framebuffer)
{
    for (int i = 0; i < 4; ++i)
    {
        const uint32_t handle = framebuffer.handles[i];
        if (handle == 0)
            continue;
        bool seen = false;
        for (int j = 0; j < i; ++j)
            seen = seen || framebuffer.handles[j] == handle;
        if (!seen)
            closeBufferHandle(fd, handle);
    }
}

// static
bool LibDrm::objectPropertyValue(int fd, uint32_t object_id, uint32_t object_type, const char* name,
                                 uint64_t* value)
{
    DrmRecord<drmModeObjectProperties> properties = modeObjectGetProperties(fd, object_id, object_type);
    if (!properties)
        return false;

    for (uint32_t i = 0; i < properties->count_props; ++i)
    {
        DrmRecord<drmModePropertyRes> property = modeGetProperty(fd, properties->props[i]);
        if (property && std::strncmp(property->name, name, sizeof(property->name)) == 0)
        {
            if (value)
                *value = properties->prop_values[i];
            return true;
        }
    }
    return false;
}

void DrmRecordDeleter::operator()(drmModeRes* record) const
{
    LibDrm::modeFreeResources(record);
}

void DrmRecordDeleter::operator()(drmModeCrtc* record) const
{
    LibDrm::modeFreeCrtc(record);
}

void DrmRecordDeleter::operator()(drmModeFB2* record) const
{
    LibDrm::modeFreeFB2(record);
}

void DrmRecordDeleter::operator()(drmModePlaneRes* record) const
{
    LibDrm::modeFreePlaneResources(record);
}

void DrmRecordDeleter::operator()(drmModePlane* record) const
{
    LibDrm::modeFreePlane(record);
}

void DrmRecordDeleter::operator()(drmModeConnector* record) const
{
    LibDrm::modeFreeConnector(record);
}

void DrmRecordDeleter::operator()(drmModeEncoder* record) const
{
    LibDrm::modeFreeEncoder(record);
}

void DrmRecordDeleter::operator()(drmModeObjectProperties* record) const
{
    LibDrm::modeFreeObjectProperties(record);
}

void DrmRecordDeleter::operator()(drmModePropertyRes* record) const
{
    LibDrm::modeFreeProperty(record);
}

} // namespace host
