#ifndef TESTING_STUB_DRM_STUB_DRM_CONTROL_H
#define TESTING_STUB_DRM_STUB_DRM_CONTROL_H

#include <cstddef>
#include <cstdint>

// The control side of the stand-in "libdrm.so.2", "libEGL.so.1" and "libgbm.so.1" of the tests: a test
// opens the same file as the code under test and describes through these functions the cards,
// CRTCs, planes and buffers that the stand-in then reports. Cards are named by the canonical path
// of their node; a descriptor belongs to the card whose path it was opened from.

struct StubFramebuffer
{
    uint32_t fb_id;
    uint32_t width;
    uint32_t height;
    uint32_t pixel_format;
    uint64_t modifier;
    uint32_t flags;
    uint32_t handles[4];
    uint32_t pitches[4];
    uint32_t offsets[4];
};

extern "C" {

// libdrm stand-in.
void stub_drm_reset();
void stub_drm_add_card(const char* card);
void stub_drm_set_results(const char* card, int drop_master, int set_client_cap);
// Adds the object or replaces the one with the same id.
void stub_drm_set_crtc(const char* card, uint32_t crtc_id, int mode_valid, uint32_t fb_id, uint32_t width,
                       uint32_t height);
void stub_drm_set_connector(const char* card, uint32_t connector_id, uint32_t type, uint32_t type_id,
                            uint32_t encoder_id, int connected);
void stub_drm_set_encoder(const char* card, uint32_t encoder_id, uint32_t crtc_id);
void stub_drm_set_plane(const char* card, uint32_t plane_id, uint32_t crtc_id, uint32_t fb_id, int32_t x,
                        int32_t y);
void stub_drm_set_plane_property(const char* card, uint32_t plane_id, const char* name, uint64_t value);
void stub_drm_set_framebuffer(const char* card, const StubFramebuffer* framebuffer);
void stub_drm_remove_framebuffer(const char* card, uint32_t fb_id);
// The bytes a PRIME export of |handle| holds and where the card node maps it as a dumb buffer;
// |dumb_offset| UINT64_MAX refuses the mapping request, |exportable| 0 the export.
void stub_drm_set_buffer(const char* card, uint32_t handle, const void* bytes, size_t size,
                         uint64_t dumb_offset, int exportable);
// The nodes that drmGetDevices2 reports as render nodes.
void stub_drm_set_render_nodes(const char* const* nodes, int count);
// Buffer handles handed out by framebuffer queries and not closed yet; closes of handles that were
// not open; records handed out and not freed; exported descriptors.
int stub_drm_open_handles();
int stub_drm_bad_closes();
int stub_drm_live_records();
int stub_drm_exports();
// Names of the calls made since the last reset, one per line.
const char* stub_drm_calls();

// libEGL stand-in. Images read back the bytes of their first plane as they are, 4 per pixel.
void stub_egl_reset();
void stub_egl_set_extensions(const char* extensions);
void stub_egl_set_missing_proc(const char* name);
// 1 refuses every image made with modifier attributes; 2 every image.
void stub_egl_set_image_failure(int mode);
void stub_egl_set_framebuffer_complete(int complete);
// Images, textures and framebuffers alive, plus 1 while a context is current.
int stub_egl_live_objects();
const char* stub_egl_calls();

// libgbm stand-in.
void stub_gbm_reset();
void stub_gbm_set_create_failure(int fail);
// The descriptor of the last device made, -1 when none; devices alive.
int stub_gbm_last_fd();
int stub_gbm_live_devices();
}

#endif // TESTING_STUB_DRM_STUB_DRM_CONTROL_H
