#include "base/threading/asio_event_dispatcher.h"

#include "base/threading/race_annotations.h"
#include "base/threading/threading_test_support.h"
#include "testing/core_application.h"
#include "testing/stderr_capture.h"

#include <QFile>
#include <QNetworkDatagram>
#include <QPointer>
#include <QProcess>
#include <QSocketNotifier>
#include <QTemporaryDir>
#include <QTimer>
#include <QTimerEvent>
#include <QUdpSocket>

#include <asio/post.hpp>
#include <asio/steady_timer.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <climits>
#include <fcntl.h>
#include <mutex>
#include <poll.h>
#include <pthread.h>
#include <sys/socket.h>
#include <thread>
#include <time.h>
#include <unistd.h>
#include <vector>

namespace base {

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Generous bounds: the machine may be loaded; order and "not earlier than" are what is checked.
constexpr auto kSlack = 2s;

// Records every timer event it receives and when; |on_timer| runs inside the event.
class TimerRecorder : public QObject
{
public:
    struct Firing
    {
        int timer_id;
        Clock::time_point time;
    };

    std::vector<Firing> firings() const
    {
        std::scoped_lock lock(mutex_);
        return firings_;
    }

    size_t count() const
    {
        std::scoped_lock lock(mutex_);
        return firings_.size();
    }

    std::function<void(TimerRecorder*, int)> on_timer;

protected:
    void timerEvent(QTimerEvent* event) override
    {
        {
            std::scoped_lock lock(mutex_);
            firings_.push_back({ event->timerId(), Clock::now() });
        }
        if (on_timer)
            on_timer(this, event->timerId());
    }

private:
    mutable std::mutex mutex_;
    std::vector<Firing> firings_;
};

class SocketPair
{
public:
    SocketPair()
    {
        if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, fds_) != 0)
            ADD_FAILURE() << "socketpair failed";
    }
    ~SocketPair()
    {
        close(fds_[0]);
        close(fds_[1]);
    }

    int reader() const { return fds_[0]; }
    int writer() const { return fds_[1]; }
    void send(const char* data) const { ASSERT_GT(write(fds_[1], data, strlen(data)), 0); }

private:
    int fds_[2] = { -1, -1 };
};

// A read notifier on |fd| whose slot reads |bytes_per_activation| bytes each time.
struct CountingReader
{
    QSocketNotifier* notifier = nullptr;
    std::atomic<int> activations { 0 };
    std::atomic<int> bytes { 0 };

    void create(int fd, int bytes_per_activation = 1024)
    {
        notifier = new QSocketNotifier(fd, QSocketNotifier::Read);
        QObject::connect(notifier, &QSocketNotifier::activated, [this, fd, bytes_per_activation]() {
            ++activations;
            char buffer[1024];
            const ssize_t count = read(fd, buffer, bytes_per_activation);
            if (count > 0)
                bytes += static_cast<int>(count);
        });
    }
};

// Deletes the recorder on its thread (killing its timers) and returns what it recorded.
std::vector<TimerRecorder::Firing> finish(TestThread& thread, TimerRecorder* recorder)
{
    return thread.call([recorder]() {
        auto firings = recorder->firings();
        delete recorder;
        return firings;
    });
}

bool isOpen(int fd)
{
    return fcntl(fd, F_GETFD) != -1;
}

