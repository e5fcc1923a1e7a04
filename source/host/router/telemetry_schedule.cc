#include "host/router/telemetry_schedule.h"

namespace host {

void TelemetrySchedule::setSent(TimePoint now, const TelemetryCounters& counters)
{
    sent_counters_ = counters;
    counters_check_time_ = now + kCountersCheckInterval;
    changed_ = false;
    send_time_ = now + kMinSendInterval;
}

void TelemetrySchedule::checkCounters(TimePoint now, const TelemetryCounters& counters)
{
    counters_check_time_ = now + kCountersCheckInterval;
    if (counters != sent_counters_)
        changed_ = true;
}

} // namespace host
