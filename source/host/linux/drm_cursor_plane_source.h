#ifndef HOST_LINUX_DRM_CURSOR_PLANE_SOURCE_H
#define HOST_LINUX_DRM_CURSOR_PLANE_SOURCE_H

#include <QByteArray>

#include <memory>

#include "host/desktop/capture/cursor_plane_source.h"
#include "host/linux/egl_dmabuf.h"

typedef struct _drmModeFB2 drmModeFB2;

namespace host {

// The cursor plane of the first graphics card that drives a CRTC, read through libdrm: its image
// from a dumb-buffer mapping or, failing that, a DMA-BUF import through EGL. Opened read-only and
// without DRM master, so the compositor keeps the card.
class DrmCursorPlaneSource final : public CursorPlaneSource
{
public:
    struct Platform
    {
        // Holds "card0" to "card7".
        QByteArray device_dir = "/dev/dri";
        EglDmaBuf::Platform egl;
    };

    // Null, with an INFO line that says why, when no card qualifies, its driver reports no cursor
    // hotspot or no importer can be made.
    static std::unique_ptr<DrmCursorPlaneSource> create();
    static std::unique_ptr<DrmCursorPlaneSource> create(const Platform& platform);
    ~DrmCursorPlaneSource() final;

    bool findCursorPlane(Plane* plane) final;
    ImageRead readImage(const Plane& plane, QByteArray* image) final;

private:
    DrmCursorPlaneSource(int fd, std::unique_ptr<EglDmaBuf> importer);

    QString connectorOfCrtc(uint32_t crtc_id) const;
    bool readDumbBuffer(const drmModeFB2& framebuffer, QByteArray* image) const;
    bool importFramebuffer(const drmModeFB2& framebuffer, QByteArray* image) const;

    const int fd_;
    const std::unique_ptr<EglDmaBuf> importer_;
};

} // namespace host

#endif // HOST_LINUX_DRM_CURSOR_PLANE_SOURCE_H
