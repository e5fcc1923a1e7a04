#include "base/threading/work_pool.h"

#include <gtest/gtest.h>

#include <asio/executor_work_guard.hpp>

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <set>
#include <thread>

namespace base {
namespace {

// Serves |owner| until |done| holds or a generous deadline passes.
bool serveUntil(asio::io_context& owner, const std::function<bool()>& done)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!done() && std::chrono::steady_clock::now() < deadline)
        owner.run_one_for(std::chrono::milliseconds(10));
    return done();
}

// Counts a job in and waits until |count| jobs have started; false when they never do, as when they
// do not run at once.
bool startAndMeet(std::atomic<int>& started, int count)
{
    ++started;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (started < count && std::chrono::steady_clock::now() < deadline)
        std::this_thread::yield();
    return started >= count;
}

TEST(WorkPoolTest, RunsJobsAtOnceOnItsThreadsAndTheirContinuationsOnTheOwner)
{
    asio::io_context owner;
    auto guard = asio::make_work_guard(owner);
    WorkPool pool(owner, 3);
    const std::thread::id owner_id = std::this_thread::get_id();

    // The first three jobs wait for each other: they finish only if they run at once.
    std::atomic<int> started = 0;
    std::atomic<bool> all_met = true;
    std::mutex mutex;
    std::set<int> threads; // Guarded by |mutex|.
    int done = 0;
    bool all_on_owner = true;
    for (int i = 0; i < 30; ++i)
    {
        pool.post(
            [&, i](int thread) {
                {
                    std::lock_guard lock(mutex);
                    threads.insert(thread);
                }
                if (i < 3 && !startAndMeet(started, 3))
                    all_met = false;
            },
            [&] {
                all_on_owner &= std::this_thread::get_id() == owner_id;
                ++done;
            });
    }
    ASSERT_TRUE(serveUntil(owner, [&] { return done == 30; }));
    EXPECT_TRUE(all_met);
    EXPECT_TRUE(all_on_owner);
    EXPECT_EQ(threads, (std::set<int> { 0, 1, 2 }));
}

// Threads fall asleep between bursts and are woken one by one, by the owner and by each other: no
// job may be left queued while every thread sleeps, and a burst still spreads over all of them.
TEST(WorkPoolTest, BurstsAfterSleepReachEveryThreadAndLeaveNoJobBehind)
{
    asio::io_context owner;
    auto guard = asio::make_work_guard(owner);
    WorkPool pool(owner, 3);

    for (int round = 0; round < 200; ++round)
    {
        // Rounds of three hold each other, so they pass only when three threads run them at once;
        // the others are bursts of one or two that find the threads asleep or on their way up.
        const int jobs = round % 4 == 3 ? 3 : 1 + round % 2;
        std::atomic<int> started = 0;
        std::atomic<bool> all_met = true;
        int done = 0;
        for (int i = 0; i < jobs; ++i)
        {
            pool.post(
                [&, jobs](int) {
                    if (!startAndMeet(started, jobs))
                        all_met = false;
                },
                [&] { ++done; });
        }
        ASSERT_TRUE(serveUntil(owner, [&] { return done == jobs; })) << "round " << round;
        ASSERT_TRUE(all_met) << "round " << round;
    }
}

TEST(WorkPoolTest, TheOwnerRunsQueuedJobsThatLetItWithItsOwnIndex)
{
    asio::io_context owner;
    auto guard = asio::make_work_guard(owner);
    WorkPool pool(owner, 1);

    // The pool's one thread is held, so the jobs behind wait in the queue.
    std::atomic<bool> held_started = false;
    std::atomic<bool> release = false;
    bool held_done = false;
    pool.post(
        [&](int) {
            held_started = true;
            while (!release)
                std::this_thread::yield();
        },
        [&] { held_done = true; });

    int owner_index = -1;
    bool owner_job_done = false;
    pool.post([&](int thread) { owner_index = thread; }, [&] { owner_job_done = true; }, true);
    std::atomic<int> pool_index = -1;
    bool pool_job_done = false;
    pool.post([&](int thread) { pool_index = thread; }, [&] { pool_job_done = true; });

    // While the pool's thread is at a job, an owner that leaves the queue to it takes nothing.
    while (!held_started)
        std::this_thread::yield();
    EXPECT_FALSE(pool.runOneHereWhileNoneUnderWay());
    EXPECT_EQ(owner_index, -1);

    // Two jobs may be queued or just taken: the owner runs the first only if no thread has it.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!pool.runOneHere() && !owner_job_done && std::chrono::steady_clock::now() < deadline)
        std::this_thread::yield();
    EXPECT_EQ(owner_index, pool.threads());
    // Its continuation ran at once, on this thread.
    EXPECT_TRUE(owner_job_done);
    // The next job is the pool's alone.
    EXPECT_FALSE(pool.runOneHere());
    EXPECT_EQ(pool_index, -1);

    release = true;
    ASSERT_TRUE(serveUntil(owner, [&] { return held_done && pool_job_done; }));
    EXPECT_EQ(pool_index, 0);
}

TEST(WorkPoolTest, DestructionWaitsForTheJobsUnderWayAndDropsTheRest)
{
    asio::io_context owner;
    std::atomic<bool> started = false;
    std::atomic<bool> finished = false;
    int continuations = 0;
    {
        WorkPool pool(owner, 1);
        pool.post(
            [&](int) {
                started = true;
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
                finished = true;
            },
            [&] { ++continuations; });
        pool.post([](int) {}, [&] { ++continuations; });
        while (!started)
            std::this_thread::yield();
    }
    EXPECT_TRUE(finished);
    owner.poll();
    EXPECT_EQ(continuations, 0);
}

} // namespace
} // namespace base
