#include "base/net/anti_replay_window.h"

#include <gtest/gtest.h>

namespace base {

namespace {

// Counters are committed only after a precheck, as the channel does.
void accept(AntiReplayWindow& window, uint64_t counter)
{
    ASSERT_TRUE(window.precheck(counter)) << counter;
    window.commit(counter);
    ASSERT_FALSE(window.precheck(counter)) << counter;
}

} // namespace

TEST(AntiReplayWindowTest, RefusesZeroAndEveryCounterTwice)
{
    AntiReplayWindow window;
    EXPECT_FALSE(window.precheck(0));
    EXPECT_TRUE(window.precheck(1));
    EXPECT_TRUE(window.precheck(1)) << "a precheck changes nothing";
    accept(window, 1);

    // Out of order inside the window: each once.
    for (uint64_t counter : { 5000, 4990, 4995, 3000 })
        accept(window, counter);
    EXPECT_FALSE(window.precheck(0));
}

TEST(AntiReplayWindowTest, EdgeOfTheWindow)
{
    AntiReplayWindow window;
    accept(window, 5000);
    EXPECT_TRUE(window.precheck(5000 - 2047));
    EXPECT_FALSE(window.precheck(5000 - 2048)) << "too old";
    accept(window, 5000 - 2047);
}

TEST(AntiReplayWindowTest, LongJumpClearsTheWholeBitmap)
{
    AntiReplayWindow window;
    for (uint64_t counter = 1; counter <= 100; ++counter)
        accept(window, counter);
    accept(window, 3000);

    // 2049..2148 share their slots with 1..100, which were set before the jump.
    EXPECT_FALSE(window.precheck(952));
    for (uint64_t counter = 953; counter < 3000; ++counter)
        accept(window, counter);
}

TEST(AntiReplayWindowTest, JumpOfExactlyTheWindowKeepsTheOldHighest)
{
    AntiReplayWindow window;
    accept(window, 10);
    accept(window, 10 + 2047);
    EXPECT_FALSE(window.precheck(10)) << "the old highest is the oldest counter of the window";
    for (uint64_t counter = 11; counter < 10 + 2047; ++counter)
        EXPECT_TRUE(window.precheck(counter)) << counter;
}

TEST(AntiReplayWindowTest, ShortStepClearsTheSlotsOfCountersThatLeftTheWindow)
{
    AntiReplayWindow window;
    for (uint64_t counter = 1; counter <= 5; ++counter)
        accept(window, counter);
    accept(window, 2050);

    // 2048 and 2049 share their slots with 0 and 1; 3..5 are still inside the window.
    accept(window, 2048);
    accept(window, 2049);
    for (uint64_t counter : { 3, 4, 5 })
        EXPECT_FALSE(window.precheck(counter)) << counter;
    EXPECT_FALSE(window.precheck(2)) << "too old";
}

} // namespace base