std::chrono::nanoseconds threadCpuTime(pthread_t thread)
{
    clockid_t clock;
    if (pthread_getcpuclockid(thread, &clock) != 0)
        return std::chrono::nanoseconds::max();
    timespec time;
    clock_gettime(clock, &time);
    return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

TEST(AsioEventDispatcherTest, StoresTimerTypesAndIntervalsAdjusted)
{
    struct Case
    {
        int interval;
        Qt::TimerType type;
        int stored_interval;
        Qt::TimerType stored_type;
    };
    const Case cases[] = {
        { 100, Qt::PreciseTimer, 100, Qt::PreciseTimer },
        { 101, Qt::PreciseTimer, 101, Qt::CoarseTimer },
        { 0, Qt::PreciseTimer, 0, Qt::CoarseTimer },
        { 0, Qt::VeryCoarseTimer, 0, Qt::CoarseTimer },
        { 250, Qt::CoarseTimer, 250, Qt::CoarseTimer },
        { 1500, Qt::VeryCoarseTimer, 2000, Qt::VeryCoarseTimer },
        { 2000, Qt::VeryCoarseTimer, 2000, Qt::VeryCoarseTimer },
    };

    TestThread thread;
    thread.call([&]() {
        for (const Case& c : cases)
        {
            QObject object;
            const int id = object.startTimer(c.interval, c.type);
            const auto timers = thread.dispatcher()->registeredTimers(&object);
            ASSERT_EQ(timers.size(), 1) << c.interval;
            EXPECT_EQ(timers[0].timerId, id);
            EXPECT_EQ(timers[0].interval, c.stored_interval) << c.interval;
            EXPECT_EQ(timers[0].timerType, c.stored_type) << c.interval;
        }
    });
}

TEST(AsioEventDispatcherTest, TimersFireInOrderAndNeverEarly)
{
    TestThread thread;
    TimerRecorder* recorder = nullptr;
    Clock::time_point start;
    const std::pair<int, Qt::TimerType> timers[] = { { 90, Qt::PreciseTimer },
                                                     { 30, Qt::PreciseTimer },
                                                     { 60, Qt::CoarseTimer } };
    std::map<int, int> interval_by_id;

    thread.call([&]() {
        recorder = new TimerRecorder();
        recorder->on_timer = [](TimerRecorder* self, int id) { self->killTimer(id); };
        start = Clock::now();
        for (const auto& [interval, type] : timers)
            interval_by_id[recorder->startTimer(interval, type)] = interval;
    });

    ASSERT_TRUE(test::waitUntil([&]() { return recorder->count() >= 3; }));
    std::this_thread::sleep_for(100ms); // A killed one-shot must not come back.

    const auto firings = finish(thread, recorder);
    ASSERT_EQ(firings.size(), 3u);
    int previous_interval = 0;
    for (const auto& firing : firings)
    {
        const int interval = interval_by_id[firing.timer_id];
        EXPECT_GT(interval, previous_interval) << "timers fired out of order";
        EXPECT_GE(firing.time - start, std::chrono::milliseconds(interval));
        EXPECT_LT(firing.time - start, std::chrono::milliseconds(interval) + kSlack);
        previous_interval = interval;
    }
}

// A timer due sooner than the one the loop waits for brings the wake-up forward: the later timer is
// an hour away, so only a wake-up set for the sooner one lets it fire while the test waits.
TEST(AsioEventDispatcherTest, SoonerTimerBringsTheWakeUpForward)
{
    TestThread thread;
    TimerRecorder* recorder = nullptr;
    int later = 0;
    thread.call([&]() {
        recorder = new TimerRecorder();
        recorder->on_timer = [](TimerRecorder* self, int id) { self->killTimer(id); };
        later = recorder->startTimer(3600 * 1000, Qt::CoarseTimer);
        recorder->startTimer(10, Qt::PreciseTimer);
    });
    ASSERT_TRUE(test::waitUntil([&]() { return recorder->count() >= 1; }));
    // Again once the loop has waited for the later timer alone.
    thread.call([&]() { recorder->startTimer(20, Qt::PreciseTimer); });
    ASSERT_TRUE(test::waitUntil([&]() { return recorder->count() >= 2; }));

    const auto firings = finish(thread, recorder);
    ASSERT_EQ(firings.size(), 2u);
    EXPECT_NE(firings[1].timer_id, later);
}

TEST(AsioEventDispatcherTest, RepeatingTimerKeepsItsSchedule)
{
    constexpr int kInterval = 20;
    constexpr size_t kFirings = 10;

    TestThread thread;
    TimerRecorder* recorder = nullptr;
    Clock::time_point start;
    thread.call([&]() {
        recorder = new TimerRecorder();
        start = Clock::now();
        recorder->startTimer(kInterval, Qt::PreciseTimer);
    });

    ASSERT_TRUE(test::waitUntil([&]() { return recorder->count() >= kFirings; }));
    const auto firings = finish(thread, recorder);
    for (size_t i = 0; i < kFirings; ++i)
        EXPECT_GE(firings[i].time - start, std::chrono::milliseconds(kInterval * (i + 1))) << i;
    EXPECT_LT(firings[kFirings - 1].time - start, std::chrono::milliseconds(kInterval * kFirings) + kSlack);
}

TEST(AsioEventDispatcherTest, VeryCoarseTimerFiresOnWholeSeconds)
{
    TestThread thread;
    TimerRecorder* recorder = nullptr;
    Clock::time_point start;
    int timer_id = 0;
    thread.call([&]() {
        recorder = new TimerRecorder();
        start = Clock::now();
        timer_id = recorder->startTimer(1500, Qt::VeryCoarseTimer);
    });

    ASSERT_TRUE(test::waitUntil([&]() { return recorder->count() >= 1; }));
    const int remaining_after_first =
        thread.call([&]() { return thread.dispatcher()->remainingTime(timer_id); });
    const auto firings = finish(thread, recorder);

    // Due at the whole second 2 s after the last whole second before the registration.
    const auto first = firings[0].time;
    EXPECT_GE(first, std::chrono::floor<std::chrono::seconds>(start) + 2s);
    EXPECT_GT(first - start, 1s);
    EXPECT_LT(first - start, 2s + kSlack);
    EXPECT_GT(remaining_after_first, 0);
    EXPECT_LE(remaining_after_first, 2000);
}

TEST(AsioEventDispatcherTest, LateTimerSkipsMissedExpiries)
{
    TestThread thread;
    TimerRecorder* recorder = nullptr;
    std::atomic<Clock::rep> first_event_end { 0 };
    thread.call([&]() {
        recorder = new TimerRecorder();
        recorder->on_timer = [&](TimerRecorder*, int) {
            if (first_event_end.load() == 0)
            {
                std::this_thread::sleep_for(70ms);
                first_event_end = Clock::now().time_since_epoch().count();
            }
        };
        recorder->startTimer(20, Qt::PreciseTimer);
    });

    ASSERT_TRUE(test::waitUntil([&]() { return recorder->count() >= 2; }));
    const auto firings = finish(thread, recorder);

    // Next due one interval after the blocked event, not three times in a row.
    const auto end = Clock::time_point(Clock::duration(first_event_end.load()));
    EXPECT_GE(firings[1].time - end, 20ms);
}

TEST(AsioEventDispatcherTest, TimerKilledInItsOwnEventStops)
{
    TestThread thread;
    TimerRecorder* recorder = nullptr;
    int first_id = 0;
    int second_id = 0;
    Clock::time_point restart;
    thread.call([&]() {
        recorder = new TimerRecorder();
        recorder->on_timer = [&](TimerRecorder* self, int id) {
            if (id == first_id && second_id == 0)
            {
                self->killTimer(id);
                restart = Clock::now();
                // Usually receives the id just freed.
                second_id = self->startTimer(50, Qt::PreciseTimer);
            }
        };
        first_id = recorder->startTimer(10, Qt::PreciseTimer);
    });

    ASSERT_TRUE(test::waitUntil([&]() { return recorder->count() >= 4; }));
    const auto firings = finish(thread, recorder);
    EXPECT_EQ(firings[0].timer_id, first_id);
    for (size_t i = 1; i < firings.size(); ++i)
    {
        EXPECT_EQ(firings[i].timer_id, second_id);
        EXPECT_GE(firings[i].time - restart, std::chrono::milliseconds(50 * i)) << i;
    }
}

// The thread's timers share one wakeup: killing the soonest timer leaves it set for a time when
// nothing is due, and a timer started inside another's event must not push back the next firing of
// the one that fires.
TEST(AsioEventDispatcherTest, StartingAndKillingTimersKeepsEveryScheduleRunning)
{
    TestThread thread;
    TimerRecorder* recorder = nullptr;
    int repeating_id = 0;
    std::atomic<int> late_id { 0 };
    std::atomic<int> later_id { 0 };
    Clock::time_point start;
    thread.call([&]() {
        recorder = new TimerRecorder();
        recorder->on_timer = [&](TimerRecorder* self, int id) {
            if (id == later_id.load())
            {
                self->killTimer(id);
                later_id = -id; // From now on the repeating timer is the only one.
            }
            else if (id == repeating_id && later_id < 0 && late_id == 0)
            {
                late_id = self->startTimer(2000, Qt::CoarseTimer);
            }
        };
        start = Clock::now();
        recorder->killTimer(recorder->startTimer(10, Qt::PreciseTimer));
        later_id = recorder->startTimer(60, Qt::PreciseTimer);
        repeating_id = recorder->startTimer(15, Qt::PreciseTimer);
    });

    // The late timer may be given the id the later one freed: it is the id's next firing.
    using Firings = std::vector<TimerRecorder::Firing>;
    const auto firingOf = [](const Firings& firings, Firings::const_iterator from, int id) {
        return std::find_if(from, firings.end(), [id](const auto& firing) { return firing.timer_id == id; });
    };
    const auto lateFiring = [&](const Firings& firings) {
        const auto later = firingOf(firings, firings.begin(), -later_id);
        return later == firings.end() ? later : firingOf(firings, later + 1, late_id);
    };
    ASSERT_TRUE(test::waitUntil([&]() {
        const Firings firings = recorder->firings();
        return late_id != 0 && lateFiring(firings) != firings.end();
    }));
    const Firings firings = finish(thread, recorder);
    const auto later = firingOf(firings, firings.begin(), -later_id);
    ASSERT_NE(later, firings.end()) << "the timer after the killed one never fired";
    EXPECT_GE(later->time - start, 60ms);
    EXPECT_GE(std::count_if(later, lateFiring(firings),
                            [&](const auto& firing) { return firing.timer_id == repeating_id; }),
              10)
        << "the repeating timer waited for the one started in its event";
}

// Two timers fall due in one pass; the first one's event kills the second, whose completion is then
// already queued, and gives its id to a new timer. That completion must not fire the new one.
TEST(AsioEventDispatcherTest, QueuedCompletionOfKilledTimerDoesNotFireSuccessorWithSameId)
{
    constexpr int kFirstId = 5001;
    constexpr int kSecondId = 5002;

    TestThread thread;
    TimerRecorder* recorder = nullptr;
    std::atomic<int> killed_id { 0 };
    Clock::time_point restart;
    thread.call([&]() {
        AsioEventDispatcher* dispatcher = thread.dispatcher();
        recorder = new TimerRecorder();
        recorder->on_timer = [&, dispatcher](TimerRecorder* self, int id) {
            if (killed_id.load() != 0)
                return;
            const int other = id == kFirstId ? kSecondId : kFirstId;
            dispatcher->unregisterTimer(id);
            dispatcher->unregisterTimer(other);
            killed_id = other;
            restart = Clock::now();
            dispatcher->registerTimer(other, 500, Qt::PreciseTimer, self);
        };
        dispatcher->registerTimer(kFirstId, 10, Qt::PreciseTimer, recorder);
        dispatcher->registerTimer(kSecondId, 10, Qt::PreciseTimer, recorder);
        std::this_thread::sleep_for(30ms); // Both are due before the loop looks again.
    });

    ASSERT_TRUE(test::waitUntil([&]() { return recorder->count() >= 2; }));
    thread.call([&]() { thread.dispatcher()->unregisterTimers(recorder); });
    const auto firings = finish(thread, recorder);
    EXPECT_EQ(firings[1].timer_id, killed_id.load());
    EXPECT_GE(firings[1].time - restart, 500ms);
}

TEST(AsioEventDispatcherTest, ZeroTimerFiresEveryPassWithoutStarvingPostedEvents)
{
    constexpr int kPosts = 100;

    TestThread thread;
    QTimer* timer = nullptr;
    std::atomic<int> zero_firings { 0 };
    std::atomic<int> posted { 0 };

    thread.call([&]() {
        timer = new QTimer();
        QObject::connect(timer, &QTimer::timeout, [&]() { ++zero_firings; });
        timer->start(0);
    });

    for (int i = 0; i < kPosts; ++i)
        thread.post([&]() { ++posted; });

    EXPECT_TRUE(test::waitUntil([&]() { return posted.load() == kPosts; }));
    EXPECT_TRUE(test::waitUntil([&]() { return zero_firings.load() > 10; }));

    thread.call([&]() { delete timer; });
    const int after_kill = zero_firings.load();
    thread.call([]() {}); // One more round through the loop.
    EXPECT_EQ(zero_firings.load(), after_kill);
}

TEST(AsioEventDispatcherTest, StaleZeroTimerEventOfReusedIdIsDropped)
{
    constexpr int kTimerId = 4242;

    TestThread thread;
    thread.call([&]() {
        AsioEventDispatcher* dispatcher = thread.dispatcher();
        TimerRecorder recorder;
        dispatcher->registerTimer(kTimerId, 0, Qt::CoarseTimer, &recorder);
        EXPECT_TRUE(dispatcher->unregisterTimer(kTimerId));
        dispatcher->registerTimer(kTimerId, 0, Qt::CoarseTimer, &recorder);

        // Both registrations' events are pending; only the live one fires.
        dispatcher->processEvents(QEventLoop::AllEvents);
        EXPECT_EQ(recorder.count(), 1u);

        EXPECT_TRUE(dispatcher->unregisterTimer(kTimerId));
        EXPECT_FALSE(dispatcher->unregisterTimer(kTimerId));
        dispatcher->processEvents(QEventLoop::AllEvents);
        EXPECT_EQ(recorder.count(), 1u);
    });
}

TEST(AsioEventDispatcherTest, RemainingTime)
{
    TestThread thread;
    thread.call([&]() {
        AsioEventDispatcher* dispatcher = thread.dispatcher();
        QObject object;

        EXPECT_EQ(dispatcher->remainingTime(999), -1);

        const int zero = object.startTimer(0);
        EXPECT_EQ(dispatcher->remainingTime(zero), 0);

        const int ten_seconds = object.startTimer(10000, Qt::CoarseTimer);
        EXPECT_GT(dispatcher->remainingTime(ten_seconds), 10000 - 2000);
        EXPECT_LE(dispatcher->remainingTime(ten_seconds), 10000);

        const int due = object.startTimer(10, Qt::PreciseTimer);
        std::this_thread::sleep_for(30ms); // Not served: due but not fired yet.
        EXPECT_EQ(dispatcher->remainingTime(due), 0);

        // Beyond the range of an int: Qt's own interface passes 64-bit intervals through.
        dispatcher->registerTimer(777, 3000000000LL, Qt::CoarseTimer, &object);
        EXPECT_EQ(dispatcher->remainingTime(777), INT_MAX);
        const auto timers = dispatcher->registeredTimers(&object);
        auto it =
            std::find_if(timers.begin(), timers.end(), [](const auto& info) { return info.timerId == 777; });
        ASSERT_NE(it, timers.end());
        EXPECT_EQ(it->interval, INT_MAX);
        EXPECT_TRUE(dispatcher->unregisterTimer(777));
        EXPECT_EQ(dispatcher->remainingTime(777), -1);

        EXPECT_TRUE(dispatcher->unregisterTimers(&object));
        EXPECT_FALSE(dispatcher->unregisterTimers(&object));
        EXPECT_EQ(dispatcher->remainingTime(ten_seconds), -1);
    });
}

TEST(AsioEventDispatcherTest, ReadNotifierFiresOnReadability)
{
    SocketPair sockets;
    TestThread thread;
    CountingReader reader;
    thread.call([&]() { reader.create(sockets.reader()); });

    std::this_thread::sleep_for(50ms);
    EXPECT_EQ(reader.activations.load(), 0);

    sockets.send("x");
    EXPECT_TRUE(test::waitUntil([&]() { return reader.bytes.load() == 1; }));
    sockets.send("yz");
    EXPECT_TRUE(test::waitUntil([&]() { return reader.bytes.load() == 3; }));

    thread.call([&]() { delete reader.notifier; });
}

TEST(AsioEventDispatcherTest, ReadNotifierFiresAgainWhileDataIsLeft)
{
    SocketPair sockets;
    TestThread thread;
    CountingReader reader;
    thread.call([&]() { reader.create(sockets.reader(), 1); });

    sockets.send("abc");
    EXPECT_TRUE(test::waitUntil([&]() { return reader.bytes.load() == 3; }));
    std::this_thread::sleep_for(50ms);
    EXPECT_EQ(reader.activations.load(), 3);

    thread.call([&]() { delete reader.notifier; });
}

TEST(AsioEventDispatcherTest, WriteNotifierFiresOnWritableSocket)
{
    SocketPair sockets;
    TestThread thread;
    QSocketNotifier* notifier = nullptr;
    std::atomic<int> activations { 0 };
    thread.call([&]() {
        notifier = new QSocketNotifier(sockets.writer(), QSocketNotifier::Write);
        QObject::connect(notifier, &QSocketNotifier::activated, [&]() {
            ++activations;
            notifier->setEnabled(false);
        });
    });

    EXPECT_TRUE(test::waitUntil([&]() { return activations.load() == 1; }));
    thread.call([&]() { delete notifier; });
}

TEST(AsioEventDispatcherTest, SecondNotifierOfOneKindIsRefused)
{
    SocketPair sockets;
    TestThread thread;
    CountingReader first;
    CountingReader second;
    {
        test::StderrCapture capture;
        thread.call([&]() {
            first.create(sockets.reader());
            second.create(sockets.reader());
        });
        EXPECT_TRUE(capture.contains("Multiple socket notifiers for " + QString::number(sockets.reader())));
    }

    sockets.send("x");
    EXPECT_TRUE(test::waitUntil([&]() { return first.bytes.load() == 1; }));
    EXPECT_EQ(second.activations.load(), 0);

    thread.call([&]() {
        delete second.notifier; // Not registered: removing it leaves the first alone.
    });
    sockets.send("y");
    EXPECT_TRUE(test::waitUntil([&]() { return first.bytes.load() == 2; }));

    thread.call([&]() { delete first.notifier; });
}

// The exception notifier keeps the descriptor registered while the read notifier is off.
TEST(AsioEventDispatcherTest, ReenabledReadNotifier)
{
    struct Case
    {
        const char* name;
        bool data_while_disabled;
    };
    for (const Case& c :
         { Case { "enabled again before data", false }, Case { "data while disabled", true } })
    {
        SCOPED_TRACE(c.name);
        SocketPair sockets;
        TestThread thread;
        CountingReader reader;
        QSocketNotifier* exception = nullptr;
        thread.call([&]() {
            exception = new QSocketNotifier(sockets.reader(), QSocketNotifier::Exception);
            reader.create(sockets.reader());
            reader.notifier->setEnabled(false);
            if (!c.data_while_disabled)
                reader.notifier->setEnabled(true);
        });

        sockets.send("x");
        if (c.data_while_disabled)
        {
            std::this_thread::sleep_for(50ms);
            EXPECT_EQ(reader.activations.load(), 0);
            thread.call([&]() { reader.notifier->setEnabled(true); });
        }

        // One readiness, one activation: the wait left outstanding served the notifier again.
        EXPECT_TRUE(test::waitUntil([&]() { return reader.bytes.load() == 1; }));
        std::this_thread::sleep_for(50ms);
        EXPECT_EQ(reader.activations.load(), 1);

        thread.call([&]() {
            delete reader.notifier;
            delete exception;
        });
    }
}

TEST(AsioEventDispatcherTest, RemovingLastNotifierLeavesDescriptorOpen)
{
    SocketPair sockets;
    TestThread thread;
    CountingReader reader;
    thread.call([&]() { reader.create(sockets.reader()); });
    thread.call([&]() { delete reader.notifier; });

    ASSERT_TRUE(isOpen(sockets.reader()));

    // The same descriptor can be watched again.
    CountingReader again;
    thread.call([&]() { again.create(sockets.reader()); });
    sockets.send("x");
    EXPECT_TRUE(test::waitUntil([&]() { return again.bytes.load() == 1; }));
    thread.call([&]() { delete again.notifier; });
    EXPECT_TRUE(isOpen(sockets.reader()));
}

// A socket closed while the reactor had already seen it readable, and a new one that gets its
// descriptor number at once: the old readiness must not reach the new socket. A read notification
// without data makes QUdpSocket wait for a read that never comes, and it takes no datagram again.
TEST(AsioEventDispatcherTest, ReadinessOfAClosedSocketDoesNotReachItsSuccessor)
{
    const auto readable = [](int fd) {
        pollfd entry { fd, POLLIN, 0 };
        return poll(&entry, 1, 5000) == 1;
    };

    TestThread thread;
    SocketPair trigger;
    std::unique_ptr<QSocketNotifier> trigger_notifier;
    std::unique_ptr<QUdpSocket> closed;
    std::unique_ptr<QUdpSocket> successor;
    QUdpSocket* sender = nullptr;
    int closed_descriptor = -1;
    int successor_descriptor = -1;
    std::atomic<int> received { 0 };
    std::atomic<int> empty_reads { 0 };

    thread.call([&]() {
        sender = new QUdpSocket(thread.context());
        closed = std::make_unique<QUdpSocket>();
        ASSERT_TRUE(closed->bind(QHostAddress::LocalHost, 0));
        closed_descriptor = static_cast<int>(closed->socketDescriptor());
        trigger_notifier = std::make_unique<QSocketNotifier>(trigger.reader(), QSocketNotifier::Read);
        // Runs first of the two readinesses the reactor collects in one wait.
        QObject::connect(trigger_notifier.get(), &QSocketNotifier::activated, [&]() {
            trigger_notifier.reset();
            closed.reset();
            successor = std::make_unique<QUdpSocket>();
            successor->bind(QHostAddress::LocalHost, 0);
            successor_descriptor = static_cast<int>(successor->socketDescriptor());
            QObject::connect(successor.get(), &QUdpSocket::readyRead, [&]() {
                if (!successor->hasPendingDatagrams())
                    ++empty_reads;
                while (successor->hasPendingDatagrams())
                {
                    successor->receiveDatagram();
                    ++received;
                }
            });
        });
    });

    thread.call([&]() {
        trigger.send("x");
        ASSERT_TRUE(readable(trigger.reader()));
        sender->writeDatagram("old", QHostAddress::LocalHost, closed->localPort());
        ASSERT_TRUE(readable(closed_descriptor));
    });
    ASSERT_TRUE(test::waitUntil([&]() { return thread.call([&]() { return successor != nullptr; }); }));
    ASSERT_EQ(successor_descriptor, closed_descriptor) << "the new socket took another descriptor";

    const quint16 port = thread.call([&]() { return successor->localPort(); });
    thread.call([&]() { sender->writeDatagram("new", QHostAddress::LocalHost, port); });
    EXPECT_TRUE(test::waitUntil([&]() { return received.load() == 1; }, 10s));
    EXPECT_EQ(empty_reads.load(), 0);

    thread.call([&]() {
        successor.reset();
        delete sender;
    });
}

TEST(AsioEventDispatcherTest, DescriptorRefusedByReactorIsReportedNotThrown)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile file(dir.filePath("regular"));
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));

    int closed_fd = 4000;
    while (isOpen(closed_fd))
        ++closed_fd;

    SocketPair sockets;
    TestThread thread;
    std::unique_ptr<asio::posix::stream_descriptor> watched;

    struct Case
    {
        const char* name;
        std::function<int()> descriptor;
        const char* log_line;
    };
    const Case cases[] = {
        { "closed descriptor", [&]() { return closed_fd; }, "stream_descriptor::assign failed:" },
        { "descriptor that an asio object of the thread already watches",
          [&]() {
              watched = std::make_unique<asio::posix::stream_descriptor>(AsioEventDispatcher::ioContext(),
                                                                         sockets.writer());
              return sockets.writer();
          },
          "stream_descriptor::assign failed:" },
        // Accepted by asio but not watchable: its first wait fails at once.
        { "regular file", [&]() { return static_cast<int>(file.handle()); }, "Socket wait error:" },
    };

    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        test::StderrCapture capture;
        QSocketNotifier* notifier = nullptr;
        int fd = -1;
        thread.call([&]() {
            fd = c.descriptor();
            notifier = new QSocketNotifier(fd, QSocketNotifier::Read);
        });
        EXPECT_TRUE(test::waitUntil([&]() { return capture.contains(c.log_line); }))
            << capture.text().toStdString();
        EXPECT_TRUE(capture.contains("socket: " + QString::number(fd)));
        thread.call([&]() { delete notifier; });
    }

    thread.call([&]() {
        watched->release();
        watched.reset();
    });

    // The loop goes on serving other notifiers.
    CountingReader reader;
    thread.call([&]() { reader.create(sockets.reader()); });
    sockets.send("x");
    EXPECT_TRUE(test::waitUntil([&]() { return reader.bytes.load() == 1; }));
    thread.call([&]() { delete reader.notifier; });
}

