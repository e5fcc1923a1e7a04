#ifndef BASE_THREADING_TICK_TEST_SUPPORT_H
#define BASE_THREADING_TICK_TEST_SUPPORT_H

#include <chrono>
#include <functional>
#include <memory>

#include "base/threading/worker.h"

namespace base {

// Stands in for the worker of the calling thread, whose tick drives the deadlines of the objects
// made there, and keeps a synthetic time for those ticks and for the objects' clocks. Make it on
// the thread under test before the objects; it stays the thread's worker until it is destroyed.
class TestTicker
{
public:
    using TimePoint = Worker::TimePoint;

    TestTicker();
    ~TestTicker();

    TimePoint now() const { return now_; }
    // A clock that reads the synthetic time.
    std::function<TimePoint()> clock() const;

    // Moves the synthetic time on by |step| and ticks once at the new time.
    void advance(std::chrono::nanoseconds step);
    void tick();

private:
    class TickWorker;

    std::unique_ptr<TickWorker> worker_;
    Worker* previous_worker_ = nullptr;
    TimePoint now_;
};

} // namespace base

#endif // BASE_THREADING_TICK_TEST_SUPPORT_H
