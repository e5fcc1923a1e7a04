#include "base/peer/host_id.h"

#include <gtest/gtest.h>

#include <limits>

namespace base {
namespace {

constexpr HostId kMaxHostId = std::numeric_limits<HostId>::max();

TEST(HostIdTest, TemporaryRange)
{
    static_assert(sizeof(kInvalidHostId) == 8);
    EXPECT_FALSE(isTempHostId(899999999));
    EXPECT_TRUE(isTempHostId(900000000));
    EXPECT_TRUE(isTempHostId(999999999));
    EXPECT_FALSE(isTempHostId(1000000000));
    EXPECT_FALSE(isTempHostId(0));
    EXPECT_FALSE(isTempHostId(kMaxHostId));
}

TEST(HostIdTest, TextForm)
{
    EXPECT_TRUE(hostIdToString(kInvalidHostId).isNull());
    EXPECT_EQ(hostIdToString(7), "7");
    EXPECT_EQ(hostIdToString(900000000), "900000000");
    EXPECT_EQ(hostIdToString(kMaxHostId), "18446744073709551615");
}

} // namespace
} // namespace base