TEST(AsioEventDispatcherTest, QueuedCallsAndDeferredDeletesRun)
{
    TestThread thread;
    std::atomic<int> calls { 0 };
    QPointer<QObject> doomed;
    std::atomic<bool> destroyed { false };

    thread.call([&]() {
        doomed = new QObject();
        QObject::connect(doomed, &QObject::destroyed, [&]() { destroyed = true; });
        doomed->deleteLater();
        // Queued from the thread itself.
        QMetaObject::invokeMethod(
            thread.context(), [&]() { ++calls; }, Qt::QueuedConnection);
    });
    // Queued from another thread, through Qt's queue, whose ordering the race checker sees only
    // through the hand-off's annotations.
    QMetaObject::invokeMethod(thread.context(), handOff([&]() { ++calls; }), Qt::QueuedConnection);

    EXPECT_TRUE(test::waitUntil([&]() { return calls.load() == 2 && destroyed.load(); }));
    EXPECT_TRUE(thread.call([&]() { return doomed.isNull(); }));
}

TEST(AsioEventDispatcherTest, WaitingLoopReturnsOnWakeUpOrInterruptFromAnotherThread)
{
    for (const bool use_interrupt : { false, true })
    {
        SCOPED_TRACE(use_interrupt ? "interrupt" : "wakeUp");
        std::atomic<bool> blocking { false };
        std::atomic<bool> returned { false };
        TestThread thread;
        AsioEventDispatcher* dispatcher = thread.dispatcher();

        thread.post([&]() {
            // Runs the wake-up left over from queueing this call, which would end the wait at once.
            dispatcher->processEvents(QEventLoop::AllEvents);
            auto connection = QObject::connect(
                dispatcher, &QAbstractEventDispatcher::aboutToBlock, thread.context(),
                [&]() { blocking = true; }, Qt::DirectConnection);
            dispatcher->processEvents(QEventLoop::WaitForMoreEvents);
            QObject::disconnect(connection);
            returned = true;
        });

        ASSERT_TRUE(test::waitUntil([&]() { return blocking.load(); }));
        std::this_thread::sleep_for(50ms);
        EXPECT_FALSE(returned.load()) << "the loop did not wait";

        if (use_interrupt)
            dispatcher->interrupt();
        else
            dispatcher->wakeUp();
        EXPECT_TRUE(test::waitUntil([&]() { return returned.load(); }));
    }
}

