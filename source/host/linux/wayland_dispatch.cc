#include "host/linux/wayland_dispatch.h"

#include <poll.h>
#include <wayland-client.h>

#include <cerrno>

namespace host {

namespace {

int remainingMs(WaylandDispatch::Clock::time_point deadline)
{
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - WaylandDispatch::Clock::now());
    return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

// 1 when the descriptor became ready, 0 at the deadline, -1 on an error.
int waitFor(int fd, short events, WaylandDispatch::Clock::time_point deadline)
{
    for (;;)
    {
        pollfd entry { fd, events, 0 };
        const int result = poll(&entry, 1, remainingMs(deadline));
        if (result > 0)
            return (entry.revents & (events | POLLHUP | POLLERR)) ? 1 : -1;
        if (result == 0)
            return 0;
        if (errno != EINTR)
            return -1;
    }
}

const wl_callback_listener kSyncListener = {
    [](void* data, wl_callback* /* callback */, uint32_t /* serial */) { *static_cast<bool*>(data) = true; }
};

} // namespace

// static
WaylandDispatch::Result WaylandDispatch::dispatchUntil(wl_display* display, const std::function<bool()>& done,
                                                       Clock::time_point deadline)
{
    const int fd = wl_display_get_fd(display);
    for (;;)
    {
        if (wl_display_dispatch_pending(display) < 0)
            return Result::FAILED;
        if (done())
            return Result::DONE;
        // Events already queued are dispatched first.
        if (wl_display_prepare_read(display) != 0)
            continue;

        while (wl_display_flush(display) < 0)
        {
            const int ready = errno == EAGAIN ? waitFor(fd, POLLOUT, deadline) : -1;
            if (ready <= 0)
            {
                wl_display_cancel_read(display);
                return ready == 0 ? Result::TIMED_OUT : Result::FAILED;
            }
        }

        const int ready = waitFor(fd, POLLIN, deadline);
        if (ready <= 0)
        {
            wl_display_cancel_read(display);
            return ready == 0 ? Result::TIMED_OUT : Result::FAILED;
        }
        if (wl_display_read_events(display) < 0)
            return Result::FAILED;
    }
}

// static
WaylandDispatch::Result WaylandDispatch::roundtrip(wl_display* display, Clock::time_point deadline)
{
    wl_callback* callback = wl_display_sync(display);
    if (!callback)
        return Result::FAILED;
    bool answered = false;
    wl_callback_add_listener(callback, &kSyncListener, &answered);
    const Result result = dispatchUntil(
        display, [&answered] { return answered; }, deadline);
    // A late answer goes to a destroyed proxy, which libwayland drops.
    wl_callback_destroy(callback);
    return result;
}

} // namespace host
