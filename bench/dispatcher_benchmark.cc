// Posted-event and timer throughput of a thread's event loop on the asio-based dispatcher, against
// Qt's own dispatcher in the same run. Each benchmark takes the dispatcher kind as its argument:
// 0 = asio (Thread::ASIO), 1 = Qt (Thread::QT).
#include "base/threading/thread.h"

#include <QCoreApplication>
#include <QObject>
#include <QTimer>
#include <QTimerEvent>

#include <benchmark/benchmark.h>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

namespace {

constexpr int kEvents = 10000;

// A started thread of the given kind with an object living on it.
class LoopThread
{
public:
    explicit LoopThread(int kind) : thread_(kind == 0 ? base::Thread::ASIO : base::Thread::QT)
    {
        context_.moveToThread(&thread_);
        thread_.start();
    }

    ~LoopThread()
    {
        run([this]() { context_.moveToThread(QCoreApplication::instance()->thread()); });
        thread_.stop();
    }

    QObject* context() { return &context_; }

    // Runs |function| on the thread and waits for it.
    void run(const std::function<void()>& function)
    {
        QMetaObject::invokeMethod(&context_, function, Qt::BlockingQueuedConnection);
    }

private:
    base::Thread thread_;
    QObject context_;
};

// Lets the benchmark thread wait for a count reached on the loop thread.
class Countdown
{
public:
    void reset(int count)
    {
        std::scoped_lock lock(mutex_);
        remaining_ = count;
    }

    void tick()
    {
        std::scoped_lock lock(mutex_);
        if (--remaining_ == 0)
            condition_.notify_one();
    }

    void wait()
    {
        std::unique_lock lock(mutex_);
        condition_.wait(lock, [this]() { return remaining_ <= 0; });
    }

private:
    std::mutex mutex_;
    std::condition_variable condition_;
    int remaining_ = 0;
};

void setLabel(benchmark::State& state)
{
    state.SetLabel(state.range(0) == 0 ? "asio" : "qt");
    state.SetItemsProcessed(state.iterations() * kEvents);
}

// Queued calls posted from another thread (each posting calls wakeUp()).
void BM_PostedEventsFromOtherThread(benchmark::State& state)
{
    LoopThread thread(static_cast<int>(state.range(0)));
    Countdown countdown;
    for (auto _ : state)
    {
        countdown.reset(kEvents);
        for (int i = 0; i < kEvents; ++i)
            QMetaObject::invokeMethod(
                thread.context(), [&]() { countdown.tick(); }, Qt::QueuedConnection);
        countdown.wait();
    }
    setLabel(state);
}

// Queued calls posted by the loop's own thread.
void BM_PostedEventsFromOwnThread(benchmark::State& state)
{
    LoopThread thread(static_cast<int>(state.range(0)));
    Countdown countdown;
    for (auto _ : state)
    {
        countdown.reset(kEvents);
        thread.run([&]() {
            for (int i = 0; i < kEvents; ++i)
            {
                QMetaObject::invokeMethod(
                    thread.context(), [&]() { countdown.tick(); }, Qt::QueuedConnection);
            }
        });
        countdown.wait();
    }
    setLabel(state);
}

// A zero-interval timer: one firing per pass of the loop.
void BM_ZeroTimerFirings(benchmark::State& state)
{
    LoopThread thread(static_cast<int>(state.range(0)));
    Countdown countdown;
    std::unique_ptr<QTimer> timer;
    std::atomic<int> firings { 0 };
    thread.run([&]() {
        timer = std::make_unique<QTimer>();
        QObject::connect(timer.get(), &QTimer::timeout, [&]() {
            if (--firings == 0)
            {
                timer->stop();
                countdown.tick();
            }
        });
    });
    for (auto _ : state)
    {
        countdown.reset(1);
        thread.run([&]() {
            firings = kEvents;
            timer->start(0);
        });
        countdown.wait();
    }
    thread.run([&]() { timer.reset(); });
    setLabel(state);
}

// Starting and killing timers: the registration path.
void BM_TimerStartKill(benchmark::State& state)
{
    LoopThread thread(static_cast<int>(state.range(0)));
    for (auto _ : state)
    {
        thread.run([&]() {
            QObject object;
            for (int i = 0; i < kEvents; ++i)
                object.killTimer(object.startTimer(1000 + i % 100, Qt::PreciseTimer));
        });
    }
    setLabel(state);
}

// Receives timer events from 100 repeating 1 ms timers until kEvents have arrived.
class TimerSink : public QObject
{
public:
    std::function<void()> on_event;

protected:
    void timerEvent(QTimerEvent*) override { on_event(); }
};

void BM_ManyShortTimers(benchmark::State& state)
{
    constexpr int kTimers = 100;
    LoopThread thread(static_cast<int>(state.range(0)));
    Countdown countdown;
    for (auto _ : state)
    {
        countdown.reset(1);
        thread.run([&]() {
            auto* sink = new TimerSink();
            auto remaining = std::make_shared<int>(kEvents);
            sink->on_event = [sink, remaining, &countdown]() {
                if (--*remaining == 0)
                {
                    sink->deleteLater();
                    countdown.tick();
                }
            };
            for (int i = 0; i < kTimers; ++i)
                sink->startTimer(1, Qt::PreciseTimer);
        });
        countdown.wait();
    }
    setLabel(state);
}

BENCHMARK(BM_PostedEventsFromOtherThread)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PostedEventsFromOwnThread)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ZeroTimerFirings)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_TimerStartKill)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ManyShortTimers)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
