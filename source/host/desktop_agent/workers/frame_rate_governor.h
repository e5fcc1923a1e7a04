#ifndef HOST_DESKTOP_AGENT_WORKERS_FRAME_RATE_GOVERNOR_H
#define HOST_DESKTOP_AGENT_WORKERS_FRAME_RATE_GOVERNOR_H

#include <cstdint>

#include "proto/desktop_internal.h"

namespace host {

class CaptureScheduler;

// The screen worker's frame rate under load: once a second it hears the worst overflow state of
// the consoles' queues and the smallest bandwidth, and lowers the rate quickly under pressure.
// Once the queues have stayed calm for a few seconds it goes back to the rate from before the
// overload, as after a console that stopped reading for a while and drained its queue; when the
// queues fill again soon after such a return, the link itself is short, and from then on the rate
// climbs slowly.
class FrameRateGovernor
{
public:
    struct Rates
    {
        int default_fps = 24;
        int min_fps = 10;
        int max_fps = 30;
    };

    // TELVO_DEFAULT_FPS, TELVO_MIN_FPS and TELVO_MAX_FPS where they hold a rate of 1 to 60.
    static Rates ratesFromEnvironment();

    explicit FrameRateGovernor(const Rates& rates);

    const Rates& rates() const { return rates_; }
    int pressure() const { return pressure_; }

    // The bandwidth in bytes per second, 0 when unknown.
    void onOverflowState(proto::desktop::Overflow_State state, int64_t bandwidth,
                         CaptureScheduler* scheduler);

    // Back to no pressure, as when capture stops.
    void reset();

private:
    int bandwidthCap(int64_t bandwidth) const;

    const Rates rates_;
    int pressure_ = 0;
    int64_t calm_ticks_ = 0;
    // The rate when the current overload began; 0 outside one.
    int rate_before_overload_ = 0;
    // Calm ticks since the last return to the rate before an overload; -1 when none is recent.
    int64_t ticks_since_return_ = -1;
    bool returns_failed_ = false;
};

} // namespace host

#endif // HOST_DESKTOP_AGENT_WORKERS_FRAME_RATE_GOVERNOR_H