TEST(AsioEventDispatcherTest, EventsPostedOnTheLoopsOwnThreadArriveWithoutAnotherWakeUp)
{
    // A post from the loop's own thread wakes nothing: the loop must send it before it waits again,
    // wherever the post comes from. Each source posts 20 ms after the last call from this thread,
    // with nothing else left to wake the loop.
    enum class Source
    {
        ASIO_HANDLER,
        ABOUT_TO_BLOCK // The last moment before the wait.
    };
    for (const Source source : { Source::ASIO_HANDLER, Source::ABOUT_TO_BLOCK })
    {
        SCOPED_TRACE(source == Source::ASIO_HANDLER ? "asio handler" : "aboutToBlock");
        std::atomic<bool> delivered { false };
        bool armed = false;
        std::unique_ptr<asio::steady_timer> timer;
        QMetaObject::Connection connection;
        TestThread thread;

        thread.call([&]() {
            QObject* context = thread.context();
            auto postDelivery = [&delivered, context]() {
                QMetaObject::invokeMethod(
                    context, [&delivered]() { delivered = true; }, Qt::QueuedConnection);
            };
            timer = std::make_unique<asio::steady_timer>(AsioEventDispatcher::ioContext(), 20ms);
            timer->async_wait([&, source, postDelivery](const std::error_code& error) {
                if (error)
                    return;
                if (source == Source::ASIO_HANDLER)
                    postDelivery();
                else
                    armed = true;
            });
            if (source == Source::ABOUT_TO_BLOCK)
            {
                connection = QObject::connect(
                    thread.dispatcher(), &QAbstractEventDispatcher::aboutToBlock, context,
                    [&, postDelivery]() {
                        if (!armed)
                            return;
                        QObject::disconnect(connection);
                        postDelivery();
                    },
                    Qt::DirectConnection);
            }
        });

        EXPECT_TRUE(test::waitUntil([&]() { return delivered.load(); }));
        thread.call([&]() { timer.reset(); });
    }
}

