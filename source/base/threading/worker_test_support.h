#ifndef BASE_THREADING_WORKER_TEST_SUPPORT_H
#define BASE_THREADING_WORKER_TEST_SUPPORT_H

#include <QStringList>
#include <QThread>

#include <atomic>
#include <functional>
#include <mutex>

#include "base/threading/worker.h"
#include "base/threading/worker_manager.h"
#include "testing/core_application.h"

namespace base {

// Lines written by workers' hooks, in the order they ran.
class Journal
{
public:
    void add(const QString& line)
    {
        std::scoped_lock lock(mutex_);
        lines_.append(line);
    }

    QStringList lines() const
    {
        std::scoped_lock lock(mutex_);
        return lines_;
    }

private:
    mutable std::mutex mutex_;
    QStringList lines_;
};

// A worker whose hooks write "<name>:<hook>" to a journal and then run the test's callbacks. Every
// hook checks that it runs on the worker's own thread with current_worker_ set to the worker.
class RecordingWorker : public Worker
{
    Q_OBJECT

public:
    explicit RecordingWorker(Journal* journal,
                             std::chrono::milliseconds tick_interval = std::chrono::milliseconds(0))
        : Worker(Thread::ASIO, tick_interval), journal_(journal)
    {
    }

    std::function<void(RecordingWorker*)> on_prepare;
    std::function<void(RecordingWorker*)> on_start;
    std::function<void(RecordingWorker*)> on_stop;
    std::function<void(TimePoint)> on_timer;

    bool ranOnlyOnOwnThread() const { return !foreign_thread_.load(); }

protected:
    void onPrepare() override { hook("prepare", on_prepare); }
    void onStart() override { hook("start", on_start); }
    void onStop() override { hook("stop", on_stop); }
    void onTimer(TimePoint now) override
    {
        checkThread();
        if (on_timer)
            on_timer(now);
    }

private:
    void checkThread()
    {
        if (QThread::currentThread() != thread() || current_worker_ != this)
            foreign_thread_ = true;
    }

    void hook(const char* hook_name, const std::function<void(RecordingWorker*)>& callback)
    {
        checkThread();
        if (journal_)
            journal_->add(name() + ":" + hook_name);
        if (callback)
            callback(this);
    }

    Journal* journal_;
    std::atomic<bool> foreign_thread_ { false };
};

class FirstWorker : public RecordingWorker
{
    Q_OBJECT
public:
    using RecordingWorker::RecordingWorker;
};

class SecondWorker : public RecordingWorker
{
    Q_OBJECT
public:
    using RecordingWorker::RecordingWorker;
};

class ThirdWorker : public RecordingWorker
{
    Q_OBJECT
public:
    using RecordingWorker::RecordingWorker;
};

// Runs an empty closure through |worker|'s loop and waits for it: everything queued onto the worker
// before has been handled then.
inline bool roundTrip(Worker* worker)
{
    auto done = std::make_shared<std::atomic<bool>>(false);
    worker->post([done]() { *done = true; });
    return test::waitUntil([&]() { return done->load(); });
}

} // namespace base

#endif // BASE_THREADING_WORKER_TEST_SUPPORT_H
