#include "base/threading/asio_event_dispatcher.h"

#include "base/logging/logging.h"
#include "base/threading/race_annotations.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QThread>

#include <asio/post.hpp>

#include <algorithm>
#include <climits>
#include <poll.h>
#include <thread>
#include <utility>

namespace base {

namespace {

constexpr size_t kInitialBuckets = 512;
constexpr float kMaxLoadFactor = 0.5f;
constexpr int64_t kPreciseTimerLimit = 100; // Milliseconds; longer precise timers are coarse.
constexpr int64_t kNanosecondsPerMillisecond = 1000000;
constexpr uint32_t kWakeGateClosed = 1u << 31;

// A zero-interval timer's firing, posted to the dispatcher itself. The unique id tells it apart from
// a later registration that reuses the timer id.
class ZeroTimerEvent : public QTimerEvent
{
public:
    ZeroTimerEvent(int timer_id, uint64_t unique_id) : QTimerEvent(timer_id), unique_id_(unique_id)
    {
        t = QEvent::ZeroTimerEvent;
    }

    uint64_t uniqueId() const { return unique_id_; }

private:
    const uint64_t unique_id_;
};

// Adds without overflowing: a timer that far ahead is simply never due.
template <typename TimePoint> TimePoint addMilliseconds(TimePoint time, int64_t milliseconds)
{
    const int64_t room = (TimePoint::max() - time).count() / kNanosecondsPerMillisecond;
    if (milliseconds >= room)
        return TimePoint::max();
    return time + std::chrono::milliseconds(milliseconds);
}

bool isReady(int descriptor, asio::posix::descriptor_base::wait_type type)
{
    short events = POLLPRI;
    if (type == asio::posix::descriptor_base::wait_read)
        events = POLLIN;
    else if (type == asio::posix::descriptor_base::wait_write)
        events = POLLOUT;
    pollfd entry { descriptor, events, 0 };
    // An error or a hang-up counts as ready: the notifier's owner learns of it by its next call.
    return poll(&entry, 1, 0) != 0;
}

} // namespace

QSocketNotifier*& AsioEventDispatcher::SocketData::notifierFor(WaitType type)
{
    switch (type)
    {
        case asio::posix::descriptor_base::wait_read: return read;
        case asio::posix::descriptor_base::wait_write: return write;
        default: return exception;
    }
}

bool& AsioEventDispatcher::SocketData::armedFor(WaitType type)
{
    switch (type)
    {
        case asio::posix::descriptor_base::wait_read: return read_armed;
        case asio::posix::descriptor_base::wait_write: return write_armed;
        default: return exception_armed;
    }
}

bool& AsioEventDispatcher::SocketData::freshFor(WaitType type)
{
    switch (type)
    {
        case asio::posix::descriptor_base::wait_read: return read_fresh;
        case asio::posix::descriptor_base::wait_write: return write_fresh;
        default: return exception_fresh;
    }
}

void AsioEventDispatcher::SocketData::cancel()
{
    if (!descriptor.is_open())
        return;
    std::error_code ignored;
    descriptor.cancel(ignored);
}

AsioEventDispatcher::AsioEventDispatcher(QObject* parent)
    : QAbstractEventDispatcher(parent),
      // One thread runs the context (others only post to it): asio then keeps what a handler
      // posts on that thread without taking its lock.
      io_context_(1),
      work_guard_(asio::make_work_guard(io_context_)),
      wakeup_timer_(io_context_)
{
    timers_.max_load_factor(kMaxLoadFactor);
    timers_.rehash(kInitialBuckets);
    sockets_.max_load_factor(kMaxLoadFactor);
    sockets_.rehash(kInitialBuckets);
}

AsioEventDispatcher::~AsioEventDispatcher()
{
    // A dispatcher that never ran had no closingDown().
    closeWakeGate();

    // QThread orders exit() (which calls interrupt()) before the end of the thread under a lock of
    // its own.
    TELVO_HAPPENS_AFTER(this);

    work_guard_.reset();
    io_context_.stop();

    for (auto& [descriptor, socket] : sockets_)
    {
        socket.cancel();
        if (socket.descriptor.is_open())
            socket.descriptor.release();
    }
    sockets_.clear();
    zero_timers_.clear();
    timers_.clear();
    schedule_.clear();
    wakeup_timer_.cancel();
    wakeup_armed_ = false;
}

// static
asio::io_context& AsioEventDispatcher::ioContext()
{
    QThread* thread = QThread::currentThread();
    auto* dispatcher = qobject_cast<AsioEventDispatcher*>(thread ? thread->eventDispatcher() : nullptr);
    CHECK(dispatcher);
    return dispatcher->io_context_;
}

bool AsioEventDispatcher::processEvents(QEventLoop::ProcessEventsFlags flags)
{
    const bool wait = flags.testFlag(QEventLoop::WaitForMoreEvents);
    owner_thread_.store(std::this_thread::get_id(), std::memory_order_relaxed);

    // An interrupt is cleared only where it ends a call: one that lands between the event loop's
    // check of its exit flag and this call must still end it, or a steady stream of posts keeps the
    // loop below busy and the thread never sees that it should quit.
    emit awake();
    // Events posted before a wakeUp() are ordered by Qt's own queue lock.
    TELVO_HAPPENS_AFTER(this);
    // Events posted here since the last pass are sent now; a call that delivers them does not wait
    // as well, so that a caller whose condition they change sees it before the loop sleeps.
    const bool posted_before = posted_here_;
    posted_here_ = false;
    QCoreApplication::sendPostedEvents();
    if (interrupted_.exchange(false))
        return false;

    size_t count = 0;
    const auto mayWait = [&]() { return wait && !posted_before && !posted_here_ && !interrupted_.load(); };
    if (wait)
    {
        postZeroTimers(); // A zero timer keeps the loop from waiting.
        if (mayWait())
            emit aboutToBlock();
    }
    if (mayWait())
    {
        // The reactor is asked only when no handler is queued; otherwise the first one runs at once.
        // Every pass runs one handler: the next pass runs the next without another system call,
        // where a poll would ask the reactor again after each round of handlers.
        count = runHandlers(true);
        emit awake();
    }
    else if (wait && posted_before && !posted_here_ && !interrupted_.load() && !reactor_skipped_)
    {
        // The caller posted and now waits for what follows: the events it posted are sent, and the
        // next pass waits in the reactor for the rest. Asking it here without waiting as well would
        // cost a system call that rarely finds anything; every other such pass still asks, so a
        // caller that posts before each call still has its sockets and timers served.
        reactor_skipped_ = true;
    }
    else
    {
        // Something is due on this thread: the reactor is asked once without waiting.
        count = runHandlers(false);
    }

    // What the handlers posted (a write to start once they are done, say) runs before the next
    // wait. After a wake-up from another thread the reactor is asked again until nothing is due:
    // a thread that keeps posting is served without the loop sleeping between its posts.
    const bool handled = count != 0;
    while (count != 0)
    {
        TELVO_HAPPENS_AFTER(this);
        posted_here_ = false;
        QCoreApplication::sendPostedEvents();
        if (!woken_from_outside_ || interrupted_.load())
            break;
        woken_from_outside_ = false;
        count = runHandlers(false);
    }
    postZeroTimers();
    interrupted_.store(false);
    return handled;
}

size_t AsioEventDispatcher::runHandlers(bool block)
{
    reactor_skipped_ = false;
    // A handler's error thrown through Qt's event loop would end the process; it is reported and
    // the loop goes on, which asio allows after an exception.
    try
    {
        return block ? io_context_.run_one() : io_context_.poll();
    }
    catch (const std::system_error& error)
    {
        LOG(ERROR) << (block ? "io_context::run_one failed:" : "io_context::poll failed:") << error.code();
        return 1;
    }
}

void AsioEventDispatcher::registerSocketNotifier(QSocketNotifier* notifier)
{
    if (!notifier)
        return;

    const int64_t descriptor = notifier->socket();
    const auto type = static_cast<WaitType>(notifier->type());

    auto it = sockets_.find(descriptor);
    if (it == sockets_.end())
    {
        it = sockets_.try_emplace(descriptor, io_context_).first;

        // The reactor refuses some descriptors (closed ones, or one that another asio object of this
        // thread already watches): the notifier then stays unregistered.
        std::error_code error_code;
        it->second.descriptor.assign(static_cast<int>(descriptor), error_code);
        if (error_code)
        {
            LOG(ERROR) << "stream_descriptor::assign failed:" << error_code << "socket:" << descriptor;
            sockets_.erase(it);
            return;
        }
        it->second.unique_id = uniqueId();
    }

    SocketData& socket = it->second;
    QSocketNotifier*& slot = socket.notifierFor(type);
    if (slot)
    {
        LOG(ERROR) << "Multiple socket notifiers for" << descriptor;
        return;
    }

    slot = notifier;
    // A wait left outstanding by an earlier notifier of this kind now serves the new one.
    if (!socket.armedFor(type))
        asyncWaitSocket(socket, type);
}

void AsioEventDispatcher::unregisterSocketNotifier(QSocketNotifier* notifier)
{
    if (!notifier)
        return;

    auto it = sockets_.find(notifier->socket());
    if (it == sockets_.end())
        return;

    SocketData& socket = it->second;
    if (socket.read == notifier)
        socket.read = nullptr;
    else if (socket.write == notifier)
        socket.write = nullptr;
    else if (socket.exception == notifier)
        socket.exception = nullptr;
    else
        return;

    // The removed kind's wait stays outstanding and delivers nothing when it completes.
    if (socket.read || socket.write || socket.exception)
        return;

    removeSocket(it->first);
}

void AsioEventDispatcher::removeSocket(int64_t descriptor)
{
    auto it = sockets_.find(descriptor);
    if (it == sockets_.end())
        return;

    it->second.cancel();
    // The descriptor belongs to the notifier's owner: deregister it from the reactor, never close it.
    if (it->second.descriptor.is_open())
        it->second.descriptor.release();
    sockets_.erase(it);
}

void AsioEventDispatcher::registerTimer(int timer_id, qint64 interval, Qt::TimerType type, QObject* object)
{
    if (!object)
        return;

    TimePoint now = Clock::now();

    if (interval == 0)
    {
        type = Qt::CoarseTimer;
    }
    else if (type == Qt::PreciseTimer && interval > kPreciseTimerLimit)
    {
        type = Qt::CoarseTimer;
    }
    else if (type == Qt::VeryCoarseTimer)
    {
        // Whole seconds: the timer fires on second boundaries.
        now = std::chrono::floor<std::chrono::seconds>(now);
        interval = (interval + 999) / 1000 * 1000;
    }

    auto [it, inserted] = timers_.try_emplace(timer_id);
    if (!inserted)
    {
        // Qt never reuses a live id; should it happen, the new registration replaces the old one.
        unschedule(it->second, timer_id);
    }

    Timer& timer = it->second;
    timer.unique_id = uniqueId();
    timer.interval = interval;
    timer.expire_time = addMilliseconds(now, interval);
    timer.object = object;
    timer.type = type;

    if (interval != 0)
        schedule(timer, timer_id);
    else
        QCoreApplication::postEvent(this, new ZeroTimerEvent(timer_id, timer.unique_id));
}

bool AsioEventDispatcher::unregisterTimer(int timer_id)
{
    auto it = timers_.find(timer_id);
    if (it == timers_.end())
        return false;

    unschedule(it->second, timer_id);
    timers_.erase(it);
    return true;
}

bool AsioEventDispatcher::unregisterTimers(QObject* object)
{
    bool removed = false;
    for (auto it = timers_.begin(); it != timers_.end();)
    {
        if (it->second.object == object)
        {
            unschedule(it->second, it->first);
            it = timers_.erase(it);
            removed = true;
        }
        else
        {
            ++it;
        }
    }
    return removed;
}

QList<QAbstractEventDispatcher::TimerInfo> AsioEventDispatcher::registeredTimers(QObject* object) const
{
    QList<TimerInfo> list;
    for (const auto& [timer_id, timer] : timers_)
    {
        if (timer.object == object)
        {
            list.append(TimerInfo(timer_id, static_cast<int>(std::min<int64_t>(timer.interval, INT_MAX)),
                                  timer.type));
        }
    }
    return list;
}

int AsioEventDispatcher::remainingTime(int timer_id)
{
    auto it = timers_.find(timer_id);
    if (it == timers_.end())
        return -1;

    const TimePoint now = Clock::now();
    if (now >= it->second.expire_time)
        return 0;

    const int64_t milliseconds = (it->second.expire_time - now).count() / kNanosecondsPerMillisecond;
    return static_cast<int>(std::min<int64_t>(milliseconds, INT_MAX));
}

bool AsioEventDispatcher::isOwnerThread() const
{
    return owner_thread_.load(std::memory_order_relaxed) == std::this_thread::get_id();
}

void AsioEventDispatcher::wakeUp()
{
    // The loop's own thread is not waiting: it sends what it posted before it waits again.
    if (isOwnerThread())
    {
        posted_here_ = true;
        return;
    }
    if (!enterWakeGate())
        return;
    postWakeUp();
    leaveWakeGate();
}

void AsioEventDispatcher::interrupt()
{
    if (isOwnerThread())
    {
        interrupted_.store(true);
        posted_here_ = true;
        return;
    }
    if (!enterWakeGate())
        return;
    interrupted_.store(true);
    postWakeUp();
    leaveWakeGate();
}

void AsioEventDispatcher::postWakeUp()
{
    if (!wakeup_pending_.exchange(true))
        asio::post(io_context_, [this]() {
            wakeup_pending_.store(false);
            woken_from_outside_ = true;
        });
    TELVO_HAPPENS_BEFORE(this);
}

void AsioEventDispatcher::closingDown()
{
    // Qt calls this just before it destroys the dispatcher.
    closeWakeGate();
}

bool AsioEventDispatcher::enterWakeGate()
{
    if (wake_gate_.fetch_add(1, std::memory_order_acquire) & kWakeGateClosed)
    {
        leaveWakeGate();
        return false;
    }
    return true;
}

void AsioEventDispatcher::leaveWakeGate()
{
    wake_gate_.fetch_sub(1, std::memory_order_release);
}

void AsioEventDispatcher::closeWakeGate()
{
    wake_gate_.fetch_or(kWakeGateClosed, std::memory_order_acq_rel);
    // A call inside the gate only posts into the context: the wait is short.
    while (wake_gate_.load(std::memory_order_acquire) != kWakeGateClosed)
        std::this_thread::yield();
}

bool AsioEventDispatcher::event(QEvent* event)
{
    if (event->type() == QEvent::ZeroTimerEvent)
    {
        if (auto* zero_timer_event = dynamic_cast<ZeroTimerEvent*>(event))
        {
            onZeroTimer(zero_timer_event->timerId(), zero_timer_event->uniqueId());
            return true;
        }
    }
    return QAbstractEventDispatcher::event(event);
}

uint64_t AsioEventDispatcher::uniqueId()
{
    return ++last_unique_id_;
}

void AsioEventDispatcher::schedule(Timer& timer, int timer_id)
{
    schedule_.emplace(timer.expire_time, timer.unique_id, timer_id);
    if (!wakeup_armed_ || timer.expire_time < wakeup_time_)
        armWakeupTimer();
}

void AsioEventDispatcher::unschedule(const Timer& timer, int timer_id)
{
    // The wakeup stays set: one that finds nothing due costs less than resetting it at every kill.
    schedule_.erase(ScheduleEntry(timer.expire_time, timer.unique_id, timer_id));
}

void AsioEventDispatcher::armWakeupTimer()
{
    if (schedule_.empty())
        return;
    wakeup_armed_ = true;
    wakeup_time_ = std::get<TimePoint>(*schedule_.begin());
    const uint64_t generation = ++wakeup_generation_;
    // Setting the expiry cancels the wait before; its handler sees operation_aborted.
    wakeup_timer_.expires_at(wakeup_time_);
    wakeup_timer_.async_wait(
        [this, generation](const std::error_code& error_code) { onWakeupTimer(generation, error_code); });
}

void AsioEventDispatcher::asyncWaitSocket(SocketData& socket, WaitType type)
{
    socket.armedFor(type) = true;
    socket.descriptor.async_wait(type,
                                 [this, descriptor = static_cast<int64_t>(socket.descriptor.native_handle()),
                                  type, unique_id = socket.unique_id](const std::error_code& error_code) {
                                     onSocketReady(descriptor, type, unique_id, error_code);
                                 });
}

AsioEventDispatcher::Timer* AsioEventDispatcher::findTimer(int timer_id, uint64_t unique_id)
{
    auto it = timers_.find(timer_id);
    if (it == timers_.end() || it->second.unique_id != unique_id)
        return nullptr;
    return &it->second;
}

AsioEventDispatcher::SocketData* AsioEventDispatcher::findSocket(int64_t descriptor, uint64_t unique_id)
{
    auto it = sockets_.find(descriptor);
    if (it == sockets_.end() || it->second.unique_id != unique_id)
        return nullptr;
    return &it->second;
}

void AsioEventDispatcher::onWakeupTimer(uint64_t generation, const std::error_code& error_code)
{
    if (generation != wakeup_generation_)
        return; // A later wait replaced this one.
    wakeup_armed_ = false;
    if (error_code)
    {
        if (error_code != asio::error::operation_aborted)
            LOG(ERROR) << "Timer wait error:" << error_code;
        armWakeupTimer();
        return;
    }

    // Only what was due on entry fires: a timer that comes due again while the others fire waits
    // for the next wakeup, so a late repeating timer cannot hold the loop.
    const TimePoint due = Clock::now();
    while (!schedule_.empty() && std::get<TimePoint>(*schedule_.begin()) <= due)
    {
        const auto [expiry, unique_id, timer_id] = *schedule_.begin();
        schedule_.erase(schedule_.begin());

        QTimerEvent event(timer_id);
        QCoreApplication::sendEvent(findTimer(timer_id, unique_id)->object, &event);

        // The receiver may have killed or replaced the timer.
        Timer* timer = findTimer(timer_id, unique_id);
        if (!timer)
            continue;

        timer->expire_time = addMilliseconds(timer->expire_time, timer->interval);
        const TimePoint now = Clock::now();
        if (now >= timer->expire_time)
        {
            // Late: skip the missed expiries instead of firing them in a burst.
            timer->expire_time = addMilliseconds(now, timer->interval);
        }
        schedule_.emplace(timer->expire_time, unique_id, timer_id);
    }
    // A receiver may have set the wakeup for a new timer that is later than a rescheduled one.
    if (!schedule_.empty() && (!wakeup_armed_ || std::get<TimePoint>(*schedule_.begin()) < wakeup_time_))
        armWakeupTimer();
}

void AsioEventDispatcher::onSocketReady(int64_t descriptor, WaitType type, uint64_t unique_id,
                                        const std::error_code& error_code)
{
    SocketData* socket = findSocket(descriptor, unique_id);
    if (!socket)
        return;

    socket->armedFor(type) = false;

    if (error_code)
    {
        if (error_code != asio::error::operation_aborted)
            LOG(ERROR) << "Socket wait error:" << error_code << "socket:" << descriptor;
        return;
    }

    // The reactor hands a new descriptor the state of one removed a moment ago, with any readiness
    // it had collected for the old socket and not yet delivered; a descriptor number is reused at
    // once. So the first wait of each kind is checked against the socket itself: a read notification
    // without data leaves QUdpSocket waiting for a read of its own, and it takes no datagram again.
    if (std::exchange(socket->freshFor(type), false) && !isReady(static_cast<int>(descriptor), type))
    {
        if (socket->notifierFor(type))
            asyncWaitSocket(*socket, type);
        return;
    }

    QSocketNotifier* notifier = socket->notifierFor(type);
    if (!notifier)
        return;

    QEvent event(QEvent::SockAct);
    QCoreApplication::sendEvent(notifier, &event);

    // The notifier may have been removed, or removed and added again (which armed a new wait).
    socket = findSocket(descriptor, unique_id);
    if (socket && socket->notifierFor(type) && !socket->armedFor(type))
        asyncWaitSocket(*socket, type);
}

void AsioEventDispatcher::onZeroTimer(int timer_id, uint64_t unique_id)
{
    Timer* timer = findTimer(timer_id, unique_id);
    if (!timer)
        return; // Stale: killed, or the id was given to a new timer.

    QTimerEvent event(timer_id);
    QCoreApplication::sendEvent(timer->object, &event);

    if (findTimer(timer_id, unique_id))
        zero_timers_.emplace_back(timer_id, unique_id);
}

void AsioEventDispatcher::postZeroTimers()
{
    if (zero_timers_.empty())
        return;

    // Swapped out first: posting may run nothing, but the vector must not grow while it is walked.
    std::vector<std::pair<int, uint64_t>> pending;
    pending.swap(zero_timers_);
    for (const auto& [timer_id, unique_id] : pending)
    {
        if (findTimer(timer_id, unique_id))
            QCoreApplication::postEvent(this, new ZeroTimerEvent(timer_id, unique_id));
    }
}

} // namespace base
