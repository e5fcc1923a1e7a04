#ifndef BASE_LOGGING_REPEATED_EVENT_LOG_H
#define BASE_LOGGING_REPEATED_EVENT_LOG_H

#include <chrono>
#include <cstdint>

namespace base {

// Counts an event that a peer can repeat at will (a forged datagram, a stranger's datagram) so that
// its log line is written at most once per interval: the first event is reported at once, the ones
// after it are counted, and the next report, due at the first event after the interval, carries
// what was counted since the last one.
class RepeatedEventLog
{
public:
    using Clock = std::chrono::steady_clock;

    static constexpr std::chrono::seconds kInterval { 10 };

    // Counts one event; a positive result is a report due now, with the events it covers.
    int64_t add(Clock::time_point now = Clock::now());
    // The events counted and not yet reported, which are then forgotten.
    int64_t takeUnreported();

private:
    Clock::time_point last_report_ {};
    bool reported_ = false;
    int64_t unreported_ = 0;
};

} // namespace base

#endif // BASE_LOGGING_REPEATED_EVENT_LOG_H
