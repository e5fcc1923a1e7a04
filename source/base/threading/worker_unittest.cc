#include "base/threading/worker.h"

#include "base/threading/worker_test_support.h"
#include "testing/core_application.h"

#include <gtest/gtest.h>

#include <memory>

namespace base {

namespace {

using namespace std::chrono_literals;

class WorkerTest : public testing::Test
{
protected:
    void SetUp() override
    {
        test::ensureCoreApplication();
        auto caller = std::make_unique<FirstWorker>(nullptr);
        auto target = std::make_unique<SecondWorker>(nullptr);
        caller_ = caller.get();
        target_ = target.get();
        manager_ = std::make_unique<WorkerManager>();
        manager_->add(std::move(caller));
        manager_->add(std::move(target));
    }

    void TearDown() override { manager_.reset(); }

    // Makes |context| on the caller's thread and issues a request from there.
    template <typename Work, typename Reply> void requestFromCaller(QObject** context, Work work, Reply reply)
    {
        caller_->post([this, context, work, reply]() {
            *context = new QObject();
            target_->request(*context, work, reply);
        });
    }

    void expectReplyDropped(bool stop_caller);

    std::unique_ptr<WorkerManager> manager_;
    FirstWorker* caller_ = nullptr;
    SecondWorker* target_ = nullptr;
};

TEST_F(WorkerTest, TicksAtItsInterval)
{
    struct Case
    {
        std::chrono::milliseconds interval;
        bool ticks;
    };
    for (const Case& c : { Case { 50ms, true }, Case { 0ms, false } })
    {
        SCOPED_TRACE(c.interval.count());
        std::mutex mutex;
        std::vector<Worker::TimePoint> timer_calls;
        std::vector<Worker::TimePoint> tick_signals;
        Worker::TimePoint started;

        WorkerManager manager;
        auto worker = std::make_unique<FirstWorker>(nullptr, c.interval);
        worker->on_start = [&](RecordingWorker* self) {
            QObject::connect(self, &Worker::sig_tick, self, [&](Worker::TimePoint now) {
                std::scoped_lock lock(mutex);
                tick_signals.push_back(now);
            });
            started = std::chrono::steady_clock::now();
        };
        worker->on_timer = [&](Worker::TimePoint now) {
            std::scoped_lock lock(mutex);
            timer_calls.push_back(now);
        };
        manager.add(std::move(worker));
        manager.start();

        if (c.ticks)
        {
            EXPECT_TRUE(test::waitUntil([&]() {
                std::scoped_lock lock(mutex);
                return tick_signals.size() >= 4;
            }));
            std::scoped_lock lock(mutex);
            ASSERT_GE(timer_calls.size(), 4u);
            for (size_t i = 0; i < 4; ++i)
            {
                EXPECT_EQ(tick_signals[i], timer_calls[i]) << "sig_tick carries onTimer's time";
                EXPECT_GE(timer_calls[i] - started, c.interval * static_cast<int>(i + 1)) << i;
            }
        }
        else
        {
            std::this_thread::sleep_for(300ms);
            std::scoped_lock lock(mutex);
            EXPECT_TRUE(timer_calls.empty());
            EXPECT_TRUE(tick_signals.empty());
        }
    }
}

TEST_F(WorkerTest, PostRunsOnTheWorkerUntilItStops)
{
    manager_->start();

    std::atomic<Worker*> current { nullptr };
    std::atomic<QThread*> thread { nullptr };
    target_->post([&]() {
        current = Worker::current_worker_;
        thread = QThread::currentThread();
    });
    ASSERT_TRUE(test::waitUntil([&]() { return thread.load() != nullptr; }));
    EXPECT_EQ(current.load(), target_);
    EXPECT_EQ(thread.load(), target_->thread());

    target_->stopSoon();
    ASSERT_TRUE(target_->join(std::chrono::milliseconds::max()));

    // Dropped unrun and destroyed at once.
    auto token = std::make_shared<int>(0);
    std::atomic<bool> ran { false };
    target_->post([&ran, token]() { ran = true; });
    EXPECT_EQ(token.use_count(), 1);
    EXPECT_FALSE(ran.load());
}

TEST_F(WorkerTest, RequestRunsWorkOnTargetAndReplyOnCaller)
{
    manager_->start();

    QObject* context = nullptr;
    std::atomic<QThread*> work_thread { nullptr };
    std::atomic<QThread*> reply_thread { nullptr };
    QByteArray result;
    requestFromCaller(
        &context,
        [&]() {
            work_thread = QThread::currentThread();
            return QByteArray("result");
        },
        [&](const QByteArray& reply) {
            result = reply;
            reply_thread = QThread::currentThread();
        });

    ASSERT_TRUE(test::waitUntil([&]() { return reply_thread.load() != nullptr; }));
    EXPECT_EQ(work_thread.load(), target_->thread());
    EXPECT_EQ(reply_thread.load(), caller_->thread());
    EXPECT_EQ(result, "result");

    caller_->post([&]() { delete context; });
    EXPECT_TRUE(roundTrip(caller_));
}

// The work blocks until the caller has stopped or the context is gone; the reply must not run.
void WorkerTest::expectReplyDropped(bool stop_caller)
{
    manager_->start();

    QObject* context = nullptr;
    std::atomic<bool> work_started { false };
    std::atomic<bool> proceed { false };
    std::atomic<bool> work_done { false };
    std::atomic<bool> replied { false };
    auto token = std::make_shared<int>(0);

    requestFromCaller(
        &context,
        [&]() {
            work_started = true;
            test::waitUntil([&]() { return proceed.load(); });
            work_done = true;
            return QByteArray("late");
        },
        [&replied, token](const QByteArray&) { replied = true; });

    ASSERT_TRUE(test::waitUntil([&]() { return work_started.load(); }));
    if (stop_caller)
    {
        caller_->stopSoon();
        ASSERT_TRUE(caller_->join(std::chrono::milliseconds::max()));
    }
    else
    {
        caller_->post([&]() { delete context; });
        ASSERT_TRUE(roundTrip(caller_));
    }
    proceed = true;

    ASSERT_TRUE(test::waitUntil([&]() { return work_done.load(); }));
    ASSERT_TRUE(roundTrip(target_)); // The reply, if any, has been queued onto the caller.
    if (!stop_caller)
    {
        ASSERT_TRUE(roundTrip(caller_)); // And handled there.
    }

    EXPECT_FALSE(replied.load());
    if (stop_caller)
    {
        EXPECT_EQ(token.use_count(), 1) << "the dropped reply was not destroyed";
        delete context; // Its thread has ended.
    }
}

TEST_F(WorkerTest, ReplyIsDroppedWhenContextIsDestroyed)
{
    expectReplyDropped(false);
}

TEST_F(WorkerTest, ReplyIsDroppedWhenCallerHasStopped)
{
    expectReplyDropped(true);
}

TEST_F(WorkerTest, RequestToStoppedWorkerRunsNothing)
{
    manager_->start();
    target_->stopSoon();
    ASSERT_TRUE(target_->join(std::chrono::milliseconds::max()));

    QObject* context = nullptr;
    std::atomic<bool> worked { false };
    std::atomic<bool> replied { false };
    auto token = std::make_shared<int>(0);
    requestFromCaller(
        &context,
        [&worked, token]() {
            worked = true;
            return QByteArray();
        },
        [&replied, token](const QByteArray&) { replied = true; });
    ASSERT_TRUE(roundTrip(caller_));

    EXPECT_FALSE(worked.load());
    EXPECT_FALSE(replied.load());
    // The test's own copy and the copies held by requestFromCaller's closure, which is gone.
    EXPECT_EQ(token.use_count(), 1);

    caller_->post([&]() { delete context; });
    EXPECT_TRUE(roundTrip(caller_));
}

TEST_F(WorkerTest, MisuseFailsChecks)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(target_->request(
                     nullptr, []() { return QByteArray(); }, [](const QByteArray&) {}),
                 "Check failed: +caller");
    EXPECT_DEATH(target_->findWorker<FirstWorker>(), "Check failed: +manager_");
}

} // namespace

} // namespace base
