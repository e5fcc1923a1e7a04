#include "host/desktop_agent/workers/encode_pace.h"

namespace host {

bool EncodePace::isTooSlow(std::chrono::microseconds duration, std::chrono::microseconds interval)
{
    if (interval != interval_)
    {
        reset();
        interval_ = interval;
    }
    total_ += duration;
    ++frames_;
    const bool run_time_spent = frames_ >= kMinRunFrames && total_ > interval_ * kRunFrames;
    if (frames_ < kRunFrames && !run_time_spent)
        return false;

    last_run_mean_ = total_ / frames_;
    total_ = std::chrono::microseconds(0);
    frames_ = 0;
    return last_run_mean_ > interval_;
}

void EncodePace::reset()
{
    interval_ = std::chrono::microseconds(0);
    total_ = std::chrono::microseconds(0);
    frames_ = 0;
}

} // namespace host
