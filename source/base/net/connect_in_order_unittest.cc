#include "base/net/connect_in_order.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "base/net/tcp_channel_test_support.h"
#include "base/threading/asio_event_dispatcher.h"
#include "base/threading/threading_test_support.h"

namespace base {

namespace {

using Endpoint = asio::ip::tcp::endpoint;
using Results = asio::ip::tcp::resolver::results_type;

Endpoint loopback(uint16_t port)
{
    return Endpoint(asio::ip::make_address_v4("127.0.0.1"), port);
}

// A port that was just free: nothing listens there.
uint16_t closedPort()
{
    LoopbackListener listener;
    return listener.port();
}

Results results(const std::vector<Endpoint>& endpoints)
{
    return Results::create(endpoints.begin(), endpoints.end(), "host", "service");
}

struct Outcome
{
    std::error_code error;
    Endpoint endpoint;
};

std::optional<Outcome> connect(asio::ip::tcp::socket& socket, const Results& endpoints,
                               const std::shared_ptr<bool>& alive)
{
    std::optional<Outcome> outcome;
    connectInOrder(
        socket, endpoints, [alive] { return *alive; },
        [&outcome](const std::error_code& error, const Endpoint& endpoint) {
            outcome = Outcome { error, endpoint };
        });
    runFor(std::chrono::milliseconds(300));
    return outcome;
}

TEST(ConnectInOrderTest, TriesTheAddressesInOrderAndReportsTheLastAttempt)
{
    TestThread thread;
    thread.call([] {
        LoopbackListener listener;
        const uint16_t closed = closedPort();
        const auto alive = std::make_shared<bool>(true);

        asio::ip::tcp::socket socket(AsioEventDispatcher::ioContext());
        std::optional<Outcome> outcome =
            connect(socket, results({ loopback(closed), loopback(listener.port()) }), alive);
        ASSERT_TRUE(outcome);
        EXPECT_FALSE(outcome->error);
        EXPECT_EQ(outcome->endpoint, loopback(listener.port()));

        asio::ip::tcp::socket refused(AsioEventDispatcher::ioContext());
        outcome = connect(refused, results({ loopback(closed), loopback(closed) }), alive);
        ASSERT_TRUE(outcome);
        EXPECT_EQ(outcome->error, asio::error::connection_refused);

        outcome = connect(refused, results({}), alive);
        ASSERT_TRUE(outcome);
        EXPECT_EQ(outcome->error, asio::error::not_found);

        // An owner that is gone hears nothing.
        *alive = false;
        asio::ip::tcp::socket orphan(AsioEventDispatcher::ioContext());
        EXPECT_FALSE(connect(orphan, results({ loopback(closed), loopback(listener.port()) }), alive));
    });
}

} // namespace

} // namespace base