TEST(AsioEventDispatcherTest, WaitingCallThatSendsPostedEventsDoesNotWaitAsWell)
{
    // A caller that serves the loop until a posted event changes its condition must see the change:
    // the call that delivers the event returns without sleeping first.
    TestThread thread;
    AsioEventDispatcher* dispatcher = thread.dispatcher();
    std::atomic<bool> returned { false };
    thread.post([&]() {
        // Runs the wake-up left over from queueing this call, which would end the wait at once.
        dispatcher->processEvents(QEventLoop::AllEvents);
        bool changed = false;
        QMetaObject::invokeMethod(
            thread.context(), [&changed]() { changed = true; }, Qt::QueuedConnection);
        while (!changed)
            dispatcher->processEvents(QEventLoop::WaitForMoreEvents);
        returned = true;
    });

    EXPECT_TRUE(test::waitUntil([&]() { return returned.load(); }, 2s));
    dispatcher->wakeUp(); // Lets a loop that slept go, so that the thread can end.
    EXPECT_TRUE(test::waitUntil([&]() { return returned.load(); }));
}

TEST(AsioEventDispatcherTest, CallerThatPostsBeforeEveryWaitStillHasItsSocketsServed)
{
    // A loop that posts before each call and waits for an answer must not see every pass end once
    // its posts are sent: the socket's data and the asio handler would then never be served.
    SocketPair sockets;
    sockets.send("x");
    TestThread thread;
    CountingReader reader;
    std::atomic<bool> posted_handler_ran { false };
    int passes = 0;
    thread.call([&]() {
        AsioEventDispatcher* dispatcher = thread.dispatcher();
        reader.create(sockets.reader());
        asio::post(AsioEventDispatcher::ioContext(), [&]() { posted_handler_ran = true; });
        while (passes < 1000 && (reader.bytes.load() == 0 || !posted_handler_ran.load()))
        {
            QMetaObject::invokeMethod(
                thread.context(), []() {}, Qt::QueuedConnection);
            dispatcher->processEvents(QEventLoop::WaitForMoreEvents);
            ++passes;
        }
        delete reader.notifier;
    });

    EXPECT_EQ(reader.bytes.load(), 1);
    EXPECT_TRUE(posted_handler_ran.load());
    EXPECT_LT(passes, 1000);
}

