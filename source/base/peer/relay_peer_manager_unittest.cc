#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QPointer>

#include <algorithm>

#include "base/logging/log_capture_test_support.h"
#include "base/net/tcp_channel_test_support.h"
#include "base/net/tcp_server.h"
#include "base/peer/relay_peer_manager.h"
#include "base/peer/relay_test_support.h"
#include "base/peer/server_authenticator.h"
#include "base/threading/threading_test_support.h"
#include "base/threading/tick_test_support.h"

namespace base {
namespace {

using namespace std::chrono_literals;

constexpr const char* kUser = kRelayUser;
constexpr const char* kPassword = kRelayPassword;

ServerAuthenticator* newAuthenticator()
{
    ServerAuthenticator* authenticator = new ServerAuthenticator(nullptr);
    authenticator->setUserList(relayUsers());
    return authenticator;
}

// An offer of |relay| whose connect never completes.
proto::router::ConnectionOffer stuckOffer(const FakeRelay& relay, const StuckRelay& stuck, int index)
{
    proto::router::ConnectionOffer offer = relay.offer("stuck " + std::to_string(index), false);
    offer.mutable_relay()->set_port(stuck.port());
    return offer;
}

class RelayPeerManagerTest : public testing::Test
{
protected:
    TestThread thread_;
};

TEST_F(RelayPeerManagerTest, SeventeenthOfferIsRefusedAndStuckPeersAreDroppedAfterThirtySeconds)
{
    thread_.call([] {
        TestTicker ticker;
        FakeRelay relay;
        relay.setConsole({ kUser, SecureString(QString(kPassword)), 1 });
        StuckRelay stuck;

        RelayPeerManager manager(nullptr);
        manager.setClockForTesting(ticker.clock());
        int connected = 0;
        QObject::connect(&manager, &RelayPeerManager::sig_newPeerConnected, [&] { ++connected; });

        for (int i = 0; i < RelayPeerManager::kMaxPendingPeers; ++i)
            manager.addConnectionOffer(stuckOffer(relay, stuck, i), newAuthenticator());

        QPointer<ServerAuthenticator> refused = newAuthenticator();
        ScopedLogCapture log(LOG_ERROR);
        manager.addConnectionOffer(relay.offer("one too many", false), refused);
        EXPECT_EQ(log.takeCount("Too many pending relay connections: 16"), 1);
        ASSERT_TRUE(runUntilSettled([&] { return refused.isNull(); }));

        // 29.999999999 s is not yet enough.
        ticker.advance(30s - 1ns);
        manager.addConnectionOffer(relay.offer("still too many", false), newAuthenticator());
        runSettledFor(200ms);
        EXPECT_TRUE(relay.connections().empty());

        ticker.advance(1ns);
        manager.addConnectionOffer(relay.offer("accepted", false), newAuthenticator());
        ASSERT_TRUE(runUntilSettled([&] { return connected == 1; }));
        ASSERT_TRUE(manager.hasPendingConnections());
        auto [channel, offer] = manager.takePendingConnection();
        std::unique_ptr<TcpChannel> owned(channel);
        EXPECT_EQ(offer.relay().secret(), "accepted");
        EXPECT_EQ(channel->parent(), nullptr);
    });
}

// Relayed consoles hold pending slots as direct ones do: one that stalls its handshake gives its slot
// up after the same few seconds of silence, long before the authenticator's own limit.
TEST_F(RelayPeerManagerTest, ConsolesThatStallTheirHandshakeGiveUpTheirSlot)
{
    thread_.call([] {
        TestTicker ticker;
        FakeRelay silent_relay; // Takes the greeting, then never plays the console.
        FakeRelay relay;
        relay.setConsole({ kUser, SecureString(QString(kPassword)), 1 });

        RelayPeerManager manager(nullptr);
        manager.setClockForTesting(ticker.clock());
        int connected = 0;
        QObject::connect(&manager, &RelayPeerManager::sig_newPeerConnected, [&] { ++connected; });
        QList<QPointer<ServerAuthenticator>> silent;
        for (int i = 0; i < RelayPeerManager::kMaxPendingPeers; ++i)
        {
            silent.append(newAuthenticator());
            manager.addConnectionOffer(silent_relay.offer("silent " + std::to_string(i), false),
                                       silent.last());
        }
        ASSERT_TRUE(runUntilSettled([&] {
            int greeted = 0;
            for (const auto& connection : silent_relay.connections())
                greeted += connection->secret.has_value() ? 1 : 0;
            return greeted == RelayPeerManager::kMaxPendingPeers;
        }));
        runSettledFor(100ms);

        ScopedLogCapture log(LOG_WARNING);
        ticker.advance(TcpServer::kMessageTimeout - 1ns);
        runSettledFor(100ms);
        EXPECT_EQ(log.takeCount("Dropped relayed console whose handshake stalled"), 0);
        EXPECT_EQ(std::count_if(silent.cbegin(), silent.cend(), [](const auto& a) { return a.isNull(); }), 0);

        ticker.advance(1ns);
        EXPECT_EQ(log.takeCount("Dropped relayed console whose handshake stalled"),
                  RelayPeerManager::kMaxPendingPeers);
        ASSERT_TRUE(runUntilSettled([&] {
            return std::all_of(silent.cbegin(), silent.cend(), [](const auto& a) { return a.isNull(); });
        }));

        // The slots are free again: a console that logs in gets one.
        manager.addConnectionOffer(relay.offer("after the silent ones", false), newAuthenticator());
        ASSERT_TRUE(runUntilSettled([&] { return connected == 1; }));
        auto [channel, offer] = manager.takePendingConnection();
        std::unique_ptr<TcpChannel> owned(channel);
        EXPECT_EQ(offer.relay().secret(), "after the silent ones");
    });
}

TEST_F(RelayPeerManagerTest, AConsoleThatNamedAUserAndStalledIsDroppedAfterItsLastMessage)
{
    thread_.call([] {
        TestTicker ticker;
        FakeRelay relay;
        relay.setConsole({ kUser, SecureString(QString(kPassword)), 1 });
        // The console stops reading once its Identify is out, so it never proves its password.
        int sent = 0;
        QObject::connect(&relay, &FakeRelay::sig_consoleStarted, [&sent](TcpChannel* channel) {
            Authenticator* authenticator = channel->findChild<Authenticator*>();
            ASSERT_NE(authenticator, nullptr);
            QObject::connect(authenticator, &Authenticator::sig_outgoingMessage, channel, [&sent, channel] {
                if (++sent == 2)
                    channel->setPaused(true);
            });
        });

        RelayPeerManager manager(nullptr);
        manager.setClockForTesting(ticker.clock());
        QPointer<ServerAuthenticator> authenticator = newAuthenticator();
        manager.addConnectionOffer(relay.offer("stalls", false), authenticator);
        ASSERT_TRUE(runUntilSettled(
            [&] { return sent == 2 && authenticator && !authenticator->userName().empty(); }));
        runSettledFor(200ms);
        const auto identified = std::chrono::steady_clock::now();

        // Its messages came in time, but the next one is late: the slot goes well before the limit
        // for the whole handshake.
        ScopedLogCapture log(LOG_WARNING);
        ticker.advance(identified + TcpServer::kMessageTimeout - 1s - ticker.now());
        runSettledFor(100ms);
        EXPECT_FALSE(authenticator.isNull());
        ticker.advance(1s);
        EXPECT_EQ(log.takeCount("Dropped relayed console whose handshake stalled"), 1);
        ASSERT_TRUE(runUntilSettled([&] { return authenticator.isNull(); }));
        EXPECT_LT(ticker.now() - identified, TcpServer::kPendingTimeout);
    });
}

TEST_F(RelayPeerManagerTest, ReadyChannelsQueueInTheOrderTheyAuthenticate)
{
    thread_.call([] {
        TestTicker ticker;
        FakeRelay fast;
        fast.setConsole({ kUser, SecureString(QString(kPassword)), 1 });
        FakeRelay slow; // Plays its console only once told to.

        RelayPeerManager manager(nullptr);
        manager.addConnectionOffer(slow.offer("A", false), newAuthenticator());
        ASSERT_TRUE(
            runUntilSettled([&] { return !slow.connections().empty() && slow.connections()[0]->secret; }));
        manager.addConnectionOffer(fast.offer("B", true), newAuthenticator());
        ASSERT_TRUE(runUntilSettled([&] { return manager.hasPendingConnections(); }));

        slow.setConsole({ kUser, SecureString(QString(kPassword)), 1 });
        manager.addConnectionOffer(slow.offer("C", false), newAuthenticator());

        QList<std::string> order;
        while (order.size() < 2)
        {
            ASSERT_TRUE(runUntilSettled([&] { return manager.hasPendingConnections(); }));
            auto [channel, offer] = manager.takePendingConnection();
            std::unique_ptr<TcpChannel> owned(channel);
            order.append(offer.relay().secret());
        }
        EXPECT_THAT(order, testing::ElementsAre("B", "C"));

        EXPECT_FALSE(manager.hasPendingConnections());
        auto [none, empty_offer] = manager.takePendingConnection();
        EXPECT_EQ(none, nullptr);
        EXPECT_FALSE(empty_offer.has_relay());
    });
}

TEST_F(RelayPeerManagerTest, FailedPeersAreRemovedAndQueuedChannelsGoWithTheManager)
{
    thread_.call([] {
        TestTicker ticker;
        FakeRelay relay;
        relay.setConsole({ kUser, SecureString(QString(kPassword)), 1 });
        FakeRelay refusing;
        refusing.setConsole({ kUser, SecureString(QString("wrong password")), 1 });

        auto manager = std::make_unique<RelayPeerManager>(nullptr);
        for (int i = 0; i < RelayPeerManager::kMaxPendingPeers; ++i)
            manager->addConnectionOffer(refusing.offer("refused " + std::to_string(i), false),
                                        newAuthenticator());
        ASSERT_TRUE(runUntilSettled([&] {
            int failed = 0;
            for (const auto& connection : refusing.connections())
                failed += connection->error.has_value() ? 1 : 0;
            return failed == RelayPeerManager::kMaxPendingPeers;
        }));

        // Room again for a new offer.
        manager->addConnectionOffer(relay.offer("queued", false), newAuthenticator());
        ASSERT_TRUE(runUntilSettled([&] { return manager->hasPendingConnections(); }));

        QPointer<QObject> queued;
        for (QObject* child : manager->children())
        {
            if (qobject_cast<TcpChannel*>(child))
                queued = child;
        }
        ASSERT_FALSE(queued.isNull());
        manager.reset();
        EXPECT_TRUE(queued.isNull());
    });
}

} // namespace
} // namespace base
