#ifndef HOST_SERVICE_BANDWIDTH_ESTIMATOR_H
#define HOST_SERVICE_BANDWIDTH_ESTIMATOR_H

#include <cstdint>
#include <optional>

namespace host {

// The arithmetic of a console connection's bandwidth estimate, in bytes per second: what a probe
// train's acknowledgement and a receive-rate report say, and when a change is worth publishing.
// Inputs come from the console, so nothing here divides by zero or overflows.
class BandwidthEstimator
{
public:
    static constexpr int64_t kLowest = 8192;
    static constexpr int64_t kHighest = 67108864;

    // From a train's acknowledgement; none when it carried no bytes.
    static std::optional<int64_t> fromTrain(uint64_t bytes, uint64_t delta_us);
    // From a receive-rate report; none when either value is zero.
    static std::optional<int64_t> fromReceiveRate(uint64_t bytes, uint32_t interval_ms);
    // A rise of at least a quarter or a fall of at least a tenth of the last published value.
    static bool isWorthPublishing(int64_t published, int64_t estimate);
    // Whether a console that received |rate| keeps pace with the session's |estimate|: the encoder
    // aims below the estimate, so such a console receives most of it, and the link may carry more.
    static bool keepsPace(int64_t estimate, int64_t rate) { return rate >= estimate / 4 * 3; }
    // The estimate an eighth higher, to find out whether the link carries more; at most kHighest.
    static int64_t probedUpward(int64_t estimate);
    // The mean of two estimates, rounded down.
    static int64_t mean(int64_t a, int64_t b) { return a / 2 + b / 2 + (a % 2 + b % 2) / 2; }

private:
    static int64_t clamp(uint64_t value);
};

} // namespace host

#endif // HOST_SERVICE_BANDWIDTH_ESTIMATOR_H
