#ifndef BASE_CODEC_MOVING_PATTERN_TEST_SUPPORT_H
#define BASE_CODEC_MOVING_PATTERN_TEST_SUPPORT_H

#include <QRect>
#include <QSize>

#include <cstdint>
#include <vector>

namespace base {

class Frame;

// Screen-like pictures for the video tests and benchmarks: a static desktop of gradients and
// sharp, text-like detail, over which a window with its own detail slides by a few pixels per
// frame while a small "clock" changes in place.
class MovingPattern
{
public:
    explicit MovingPattern(const QSize& size);

    // Paints picture |index| into |frame| (of the pattern's size) and returns nothing else: the
    // changed region is for the caller to find, as a capturer would.
    void render(int index, Frame* frame) const;

    // The static desktop alone: what a screen of text that nobody touches looks like.
    void renderDesktop(Frame* frame) const;

    QRect windowRect(int index) const;

private:
    const QSize size_;
    std::vector<uint32_t> desktop_; // painted once: pictures are made faster than they are encoded
};

} // namespace base

#endif // BASE_CODEC_MOVING_PATTERN_TEST_SUPPORT_H
