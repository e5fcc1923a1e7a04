#ifndef BASE_THREADING_ASIO_EVENT_DISPATCHER_H
#define BASE_THREADING_ASIO_EVENT_DISPATCHER_H

#include <QAbstractEventDispatcher>

#include <asio/executor_work_guard.hpp>
#include <asio/io_context.hpp>
#include <asio/posix/stream_descriptor.hpp>
#include <asio/steady_timer.hpp>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <set>
#include <thread>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

namespace base {

// A Qt event dispatcher that runs a thread's Qt timers, socket notifiers and posted events on one
// asio io_context, so that Qt objects and asio sockets and timers of that thread share one loop and
// the thread sleeps in one place (the reactor's wait) when it has nothing to do.
//
// Thread rules:
// - Install it before the thread's loop starts: Thread does so for worker threads; a process main
//   thread uses QCoreApplication::setEventDispatcher() before the application object exists.
// - Once installed, only the owning thread calls into it, except wakeUp() and interrupt(), which
//   any thread may call (Qt does so when it posts an event or quits a loop).
// - Asio objects take their context from ioContext() on the thread that uses them, so that their
//   handlers run on that thread. They must be destroyed before the thread ends: the context goes
//   with the dispatcher, and handlers still queued then are destroyed without being run.
// - Never call stop() on the context: the loop relies on it staying usable.
class AsioEventDispatcher : public QAbstractEventDispatcher
{
    Q_OBJECT

public:
    explicit AsioEventDispatcher(QObject* parent = nullptr);
    ~AsioEventDispatcher() override;

    static void retainMemory(AsioEventDispatcher* dispatcher);
    static void releaseMemory(AsioEventDispatcher* dispatcher);

    // The io_context of the calling thread. A thread that runs another dispatcher (or none) is a
    // programming error: the check fails and the process ends.
    static asio::io_context& ioContext();

    bool processEvents(QEventLoop::ProcessEventsFlags flags) override;

    void registerSocketNotifier(QSocketNotifier* notifier) override;
    void unregisterSocketNotifier(QSocketNotifier* notifier) override;

    using QAbstractEventDispatcher::registerTimer;
    void registerTimer(int timer_id, qint64 interval, Qt::TimerType type, QObject* object) override;
    bool unregisterTimer(int timer_id) override;
    bool unregisterTimers(QObject* object) override;
    QList<TimerInfo> registeredTimers(QObject* object) const override;
    int remainingTime(int timer_id) override;

    void wakeUp() override;
    void interrupt() override;
    void closingDown() override;

protected:
    bool event(QEvent* event) override;

private:
    using Clock = std::chrono::steady_clock;
    using TimePoint = std::chrono::time_point<Clock, std::chrono::nanoseconds>;
    using WaitType = asio::posix::descriptor_base::wait_type;

    // The next expiry of every timer with an interval, soonest first; the unique id orders timers
    // due at the same time by their registration.
    using ScheduleEntry = std::tuple<TimePoint, uint64_t, int>;

    struct Timer
    {
        uint64_t unique_id = 0;
        int64_t interval = 0; // Milliseconds.
        TimePoint expire_time;
        QObject* object = nullptr;
        Qt::TimerType type = Qt::CoarseTimer;
    };

    struct SocketData
    {
        explicit SocketData(asio::io_context& io_context) : descriptor(io_context) {}

        QSocketNotifier*& notifierFor(WaitType type);
        bool& armedFor(WaitType type);
        bool& freshFor(WaitType type);
        // Ends every outstanding wait; their handlers see operation_aborted.
        void cancel();

        uint64_t unique_id = 0;
        QSocketNotifier* read = nullptr;
        QSocketNotifier* write = nullptr;
        QSocketNotifier* exception = nullptr;
        bool read_armed = false;
        bool write_armed = false;
        bool exception_armed = false;
        // No wait of that kind has completed since the descriptor was registered.
        bool read_fresh = true;
        bool write_fresh = true;
        bool exception_fresh = true;
        // Holds the notifier's descriptor for the reactor; it is released, never closed.
        asio::posix::stream_descriptor descriptor;
    };

    uint64_t uniqueId();
    void schedule(Timer& timer, int timer_id);
    void unschedule(const Timer& timer, int timer_id);
    void armWakeupTimer();
    void onWakeupTimer(uint64_t generation, const std::error_code& error_code);
    void asyncWaitSocket(SocketData& socket, WaitType type);
    void onSocketReady(int64_t descriptor, WaitType type, uint64_t unique_id,
                       const std::error_code& error_code);
    void onZeroTimer(int timer_id, uint64_t unique_id);
    void postZeroTimers();
    size_t runHandlers(bool block);
    Timer* findTimer(int timer_id, uint64_t unique_id);
    SocketData* findSocket(int64_t descriptor, uint64_t unique_id);
    void removeSocket(int64_t descriptor);

    // Counts the wakeUp() and interrupt() calls under way, with the closed flag in the top bit: the
    // destruction closes the gate and waits for the calls inside it (Qt wakes a thread after letting
    // go of its queue's lock, so a post may be inside wakeUp() when the dispatcher goes).
    bool isOwnerThread() const;
    bool enterWakeGate();
    void leaveWakeGate();
    void closeWakeGate();
    void postWakeUp();

    std::atomic<uint32_t> wake_gate_ { 0 };
    asio::io_context io_context_;
    asio::executor_work_guard<asio::io_context::executor_type> work_guard_;
    std::atomic<bool> interrupted_ { false };
    std::atomic<bool> wakeup_pending_ { false };
    // The thread that runs the loop, known from its first pass; a wake-up from it posts nothing.
    std::atomic<std::thread::id> owner_thread_;
    // Something was posted on the owner's thread since the last sendPostedEvents().
    bool posted_here_ = false;
    // A wake-up from another thread ran in this pass (touched on the owner's thread only).
    bool woken_from_outside_ = false;
    // The last pass sent what the caller had posted and returned without asking the reactor.
    bool reactor_skipped_ = false;
    uint64_t last_unique_id_ = 0;
    std::unordered_map<int, Timer> timers_;
    std::set<ScheduleEntry> schedule_;
    // One asio timer for all Qt timers, set for the soonest expiry: starting or killing a Qt timer
    // touches the reactor only when the soonest expiry comes earlier. A wait whose generation is
    // not the current one is stale and does nothing.
    asio::steady_timer wakeup_timer_;
    bool wakeup_armed_ = false;
    TimePoint wakeup_time_;
    uint64_t wakeup_generation_ = 0;
    std::vector<std::pair<int, uint64_t>> zero_timers_;
    std::unordered_map<int64_t, SocketData> sockets_;

    Q_DISABLE_COPY_MOVE(AsioEventDispatcher)
};

} // namespace base

#endif // BASE_THREADING_ASIO_EVENT_DISPATCHER_H
