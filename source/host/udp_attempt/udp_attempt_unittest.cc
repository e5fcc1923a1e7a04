#include "host/udp_attempt/udp_attempt.h"

#include <gtest/gtest.h>

#include <QUdpSocket>

#include <algorithm>
#include <memory>
#include <vector>

#include "base/logging/log_capture_test_support.h"
#include "base/net/gateway_network_test_support.h"
#include "base/net/net_utils.h"
#include "base/net/port_mapping_responder_test_support.h"
#include "base/net/raw_udp_peer_test_support.h"
#include "base/peer/stun_responder_test_support.h"
#include "base/threading/threading_test_support.h"
#include "host/udp_attempt/client_gateway_udp_attempt.h"
#include "host/udp_attempt/direct_udp_attempt.h"
#include "host/udp_attempt/host_gateway_udp_attempt.h"
#include "host/udp_attempt/stun_udp_attempt.h"
#include "host/udp_attempt/udp_console_test_support.h"
#include "testing/network_namespace.h"

namespace host {

namespace {

using std::chrono::milliseconds;
using std::chrono::nanoseconds;

bool runUntil(const std::function<bool()>& condition, milliseconds timeout = std::chrono::seconds(20))
{
    return test::processEventsUntil(condition, timeout);
}

struct AttemptRecord
{
    explicit AttemptRecord(UdpAttempt* attempt)
    {
        QObject::connect(attempt, &UdpAttempt::sig_connected, attempt, [this](quint32 id, qint64 bandwidth) {
            connected.append({ id, bandwidth });
        });
        QObject::connect(attempt, &UdpAttempt::sig_failed, attempt,
                         [this](quint32 id) { failed.append(id); });
        QObject::connect(attempt, &UdpAttempt::sig_message, attempt,
                         [this](const QByteArray& buffer) { requests.append(UdpConsoleEnd::parse(buffer)); });
    }
    QList<std::pair<quint32, qint64>> connected;
    QList<quint32> failed;
    QList<proto::peer::HostToClient> requests;
};

// Runs the console's side of a winning attempt and checks the channel the owner takes over.
void expectConnectsAndCarries(UdpAttempt* attempt, AttemptRecord& record, UdpConsoleEnd& console)
{
    ASSERT_TRUE(runUntil([&] { return !record.connected.isEmpty() || !record.failed.isEmpty(); }));
    ASSERT_TRUE(record.failed.isEmpty());
    EXPECT_EQ(record.connected.front().first, attempt->requestId());
    EXPECT_GT(record.connected.front().second, 0);
    EXPECT_LE(record.connected.front().second, 4096000);

    ASSERT_EQ(console.probes().size(), 1);
    const proto::peer::BandwidthProbe& probe = console.probes().front();
    EXPECT_EQ(QByteArray::fromStdString(probe.payload()), UdpAttempt::probePayload());
    EXPECT_EQ(probe.train_id() + probe.index() + probe.count(), 0u);

    QObject owner;
    QPointer<base::UdpChannel> channel = attempt->takeChannel();
    ASSERT_TRUE(channel);
    channel->setParent(&owner);
    delete attempt;
    ASSERT_TRUE(channel) << "the channel outlives the attempt once taken";

    QList<QByteArray> received;
    QObject::connect(channel, &base::UdpChannel::sig_messageReceived, &owner,
                     [&](quint8, const QByteArray& buffer) { received.append(buffer); });
    channel->send(3, "to the console", true);
    console.channel()->send(4, "to the host", true);
    ASSERT_TRUE(runUntil([&] { return !received.isEmpty() && !console.messages().isEmpty(); }));
    EXPECT_EQ(received.front(), "to the host");
    EXPECT_EQ(console.messages().front(), std::make_pair(quint8 { 3 }, QByteArray("to the console")));
}

class UdpAttemptTest : public testing::Test
{
protected:
    base::TestThread thread_;
};

TEST_F(UdpAttemptTest, DirectAttemptConnectsOnLoopback)
{
    thread_.call([] {
        auto* attempt = new DirectUdpAttempt(7, nullptr);
        ASSERT_TRUE(attempt->isValid());
        AttemptRecord record(attempt);
        attempt->start();

        ASSERT_EQ(record.requests.size(), 1);
        ASSERT_TRUE(record.requests.front().has_direct_udp_request());
        const proto::peer::DirectUdpRequest& request = record.requests.front().direct_udp_request();
        EXPECT_EQ(request.request_id(), 7u);
        EXPECT_NE(request.port(), 0u);
        EXPECT_EQ(request.encryptions(), 2u);
        EXPECT_EQ(request.public_key().size(), 32u);
        EXPECT_EQ(request.iv().size(), 12u);
        EXPECT_FALSE(request.gateway());
        QStringList addresses;
        for (const std::string& address : request.address())
            addresses.append(QString::fromStdString(address));
        EXPECT_EQ(addresses, base::NetUtils::localIpList());

        UdpConsoleEnd console;
        console.connectTo("127.0.0.1", static_cast<unsigned short>(request.port()));
        attempt->onReply(console.answer(record.requests.front()));
        expectConnectsAndCarries(attempt, record, console);
    });
}

// Strangers reach the attempt's port before the console and never prove the key: from the
// console's own address on other ports (the same router or office) for a direct console, from
// anywhere for a relayed one, with ENet's handshake carried through or left half done, and more of
// them than the channel has slots. The console, coming last, still gets the probe and the attempt
// connects to it alone.
TEST_F(UdpAttemptTest, StrangersBeforeTheConsoleTakeNoSlot)
{
    struct Case
    {
        const char* name;
        const char* console_address; // empty for a relayed console
        const char* stranger_source;
        size_t strangers;
        bool half_open;
    };
    const Case cases[] = {
        { "direct, same address", "127.0.0.1", "127.0.0.1", 1, false },
        { "relayed", "", "127.0.0.2", 1, false },
        { "relayed, half-open handshake", "", "127.0.0.2", 1, true },
        { "direct, more strangers than slots", "127.0.0.1", "127.0.0.1",
          base::UdpChannel::kCandidatePeers + 2, false },
    };
    thread_.call([&] {
        for (const Case& test_case : cases)
        {
            SCOPED_TRACE(test_case.name);
            auto* attempt = new DirectUdpAttempt(9, nullptr);
            AttemptRecord record(attempt);
            if (*test_case.console_address)
                attempt->setConsoleAddress(test_case.console_address);
            attempt->start();
            ASSERT_EQ(record.requests.size(), 1);
            const auto port =
                static_cast<unsigned short>(record.requests.front().direct_udp_request().port());

            std::vector<std::unique_ptr<base::RawUdpPeer>> strangers;
            for (size_t i = 0; i < test_case.strangers; ++i)
                strangers.push_back(std::make_unique<base::RawUdpPeer>(port, test_case.stranger_source));
            auto serveStrangers = [&] {
                for (auto& stranger : strangers)
                    test_case.half_open ? stranger->flush() : stranger->service();
                return std::all_of(strangers.begin(), strangers.end(),
                                   [](const auto& stranger) { return stranger->connected(); });
            };
            if (test_case.half_open)
                serveStrangers();
            else
                ASSERT_TRUE(runUntil(serveStrangers));

            // The keys come while only strangers are there, so the probe leaves before the console.
            UdpConsoleEnd console;
            attempt->onReply(console.answer(record.requests.front()));
            console.connectTo("127.0.0.1", port);
            ASSERT_TRUE(runUntil([&] {
                serveStrangers();
                return !record.connected.isEmpty() || !record.failed.isEmpty();
            }));
            expectConnectsAndCarries(attempt, record, console);
        }
    });
}

TEST_F(UdpAttemptTest, RefusedRepliesFailTheAttempt)
{
    thread_.call([] {
        struct Case
        {
            const char* name;
            std::function<void(proto::peer::UdpReply&, const UdpAttempt&)> spoil;
            const char* line;
        };
        const Case cases[] = {
            { "AES-GCM is the only cipher", [](auto& reply, auto&) { reply.set_encryption(1); },
              "Unknown UDP encryption type: 1" },
            { "an IV of 11 bytes", [](auto& reply, auto&) { reply.set_iv(std::string(11, 'i')); },
              "Failed to create UDP encryptor/decryptor" },
            { "the host's own IV, which would repeat nonces under the one key",
              [](auto& reply, auto& attempt) { reply.set_iv(attempt.iv().toStdString()); },
              "UDP reply reuses the host's IV" },
            { "no public key", [](auto& reply, auto&) { reply.clear_public_key(); },
              "Failed to derive UDP session key" },
            { "a low-order public key",
              [](auto& reply, auto&) { reply.set_public_key(std::string(32, '\0')); },
              "Failed to derive UDP session key" },
        };
        for (const Case& test_case : cases)
        {
            SCOPED_TRACE(test_case.name);
            base::ScopedLogCapture log;
            DirectUdpAttempt attempt(1, nullptr);
            AttemptRecord record(&attempt);
            attempt.start();
            UdpConsoleEnd console;
            proto::peer::UdpReply reply = console.answer(record.requests.front());
            test_case.spoil(reply, attempt);
            attempt.onReply(reply);
            EXPECT_EQ(record.failed, QList<quint32>({ 1 }));
            EXPECT_EQ(log.takeCount(test_case.line), 1);
        }
    });
}

TEST_F(UdpAttemptTest, ProbeArithmeticAndOffers)
{
    struct Case
    {
        nanoseconds elapsed;
        int64_t bandwidth;
    };
    const Case cases[] = {
        { nanoseconds(0), 4096000 },         { nanoseconds(400000), 4096000 },
        { nanoseconds(1900000), 4096000 },   { milliseconds(2), 2048000 },
        { milliseconds(3), 1365333 },        { milliseconds(20), 204800 },
        { std::chrono::hours(24 * 365), 0 },
    };
    for (const Case& test_case : cases)
    {
        EXPECT_EQ(UdpAttempt::bandwidthFromRoundTrip(test_case.elapsed), test_case.bandwidth)
            << test_case.elapsed.count();
    }

    const QByteArray payload = UdpAttempt::probePayload();
    ASSERT_EQ(payload.size(), 4096);
    EXPECT_EQ(static_cast<unsigned char>(payload[255]), 255);
    EXPECT_EQ(payload[256], 0);

    thread_.call([] {
        DirectUdpAttempt first(1, nullptr);
        DirectUdpAttempt second(2, nullptr);
        EXPECT_NE(first.publicKey(), second.publicKey());
        EXPECT_NE(first.iv(), second.iv());
        EXPECT_FALSE(first.takeChannel()) << "no channel before start";
    });
}

TEST_F(UdpAttemptTest, StunAttemptOffersTheDiscoveredEndpoint)
{
    thread_.call([] {
        base::ScopedLogCapture log;
        base::StunResponder stun;
        ASSERT_TRUE(stun.isValid());

        // The console names no endpoint of its own: no hole is punched and it connects.
        auto* attempt = new StunUdpAttempt(3, "127.0.0.1", stun.port(), nullptr);
        AttemptRecord record(attempt);
        attempt->start();
        ASSERT_TRUE(runUntil([&] { return !record.requests.isEmpty(); }));
        ASSERT_TRUE(record.requests.front().has_stun_udp_request());
        const proto::peer::StunUdpRequest& request = record.requests.front().stun_udp_request();
        ASSERT_EQ(stun.requests().size(), 1);
        EXPECT_EQ(request.port(), stun.requests().front().from_port) << "the channel took the STUN socket";
        ASSERT_EQ(request.address_size(), 1);
        EXPECT_EQ(request.address(0), "127.0.0.1");
        EXPECT_EQ(request.stun_host(), "127.0.0.1");
        EXPECT_EQ(request.stun_port(), stun.port());

        UdpConsoleEnd console;
        console.connectTo("127.0.0.1", static_cast<unsigned short>(request.port()));
        attempt->onReply(console.answer(record.requests.front()));
        EXPECT_EQ(log.takeCount("punching to"), 0);
        expectConnectsAndCarries(attempt, record, console);

        // An endpoint the host may not send to fails the attempt.
        StunUdpAttempt refused(4, "127.0.0.1", stun.port(), nullptr);
        AttemptRecord refused_record(&refused);
        refused.start();
        ASSERT_TRUE(runUntil([&] { return !refused_record.requests.isEmpty(); }));
        UdpConsoleEnd other_console;
        refused.onReply(other_console.answer(refused_record.requests.front(), "127.0.0.1", 4000));
        EXPECT_EQ(refused_record.failed, QList<quint32>({ 4 }));
        EXPECT_EQ(log.takeCount("Unusable UDP endpoint in the reply (attempt 4 ): \"127.0.0.1\" : 4000"), 1);

        // Without a STUN server the attempt ends at once.
        StunUdpAttempt invalid(5, QString(), 3478, nullptr);
        AttemptRecord invalid_record(&invalid);
        invalid.start();
        EXPECT_EQ(invalid_record.failed, QList<quint32>({ 5 }));
        EXPECT_TRUE(invalid_record.requests.isEmpty());
        EXPECT_EQ(log.takeCount("Invalid STUN server data (attempt 5 )"), 1);
    });
}

TEST_F(UdpAttemptTest, UnansweredAttemptTimesOutAndAConnectedOneDoesNot)
{
    thread_.call([] {
        base::ScopedLogCapture log;
        DirectUdpAttempt silent(1, nullptr);
        AttemptRecord silent_record(&silent);
        silent.start();

        DirectUdpAttempt answered(2, nullptr);
        AttemptRecord answered_record(&answered);
        answered.start();
        UdpConsoleEnd console;
        console.connectTo("127.0.0.1", static_cast<unsigned short>(
                                           answered_record.requests.front().direct_udp_request().port()));
        answered.onReply(console.answer(answered_record.requests.front()));
        ASSERT_TRUE(runUntil([&] { return !answered_record.connected.isEmpty(); }));

        ASSERT_TRUE(runUntil([&] { return !silent_record.failed.isEmpty(); }, std::chrono::seconds(20)));
        EXPECT_EQ(log.takeCount("UDP attempt 1 timed out"), 1);
        runUntil([] { return false; }, milliseconds(500));
        EXPECT_TRUE(answered_record.failed.isEmpty());
        EXPECT_EQ(log.takeCount("timed out"), 0);
    });
}

// Between two addresses of one network that is not loopback, in a namespace of its own.
class UdpAttemptNetworkTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(network_.isValid()) << network_.errorText();
        ASSERT_TRUE(network_.ip({ "link", "add", "lan0", "type", "veth", "peer", "name", "lan1" }))
            << network_.errorText();
        for (const char* end : { "lan0", "lan1" })
            ASSERT_TRUE(network_.ip({ "link", "set", end, "up" })) << network_.errorText();
        ASSERT_TRUE(network_.ip({ "addr", "add", "10.77.0.1/24", "dev", "lan0" })) << network_.errorText();
        ASSERT_TRUE(network_.ip({ "addr", "add", "10.77.0.2/24", "dev", "lan1" })) << network_.errorText();
        ASSERT_TRUE(thread_.call([this] { return network_.enter(); })) << network_.errorText();
    }