TEST(AsioEventDispatcherTest, AsioAndQtTimersShareAnIdleLoop)
{
    std::unique_ptr<asio::steady_timer> asio_timer;
    QTimer* qt_timer = nullptr;
    std::atomic<int> asio_firings { 0 };
    std::atomic<int> qt_firings { 0 };
    std::function<void()> arm_asio;
    // Declared last so that it stops, dropping any completion still queued, before the state its
    // handlers use goes out of scope.
    TestThread thread;

    const pthread_t native = thread.call([&]() {
        asio_timer = std::make_unique<asio::steady_timer>(AsioEventDispatcher::ioContext());
        arm_asio = [&]() {
            asio_timer->expires_after(50ms);
            asio_timer->async_wait([&](const std::error_code& error) {
                // A completion queued before the timer is destroyed still arrives without error.
                if (error || !asio_timer)
                    return;
                ++asio_firings;
                arm_asio();
            });
        };
        arm_asio();

        qt_timer = new QTimer();
        QObject::connect(qt_timer, &QTimer::timeout, [&]() { ++qt_firings; });
        qt_timer->start(50);
        return pthread_self();
    });

    // At least a second, and long enough for both timers to fire a few times on a loaded machine.
    const auto cpu_before = threadCpuTime(native);
    const auto wall_before = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(1s);
    for (int i = 0; i < 90 && (asio_firings.load() < 5 || qt_firings.load() < 5); ++i)
        std::this_thread::sleep_for(100ms);
    const auto cpu_used = threadCpuTime(native) - cpu_before;
    const auto wall_used = std::chrono::steady_clock::now() - wall_before;

    EXPECT_GE(asio_firings.load(), 5);
    EXPECT_GE(qt_firings.load(), 5);
    // A spinning loop would use the whole time it was given.
    EXPECT_LT(cpu_used, wall_used / 5)
        << std::chrono::duration_cast<std::chrono::milliseconds>(cpu_used).count();

    thread.call([&]() {
        asio_timer.reset();
        delete qt_timer;
    });
}

