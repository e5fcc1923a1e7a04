#include "host/linux/x_pixel_converter.h"

#include <bit>
#include <cstring>

namespace host {

namespace {

// Moves the mask's top bit to bit 31.
int maskShift(uint32_t mask)
{
    return mask ? std::countl_zero(mask) : 31;
}

} // namespace

bool isFrameLayout(const XPixelLayout& layout)
{
    return layout.bits_per_pixel == 32 && layout.red_mask == 0xff0000 && layout.green_mask == 0xff00 &&
           layout.blue_mask == 0xff;
}

void convertXPixels(const uint8_t* source, const XPixelLayout& layout, const QSize& size,
                    uint8_t* destination, int destination_stride)
{
    const int width = size.width();
    const int height = size.height();
    if (width <= 0 || height <= 0)
        return;

    if (isFrameLayout(layout))
    {
        for (int y = 0; y < height; ++y)
        {
            memcpy(destination, source, static_cast<size_t>(width) * 4);
            source += layout.bytes_per_line;
            destination += destination_stride;
        }
        return;
    }

    const int red_shift = maskShift(layout.red_mask);
    const int green_shift = maskShift(layout.green_mask);
    const int blue_shift = maskShift(layout.blue_mask);
    const int bytes_per_pixel = layout.bits_per_pixel == 32 ? 4 : (layout.bits_per_pixel == 16 ? 2 : 1);

    for (int y = 0; y < height; ++y)
    {
        const uint8_t* src = source;
        uint32_t* dst = reinterpret_cast<uint32_t*>(destination);
        for (int x = 0; x < width; ++x, src += bytes_per_pixel)
        {
            uint32_t pixel;
            if (bytes_per_pixel == 4)
            {
                memcpy(&pixel, src, 4);
            }
            else if (bytes_per_pixel == 2)
            {
                uint16_t value;
                memcpy(&value, src, 2);
                pixel = value;
            }
            else
            {
                pixel = *src;
            }

            const uint32_t red = (pixel & layout.red_mask) << red_shift;
            const uint32_t green = (pixel & layout.green_mask) << green_shift;
            const uint32_t blue = (pixel & layout.blue_mask) << blue_shift;
            dst[x] = ((red >> 8) & 0xff0000) | ((green >> 16) & 0xff00) | ((blue >> 24) & 0xff);
        }
        source += layout.bytes_per_line;
        destination += destination_stride;
    }
}

} // namespace host