    test::NetworkNamespace network_ { "udp-lan" };
    base::TestThread thread_;
};

TEST_F(UdpAttemptNetworkTest, ClientGatewayAttemptConnectsToTheNamedEndpoint)
{
    thread_.call([] {
        base::ScopedLogCapture log;
        auto* attempt = new ClientGatewayUdpAttempt(9, nullptr);
        AttemptRecord record(attempt);
        attempt->start();
        ASSERT_EQ(record.requests.size(), 1);
        const proto::peer::GatewayUdpRequest& request = record.requests.front().gateway_udp_request();
        EXPECT_EQ(request.request_id(), 9u);
        EXPECT_EQ(request.encryptions(), 2u);

        UdpConsoleEnd console;
        const unsigned short port = console.bind();
        attempt->onReply(console.answer(record.requests.front(), "10.77.0.2", port));
        attempt->onReply(console.answer(record.requests.front(), "10.77.0.1", port + 1));
        EXPECT_EQ(log.takeCount("Ignoring duplicate reply for client gateway attempt 9"), 1);
        expectConnectsAndCarries(attempt, record, console);

        struct Case
        {
            const char* address;
            uint32_t port;
            const char* line;
        };
        const Case refused[] = {
            { "", 5000, "Client gateway endpoint unavailable (attempt" },
            { "10.77.0.2", 0, "Client gateway endpoint unavailable (attempt" },
            { "10.77.0.2", 65536, "Unusable UDP endpoint in the reply" },
            { "127.0.0.1", 5000, "Unusable UDP endpoint in the reply" },
            { "0.0.0.0", 5000, "Unusable UDP endpoint in the reply" },
            { "0.1.2.3", 5000, "Unusable UDP endpoint in the reply" },
            { "240.0.0.1", 5000, "Unusable UDP endpoint in the reply" },
            { "255.255.255.255", 5000, "Unusable UDP endpoint in the reply" },
            { "224.0.0.1", 5000, "Unusable UDP endpoint in the reply" },
            { "fe80::1", 5000, "Unusable UDP endpoint in the reply" },
        };
        for (const Case& test_case : refused)
        {
            ClientGatewayUdpAttempt other(10, nullptr);
            AttemptRecord other_record(&other);
            other.start();
            UdpConsoleEnd other_console;
            other.onReply(
                other_console.answer(other_record.requests.front(), test_case.address, test_case.port));
            EXPECT_EQ(other_record.failed, QList<quint32>({ 10 }))
                << test_case.address << ":" << test_case.port;
            EXPECT_EQ(log.takeCount(test_case.line), 1) << test_case.address << ":" << test_case.port;
        }
    });
}

