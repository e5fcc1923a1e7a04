#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QPointer>

#include "base/logging/log_capture_test_support.h"
#include "base/net/tcp_channel_legacy.h"
#include "base/net/tcp_channel_ng.h"
#include "base/net/tcp_channel_test_support.h"
#include "base/peer/relay_peer.h"
#include "base/peer/relay_test_support.h"
#include "base/peer/server_authenticator.h"
#include "base/threading/threading_test_support.h"

namespace base {
namespace {

constexpr char kSecret[] = "pairing token";

struct PeerLog
{
    explicit PeerLog(RelayPeer* peer)
    {
        QObject::connect(peer, &RelayPeer::sig_connectionReady, peer, [this] { ++ready; });
        QObject::connect(peer, &RelayPeer::sig_connectionError, peer,
                         [this](std::optional<TcpChannel::ErrorCode> code) { errors.append(code); });
    }

    bool finished() const { return ready > 0 || !errors.isEmpty(); }

    int ready = 0;
    QList<std::optional<TcpChannel::ErrorCode>> errors;
};

class RelayPeerTest : public testing::Test
{
protected:
    // A peer whose channel authenticates consoles against the relay tests' users.
    static RelayPeer* newPeer(QObject* parent = nullptr)
    {
        ServerAuthenticator* authenticator = new ServerAuthenticator(nullptr);
        authenticator->setUserList(relayUsers());
        return new RelayPeer(authenticator, parent);
    }

