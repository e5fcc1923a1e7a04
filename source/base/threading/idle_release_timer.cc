#include "base/threading/idle_release_timer.h"

#include <utility>

#include "base/threading/asio_event_dispatcher.h"

namespace base {

IdleReleaseTimer::IdleReleaseTimer(std::function<void()> release)
    : release_(std::move(release)),
      timer_(AsioEventDispatcher::ioContext()),
      alive_(std::make_shared<bool>(true))
{
}

IdleReleaseTimer::~IdleReleaseTimer()
{
    *alive_ = false;
}

void IdleReleaseTimer::arm()
{
    armed_ = true;
    busy_ = false;
    timer_.expires_after(kPeriod);
    timer_.async_wait([this, alive = alive_](const std::error_code& error) {
        if (!*alive || error)
            return;
        onPeriodEnded();
    });
}

void IdleReleaseTimer::onPeriodEnded()
{
    if (busy_)
    {
        arm();
        return;
    }
    armed_ = false;
    release_();
}

} // namespace base
