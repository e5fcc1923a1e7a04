#include "base/threading/worker_manager.h"

#include "base/logging/logging.h"
#include "base/threading/worker.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTimerEvent>

#include <algorithm>
#include <vector>

namespace base {

namespace {

constexpr std::chrono::seconds kWatchdogInterval { 5 };
constexpr std::chrono::milliseconds kJoinSlice { 50 };
constexpr std::chrono::nanoseconds kJoinReportInterval { 2999999999 };

} // namespace

WorkerManager::WorkerManager(QObject* parent) : QObject(parent), thread_id_(std::this_thread::get_id()) {}

WorkerManager::~WorkerManager()
{
    CHECK(std::this_thread::get_id() == thread_id_);
    LOG(INFO) << "Stopping workers...";

    if (watchdog_timer_id_ != 0)
    {
        killTimer(watchdog_timer_id_);
        watchdog_timer_id_ = 0;
    }

    // Nothing crosses from one worker to another while they wind down.
    for (const auto& [id_a, worker_a] : workers_)
    {
        for (const auto& [id_b, worker_b] : workers_)
        {
            if (id_a != id_b)
                QObject::disconnect(worker_a.get(), nullptr, worker_b.get(), nullptr);
        }
    }

    std::vector<Worker*> running;
    for (const auto& [id, worker] : workers_)
    {
        worker->stopSoon();
        running.push_back(worker.get());
    }

    auto t0 = std::chrono::steady_clock::now();
    while (true)
    {
        std::erase_if(running, [](Worker* worker) { return worker->join(kJoinSlice); });
        if (running.empty())
            break;

        const auto now = std::chrono::steady_clock::now();
        if (now - t0 > kJoinReportInterval)
        {
            QStringList names;
            for (Worker* worker : running)
                names.append(worker->name());
            LOG(ERROR) << "Worker threads have not finished yet:" << names.join(", ");
            t0 = now;
        }
    }
    LOG(INFO) << "All workers stopped";

    for (auto& [id, worker] : workers_)
        worker.reset();
    workers_.clear();
    LOG(INFO) << "All workers destroyed";

    barrier_.reset();
}

qint64 WorkerManager::add(std::unique_ptr<Worker> worker)
{
    CHECK(std::this_thread::get_id() == thread_id_);
    CHECK(!barrier_);
    CHECK(worker);
    CHECK(!worker->parent());

    const qint64 id = ++last_id_;
    workers_.emplace(id, std::move(worker));
    return id;
}

void WorkerManager::start()
{
    CHECK(std::this_thread::get_id() == thread_id_);
    CHECK(!barrier_);

    LOG(INFO) << "Starting workers...";
    barrier_.emplace(static_cast<std::ptrdiff_t>(workers_.size() + 1));

    QStringList refused;
    for (const auto& [id, worker] : workers_)
    {
        if (!worker->start(this))
        {
            // The others must not wait for it at the barrier for ever.
            refused.append(worker->name());
            barrier_->arrive_and_drop();
        }
    }

    barrier_->arrive_and_wait(); // Every worker has prepared.
    barrier_->arrive_and_wait(); // Every worker has started.

    if (!refused.isEmpty())
    {
        // A process without one of its workers cannot do its job; ending lets its starter try again
        // once the system has room.
        LOG(ERROR) << "The system gave no thread for" << refused << "; the process ends";
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), []() { QCoreApplication::exit(1); }, Qt::QueuedConnection);
        return;
    }

    LOG(INFO) << "All workers started";
    watchdog_timer_id_ = startTimer(kWatchdogInterval, Qt::CoarseTimer);
}

void WorkerManager::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != watchdog_timer_id_)
        return;

    const Worker::TimePoint now = std::chrono::steady_clock::now();
    QStringList stalled;

    for (const auto& [id, worker] : workers_)
    {
        if (worker->probe_pending_.load())
        {
            // The last probe has not run: the loop serves no events.
            const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(now - worker->probe_time_);
            stalled.append(QString("%1 (%2 s)").arg(worker->name()).arg(seconds.count()));
            worker->stalled_ = true;
            continue;
        }

        if (worker->stalled_)
        {
            worker->stalled_ = false;
            LOG(WARNING) << "Worker" << worker->name() << "event loop recovered";
        }

        worker->probe_time_ = now;
        worker->probe_pending_.store(true);
        Worker* probed = worker.get();
        probed->post([probed]() { probed->probe_pending_.store(false); });
    }

    if (!stalled.isEmpty())
        LOG(ERROR) << "Worker event loops are stalled:" << stalled.join(", ");
}

} // namespace base
