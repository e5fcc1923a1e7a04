#ifndef HOST_LINUX_DRM_PIXEL_FORMAT_H
#define HOST_LINUX_DRM_PIXEL_FORMAT_H

#include <QSize>

#include <cstdint>

namespace host {

// Converts CPU-readable buffers whose layout a DRM fourcc code names into the 32-bit BGRA of the
// capture pipeline.
class DrmPixelFormat
{
public:
    static bool isSupported(uint32_t fourcc);
    // 4 or 2 for the supported codes, 0 for any other: callers check a buffer's pitch against it
    // before they let a conversion read a mapped buffer.
    static int bytesPerPixel(uint32_t fourcc);
    // |src_stride| may be negative: the last row and a negated stride flip the image.
    static bool toBgra(const uint8_t* src, int src_stride, uint32_t fourcc, const QSize& size, uint8_t* dst,
                       int dst_stride);

private:
    DrmPixelFormat() = delete;
};

} // namespace host

#endif // HOST_LINUX_DRM_PIXEL_FORMAT_H
