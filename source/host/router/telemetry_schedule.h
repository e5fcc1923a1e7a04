#ifndef HOST_ROUTER_TELEMETRY_SCHEDULE_H
#define HOST_ROUTER_TELEMETRY_SCHEDULE_H

#include <chrono>

namespace host {

// The host state's counts that the router sees, compared to find changes made elsewhere.
struct TelemetryCounters
{
    int service_starts = 0;
    int successful_logins = 0;
    int failed_logins = 0;
    int router_connects = 0;

    bool operator==(const TelemetryCounters& other) const = default;
};

// When telemetry is due: a change makes it due until a send succeeds, and timer-driven sends come
// at most once a minute. Every 30 minutes from the last send the stored counts are compared with the
// ones sent, so that changes recorded by other processes or old entries dropped are reported too.
class TelemetrySchedule
{
public:
    using TimePoint = std::chrono::steady_clock::time_point;

    static constexpr std::chrono::seconds kMinSendInterval { 60 };
    static constexpr std::chrono::seconds kCountersCheckInterval { 1800 };

    void setChanged() { changed_ = true; }
    bool isChanged() const { return changed_; }

    bool isSendDue(TimePoint now) const { return changed_ && now >= send_time_; }
    void setSent(TimePoint now, const TelemetryCounters& counters);

    // Never due before the first send.
    bool isCountersCheckDue(TimePoint now) const { return now >= counters_check_time_; }
    void checkCounters(TimePoint now, const TelemetryCounters& counters);

    const TelemetryCounters& sentCounters() const { return sent_counters_; }

private:
    bool changed_ = false;
    TimePoint send_time_ = TimePoint::min();
    TimePoint counters_check_time_ = TimePoint::max();
    TelemetryCounters sent_counters_;
};

} // namespace host

#endif // HOST_ROUTER_TELEMETRY_SCHEDULE_H
