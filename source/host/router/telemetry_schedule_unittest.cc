#include <gtest/gtest.h>

#include "host/router/telemetry_schedule.h"

namespace host {
namespace {

using namespace std::chrono_literals;
using TimePoint = TelemetrySchedule::TimePoint;

const TimePoint kStart = TimePoint() + 1000h;

TEST(TelemetryScheduleTest, ChangeIsDueAtOnceBeforeTheFirstSend)
{
    TelemetrySchedule schedule;
    EXPECT_FALSE(schedule.isSendDue(kStart));
    schedule.setChanged();
    EXPECT_TRUE(schedule.isSendDue(kStart));
}

TEST(TelemetryScheduleTest, ChangesAfterASendWaitAMinute)
{
    TelemetrySchedule schedule;
    schedule.setSent(kStart, {});

    // Two logins ten seconds apart make one send, a minute after the previous one.
    schedule.setChanged();
    EXPECT_FALSE(schedule.isSendDue(kStart + 10s));
    schedule.setChanged();
    EXPECT_FALSE(schedule.isSendDue(kStart + 59s));
    EXPECT_TRUE(schedule.isSendDue(kStart + 60s));

    schedule.setSent(kStart + 60s, {});
    EXPECT_FALSE(schedule.isSendDue(kStart + 200s));
}

TEST(TelemetryScheduleTest, CountersAreCheckedEveryHalfHourFromTheLastSend)
{
    TelemetrySchedule schedule;
    EXPECT_FALSE(schedule.isCountersCheckDue(TimePoint::max() - 1s));

    const TelemetryCounters sent { 1, 2, 3, 4 };
    schedule.setSent(kStart, sent);
    EXPECT_FALSE(schedule.isCountersCheckDue(kStart + 1799s));
    ASSERT_TRUE(schedule.isCountersCheckDue(kStart + 1800s));

    schedule.checkCounters(kStart + 1800s, sent);
    EXPECT_FALSE(schedule.isChanged());
    EXPECT_FALSE(schedule.isCountersCheckDue(kStart + 3599s));

    // A count that fell (old entries dropped) is a change as much as one that grew.
    const TelemetryCounters dropped { 1, 2, 3, 3 };
    schedule.checkCounters(kStart + 3600s, dropped);
    EXPECT_TRUE(schedule.isChanged());
    EXPECT_TRUE(schedule.isSendDue(kStart + 3600s));
}

} // namespace
} // namespace host
