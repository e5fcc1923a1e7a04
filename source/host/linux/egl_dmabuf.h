#ifndef HOST_LINUX_EGL_DMABUF_H
#define HOST_LINUX_EGL_DMABUF_H

#include <QByteArray>
#include <QList>
#include <QRect>
#include <QSize>

#include <cstdint>
#include <memory>

namespace host {

// Imports GPU buffers given as DMA-BUF descriptors into an EGL image on a GBM device of a DRM node
// and reads them back as BGRA with OpenGL. libEGL, libgbm and libdrm (for finding a device) are
// opened at run time; without them the importer is not valid and callers go without.
//
// Not thread-safe: an import makes the importer's context current on the calling thread.
class EglDmaBuf
{
public:
    struct Plane
    {
        int32_t fd; // the caller's
        uint32_t offset;
        uint32_t stride;
    };

    // Where the importer finds its libraries and the fallback render nodes.
    struct Platform
    {
        QByteArray egl_library = "libEGL.so.1";
        QByteArray gbm_library = "libgbm.so.1";
        QByteArray drm_library = "libdrm.so.2";
        QByteArray device_dir = "/dev/dri";
    };

    static constexpr uint64_t kFormatModInvalid = 0x00FFFFFFFFFFFFFFULL;

    // An empty |device_path| searches for a render node.
    explicit EglDmaBuf(const QByteArray& device_path);
    EglDmaBuf(const QByteArray& device_path, const Platform& platform);
    ~EglDmaBuf();

    EglDmaBuf(const EglDmaBuf&) = delete;
    EglDmaBuf& operator=(const EglDmaBuf&) = delete;

    bool isValid() const { return valid_; }

    // Copies |rect| (buffer coordinates) of the imported buffer into |dst| as B, G, R, A bytes with
    // rows |dst_stride| bytes apart; |dst| must hold rect.height() such rows.
    bool imageFromDmaBuf(const QSize& size, uint32_t fourcc, const Plane* planes, int plane_count,
                         uint64_t modifier, const QRect& rect, uint8_t* dst, int dst_stride);
    QList<uint64_t> queryModifiers(uint32_t fourcc);

private:
    struct Entries;

    bool initialize();
    bool openDevice();
    bool openNode(const QByteArray& path);

    const QByteArray device_path_;
    const Platform platform_;
    int drm_fd_ = -1;
    void* gbm_device_ = nullptr;
    std::unique_ptr<Entries> entries_;
    bool valid_ = false;
};

} // namespace host

#endif // HOST_LINUX_EGL_DMABUF_H
