#include "base/logging/repeated_event_log.h"

#include <gtest/gtest.h>

namespace base {
namespace {

using namespace std::chrono_literals;

TEST(RepeatedEventLogTest, ReportsTheFirstAtOnceAndTheRestOncePerInterval)
{
    RepeatedEventLog log;
    const RepeatedEventLog::Clock::time_point start {};
    constexpr auto kInterval = RepeatedEventLog::kInterval;

    struct Step
    {
        RepeatedEventLog::Clock::duration at;
        int64_t reported;
    };
    const Step steps[] = {
        { 0s, 1 },              // the first event of all, even at the clock's epoch
        { 1s, 0 },              // counted
        { kInterval - 1ms, 0 }, // still within the interval of the first report
        { kInterval, 3 },       // due: itself and the two before it
        { kInterval + 1s, 0 },  // a new interval from the last report
        { 3 * kInterval, 2 },   // a long quiet stretch reports at the next event
    };
    for (const Step& step : steps)
        EXPECT_EQ(log.add(start + step.at), step.reported) << step.at.count();

    log.add(start + 3 * kInterval + 1s);
    log.add(start + 3 * kInterval + 2s);
    EXPECT_EQ(log.takeUnreported(), 2);
    EXPECT_EQ(log.takeUnreported(), 0);
}

} // namespace
} // namespace base
