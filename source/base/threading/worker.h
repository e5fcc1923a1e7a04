#ifndef BASE_THREADING_WORKER_H
#define BASE_THREADING_WORKER_H

#include <QByteArray>
#include <QObject>
#include <QPointer>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>

#include "base/logging/logging.h"
#include "base/threading/race_annotations.h"
#include "base/threading/thread.h"
#include "base/threading/worker_manager.h"

namespace base {

// A long-lived activity of the process on a thread of its own. The WorkerManager prepares all its
// workers, starts them together, and stops and joins them at the end.
//
// Thread rules:
// - The worker lives on its own thread from construction on: the constructor of a subclass runs on
//   the creating thread, so objects of the worker's thread (children, sockets, timers) are made in
//   onPrepare() or onStart() and destroyed in onStop() at the latest.
// - onPrepare(), onStart(), onTimer(), onStop(), sig_tick and posted closures run on the worker's
//   thread, one at a time. No worker's onStart() begins before every worker's onPrepare() has
//   returned, so onPrepare() is where a worker connects to its siblings (findWorker()).
// - post() and request() may be called from any thread; both are dropped once the target worker
//   has stopped. Reach a sibling only through queued signals, post() and request().
class Worker : public QObject
{
    Q_OBJECT

public:
    using TimePoint = std::chrono::time_point<std::chrono::steady_clock, std::chrono::nanoseconds>;

    // A tick interval of 0 or less means no tick.
    Worker(Thread::EventDispatcher dispatcher, std::chrono::milliseconds tick_interval);
    ~Worker() override;

    // The class name of the worker without its namespace, for example "ServiceWorker".
    QString name() const;

    // Called by the manager: starts the thread, which runs the hooks. False when the system gave no
    // thread (Qt has logged it); the hooks then never run.
    bool start(WorkerManager* manager);

    // Runs |closure| on the worker's thread; dropped unrun once the worker has stopped.
    void post(std::function<void()> closure);

    // Runs |work| (returning a QByteArray) on this worker and then |reply| (taking it) on the calling
    // worker's thread, which must be a worker thread. The reply is dropped when the caller has
    // stopped or |context| has been destroyed; nothing runs when this worker has stopped. |work| is
    // destroyed on this worker's thread, |reply| on either thread.
    template <typename Work, typename Reply> void request(QObject* context, Work work, Reply reply);

    // The first sibling whose type is T or derives from it; null when there is none. Only for a
    // worker that has been started.
    template <typename T> T* findWorker() const;

    // Quits the worker's loop after the current event.
    void stopSoon();
    // Waits for the thread to finish, at most |timeout| (milliseconds::max() waits without limit).
    bool join(std::chrono::milliseconds timeout);

    // The worker whose thread is the calling thread; null on other threads.
    static thread_local Worker* current_worker_;

signals:
    void sig_tick(TimePoint now);

protected:
    void timerEvent(QTimerEvent* event) override;

    virtual void onPrepare() {}
    virtual void onStart() = 0;
    virtual void onStop() = 0;
    virtual void onTimer(TimePoint /* now */) {}

private slots:
    void onThreadStarted();
    void onThreadFinished();

private:
    friend class WorkerManager;

    WorkerManager* manager_ = nullptr;
    std::unique_ptr<Thread> thread_;
    const int64_t tick_interval_;
    int tick_timer_id_ = 0;

    // Stall watch: set by the manager's thread when it posts a probe, cleared by the probe.
    std::atomic<bool> probe_pending_ { false };
    TimePoint probe_time_;
    bool stalled_ = false;

    std::mutex mutex_;
    bool stopped_ = false; // Guarded by |mutex_|: once true nothing more is queued onto the worker.

    Q_DISABLE_COPY_MOVE(Worker)
};

template <typename Work, typename Reply> void Worker::request(QObject* context, Work work, Reply reply)
{
    Worker* caller = current_worker_;
    CHECK(caller);

    post([caller, guarded_context = QPointer<QObject>(context), work = std::move(work),
          reply = std::move(reply)]() mutable {
        QByteArray result = work();

        std::scoped_lock lock(caller->mutex_);
        if (caller->stopped_)
            return;

        QMetaObject::invokeMethod(
            caller,
            handOff([guarded_context, reply = std::move(reply), result = std::move(result)]() mutable {
                if (guarded_context)
                    reply(result);
            }),
            Qt::QueuedConnection);
    });
}

template <typename T> T* Worker::findWorker() const
{
    CHECK(manager_);
    return manager_->find<T>();
}

} // namespace base

#endif // BASE_THREADING_WORKER_H
