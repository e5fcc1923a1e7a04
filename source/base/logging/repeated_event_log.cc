#include "base/logging/repeated_event_log.h"

#include <utility>

namespace base {

int64_t RepeatedEventLog::add(Clock::time_point now)
{
    ++unreported_;
    if (reported_ && now - last_report_ < kInterval)
        return 0;
    reported_ = true;
    last_report_ = now;
    return std::exchange(unreported_, 0);
}

int64_t RepeatedEventLog::takeUnreported()
{
    return std::exchange(unreported_, 0);
}

} // namespace base
