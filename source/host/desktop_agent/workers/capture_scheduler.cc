#include "host/desktop_agent/workers/capture_scheduler.h"

#include <algorithm>
#include <utility>

#include "base/logging/logging.h"

namespace host {

void CaptureScheduler::setFps(int fps)
{
    CHECK_GT(fps, 0);
    LOG(INFO) << "FPS changed from" << this->fps() << "to" << fps;
    interval_ms_ = std::max<int64_t>(1000 / fps, 1);
}

int CaptureScheduler::fps() const
{
    return static_cast<int>(1000 / interval_ms_);
}

void CaptureScheduler::onBeginCapture()
{
    // An extra cycle leaves the regular ones where they were.
    if (!std::exchange(extra_pending_, false))
        regular_begin_time_ = std::chrono::steady_clock::now();
    in_progress_ = true;
}

int64_t CaptureScheduler::nextCaptureDelay()
{
    in_progress_ = false;
    return interval_ms_ - std::clamp<int64_t>(msSinceRegularBegin(), 0, interval_ms_);
}

std::optional<int64_t> CaptureScheduler::captureDelayAfterInput()
{
    if (in_progress_ || extra_pending_)
        return std::nullopt;
    if (interval_ms_ - std::clamp<int64_t>(msSinceRegularBegin(), 0, interval_ms_) <= kInputSettleMs)
        return std::nullopt;
    extra_pending_ = true;
    return kInputSettleMs;
}

int64_t CaptureScheduler::msSinceRegularBegin() const
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                                  regular_begin_time_)
        .count();
}

} // namespace host