TEST_F(UdpAttemptNetworkTest, DirectOffersTheHostsAddressesAndStunSeesItsOwn)
{
    thread_.call([] {
        DirectUdpAttempt direct(1, nullptr);
        AttemptRecord direct_record(&direct);
        direct.start();
        const proto::peer::DirectUdpRequest& offer = direct_record.requests.front().direct_udp_request();
        QStringList offered;
        for (const std::string& address : offer.address())
            offered.append(QString::fromStdString(address));
        offered.sort();
        EXPECT_EQ(offered, QStringList({ "10.77.0.1", "10.77.0.2" }));

        // A STUN server that reports one of the host's own addresses: the host is not behind a
        // translating router, so its channel binds a port of its own.
        base::StunResponder stun(QHostAddress("10.77.0.2"));
        ASSERT_TRUE(stun.isValid());
        stun.setScript([](base::StunResponder& server, const base::StunResponder::Request& request) {
            server.reply(request, request.transaction_id, "10.77.0.1", 40000);
        });
        auto* attempt = new StunUdpAttempt(2, "10.77.0.2", stun.port(), nullptr);
        AttemptRecord record(attempt);
        attempt->start();
        ASSERT_TRUE(runUntil([&] { return !record.requests.isEmpty(); }));
        const proto::peer::StunUdpRequest& request = record.requests.front().stun_udp_request();
        EXPECT_EQ(request.address(0), "10.77.0.1");
        EXPECT_NE(request.port(), 40000u);
        EXPECT_NE(request.port(), stun.requests().front().from_port);

        // The console names its endpoint: the host punches towards it, then the console connects.
        QUdpSocket named_endpoint;
        ASSERT_TRUE(named_endpoint.bind(QHostAddress("10.77.0.1"), 0));
        UdpConsoleEnd console;
        attempt->onReply(console.answer(record.requests.front(), "10.77.0.1", named_endpoint.localPort()));
        int punches = 0;
        ASSERT_TRUE(runUntil([&] {
            while (named_endpoint.hasPendingDatagrams())
            {
                QByteArray datagram(static_cast<int>(named_endpoint.pendingDatagramSize()), 0);
                quint16 from_port = 0;
                named_endpoint.readDatagram(datagram.data(), datagram.size(), nullptr, &from_port);
                EXPECT_EQ(datagram, base::UdpChannel::punchHoleDatagram());
                EXPECT_EQ(from_port, request.port());
                ++punches;
            }
            return punches == 5;
        }));
        console.connectTo("10.77.0.1", static_cast<unsigned short>(request.port()));
        expectConnectsAndCarries(attempt, record, console);
    });
}

