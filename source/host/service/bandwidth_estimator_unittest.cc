#include "host/service/bandwidth_estimator.h"

#include <gtest/gtest.h>

#include <limits>

namespace host {

namespace {

constexpr uint64_t kMax = std::numeric_limits<uint64_t>::max();

TEST(BandwidthEstimatorTest, TrainsAndReportsAreClampedAndSafe)
{
    struct Case
    {
        uint64_t bytes;
        uint64_t delta;
        std::optional<int64_t> train;
        std::optional<int64_t> rate;
    };
    const Case cases[] = {
        { 0, 1000, std::nullopt, std::nullopt },
        { 16384, 0, 67108864, std::nullopt },
        { 1, 1000000000, 8192, 8192 },
        { 16384, 1000, 16384000, 16384 },
        { 16384, 250000, 65536, 8192 },
        // Bytes that would overflow the multiplication saturate instead of wrapping.
        { kMax, 1, 67108864, 67108864 },
        { kMax / 1000, 3, 67108864, 67108864 },
        { kMax, kMax, 1000000, 67108864 },
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(BandwidthEstimator::fromTrain(c.bytes, c.delta), c.train) << c.bytes << " " << c.delta;
        const uint32_t interval = static_cast<uint32_t>(std::min<uint64_t>(c.delta, UINT32_MAX));
        EXPECT_EQ(BandwidthEstimator::fromReceiveRate(c.bytes, interval), c.rate)
            << c.bytes << " " << interval;
    }
}

TEST(BandwidthEstimatorTest, PublishesOnlyWorthwhileChanges)
{
    EXPECT_TRUE(BandwidthEstimator::isWorthPublishing(0, 8192));
    EXPECT_FALSE(BandwidthEstimator::isWorthPublishing(100000, 124999));
    EXPECT_TRUE(BandwidthEstimator::isWorthPublishing(100000, 125000));
    EXPECT_FALSE(BandwidthEstimator::isWorthPublishing(100000, 90001));
    EXPECT_TRUE(BandwidthEstimator::isWorthPublishing(100000, 90000));
    EXPECT_FALSE(BandwidthEstimator::isWorthPublishing(100000, 100000));
    EXPECT_EQ(BandwidthEstimator::mean(67108864, 67108863), 67108863);
    EXPECT_EQ(BandwidthEstimator::mean(8193, 8194), 8193);
}

} // namespace

} // namespace host
