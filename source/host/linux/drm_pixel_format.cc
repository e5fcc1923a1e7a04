#include "host/linux/drm_pixel_format.h"

#include <libyuv/convert_argb.h>
#include <libyuv/planar_functions.h>

#include "base/logging/logging.h"

namespace host {

namespace {

constexpr uint32_t fourcc(const char (&code)[5])
{
    return static_cast<uint32_t>(static_cast<uint8_t>(code[0])) |
           static_cast<uint32_t>(static_cast<uint8_t>(code[1])) << 8 |
           static_cast<uint32_t>(static_cast<uint8_t>(code[2])) << 16 |
           static_cast<uint32_t>(static_cast<uint8_t>(code[3])) << 24;
}

using Conversion = int (*)(const uint8_t*, int, uint8_t*, int, int, int);

struct Format
{
    uint32_t code;
    int bytes_per_pixel;
    Conversion convert;
};

// libyuv names layouts by the 32-bit word, little-endian: its "ARGB" is the B, G, R, A bytes of the
// pipeline. The X variants carry their fourth byte over as their A counterpart's alpha.
const Format kFormats[] = {
    { fourcc("AR24"), 4, libyuv::ARGBCopy },
    { fourcc("XR24"), 4, libyuv::ARGBCopy },
    { fourcc("AB24"), 4, libyuv::ABGRToARGB },
    { fourcc("XB24"), 4, libyuv::ABGRToARGB },
    { fourcc("RA24"), 4, libyuv::RGBAToARGB },
    { fourcc("RX24"), 4, libyuv::RGBAToARGB },
    { fourcc("BA24"), 4, libyuv::BGRAToARGB },
    { fourcc("BX24"), 4, libyuv::BGRAToARGB },
    { fourcc("AR30"), 4, libyuv::AR30ToARGB },
    { fourcc("XR30"), 4, libyuv::AR30ToARGB },
    // Reading the red/blue-swapped layout as AR30 and writing ABGR swaps the channels back.
    { fourcc("AB30"), 4, libyuv::AR30ToABGR },
    { fourcc("XB30"), 4, libyuv::AR30ToABGR },
    { fourcc("RG16"), 2, libyuv::RGB565ToARGB },
};

const Format* findFormat(uint32_t code)
{
    for (const Format& format : kFormats)
    {
        if (format.code == code)
            return &format;
    }
    return nullptr;
}

} // namespace

// static
bool DrmPixelFormat::isSupported(uint32_t fourcc)
{
    return findFormat(fourcc) != nullptr;
}

// static
int DrmPixelFormat::bytesPerPixel(uint32_t fourcc)
{
    const Format* format = findFormat(fourcc);
    return format ? format->bytes_per_pixel : 0;
}

// static
bool DrmPixelFormat::toBgra(const uint8_t* src, int src_stride, uint32_t fourcc, const QSize& size,
                            uint8_t* dst, int dst_stride)
{
    const Format* format = findFormat(fourcc);
    if (!format)
    {
        LOG(ERROR) << "Unsupported pixel format:" << Qt::hex << Qt::showbase << fourcc;
        return false;
    }
    return format->convert(src, src_stride, dst, dst_stride, size.width(), size.height()) == 0;
}

} // namespace host
