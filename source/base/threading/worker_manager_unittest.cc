#include "base/threading/worker_manager.h"

#include "base/threading/worker.h"
#include "base/threading/worker_test_support.h"
#include "testing/core_application.h"
#include "testing/stderr_capture.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <thread>

namespace base {

namespace {

using namespace std::chrono_literals;

class UnusedWorker : public RecordingWorker
{
    Q_OBJECT
public:
    using RecordingWorker::RecordingWorker;
};

class StallWorker : public RecordingWorker
{
    Q_OBJECT
public:
    using RecordingWorker::RecordingWorker;
};

class SlowWorker : public RecordingWorker
{
    Q_OBJECT
public:
    using RecordingWorker::RecordingWorker;
};

class WorkerManagerTest : public testing::Test
{
protected:
    void SetUp() override { test::ensureCoreApplication(); }
};

TEST_F(WorkerManagerTest, PreparesAllBeforeStartingAnyAndStopsAll)
{
    Journal journal;
    auto manager = std::make_unique<WorkerManager>();

    auto first = std::make_unique<FirstWorker>(&journal);
    auto second = std::make_unique<SecondWorker>(&journal);
    auto third = std::make_unique<ThirdWorker>(&journal);
    RecordingWorker* workers[] = { first.get(), second.get(), third.get() };

    // The first added prepares slowest: no start may overtake it.
    first->on_prepare = [](RecordingWorker*) { std::this_thread::sleep_for(60ms); };
    second->on_prepare = [](RecordingWorker*) { std::this_thread::sleep_for(30ms); };

    SecondWorker* found_second = nullptr;
    UnusedWorker* found_unused = reinterpret_cast<UnusedWorker*>(1);
    RecordingWorker* found_any = nullptr;
    third->on_prepare = [&](RecordingWorker* self) {
        found_second = self->findWorker<SecondWorker>();
        found_unused = self->findWorker<UnusedWorker>();
        found_any = self->findWorker<RecordingWorker>();
    };
    // The last to start still finishes before start() returns.
    third->on_start = [](RecordingWorker*) { std::this_thread::sleep_for(30ms); };

    EXPECT_EQ(manager->add(std::move(first)), 1);
    EXPECT_EQ(manager->add(std::move(second)), 2);
    EXPECT_EQ(manager->add(std::move(third)), 3);
    manager->start();

    const QStringList started = journal.lines();
    ASSERT_EQ(started.size(), 6) << started.join(", ").toStdString();
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(started[i].endsWith(":prepare")) << started.join(", ").toStdString();
    for (int i = 3; i < 6; ++i)
        EXPECT_TRUE(started[i].endsWith(":start")) << started.join(", ").toStdString();

    EXPECT_EQ(found_second, workers[1]);
    EXPECT_EQ(found_unused, nullptr);
    EXPECT_EQ(found_any, workers[0]) << "siblings are found in the order they were added";
    EXPECT_EQ(workers[0]->name().toStdString(), "FirstWorker");

    manager.reset();

    const QStringList all = journal.lines();
    ASSERT_EQ(all.size(), 9);
    for (const char* name : { "FirstWorker:stop", "SecondWorker:stop", "ThirdWorker:stop" })
        EXPECT_TRUE(all.mid(6).contains(name)) << name;
}

TEST_F(WorkerManagerTest, WorksWithoutWorkers)
{
    test::StderrCapture capture;
    {
        WorkerManager manager;
        manager.start();
    }
    EXPECT_FALSE(capture.contains("ERROR"));
}

TEST_F(WorkerManagerTest, HooksRunOnTheWorkersOwnThreads)
{
    Journal journal;
    auto manager = std::make_unique<WorkerManager>();
    auto first = std::make_unique<FirstWorker>(&journal, 20ms);
    auto second = std::make_unique<SecondWorker>(&journal);
    FirstWorker* ticking = first.get();
    SecondWorker* other = second.get();
    std::atomic<int> ticks { 0 };
    first->on_timer = [&](Worker::TimePoint) { ++ticks; };
    manager->add(std::move(first));
    manager->add(std::move(second));
    manager->start();

    EXPECT_TRUE(test::waitUntil([&]() { return ticks.load() >= 2; }));
    EXPECT_NE(ticking->thread(), other->thread());
    EXPECT_NE(ticking->thread(), QThread::currentThread());
    EXPECT_TRUE(ticking->ranOnlyOnOwnThread());
    EXPECT_TRUE(other->ranOnlyOnOwnThread());
    EXPECT_EQ(Worker::current_worker_, nullptr);

    manager.reset();
}

TEST_F(WorkerManagerTest, ReportsStalledLoop)
{
    auto manager = std::make_unique<WorkerManager>();
    auto stall = std::make_unique<StallWorker>(nullptr);
    auto healthy = std::make_unique<SecondWorker>(nullptr);
    StallWorker* stalled = stall.get();
    manager->add(std::move(stall));
    manager->add(std::move(healthy));

    test::StderrCapture capture;
    manager->start();

    std::atomic<bool> release { false };
    stalled->post([&]() { test::waitUntil([&]() { return release.load(); }, 60s); });

    // The first check (5 s) posts probes, the next one finds the blocked worker's still pending.
    const QRegularExpression report("Worker event loops are stalled: \"StallWorker \\(\\d+ s\\)\"");
    EXPECT_TRUE(test::processEventsUntil([&]() { return capture.text().contains(report); }, 30s))
        << capture.text().toStdString();
    EXPECT_FALSE(capture.contains("SecondWorker ("));

    release = true;
    manager.reset();
}

TEST_F(WorkerManagerTest, ShutdownReportsWorkerThatDoesNotFinish)
{
    auto manager = std::make_unique<WorkerManager>();
    auto slow = std::make_unique<SlowWorker>(nullptr);
    slow->on_stop = [](RecordingWorker*) { std::this_thread::sleep_for(3500ms); };
    manager->add(std::move(slow));
    manager->add(std::make_unique<FirstWorker>(nullptr));
    manager->start();

    test::StderrCapture capture;
    manager.reset();
    EXPECT_TRUE(capture.contains("Worker threads have not finished yet: \"SlowWorker\""))
        << capture.text().toStdString();
}

TEST_F(WorkerManagerTest, ShutdownOfWorkersThatEndQuicklyIsQuiet)
{
    auto manager = std::make_unique<WorkerManager>();
    auto first = std::make_unique<FirstWorker>(nullptr);
    FirstWorker* early = first.get();
    manager->add(std::move(first));
    manager->add(std::make_unique<SecondWorker>(nullptr));
    manager->start();

    // One worker ends before the shutdown: joining it returns at once.
    early->stopSoon();
    EXPECT_TRUE(early->join(std::chrono::milliseconds::max()));
    EXPECT_TRUE(early->join(50ms));

    test::StderrCapture capture;
    manager.reset();
    EXPECT_FALSE(capture.contains("ERROR")) << capture.text().toStdString();
}

TEST_F(WorkerManagerTest, MisuseFailsChecks)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");

    EXPECT_DEATH(
        {
            WorkerManager manager;
            manager.add(nullptr);
        },
        "Check failed: +worker");
    EXPECT_DEATH(
        {
            WorkerManager manager;
            manager.start();
            manager.add(std::make_unique<FirstWorker>(nullptr));
        },
        "Check failed: +!barrier_");
    EXPECT_DEATH(
        {
            WorkerManager manager;
            manager.start();
            manager.start();
        },
        "Check failed: +!barrier_");
    EXPECT_DEATH(
        {
            WorkerManager manager;
            std::thread([&]() { manager.add(std::make_unique<FirstWorker>(nullptr)); }).join();
        },
        "Check failed: +std::this_thread::get_id\\(\\) == thread_id_");
}

} // namespace

} // namespace base

#include "worker_manager_unittest.moc"
