#include "host/desktop/capture/screen_capturer_helper.h"

#include <utility>

namespace host {

void ScreenCapturerHelper::invalidateRegion(const base::Region& invalid_region)
{
    std::scoped_lock lock(invalid_region_lock_);
    if (invalid_region_.isEmpty())
        invalid_region_ = invalid_region;
    else
        invalid_region_.addRegion(invalid_region);
}

void ScreenCapturerHelper::clearInvalidRegion()
{
    std::scoped_lock lock(invalid_region_lock_);
    invalid_region_.clear();
}

void ScreenCapturerHelper::takeInvalidRegion(base::Region* invalid_region)
{
    invalid_region->clear();
    {
        std::scoped_lock lock(invalid_region_lock_);
        std::swap(*invalid_region, invalid_region_);
    }

    if (log_grid_size_ > 0)
    {
        base::Region expanded;
        expandToGrid(*invalid_region, log_grid_size_, &expanded);
        *invalid_region = std::move(expanded);
        invalid_region->intersect(QRect(QPoint(0, 0), size_most_recent_));
    }
}

// static
void ScreenCapturerHelper::expandToGrid(const base::Region& region, int log_grid_size, base::Region* result)
{
    const int grid_size = 1 << log_grid_size;
    const int mask = ~(grid_size - 1);

    result->clear();
    for (const QRect& rect : region)
    {
        const int left = rect.left() & mask;
        const int top = rect.top() & mask;
        const int right = (rect.right() + 1 + grid_size - 1) & mask;
        const int bottom = (rect.bottom() + 1 + grid_size - 1) & mask;
        result->addRect(left, top, right, bottom);
    }
}

} // namespace host
