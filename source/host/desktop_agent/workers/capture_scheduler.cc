#include "host/desktop_agent/workers/capture_scheduler.h"

#include <algorithm>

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
    begin_time_ = std::chrono::steady_clock::now();
    in_progress_ = true;
}

int64_t CaptureScheduler::nextCaptureDelay()
{
    in_progress_ = false;
    const int64_t elapsed =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - begin_time_)
            .count();
    return interval_ms_ - std::clamp<int64_t>(elapsed, 0, interval_ms_);
}

} // namespace host
