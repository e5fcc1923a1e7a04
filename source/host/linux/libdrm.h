#ifndef HOST_LINUX_LIBDRM_H
#define HOST_LINUX_LIBDRM_H

#include <xf86drm.h>
#include <xf86drmMode.h>

#include <cstdint>
#include <memory>

namespace host {

// Releases a libdrm record through the same binding that returned it.
struct DrmRecordDeleter
{
    void operator()(drmModeRes* record) const;
    void operator()(drmModeCrtc* record) const;
    void operator()(drmModeFB2* record) const;
    void operator()(drmModePlaneRes* record) const;
    void operator()(drmModePlane* record) const;
    void operator()(drmModeConnector* record) const;
    void operator()(drmModeEncoder* record) const;
    void operator()(drmModeObjectProperties* record) const;
    void operator()(drmModePropertyRes* record) const;
};

template <typename Record> using DrmRecord = std::unique_ptr<Record, DrmRecordDeleter>;

// The part of libdrm that the capture back-ends use, opened at run time from "libdrm.so.2" so that
// a machine without it still runs: the first call makes the one load attempt of the process, and
// when that fails every getter returns none and every integer operation -1.
//
// Not locked: loaded and used on the screen worker's thread.
class LibDrm
{
public:
    static constexpr uint32_t kClientCapUniversalPlanes = 2;
    static constexpr uint32_t kObjectPlane = 0xEEEEEEEE;
    static constexpr uint32_t kPrimeCloseOnExec = 0x80000;
    static constexpr uint32_t kFbModifiers = 2;
    static constexpr uint64_t kFormatModInvalid = 0x00FFFFFFFFFFFFFFULL;
    static constexpr uint64_t kFormatModLinear = 0;

    static bool ensureLoaded();

    static DrmRecord<drmModeRes> modeGetResources(int fd);
    static DrmRecord<drmModeCrtc> modeGetCrtc(int fd, uint32_t crtc_id);
    static DrmRecord<drmModeFB2> modeGetFB2(int fd, uint32_t fb_id);
    static DrmRecord<drmModePlaneRes> modeGetPlaneResources(int fd);
    static DrmRecord<drmModePlane> modeGetPlane(int fd, uint32_t plane_id);
    static DrmRecord<drmModeConnector> modeGetConnectorCurrent(int fd, uint32_t connector_id);
    static DrmRecord<drmModeEncoder> modeGetEncoder(int fd, uint32_t encoder_id);
    static DrmRecord<drmModeObjectProperties> modeObjectGetProperties(int fd, uint32_t object_id,
                                                                      uint32_t object_type);
    static DrmRecord<drmModePropertyRes> modeGetProperty(int fd, uint32_t property_id);

    static void modeFreeResources(drmModeRes* record);
    static void modeFreeCrtc(drmModeCrtc* record);
    static void modeFreeFB2(drmModeFB2* record);
    static void modeFreePlaneResources(drmModePlaneRes* record);
    static void modeFreePlane(drmModePlane* record);
    static void modeFreeConnector(drmModeConnector* record);
    static void modeFreeEncoder(drmModeEncoder* record);
    static void modeFreeObjectProperties(drmModeObjectProperties* record);
    static void modeFreeProperty(drmModePropertyRes* record);

    static int primeHandleToFD(int fd, uint32_t handle, uint32_t flags, int* prime_fd);
    static int closeBufferHandle(int fd, uint32_t handle);
    static int dropMaster(int fd);
    static int setClientCap(int fd, uint64_t capability, uint64_t value);
    // The offset at which |fd| maps the dumb buffer |handle|; |offset| may be null.
    static int mapDumbBuffer(int fd, uint32_t handle, uint64_t* offset);

    // Each query of a framebuffer hands out buffer handles of its own: closes each distinct non-zero
    // one once (planes of one buffer repeat a handle).
    static void closeFramebufferHandles(int fd, const drmModeFB2& framebuffer);

    // The value of the named property of an object, or false when it has none (or the property
    // entry points are missing).
    static bool objectPropertyValue(int fd, uint32_t object_id, uint32_t object_type, const char* name,
                                    uint64_t* value);

    // Makes the next call load |library| (a path) in place of "libdrm.so.2", forgetting the current
    // load; null goes back to the system's library.
    static void setLibraryForTesting(const char* library);

private:
    LibDrm() = delete;
};

} // namespace host

#endif // HOST_LINUX_LIBDRM_H
