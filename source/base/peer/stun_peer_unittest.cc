#include "base/peer/stun_peer.h"

#include <gtest/gtest.h>

#include <enet/enet.h>

#include <functional>

#include "base/logging/log_capture_test_support.h"
#include "base/net/udp_channel.h"
#include "base/peer/stun_responder_test_support.h"
#include "base/threading/threading_test_support.h"
#include "proto/stun.pb.h"

namespace base {

namespace {

bool runUntil(const std::function<bool()>& condition,
              std::chrono::milliseconds timeout = std::chrono::seconds(20))
{
    return test::processEventsUntil(condition, timeout);
}

struct PeerRecord
{
    explicit PeerRecord(StunPeer* peer)
    {
        QObject::connect(peer, &StunPeer::sig_channelReady, peer,
                         [this](const QString& address, quint16 port) {
                             endpoints.append({ address, port });
                         });
        QObject::connect(peer, &StunPeer::sig_errorOccurred, peer, [this] { ++errors; });
    }
    QList<std::pair<QString, quint16>> endpoints;
    int errors = 0;
};

class StunPeerTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // ENet's socket calls need ENet set up, which the first channel does.
        thread_.call([] { UdpChannel channel; });
    }
    TestThread thread_;
};

TEST_F(StunPeerTest, BadRepliesAreIgnoredUntilAGoodOneWithinTheSameTry)
{
    thread_.call([] {
        ScopedLogCapture log;
        StunResponder responder;
        responder.setScript([](StunResponder& server, const StunResponder::Request& request) {
            server.reply(request, request.transaction_id + 1, "203.0.113.5", 40000);
            server.reply(request, request.transaction_id, "203.0.113.5", 40000, true);
            server.send(QByteArray(1100, 'x'), request);
            server.send(QByteArray("\xff\xff\xff", 3), request);
            server.send(QByteArray(), request);
            // Parses, as an unknown field only.
            server.send(QByteArray("\x10\x01", 2), request);
            server.reply(request, request.transaction_id, "not-an-address", 40000);
            server.reply(request, request.transaction_id, "203.0.113.5", 0);
            server.reply(request, request.transaction_id, "203.0.113.5", 70000);
            server.reply(request, request.transaction_id, "2001:db8::5", 40000);
        });

        StunPeer peer;
        PeerRecord record(&peer);
        peer.start("127.0.0.1", responder.port());
        ASSERT_TRUE(runUntil([&] { return !record.endpoints.isEmpty(); }));
        EXPECT_EQ(record.endpoints.front(), std::make_pair(QString("2001:db8::5"), quint16 { 40000 }));
        EXPECT_EQ(record.errors, 0);
        ASSERT_EQ(responder.requests().size(), 1);
        EXPECT_EQ(responder.requests().front().magic, 0xA0B1C2D3u);

        const std::string lines = log.take();
        for (const char* line :
             { "Address is an IP, skipping resolve for", "Unexpected transaction id in the STUN response",
               "Datagram from an unexpected source: 127.0.0.1 :", "Failed to receive STUN response",
               "Unable to parse the STUN response", "No endpoint in the STUN response",
               "Invalid IP address in the STUN response: \"not-an-address\"",
               "Invalid port in the STUN response: 0", "Invalid port in the STUN response: 70000" })
        {
            EXPECT_NE(lines.find(line), std::string::npos) << line;
        }

        // The socket is the one the server saw, handed over once.
        const long long socket = peer.takeSocket();
        ASSERT_NE(socket, -1);
        EXPECT_EQ(peer.takeSocket(), -1);
        ENetAddress local;
        ASSERT_EQ(enet_socket_get_address(static_cast<ENetSocket>(socket), &local), 0);
        EXPECT_EQ(local.port, responder.requests().front().from_port);
        enet_socket_destroy(static_cast<ENetSocket>(socket));
    });
}

TEST_F(StunPeerTest, SilentServerCostsThreeTriesWithFreshSocketsAndIds)
{
    thread_.call([] {
        StunResponder responder;
        responder.setScript([](StunResponder&, const StunResponder::Request&) {});
        StunPeer peer;
        PeerRecord record(&peer);
        const auto started = std::chrono::steady_clock::now();
        peer.start("localhost", responder.port());
        ASSERT_TRUE(runUntil([&] { return record.errors == 1; }, std::chrono::seconds(30)));
        const auto elapsed = std::chrono::steady_clock::now() - started;
        EXPECT_GE(elapsed, std::chrono::milliseconds(8900));
        EXPECT_EQ(peer.attemptCount(), 3);
        EXPECT_TRUE(record.endpoints.isEmpty());

        ASSERT_EQ(responder.requests().size(), 3);
        const QList<StunResponder::Request>& requests = responder.requests();
        EXPECT_NE(requests[0].from_port, requests[1].from_port);
        EXPECT_NE(requests[1].from_port, requests[2].from_port);
        EXPECT_NE(requests[0].transaction_id, requests[1].transaction_id);
        EXPECT_EQ(peer.takeSocket(), -1);
    });
}

} // namespace

} // namespace base
