#include "base/desktop/frame.h"

#include <cstring>

#include "base/logging/logging.h"

namespace base {

namespace {

// Edges may coincide; an empty rectangle lies inside when its corner does.
bool liesInside(const QRect& rect, const QSize& size)
{
    return rect.left() >= 0 && rect.top() >= 0 && rect.width() >= 0 && rect.height() >= 0 &&
           static_cast<int64_t>(rect.left()) + rect.width() <= size.width() &&
           static_cast<int64_t>(rect.top()) + rect.height() <= size.height();
}

} // namespace

Frame::Frame(const QSize& size, int stride, uint8_t* data) : data_(data), size_(size), stride_(stride) {}

uint8_t* Frame::frameDataAtPos(int x, int y) const
{
    return data_ + static_cast<int64_t>(stride_) * y + static_cast<int64_t>(kBytesPerPixel) * x;
}

void Frame::copyPixelsFrom(const uint8_t* src_buffer, int src_stride, const QRect& dest_rect)
{
    if (!liesInside(dest_rect, size_))
    {
        LOG(ERROR) << "Destination rectangle" << dest_rect << "is outside the frame" << size_;
        return;
    }

    uint8_t* dest = frameDataAtPos(dest_rect.topLeft());
    const size_t row_bytes = static_cast<size_t>(dest_rect.width()) * kBytesPerPixel;
    for (int y = 0; y < dest_rect.height(); ++y)
    {
        memcpy(dest, src_buffer, row_bytes);
        dest += stride_;
        src_buffer += src_stride;
    }
}

void Frame::copyPixelsFrom(const Frame& src_frame, const QPoint& src_pos, const QRect& dest_rect)
{
    const QRect src_rect(src_pos, dest_rect.size());
    if (!liesInside(src_rect, src_frame.size()))
    {
        LOG(ERROR) << "Source rectangle" << src_rect << "is outside the source frame" << src_frame.size();
        return;
    }

    copyPixelsFrom(src_frame.frameDataAtPos(src_pos), src_frame.stride(), dest_rect);
}

} // namespace base
