#ifndef BASE_DESKTOP_FRAME_H
#define BASE_DESKTOP_FRAME_H

#include <QPoint>
#include <QRect>
#include <QSize>

#include <cstdint>

#include "base/desktop/region.h"
#include "base/desktop/screen_capturer_kind.h"

namespace base {

// A 32-bit BGRA screen image with the region that changed since its capturer's previous image.
// The pixels belong to the derived class.
class Frame
{
public:
    static constexpr int kBytesPerPixel = 4;

    virtual ~Frame() = default;

    Frame(const Frame&) = delete;
    Frame& operator=(const Frame&) = delete;

    uint8_t* frameData() const { return data_; }
    const QSize& size() const { return size_; }
    int stride() const { return stride_; }

    const Region& updatedRegion() const { return updated_region_; }
    Region& updatedRegion() { return updated_region_; }

    const QPoint& topLeft() const { return top_left_; }
    void setTopLeft(const QPoint& top_left) { top_left_ = top_left; }

    ScreenCapturerKind::Type capturerType() const { return capturer_type_; }
    void setCapturerType(ScreenCapturerKind::Type type) { capturer_type_ = type; }

    // No bounds check.
    uint8_t* frameDataAtPos(int x, int y) const;
    uint8_t* frameDataAtPos(const QPoint& pos) const { return frameDataAtPos(pos.x(), pos.y()); }

    // Both copy nothing (and log why) unless the whole block lies inside the source and the
    // destination.
    void copyPixelsFrom(const uint8_t* src_buffer, int src_stride, const QRect& dest_rect);
    void copyPixelsFrom(const Frame& src_frame, const QPoint& src_pos, const QRect& dest_rect);

protected:
    Frame(const QSize& size, int stride, uint8_t* data);

private:
    uint8_t* const data_;
    const QSize size_;
    const int stride_;
    Region updated_region_;
    QPoint top_left_;
    ScreenCapturerKind::Type capturer_type_ = ScreenCapturerKind::UNKNOWN;
};

} // namespace base

#endif // BASE_DESKTOP_FRAME_H
