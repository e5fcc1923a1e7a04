#ifndef HOST_DESKTOP_CAPTURE_SCALE_REDUCER_H
#define HOST_DESKTOP_CAPTURE_SCALE_REDUCER_H

#include <QRect>
#include <QSize>

#include <memory>

namespace base {
class Frame;
class FrameAligned;
} // namespace base

namespace host {

// Makes the smaller copy of captured frames that a console asks for, rescaling only the changed
// rectangles while the sizes stay the same.
class ScaleReducer
{
public:
    enum Quality
    {
        QUALITY_LINEAR = 0,
        QUALITY_BILINEAR = 1,
        QUALITY_BOX = 2
    };

    explicit ScaleReducer(Quality quality);
    ~ScaleReducer();

    ScaleReducer(const ScaleReducer&) = delete;
    ScaleReducer& operator=(const ScaleReducer&) = delete;

    // |source| itself when the sizes are equal, else the reducer's own frame; null on failure. On a
    // change of either size the whole source is added to its updated region.
    const base::Frame* scaleFrame(base::Frame* source, const QSize& target);

    // Grown by one pixel to the left and top and two to the right and bottom for the filter's
    // reach; not clipped.
    QRect scaledRect(const QRect& source_rect) const;

    // Per cent: target size x 100 / source size.
    double scaleX() const { return scale_x_; }
    double scaleY() const { return scale_y_; }

private:
    int filter_mode_ = 0;
    std::unique_ptr<base::FrameAligned> target_frame_;
    QSize source_size_;
    QSize target_size_;
    double scale_x_ = 0;
    double scale_y_ = 0;
};

} // namespace host

#endif // HOST_DESKTOP_CAPTURE_SCALE_REDUCER_H
