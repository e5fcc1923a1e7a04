#ifndef HOST_LINUX_X_PIXEL_CONVERTER_H
#define HOST_LINUX_X_PIXEL_CONVERTER_H

#include <QSize>

#include <cstdint>

namespace host {

// The layout of an X image's pixels, as its visual describes them.
struct XPixelLayout
{
    int bits_per_pixel;
    int bytes_per_line;
    uint32_t red_mask;
    uint32_t green_mask;
    uint32_t blue_mask;
};

// The common 32-bit layout (0xff0000, 0xff00, 0xff): its rows are the frames' rows as they stand.
bool isFrameLayout(const XPixelLayout& layout);

// Converts |size| pixels of an X image into 32-bit BGRA rows. The common 32-bit layout
// (0xff0000, 0xff00, 0xff) is copied row by row with its fourth byte; any other one goes
// through the channel masks, keeping the top eight bits of each channel and a fourth byte of 0.
// Pixels of other widths than 16 and 32 bits are read one byte each.
void convertXPixels(const uint8_t* source, const XPixelLayout& layout, const QSize& size,
                    uint8_t* destination, int destination_stride);

} // namespace host

#endif // HOST_LINUX_X_PIXEL_CONVERTER_H
