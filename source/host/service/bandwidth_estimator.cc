#include "host/service/bandwidth_estimator.h"

#include <algorithm>
#include <limits>

namespace host {

namespace {

// bytes * factor / divisor, exact in 128 bits and saturated to 64.
uint64_t scaled(uint64_t bytes, uint64_t factor, uint64_t divisor)
{
    const unsigned __int128 value = static_cast<unsigned __int128>(bytes) * factor / divisor;
    if (value > std::numeric_limits<uint64_t>::max())
        return std::numeric_limits<uint64_t>::max();
    return static_cast<uint64_t>(value);
}

} // namespace

// static
std::optional<int64_t> BandwidthEstimator::fromTrain(uint64_t bytes, uint64_t delta_us)
{
    if (bytes == 0)
        return std::nullopt;
    if (delta_us == 0)
        return kHighest;
    return clamp(scaled(bytes, 1000000, delta_us));
}

// static
std::optional<int64_t> BandwidthEstimator::fromReceiveRate(uint64_t bytes, uint32_t interval_ms)
{
    if (bytes == 0 || interval_ms == 0)
        return std::nullopt;
    return clamp(scaled(bytes, 1000, interval_ms));
}

// static
// static
int64_t BandwidthEstimator::probedUpward(int64_t estimate)
{
    return std::min(kHighest, estimate + estimate / 8);
}

// static
bool BandwidthEstimator::isWorthPublishing(int64_t published, int64_t estimate)
{
    if (published == 0)
        return true;
    if (estimate >= published)
        return estimate - published >= published / 4;
    return published - estimate >= published / 10;
}

// static
int64_t BandwidthEstimator::clamp(uint64_t value)
{
    if (value > static_cast<uint64_t>(kHighest))
        return kHighest;
    if (value < static_cast<uint64_t>(kLowest))
        return kLowest;
    return static_cast<int64_t>(value);
}

} // namespace host
