#ifndef HOST_DESKTOP_CAPTURE_SCREEN_CAPTURER_HELPER_H
#define HOST_DESKTOP_CAPTURE_SCREEN_CAPTURER_HELPER_H

#include <QSize>

#include <mutex>

#include "base/desktop/region.h"

namespace host {

// Collects the changed areas that an event-driven capturer learns of (from any thread) until its
// next capture takes them.
class ScreenCapturerHelper
{
public:
    ScreenCapturerHelper() = default;

    ScreenCapturerHelper(const ScreenCapturerHelper&) = delete;
    ScreenCapturerHelper& operator=(const ScreenCapturerHelper&) = delete;

    void invalidateRegion(const base::Region& invalid_region);
    void clearInvalidRegion();
    // Leaves the helper's region empty; with a grid set, the region is grown to it and clipped to
    // the most recent screen size.
    void takeInvalidRegion(base::Region* invalid_region);

    // Called by the capturing thread only, like takeInvalidRegion.
    void setLogGridSize(int log_grid_size) { log_grid_size_ = log_grid_size; }
    void setSizeMostRecent(const QSize& size) { size_most_recent_ = size; }

    // Every rectangle grows to the smallest one whose edges lie on multiples of 2^log_grid_size.
    static void expandToGrid(const base::Region& region, int log_grid_size, base::Region* result);

private:
    base::Region invalid_region_;
    std::mutex invalid_region_lock_;
    QSize size_most_recent_;
    int log_grid_size_ = 0;
};

} // namespace host

#endif // HOST_DESKTOP_CAPTURE_SCREEN_CAPTURER_HELPER_H
