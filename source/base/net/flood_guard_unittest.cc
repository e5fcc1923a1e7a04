#include "base/net/flood_guard.h"

#include <asio/connect.hpp>
#include <asio/io_context.hpp>

#include <gtest/gtest.h>

#include "base/logging/log_capture_test_support.h"

namespace base {
namespace {

using namespace std::chrono_literals;
using TimePoint = FloodGuard::TimePoint;

const asio::ip::address kPeer = asio::ip::make_address("192.0.2.10");
const TimePoint kStart = TimePoint(1h);

constexpr char kRateWarning[] = "Per-address rate limit hit for";
constexpr char kPendingWarning[] = "Pending connection limit reached";

// The limits that the host service sets.
class ServiceFloodGuardTest : public testing::Test
{
protected:
    void SetUp() override
    {
        guard_.setMaxPending(10);
        guard_.setRateLimit(60s, 30);
    }

    FloodGuard guard_;
};

TEST_F(ServiceFloodGuardTest, BurstThenOnePerIncrement)
{
    EXPECT_EQ(guard_.increment(), 2s);
    for (int i = 0; i < 30; ++i)
        EXPECT_TRUE(guard_.checkAddress(kStart, kPeer)) << i;
    EXPECT_FALSE(guard_.checkAddress(kStart, kPeer));

    // Refusals in between do not push the next admission further out.
    for (int i = 0; i < 20; ++i)
        EXPECT_FALSE(guard_.checkAddress(kStart + 1s, kPeer));
    EXPECT_TRUE(guard_.checkAddress(kStart + 2s, kPeer));
    EXPECT_FALSE(guard_.checkAddress(kStart + 2s, kPeer));

    // Other addresses keep their own budget.
    EXPECT_TRUE(guard_.checkAddress(kStart, asio::ip::make_address("192.0.2.11")));
}

TEST_F(ServiceFloodGuardTest, PendingCap)
{
    EXPECT_TRUE(guard_.checkPending(kStart, 0));
    EXPECT_TRUE(guard_.checkPending(kStart, 9));
    EXPECT_FALSE(guard_.checkPending(kStart, 10));
    EXPECT_FALSE(guard_.checkPending(kStart, 11));
}

TEST(FloodGuardTest, WarningsAreThrottledPerLimit)
{
    // One connection per hour, so the address stays refused while the clock moves on.
    FloodGuard guard;
    guard.setRateLimit(3600s, 1);
    guard.setMaxPending(10);
    ASSERT_TRUE(guard.checkAddress(kStart, kPeer));

    ScopedLogCapture log(LOG_WARNING);
    EXPECT_FALSE(guard.checkAddress(kStart, kPeer));
    std::string text = log.take();
    EXPECT_NE(text.find("Per-address rate limit hit for 192.0.2.10; rejected 1 connection(s)"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("rejected 1 connection(s) since last warning"), std::string::npos) << text;

    // The pending cap warns on its own schedule.
    EXPECT_FALSE(guard.checkPending(kStart + 1s, 10));
    text = log.take();
    EXPECT_NE(text.find("Pending connection limit reached (10); rejected 1 connection(s) since last warning"),
              std::string::npos)
        << text;

    for (int i = 0; i < 4; ++i)
    {
        EXPECT_FALSE(guard.checkAddress(kStart + 29s, kPeer));
        EXPECT_FALSE(guard.checkPending(kStart + 30s, 10));
    }
    EXPECT_EQ(log.take(), "");

    // 30 s after the previous line: the count holds every refusal since, this one included.
    EXPECT_FALSE(guard.checkAddress(kStart + 30s, kPeer));
    text = log.take();
    EXPECT_NE(text.find(kRateWarning), std::string::npos) << text;
    EXPECT_NE(text.find("rejected 5 connection(s) since last warning"), std::string::npos) << text;
    EXPECT_FALSE(guard.checkPending(kStart + 31s, 10));
    text = log.take();
    EXPECT_NE(text.find(kPendingWarning), std::string::npos) << text;
    EXPECT_NE(text.find("rejected 5 connection(s) since last warning"), std::string::npos) << text;
}

TEST(FloodGuardTest, EachRateWarningCountsOnlyTheAddressItNames)
{
    FloodGuard guard;
    guard.setRateLimit(3600s, 1);
    const asio::ip::address other = asio::ip::make_address("198.51.100.7");
    ASSERT_TRUE(guard.checkAddress(kStart, kPeer));
    ASSERT_TRUE(guard.checkAddress(kStart, other));

    ScopedLogCapture log(LOG_WARNING);
    EXPECT_FALSE(guard.checkAddress(kStart, kPeer));
    log.take();
    for (int i = 0; i < 7; ++i)
        EXPECT_FALSE(guard.checkAddress(kStart + 1s, kPeer));
    for (int i = 0; i < 2; ++i)
        EXPECT_FALSE(guard.checkAddress(kStart + 1s, other));
    EXPECT_EQ(log.take(), "");

    EXPECT_FALSE(guard.checkAddress(kStart + 30s, other));
    std::string text = log.take();
    EXPECT_NE(text.find("Per-address rate limit hit for 198.51.100.7; rejected 3 connection(s)"),
              std::string::npos)
        << text;
    EXPECT_FALSE(guard.checkAddress(kStart + 60s, kPeer));
    text = log.take();
    EXPECT_NE(text.find("Per-address rate limit hit for 192.0.2.10; rejected 8 connection(s)"),
              std::string::npos)
        << text;
}

TEST(FloodGuardTest, PendingCapPerAddress)
{
    FloodGuard guard;
    guard.setRateLimit(60s, 60);
    const asio::ip::address other = asio::ip::make_address("198.51.100.7");
    ASSERT_TRUE(guard.checkAddress(kStart, kPeer));
    ASSERT_TRUE(guard.checkAddress(kStart, other));

    ScopedLogCapture log(LOG_WARNING);
    EXPECT_TRUE(guard.checkPendingFromAddress(kStart, kPeer, FloodGuard::kMaxPendingPerAddress - 1));
    EXPECT_FALSE(guard.checkPendingFromAddress(kStart, kPeer, FloodGuard::kMaxPendingPerAddress));
    EXPECT_TRUE(guard.checkPendingFromAddress(kStart, other, 0));
    std::string text = log.take();
    EXPECT_NE(
        text.find(
            "Pending connection limit per address reached for 192.0.2.10 (3); rejected 1 connection(s)"),
        std::string::npos)
        << text;

    EXPECT_FALSE(guard.checkPendingFromAddress(kStart + 1s, kPeer, 3));
    EXPECT_FALSE(guard.checkPendingFromAddress(kStart + 1s, other, 3));
    EXPECT_EQ(log.take(), "");
    EXPECT_FALSE(guard.checkPendingFromAddress(kStart + 30s, other, 3));
    text = log.take();
    EXPECT_NE(text.find("for 198.51.100.7 (3); rejected 2 connection(s)"), std::string::npos) << text;
}

TEST(FloodGuardTest, KeysKeepFamilyAndScope)
{
    FloodGuard guard;
    guard.setRateLimit(60s, 1);

    asio::ip::address_v6 scoped = asio::ip::make_address_v6("fe80::1");
    scoped.scope_id(2);
    asio::ip::address_v6 other_scope = scoped;
    other_scope.scope_id(3);

    const asio::ip::address addresses[] = {
        asio::ip::make_address("10.0.0.1"),
        asio::ip::make_address("::ffff:10.0.0.1"),
        scoped,
        other_scope,
    };
    for (const asio::ip::address& address : addresses)
        EXPECT_TRUE(guard.checkAddress(kStart, address)) << address.to_string();
    for (const asio::ip::address& address : addresses)
        EXPECT_FALSE(guard.checkAddress(kStart, address)) << address.to_string();
    EXPECT_EQ(guard.trackedAddresses(), 4u);
}

TEST(FloodGuardTest, AddressHash)
{
    FloodGuard::AddressHash hash;
    EXPECT_EQ(hash(asio::ip::make_address("1.2.3.4")), 16909060u);
    // Two little-endian halves combined by XOR: 01 (first byte) ^ 02 (ninth byte).
    EXPECT_EQ(hash(asio::ip::make_address("100::200:0:0:0")), 0x01u ^ 0x02u);
}

TEST(FloodGuardTest, FullTableAdmitsUntrackedUntilEntriesExpire)
{
    FloodGuard guard;
    guard.setRateLimit(60s, 1);
    for (uint32_t i = 0; i < 10000; ++i)
        ASSERT_TRUE(guard.checkAddress(kStart, asio::ip::address_v4(0x0A000000 + i)));
    ASSERT_EQ(guard.trackedAddresses(), 10000u);

    const asio::ip::address newcomer = asio::ip::make_address("192.0.2.1");
    EXPECT_TRUE(guard.checkAddress(kStart + 1s, newcomer));
    EXPECT_TRUE(guard.checkAddress(kStart + 1s, newcomer)); // Still untracked.
    EXPECT_EQ(guard.trackedAddresses(), 10000u);

    // The first entries' arrival times (start + 60 s) have passed: they are purged.
    EXPECT_TRUE(guard.checkAddress(kStart + 60s, newcomer));
    EXPECT_EQ(guard.trackedAddresses(), 1u);
    EXPECT_FALSE(guard.checkAddress(kStart + 60s, newcomer));
}

TEST(FloodGuardTest, Limits)
{
    FloodGuard guard;
    EXPECT_EQ(guard.maxPending(), 32);
    EXPECT_EQ(guard.increment(), 1s);
    EXPECT_EQ(guard.window(), 60s);

    guard.setRateLimit(60s, 7);
    EXPECT_EQ(guard.increment().count(), 8571428571);
}

TEST(FloodGuardDeathTest, InvalidLimitsStop)
{
    FloodGuard guard;
    EXPECT_DEATH(guard.setMaxPending(0), "max_pending_ > 0");
    EXPECT_DEATH(guard.setRateLimit(0s, 1), "window.count\\(\\) > 0");
    EXPECT_DEATH(guard.setRateLimit(60s, -1), "max_per_window > 0");
}

TEST(FloodGuardTest, CheckOnRealSockets)
{
    asio::io_context io_context;
    asio::ip::tcp::acceptor acceptor(io_context,
                                     asio::ip::tcp::endpoint(asio::ip::address_v4::loopback(), 0));

    FloodGuard guard;
    guard.setMaxPending(1);
    guard.setRateLimit(60s, 2);

    auto accept = [&]() {
        asio::ip::tcp::socket client(io_context);
        client.connect(acceptor.local_endpoint());
        return std::make_pair(std::move(client), acceptor.accept());
    };

    using Admission = FloodGuard::Admission;
    auto first = accept();
    EXPECT_EQ(guard.check(first.second, { 0, 0, 0 }), Admission::ADMIT);
    // Refused by the pending cap, yet counted against the address.
    auto second = accept();
    EXPECT_EQ(guard.check(second.second, { 1, 0, 1 }), Admission::REFUSE);
    auto third = accept();
    EXPECT_EQ(guard.check(third.second, { 0, 0, 0 }), Admission::REFUSE);

    FloodGuard roomy;
    roomy.setMaxPending(10);
    EXPECT_EQ(roomy.check(third.second, { 2, FloodGuard::kMaxPendingPerAddress - 1, 2 }), Admission::ADMIT);
    // An address at its cap waits its turn while the wait has room, for it and for everybody.
    constexpr int kCap = FloodGuard::kMaxPendingPerAddress;
    constexpr int kWaitCap = FloodGuard::kMaxWaitingPerAddress;
    EXPECT_EQ(roomy.check(third.second, { 3, kCap, 3 }), Admission::WAIT);
    EXPECT_EQ(roomy.check(third.second, { 3, kCap, 3, kWaitCap - 1, kWaitCap - 1 }), Admission::WAIT);
    EXPECT_EQ(roomy.check(third.second, { 3, kCap, 3, kWaitCap, kWaitCap }), Admission::REFUSE);
    EXPECT_EQ(roomy.check(third.second, { 3, kCap, 3, 10, 0 }), Admission::REFUSE);

    // A full cap: the busiest address gives up a slot only while it keeps at least as many as the
    // newcomer would then hold.
    const struct
    {
        FloodGuard::PendingCounts counts;
        Admission admission;
    } full_cases[] = {
        { { 10, 0, 2 }, Admission::ADMIT_IN_PLACE_OF_BUSIEST },
        { { 10, 1, 3 }, Admission::ADMIT_IN_PLACE_OF_BUSIEST },
        { { 10, 0, 1 }, Admission::REFUSE },
        { { 10, 1, 2 }, Admission::REFUSE },
        { { 10, 2, 2 }, Admission::REFUSE },
    };
    for (const auto& full_case : full_cases)
    {
        EXPECT_EQ(roomy.check(third.second, full_case.counts), full_case.admission)
            << full_case.counts.from_address << " of " << full_case.counts.busiest_address;
    }

    // A socket whose peer cannot be read is not rate-limited.
    asio::ip::tcp::socket closed(io_context);
    EXPECT_EQ(guard.check(closed, { 0, 0, 0 }), Admission::ADMIT);
}

} // namespace
} // namespace base
