#ifndef HOST_LINUX_WAYLAND_DISPATCH_H
#define HOST_LINUX_WAYLAND_DISPATCH_H

#include <chrono>
#include <functional>

struct wl_display;

namespace host {

// Waits for a Wayland compositor's answers up to a deadline, by polling the display's descriptor:
// a compositor that stops answering cannot hold the calling thread. Events are dispatched on the
// display's default queue, as libwayland's own round trip does.
class WaylandDispatch
{
public:
    using Clock = std::chrono::steady_clock;

    enum class Result
    {
        DONE,
        TIMED_OUT,
        // A protocol or connection error; the display is unusable.
        FAILED
    };

    // Dispatches events until |done| says yes.
    static Result dispatchUntil(wl_display* display, const std::function<bool()>& done,
                                Clock::time_point deadline);
    // Every event that the compositor sent before its answer to a sync request is dispatched.
    static Result roundtrip(wl_display* display, Clock::time_point deadline);

private:
    WaylandDispatch() = delete;
};

} // namespace host

#endif // HOST_LINUX_WAYLAND_DISPATCH_H
