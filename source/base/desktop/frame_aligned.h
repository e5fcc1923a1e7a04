#ifndef BASE_DESKTOP_FRAME_ALIGNED_H
#define BASE_DESKTOP_FRAME_ALIGNED_H

#include <cstddef>
#include <memory>

#include "base/desktop/frame.h"

namespace base {

// A frame that owns its zero-filled pixels; every row starts on a multiple of the alignment.
class FrameAligned final : public Frame
{
public:
    ~FrameAligned() final;

    // No frame (and a log line) for an empty size, an alignment that is not a power of two, a row
    // wider than 2 GiB, or pixels that cannot be had.
    static std::unique_ptr<FrameAligned> create(const QSize& size, size_t alignment);

private:
    FrameAligned(const QSize& size, int stride, uint8_t* data);
};

} // namespace base

#endif // BASE_DESKTOP_FRAME_ALIGNED_H
