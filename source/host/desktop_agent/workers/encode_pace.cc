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
    if (++frames_ < kRunFrames)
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