    TestThread thread_;
};

struct HandOverCase
{
    proto::router::RelayKey_Encryption encryption;
    bool legacy;
};

class RelayPeerHandOverTest : public RelayPeerTest, public testing::WithParamInterface<HandOverCase>
{
};

TEST_P(RelayPeerHandOverTest, RelayOpensTheGreetingAndTheConsoleLogsIn)
{
    thread_.call([] {
        FakeRelay relay(GetParam().encryption);
        relay.setConsole({ kRelayUser, SecureString(QString(kRelayPassword)), 1 });

        std::unique_ptr<RelayPeer> peer(newPeer());
        PeerLog log(peer.get());
        const proto::router::ConnectionOffer offer = relay.offer(kSecret, GetParam().legacy);
        peer->start(offer);

        ASSERT_TRUE(runUntilSettled([&] { return log.finished(); }));
        ASSERT_EQ(log.ready, 1);
        EXPECT_TRUE(peer->isFinished());
        EXPECT_EQ(peer->offer().relay().secret(), kSecret);

        ASSERT_EQ(relay.connections().size(), 1u);
        const FakeRelay::Connection& connection = *relay.connections().front();
        ASSERT_TRUE(connection.secret.has_value());
        EXPECT_EQ(connection.secret->toStdString(), kSecret);
        EXPECT_EQ(connection.greeting_size, connection.greeting.ByteSizeLong());
        EXPECT_EQ(connection.greeting.key_id(), relay.key().key.key_id());
        ASSERT_TRUE(runUntilSettled([&] { return connection.authenticated; }));

        ASSERT_TRUE(peer->hasChannel());
        std::unique_ptr<TcpChannel> channel(peer->takeChannel());
        EXPECT_EQ(channel->parent(), nullptr);
        EXPECT_EQ(channel->type(), TcpChannel::Type::RELAY);
        EXPECT_EQ(dynamic_cast<TcpChannelLegacy*>(channel.get()) != nullptr, GetParam().legacy);
        EXPECT_EQ(channel->userName(), kRelayUser);
        EXPECT_TRUE(channel->isAuthenticated());
        EXPECT_FALSE(peer->hasChannel());
        EXPECT_EQ(peer->takeChannel(), nullptr);

        // The channel's later signals no longer reach the peer.
        connection.channel->deleteLater();
        ChannelLog channel_log(channel.get());
        channel->setPaused(false);
        ASSERT_TRUE(runUntilSettled([&] { return !channel_log.errors.isEmpty(); }));
        EXPECT_EQ(log.errors.size(), 0);
    });
}

INSTANTIATE_TEST_SUITE_P(
    FramingsAndCiphers, RelayPeerHandOverTest,
    testing::Values(HandOverCase { proto::router::RelayKey::ENCRYPTION_AES256_GCM, false },
                    HandOverCase { proto::router::RelayKey::ENCRYPTION_CHACHA20_POLY1305, false },
                    HandOverCase { proto::router::RelayKey::ENCRYPTION_AES256_GCM, true },
                    HandOverCase { proto::router::RelayKey::ENCRYPTION_CHACHA20_POLY1305, true }));

TEST_F(RelayPeerTest, RefusedLoginReportsTheChannelsError)
{
    thread_.call([] {
        FakeRelay relay;
        relay.setConsole({ kRelayUser, SecureString(QString("wrong password")), 1 });

        std::unique_ptr<RelayPeer> peer(newPeer());
        PeerLog log(peer.get());
        peer->start(relay.offer(kSecret, false));

        ASSERT_TRUE(runUntilSettled([&] { return log.finished(); }));
        // The console gives up first, so the host's channel sees the connection end.
        ASSERT_EQ(log.errors.size(), 1);
        EXPECT_TRUE(log.errors.front().has_value());
        EXPECT_TRUE(peer->isFinished());
        EXPECT_TRUE(peer->hasChannel()); // Kept until the peer goes.
    });
}

TEST_F(RelayPeerTest, UnusableRelayKeyFailsOnceConnectedWithoutCode)
{
    thread_.call([] {
        FakeRelay relay;
        proto::router::ConnectionOffer offer = relay.offer(kSecret, false);
        offer.mutable_relay()->clear_key();

        std::unique_ptr<RelayPeer> peer(newPeer());
        PeerLog log(peer.get());
        ScopedLogCapture error_log(LOG_ERROR);
        peer->start(offer);
        ASSERT_TRUE(runUntilSettled([&] { return log.finished(); }));

        ASSERT_EQ(log.errors.size(), 1);
        EXPECT_FALSE(log.errors.front().has_value());
        const std::string lines = error_log.take();
        EXPECT_THAT(lines, testing::HasSubstr("Unsupported key type:"));
        EXPECT_THAT(lines, testing::HasSubstr("Failed to connect to relay server:"));
        EXPECT_FALSE(peer->hasChannel());

        // It did connect: the relay saw the connection, and no greeting on it.
        ASSERT_TRUE(runUntilSettled([&] { return relay.connections().size() == 1; }));
        EXPECT_EQ(relay.connections().front()->greeting_size, 0u);
    });
}

TEST_F(RelayPeerTest, RefusedConnectFailsWithoutCode)
{
    thread_.call([] {
        uint16_t closed_port = 0;
        {
            FakeRelay gone;
            closed_port = gone.port();
        }
        FakeRelay relay;
        proto::router::ConnectionOffer offer = relay.offer(kSecret, false);
        offer.mutable_relay()->set_port(closed_port);

        std::unique_ptr<RelayPeer> peer(newPeer());
        PeerLog log(peer.get());
        peer->start(offer);

        ASSERT_TRUE(runUntilSettled([&] { return log.finished(); }));
        ASSERT_EQ(log.errors.size(), 1);
        EXPECT_FALSE(log.errors.front().has_value());
        EXPECT_TRUE(peer->isFinished());
    });
}

TEST_F(RelayPeerTest, DeletedWhileConnectingEmitsNothing)
{
    thread_.call([] {
        StuckRelay stuck;
        FakeRelay relay;
        proto::router::ConnectionOffer offer = relay.offer(kSecret, false);
        offer.mutable_relay()->set_port(stuck.port());

        RelayPeer* peer = newPeer();
        PeerLog log(peer);
        peer->start(offer);
        runSettledFor(std::chrono::milliseconds(200));
        EXPECT_FALSE(log.finished());
        EXPECT_FALSE(peer->hasChannel());

        QPointer<RelayPeer> guard(peer);
        delete peer;
        runSettledFor(std::chrono::milliseconds(200));
        EXPECT_TRUE(guard.isNull());
        EXPECT_FALSE(log.finished());
    });
}

} // namespace
} // namespace base