TEST(AsioEventDispatcherTest, IoContextIsTheCallingThreads)
{
    TestThread thread;
    asio::io_context* context = thread.call([]() { return &AsioEventDispatcher::ioContext(); });
    EXPECT_EQ(context, thread.call([]() { return &AsioEventDispatcher::ioContext(); }));

    TestThread other;
    EXPECT_NE(context, other.call([]() { return &AsioEventDispatcher::ioContext(); }));

    // Handlers posted from another thread run on the owning thread.
    std::atomic<QThread*> ran_on { nullptr };
    asio::post(*context, [&]() { ran_on = QThread::currentThread(); });
    EXPECT_TRUE(test::waitUntil([&]() { return ran_on.load() != nullptr; }));
    EXPECT_EQ(ran_on.load(), &thread.thread());
}

TEST(AsioEventDispatcherDeathTest, IoContextOnQtDispatcherThreadFails)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    test::ensureCoreApplication();
    EXPECT_DEATH(AsioEventDispatcher::ioContext(), "Check failed: +dispatcher");
}

TEST(AsioEventDispatcherTest, ThreadEndingWithLiveTimersAndNotifiers)
{
    SocketPair sockets;
    auto thread = std::make_unique<TestThread>();
    QTimer* timer = nullptr;
    CountingReader reader;
    thread->call([&]() {
        timer = new QTimer();
        timer->start(10);
        reader.create(sockets.reader());
    });
    thread->thread().stop();
    EXPECT_TRUE(isOpen(sockets.reader()));

    // Destroyed after their thread has gone.
    delete timer;
    delete reader.notifier;
    thread.reset();
}