TEST(HostGatewayUdpAttemptTest, OffersTheMappedEndpointAndTheMappingGoesWithTheChannel)
{
    base::GatewayNetwork network;
    ASSERT_TRUE(network.error().empty()) << network.error();
    std::unique_ptr<base::PortMappingResponder> gateway;
    ASSERT_TRUE(network.gateway().call([&] {
        gateway =
            std::make_unique<base::PortMappingResponder>(QHostAddress(base::GatewayNetwork::kGatewayAddress));
        return gateway->isValid();
    }));
    auto gatewayRequests = [&] { return network.gateway().call([&] { return gateway->requests(); }); };

    network.host().call([] {
        auto* attempt = new HostGatewayUdpAttempt(11, nullptr);
        AttemptRecord record(attempt);
        attempt->start();
        ASSERT_TRUE(runUntil([&] { return !record.requests.isEmpty(); }));
        const proto::peer::DirectUdpRequest& request = record.requests.front().direct_udp_request();
        EXPECT_TRUE(request.gateway());
        ASSERT_EQ(request.address_size(), 1);
        EXPECT_EQ(request.address(0), "203.0.113.9");

        // The stand-in gateway maps internal port p to p + 10000 without forwarding anything, so the
        // console reaches the bound port directly.
        const auto bound_port =
            static_cast<unsigned short>(request.port() - base::PortMappingResponder::kPortOffset);
        UdpConsoleEnd console;
        console.connectTo(base::GatewayNetwork::kHostAddress, bound_port);
        attempt->onReply(console.answer(record.requests.front()));
        expectConnectsAndCarries(attempt, record, console);
    });
    // The winner's channel was released at the end of the check, and the mapping with it.
    ASSERT_TRUE(test::waitUntil([&] { return gatewayRequests().size() == 2; }));
    EXPECT_EQ(gatewayRequests().at(1).mid(4, 4), QByteArray(4, 0));

    network.host().call([] {
        base::ScopedLogCapture log;
        auto attempt = std::make_unique<HostGatewayUdpAttempt>(12, nullptr);
        AttemptRecord record(attempt.get());
        attempt->start();
        ASSERT_TRUE(runUntil([&] { return !record.requests.isEmpty(); }));
        UdpConsoleEnd console;
        proto::peer::UdpReply reply = console.answer(record.requests.front());
        reply.set_encryption(1);
        attempt->onReply(reply);
        EXPECT_EQ(record.failed, QList<quint32>({ 12 }));
        attempt.reset();
        runUntil([] { return false; }, milliseconds(100));
    });
    ASSERT_TRUE(test::waitUntil([&] { return gatewayRequests().size() == 4; }))
        << "a failed attempt's mapping is deleted with it";
    EXPECT_EQ(gatewayRequests().at(3).mid(4, 4), QByteArray(4, 0));
    network.gateway().call([&] { gateway.reset(); });
}

} // namespace

} // namespace host
