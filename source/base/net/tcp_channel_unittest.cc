#include "base/net/tcp_channel.h"

#include <gtest/gtest.h>

#include "base/logging/log_capture_test_support.h"
#include "base/net/tcp_channel_legacy.h"
#include "base/net/tcp_channel_ng.h"
#include "base/net/tcp_channel_test_support.h"
#include "base/peer/scripted_authenticator_test_support.h"
#include "base/threading/threading_test_support.h"

namespace base {

namespace {

using ErrorCode = TcpChannel::ErrorCode;
using Framing = RawPeer::Framing;

// The largest user message: the NG frame counts its 8-byte header and the tag, the legacy frame body
// its 2-byte channel id and the tag.
qsizetype largestMessage(Framing framing)
{
    return framing == Framing::NG ? TcpChannel::kMaxMessageSize - 24 : TcpChannel::kMaxMessageSize - 18;
}

QByteArray pattern(qsizetype size, char seed)
{
    QByteArray data(size, 0);
    for (qsizetype i = 0; i < size; ++i)
        data[i] = static_cast<char>(seed + i * 7);
    return data;
}

class TcpChannelTest : public testing::TestWithParam<Framing>
{
protected:
    TestThread thread_;
};

TEST_P(TcpChannelTest, ExchangesMessagesOfEverySizeInOrder)
{
    thread_.call([] {
        ChannelPair pair(GetParam());
        ASSERT_TRUE(pair.start());

        const QList<qsizetype> sizes = { 1, 16383, 16384, largestMessage(GetParam()) };
        const QList<quint8> channel_ids = { 0, 1, 7, 255 };

        QList<std::pair<quint8, QByteArray>> expected;
        for (quint8 channel_id : channel_ids)
        {
            for (qsizetype size : sizes)
                expected.append({ channel_id, pattern(size, static_cast<char>(channel_id + size)) });
        }

        for (const auto& [channel_id, message] : expected)
        {
            pair.client()->send(channel_id, message);
            pair.server()->send(channel_id, message);
        }

        ASSERT_TRUE(runUntil([&] {
            return pair.serverLog().messages.size() == expected.size() &&
                   pair.clientLog().messages.size() == expected.size();
        }));
        EXPECT_TRUE(pair.serverLog().messages == expected);
        EXPECT_TRUE(pair.clientLog().messages == expected);
        EXPECT_TRUE(pair.serverLog().errors.isEmpty());
        EXPECT_TRUE(pair.clientLog().errors.isEmpty());
        EXPECT_EQ(pair.client()->pendingBytes(), 0);
    });
}

TEST_P(TcpChannelTest, CarriesTheOutcomeOfTheHandshake)
{
    thread_.call([] {
        ChannelPair pair(GetParam());
        ASSERT_TRUE(pair.start());

        const TcpChannel* server = pair.server();
        EXPECT_EQ(server->userName(), "alice");
        // The legacy framing never takes the user id.
        EXPECT_EQ(server->userId(), GetParam() == Framing::NG ? ScriptedAuthenticator::kUserId : 0);
        EXPECT_EQ(server->sessionType(), ScriptedAuthenticator::kSessionType);
        EXPECT_EQ(server->peerVersion(), QVersionNumber(3, 0, 36));
        EXPECT_EQ(server->peerOsName(), "Linux");
        EXPECT_EQ(server->peerComputerName(), "console");
        EXPECT_EQ(server->peerArch(), "x86_64");
        EXPECT_EQ(server->peerAddress(), "127.0.0.1");
        EXPECT_EQ(pair.client()->peerComputerName(), "host");
        EXPECT_TRUE(server->isAuthenticated());
        EXPECT_TRUE(server->isConnected());
    });
}

TEST_P(TcpChannelTest, RefusesAMessageOneByteOverTheLimit)
{
    thread_.call([] {
        ChannelPair pair(GetParam());
        ASSERT_TRUE(pair.start());

        ScopedLogCapture log(LOG_INFO);
        pair.client()->send(1, QByteArray(largestMessage(GetParam()) + 1, 'x'));

        ASSERT_TRUE(runUntil([&] { return !pair.serverLog().errors.isEmpty(); }));
        runFor(std::chrono::milliseconds(100));
        // The peer's end is a failed read, and the line says so.
        EXPECT_EQ(log.takeCount("Socket read failed:"), 1);
        EXPECT_EQ(pair.clientLog().errors, QList<ErrorCode> { ErrorCode::INVALID_PROTOCOL });
        EXPECT_EQ(pair.serverLog().errors, QList<ErrorCode> { ErrorCode::REMOTE_HOST_CLOSED });
        EXPECT_TRUE(pair.serverLog().messages.isEmpty());
    });
}

TEST_P(TcpChannelTest, AnEmptyMessageEndsTheChannel)
{
    thread_.call([] {
        ChannelPair pair(GetParam());
        ASSERT_TRUE(pair.start());

        pair.client()->send(1, QByteArray());
        ASSERT_TRUE(runUntil([&] { return !pair.clientLog().errors.isEmpty(); }));
        EXPECT_EQ(pair.clientLog().errors, QList<ErrorCode> { ErrorCode::INVALID_PROTOCOL });

        // A failed channel stays silent.
        pair.client()->send(1, "late");
        runFor(std::chrono::milliseconds(100));
        EXPECT_EQ(pair.clientLog().errors.size(), 1);
        EXPECT_TRUE(pair.serverLog().messages.isEmpty());
    });
}

TEST_P(TcpChannelTest, PausingInsideTheSlotHoldsTheFollowingMessages)
{
    // Small messages only, and large ones (opened ahead of their delivery) around a small one.
    const QList<QList<qsizetype>> cases = { { 5, 6, 5 }, { 300000, 6, 400000, 70000 } };
    for (const QList<qsizetype>& sizes : cases)
    {
        thread_.call([&] {
            ChannelPair pair(GetParam());
            ASSERT_TRUE(pair.start());

            QList<QByteArray> messages;
            for (qsizetype size : sizes)
                messages.append(pattern(size, static_cast<char>('a' + messages.size())));

            TcpChannel* server = pair.server();
            QObject::connect(server, &TcpChannel::sig_messageReceived, server,
                             [&](quint8, const QByteArray& message) {
                                 if (message == messages.front())
                                     server->setPaused(true);
                             });

            for (const QByteArray& message : messages)
                pair.client()->send(3, message);

            ASSERT_TRUE(runUntil([&] { return pair.serverLog().messages.size() == 1; }));
            runFor(std::chrono::milliseconds(200));
            EXPECT_EQ(pair.serverLog().messages.size(), 1);

            server->setPaused(false);
            ASSERT_TRUE(runUntil([&] { return pair.serverLog().messages.size() == messages.size(); }));
            for (qsizetype i = 0; i < messages.size(); ++i)
                EXPECT_TRUE(pair.serverLog().messages[i].second == messages[i]) << "message " << i;
            EXPECT_TRUE(pair.serverLog().errors.isEmpty());
        });
    }
}

// A message held while paused is delivered by setPaused(false); a receiver that pauses and resumes
// inside its slot must get it once, and the channel must go on with a single read.
TEST_P(TcpChannelTest, ResumingInsideTheSlotOfAHeldMessageDeliversItOnce)
{
    thread_.call([] {
        ChannelUnderTest under_test(GetParam());
        ASSERT_TRUE(under_test.authenticate());
        TcpChannel* channel = under_test.channel();
        RawPeer& peer = under_test.peer();

        auto user_frame = [&](const QByteArray& message) {
            return GetParam() == Framing::NG ? peer.makeFrame(TcpChannelNG::USER_DATA, 4, message)
                                             : peer.makeLegacyUserFrame(4, message);
        };

        // A read is in flight when the channel is paused: the legacy channel reads the next message
        // and holds it, the NG channel leaves it in the socket until it is resumed.
        channel->setPaused(true);
        const QByteArray held = user_frame("held");
        const quint64 received = channel->totalRx();
        ASSERT_TRUE(peer.writeBytes(held));
        if (GetParam() == Framing::LEGACY)
        {
            ASSERT_TRUE(
                runUntil([&] { return channel->totalRx() >= received + static_cast<quint64>(held.size()); }));
        }
        runFor(std::chrono::milliseconds(50));
        if (GetParam() == Framing::NG)
        {
            EXPECT_EQ(channel->totalRx(), received);
        }

        int slot_calls = 0;
        QObject::connect(channel, &TcpChannel::sig_messageReceived, channel, [&](quint8, const QByteArray&) {
            if (++slot_calls == 1)
            {
                channel->setPaused(true);
                channel->setPaused(false);
            }
        });

        QByteArray more = user_frame("next");
        more += user_frame("last");
        ASSERT_TRUE(peer.writeBytes(more));
        channel->setPaused(false);

        ASSERT_TRUE(runUntil([&] { return under_test.log().messages.size() >= 3; }));
        runFor(std::chrono::milliseconds(100));

        const QList<std::pair<quint8, QByteArray>> expected = { { 4, "held" }, { 4, "next" }, { 4, "last" } };
        EXPECT_TRUE(under_test.log().messages == expected);
        EXPECT_TRUE(under_test.log().errors.isEmpty());
    });
}

TEST_P(TcpChannelTest, APeerThatClosesIsReportedOnce)
{
    thread_.call([] {
        ChannelPair pair(GetParam());
        ASSERT_TRUE(pair.start());

        pair.destroyClient();
        ASSERT_TRUE(runUntil([&] { return !pair.serverLog().errors.isEmpty(); }));
        runFor(std::chrono::milliseconds(100));
        EXPECT_EQ(pair.serverLog().errors, QList<ErrorCode> { ErrorCode::REMOTE_HOST_CLOSED });
        EXPECT_FALSE(pair.server()->isConnected());
    });
}

TEST_P(TcpChannelTest, AWrongPasswordIsAccessDeniedAndKeepsTheName)
{
    thread_.call([] {
        auto client_authenticator = new ScriptedAuthenticator(ScriptedAuthenticator::Role::CLIENT);
        client_authenticator->setWrongPassword(true);
        ChannelPair pair(GetParam(), client_authenticator);
        pair.begin();

        // The client cannot open the first message sealed with the keys of the password.
        ASSERT_TRUE(runUntil([&] { return !pair.clientLog().errors.isEmpty(); }));
        runFor(std::chrono::milliseconds(100));
        EXPECT_EQ(pair.clientLog().errors, QList<ErrorCode> { ErrorCode::ACCESS_DENIED });
        EXPECT_EQ(pair.client()->userName(), "alice");
        EXPECT_EQ(pair.clientLog().authenticated, 0);
        EXPECT_EQ(pair.serverLog().authenticated, 0);
    });
}

INSTANTIATE_TEST_SUITE_P(Framings, TcpChannelTest, testing::Values(Framing::NG, Framing::LEGACY),
                         [](const testing::TestParamInfo<Framing>& info) {
                             return info.param == Framing::NG ? std::string("NG") : std::string("Legacy");
                         });

TEST(TcpChannelCountersTest, CountChannelsPerThreadFromOne)
{
    TestThread thread;
    thread.call([] {
        TcpChannelNG first(new ScriptedAuthenticator(ScriptedAuthenticator::Role::CLIENT), nullptr);
        TcpChannelNG second(new ScriptedAuthenticator(ScriptedAuthenticator::Role::CLIENT), nullptr);
        EXPECT_EQ(first.instanceId(), 1u);
        EXPECT_EQ(second.instanceId(), 2u);
        EXPECT_FALSE(first.isConnected());
        EXPECT_TRUE(first.isPaused());
    });
}

TEST(TcpChannelPeerAddressTest, AnIpv4PeerOfAnIpv6ListenerReadsAsDottedIpv4)
{
    TestThread thread;
    thread.call([] {
        asio::io_context& io_context = AsioEventDispatcher::ioContext();
        asio::ip::tcp::acceptor acceptor(io_context, asio::ip::tcp::endpoint(asio::ip::tcp::v6(), 0));
        asio::ip::tcp::socket client(io_context);
        client.connect(asio::ip::tcp::endpoint(asio::ip::make_address_v4("127.0.0.1"),
                                               acceptor.local_endpoint().port()));

        TcpChannelNG channel(TcpChannel::Type::DIRECT, acceptor.accept(),
                             new ScriptedAuthenticator(ScriptedAuthenticator::Role::SERVER), nullptr);
        EXPECT_EQ(channel.peerAddress(), "127.0.0.1");
        EXPECT_TRUE(channel.isConnected());
        EXPECT_TRUE(channel.isPaused());
    });
}

} // namespace

} // namespace base
