#include "base/threading/tick_test_support.h"

namespace base {

// A worker that never starts: only its tick signal is used.
class TestTicker::TickWorker : public Worker
{
public:
    TickWorker() : Worker(Thread::ASIO, std::chrono::milliseconds(0)) {}

    void tick(TimePoint now) { emit sig_tick(now); }

protected:
    void onStart() override {}
    void onStop() override {}
};

TestTicker::TestTicker()
    : worker_(std::make_unique<TickWorker>()),
      previous_worker_(Worker::current_worker_),
      now_(std::chrono::steady_clock::now())
{
    Worker::current_worker_ = worker_.get();
}

TestTicker::~TestTicker()
{
    Worker::current_worker_ = previous_worker_;
}

std::function<TestTicker::TimePoint()> TestTicker::clock() const
{
    return [this]() { return now_; };
}

void TestTicker::advance(std::chrono::nanoseconds step)
{
    now_ += step;
    tick();
}

void TestTicker::tick()
{
    worker_->tick(now_);
}

} // namespace base
