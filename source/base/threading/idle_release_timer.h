#ifndef BASE_THREADING_IDLE_RELEASE_TIMER_H
#define BASE_THREADING_IDLE_RELEASE_TIMER_H

#include <asio/steady_timer.hpp>

#include <chrono>
#include <functional>
#include <memory>

namespace base {

// Calls |release| on the owner's thread once nothing has touched it for a whole period, so that
// what a channel keeps for reuse goes back to the allocator when its traffic stops: a session that
// once moved large messages must not hold their buffers for as long as it lasts. A touch only
// marks the period as busy; the timer is armed once per period while there is traffic, not once
// per message.
class IdleReleaseTimer
{
public:
    // Released between one and two of these after the last touch.
    static constexpr std::chrono::milliseconds kPeriod { 1000 };

    // Uses the calling thread's event loop.
    explicit IdleReleaseTimer(std::function<void()> release);
    ~IdleReleaseTimer();
    IdleReleaseTimer(const IdleReleaseTimer&) = delete;
    IdleReleaseTimer& operator=(const IdleReleaseTimer&) = delete;

    // Something kept was used or kept now.
    void touch()
    {
        busy_ = true;
        if (!armed_)
            arm();
    }

private:
    void arm();
    void onPeriodEnded();

    std::function<void()> release_;
    asio::steady_timer timer_;
    // A wait that completed before the destructor's cancel still runs its handler.
    std::shared_ptr<bool> alive_;
    bool busy_ = false;
    bool armed_ = false;
};

} // namespace base

#endif // BASE_THREADING_IDLE_RELEASE_TIMER_H