TEST(AsioEventDispatcherTest, PostsRacingTheEndOfTheThreadAreSafe)
{
    // Qt wakes a thread's dispatcher after it has let go of its queue's lock, so a post can reach
    // wakeUp() while the ending thread destroys the dispatcher.
    constexpr int kRounds = 300;
    constexpr int kPosters = 3;
    test::ensureCoreApplication();

    for (int round = 0; round < kRounds; ++round)
    {
        auto thread = std::make_unique<Thread>(Thread::ASIO);
        auto* receiver = new QObject();
        receiver->moveToThread(thread.get());
        thread->start();

        std::atomic<bool> stop_posting { false };
        std::atomic<int> started { 0 };
        std::vector<std::thread> posters;
        for (int i = 0; i < kPosters; ++i)
        {
            posters.emplace_back([&]() {
                ++started;
                while (!stop_posting.load())
                    QMetaObject::invokeMethod(receiver, handOff([]() {}), Qt::QueuedConnection);
            });
        }
        while (started.load() != kPosters)
            std::this_thread::yield();

        thread->stop();
        stop_posting = true;
        for (std::thread& poster : posters)
            poster.join();

        // The thread has gone: the object and the events still queued for it go with it here.
        delete receiver;
        thread.reset();
    }
}

TEST(AsioEventDispatcherTest, ServesTheMainThreadOfAProcess)
{
    QProcess child;
    child.start(TELVO_TEST_CHILDREN_DIR "/asio_main_thread_child", QStringList());
    ASSERT_TRUE(child.waitForFinished(30000)) << "asio_main_thread_child did not finish";
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(child.exitCode(), 0) << child.readAllStandardError().toStdString();
}

} // namespace

} // namespace base
