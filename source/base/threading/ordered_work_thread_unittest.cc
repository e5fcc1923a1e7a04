#include "base/threading/ordered_work_thread.h"

#include <gtest/gtest.h>

#include <asio/executor_work_guard.hpp>

#include <atomic>
#include <thread>
#include <vector>

namespace base {
namespace {

TEST(OrderedWorkThreadTest, RunsJobsOffTheOwnerAndTheirContinuationsOnItInOrder)
{
    asio::io_context owner;
    // Continuations arrive from the other thread: the loop waits for them.
    auto guard = asio::make_work_guard(owner);
    OrderedWorkThread thread(owner);
    const std::thread::id owner_id = std::this_thread::get_id();

    std::vector<int> worked; // Written on the thread only, read after the continuations.
    std::vector<int> done;
    bool all_on_owner = true;
    bool all_off_owner = true;
    for (int i = 0; i < 50; ++i)
    {
        thread.post(
            [&, i] {
                all_off_owner &= std::this_thread::get_id() != owner_id;
                // Late jobs are quick, early ones slow: the order must not follow the speed.
                if (i < 5)
                    std::this_thread::sleep_for(std::chrono::milliseconds(5));
                worked.push_back(i);
            },
            [&, i] {
                all_on_owner &= std::this_thread::get_id() == owner_id;
                done.push_back(i);
            });
    }
    EXPECT_EQ(thread.pending(), 50);
    while (done.size() < 50)
        owner.run_one();

    std::vector<int> expected(50);
    for (int i = 0; i < 50; ++i)
        expected[i] = i;
    EXPECT_EQ(worked, expected);
    EXPECT_EQ(done, expected);
    EXPECT_TRUE(all_on_owner);
    EXPECT_TRUE(all_off_owner);
    EXPECT_EQ(thread.pending(), 0);
}

TEST(OrderedWorkThreadTest, DestructionWaitsForTheJobUnderWayAndDropsTheRest)
{
    asio::io_context owner;
    std::atomic<bool> started = false;
    std::atomic<bool> finished = false;
    int continuations = 0;
    {
        OrderedWorkThread thread(owner);
        thread.post(
            [&] {
                started = true;
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
                finished = true;
            },
            [&] { ++continuations; });
        thread.post([] {}, [&] { ++continuations; });
        while (!started)
            std::this_thread::yield();
    }
    EXPECT_TRUE(finished);
    owner.poll();
    EXPECT_EQ(continuations, 0);
}

} // namespace
} // namespace base
