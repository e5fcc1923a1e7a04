#include "host/desktop/capture/failure_episode.h"

#include <utility>

#include "base/logging/logging.h"

namespace host {

bool FailureEpisode::fail()
{
    std::scoped_lock lock(mutex_);
    return ++failures_ == 1;
}

bool FailureEpisode::isOngoing() const
{
    std::scoped_lock lock(mutex_);
    return failures_ > 0;
}

void FailureEpisode::end()
{
    int64_t failures = 0;
    {
        std::scoped_lock lock(mutex_);
        failures = std::exchange(failures_, 0);
    }
    if (failures > 1)
        LOG(INFO) << what_ << "failed" << failures << "times in a row";
}

} // namespace host
