#include "host/desktop/capture/scale_reducer.h"

#include <libyuv/scale_argb.h>

#include <cmath>
#include <limits>

#include "base/desktop/frame_aligned.h"
#include "base/logging/logging.h"

namespace host {

namespace {

constexpr size_t kFrameAlignment = 32;

// Truncated toward zero and kept within int: a factor from an odd pair of sizes must not make the
// conversion undefined.
int scaled(int value, double factor)
{
    const double result = std::trunc(static_cast<double>(value) * factor / 100.0);
    if (!(result > -2147483648.0))
        return std::numeric_limits<int>::min() + 2;
    if (!(result < 2147483647.0))
        return std::numeric_limits<int>::max() - 2;
    return static_cast<int>(result);
}

} // namespace

ScaleReducer::ScaleReducer(Quality quality)
{
    LOG(INFO) << "Ctor";
    switch (quality)
    {
        case QUALITY_LINEAR: filter_mode_ = libyuv::kFilterLinear; break;
        case QUALITY_BILINEAR: filter_mode_ = libyuv::kFilterBilinear; break;
        case QUALITY_BOX: filter_mode_ = libyuv::kFilterBox; break;
        default: filter_mode_ = libyuv::kFilterNone; break;
    }
}

ScaleReducer::~ScaleReducer()
{
    LOG(INFO) << "Dtor";
}

const base::Frame* ScaleReducer::scaleFrame(base::Frame* source, const QSize& target)
{
    const QSize source_size = source->size();
    if (source_size.width() <= 0 || source_size.height() <= 0)
    {
        LOG(ERROR) << "Invalid source frame size" << source_size;
        return nullptr;
    }

    if (source_size != source_size_ || target != target_size_)
    {
        // The capturer marks its frame anew for every capture, so this is how the first frame of new
        // sizes gets scaled (or, unscaled, encoded) whole.
        source->updatedRegion().addRect(QRect(QPoint(0, 0), source_size));

        scale_x_ = static_cast<double>(target.width()) * 100.0 / source_size.width();
        scale_y_ = static_cast<double>(target.height()) * 100.0 / source_size.height();
        source_size_ = source_size;
        target_size_ = target;
        target_frame_.reset();

        LOG(INFO) << "Scale mode changed (source:" << source_size << "target:" << target
                  << "scale_x:" << scale_x_ << "scale_y:" << scale_y_ << ")";
    }

    if (source_size == target)
        return source;

    bool scale_whole_frame = false;
    if (!target_frame_)
    {
        target_frame_ = base::FrameAligned::create(target, kFrameAlignment);
        if (!target_frame_)
        {
            LOG(ERROR) << "Unable to create target frame";
            return nullptr;
        }
        scale_whole_frame = true;
    }

    const QRect target_rect(QPoint(0, 0), target);
    base::Region& target_region = target_frame_->updatedRegion();
    target_region.clear();
    for (const QRect& rect : source->updatedRegion())
    {
        const QRect scaled_rect = scaledRect(rect).intersected(target_rect);
        target_region.addRect(scaled_rect);
        // The filters reach past the last rows: a change there is rescaled with the whole frame.
        if (scaled_rect.bottom() >= target.height() - 2)
            scale_whole_frame = true;
    }

    if (scale_whole_frame)
    {
        libyuv::ARGBScale(source->frameData(), source->stride(), source_size.width(), source_size.height(),
                          target_frame_->frameData(), target_frame_->stride(), target.width(),
                          target.height(), static_cast<libyuv::FilterMode>(filter_mode_));
    }
    else
    {
        for (const QRect& rect : target_region)
        {
            libyuv::ARGBScaleClip(source->frameData(), source->stride(), source_size.width(),
                                  source_size.height(), target_frame_->frameData(), target_frame_->stride(),
                                  target.width(), target.height(), rect.x(), rect.y(), rect.width(),
                                  rect.height(), static_cast<libyuv::FilterMode>(filter_mode_));
        }
    }

    return target_frame_.get();
}

QRect ScaleReducer::scaledRect(const QRect& source_rect) const
{
    QRect result;
    result.setCoords(scaled(source_rect.left(), scale_x_) - 1, scaled(source_rect.top(), scale_y_) - 1,
                     scaled(source_rect.right(), scale_x_) + 2, scaled(source_rect.bottom(), scale_y_) + 2);
    return result;
}

} // namespace host
