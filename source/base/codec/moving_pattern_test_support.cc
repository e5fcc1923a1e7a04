#include "base/codec/moving_pattern_test_support.h"

#include <libyuv/planar_functions.h>

#include <cstdint>
#include <cstring>

#include "base/desktop/frame.h"

namespace base {

namespace {

uint32_t desktopPixel(int x, int y)
{
    // A soft gradient with rows of "glyphs": short dark strokes on a light band, as lines of text.
    const uint32_t r = 40 + (x * 120) / 2048;
    const uint32_t g = 60 + (y * 100) / 2048;
    const uint32_t b = 140;
    const bool text_band = (y % 18) >= 4 && (y % 18) < 14;
    if (text_band && (x % 400) < 330)
    {
        const bool stroke = ((x / 2 * 7 + y / 3 * 3 + (x * y) % 5) % 9) < 3;
        return stroke ? 0xFF202020u : 0xFFF0F0F0u;
    }
    return 0xFF000000u | (r << 16) | (g << 8) | b;
}

uint32_t windowPixel(int x, int y)
{
    if (y < 20)
        return 0xFF3050A0u; // title bar
    const bool stroke = ((x * 5 + y * 3) % 11) < 2 || (x % 37) == 0;
    return stroke ? 0xFF101010u : 0xFFE8E4D8u;
}

} // namespace

MovingPattern::MovingPattern(const QSize& size)
    : size_(size), desktop_(static_cast<size_t>(size.width()) * static_cast<size_t>(size.height()))
{
    for (int y = 0; y < size.height(); ++y)
    {
        for (int x = 0; x < size.width(); ++x)
            desktop_[static_cast<size_t>(y) * size.width() + x] = desktopPixel(x, y);
    }
}

QRect MovingPattern::windowRect(int index) const
{
    const int width = size_.width() / 4;
    const int height = size_.height() / 4;
    const int range_x = size_.width() - width;
    const int range_y = size_.height() - height;
    // Back and forth across the screen, 8 pixels right and 4 down per picture.
    const int tx = (index * 8) % (2 * range_x);
    const int ty = (index * 4) % (2 * range_y);
    return QRect(tx < range_x ? tx : 2 * range_x - tx, ty < range_y ? ty : 2 * range_y - ty, width, height);
}

void MovingPattern::renderDesktop(Frame* frame) const
{
    frame->copyPixelsFrom(reinterpret_cast<const uint8_t*>(desktop_.data()), size_.width() * 4,
                          QRect(QPoint(0, 0), size_));
}

void MovingPattern::render(int index, Frame* frame) const
{
    renderDesktop(frame);

    const QRect window = windowRect(index);
    for (int y = 0; y < window.height(); ++y)
    {
        auto* row = reinterpret_cast<uint32_t*>(frame->frameDataAtPos(window.x(), window.y() + y));
        for (int x = 0; x < window.width(); ++x)
            row[x] = windowPixel(x, y);
    }

    // The clock: a block near the bottom-right corner whose shade follows the picture number.
    const QRect clock(size_.width() - 60, size_.height() - 24, 48, 16);
    const uint32_t shade = static_cast<uint32_t>((index * 37) & 0xFF);
    libyuv::ARGBRect(frame->frameDataAtPos(clock.topLeft()), frame->stride(), 0, 0, clock.width(),
                     clock.height(), 0xFF000000u | (shade << 16) | ((255 - shade) << 8));
}

} // namespace base
