#ifndef BASE_THREADING_WORKER_MANAGER_H
#define BASE_THREADING_WORKER_MANAGER_H

#include <QObject>

#include <barrier>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <thread>

namespace base {

class Worker;

// Owns the workers of a process. Every method runs on the thread that created the manager (the
// main thread), which must run an event loop for the stall watch.
//
// start() runs every worker's onPrepare(), then every worker's onStart(), and returns when all have
// started; there is no time limit. Every 5 s it checks that each worker's loop still serves events
// and logs the stalled ones. The destructor stops, joins and destroys every worker.
class WorkerManager : public QObject
{
    Q_OBJECT

public:
    explicit WorkerManager(QObject* parent = nullptr);
    ~WorkerManager() override;

    // Only before start(). Returns the worker's id.
    qint64 add(std::unique_ptr<Worker> worker);
    void start();

    // The first worker whose type is T or derives from it; null when there is none.
    template <typename T> T* find() const
    {
        for (const auto& [id, worker] : workers_)
        {
            if (T* found = dynamic_cast<T*>(worker.get()))
                return found;
        }
        return nullptr;
    }

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    friend class Worker;

    const std::thread::id thread_id_;
    // One participant per worker and one for the manager; two phases: prepared, started.
    std::optional<std::barrier<>> barrier_;
    qint64 last_id_ = 0;
    int watchdog_timer_id_ = 0;
    // Ordered by id, so that starting, finding and destroying follow the order of adding.
    std::map<qint64, std::unique_ptr<Worker>> workers_;

    Q_DISABLE_COPY_MOVE(WorkerManager)
};

} // namespace base

#endif // BASE_THREADING_WORKER_MANAGER_H
