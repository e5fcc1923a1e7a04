#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QDataStream>
#include <QIODevice>
#include <QMetaType>
#include <QVariant>

#include "proto/peer.h"
#include "proto/proto_test_support.h"

namespace proto::peer {
namespace {

using test::bytes;
using test::debugString;

Version version(uint32_t major, uint32_t minor, uint32_t patch, uint32_t revision)
{
    Version message;
    message.set_major(major);
    message.set_minor(minor);
    message.set_patch(patch);
    message.set_revision(revision);
    return message;
}

TEST(PeerPrinterTest, PrintsEveryFieldInFieldOrder)
{
    EXPECT_EQ(debugString(version(3, 0, 36, 8370)), "Version( major: 3 minor: 0 patch: 36 revision: 8370 )");
    EXPECT_EQ(debugString(Version()), "Version( major: 0 minor: 0 patch: 0 revision: 0 )");

    UdpSwitch udp_switch;
    udp_switch.set_dummy(1);
    EXPECT_EQ(debugString(udp_switch), "UdpSwitch( dummy: 1 )");

    UdpReply reply;
    reply.set_request_id(4);
    reply.set_encryption(2);
    reply.set_iv(bytes("00 ab ff"));
    reply.set_address("203.0.113.7");
    EXPECT_EQ(debugString(reply), "UdpReply( request_id: 4 encryption: 2 public_key: \"\" iv: \"00abff\" "
                                  "address: \"203.0.113.7\" port: 0 )");

    BandwidthProbeAck ack;
    ack.set_delta_us(uint64_t(1) << 40);
    EXPECT_EQ(debugString(ack), "BandwidthProbeAck( train_id: 0 delta_us: 1099511627776 bytes: 0 )");
}

TEST(PeerPrinterTest, RepeatedFieldPrintsEachElementWithItsIndex)
{
    DirectUdpRequest request;
    request.set_request_id(1);
    request.add_address("10.0.0.1");
    request.add_address("192.168.1.5");
    request.add_address("fe80::1");
    request.set_port(5000);
    request.set_encryptions(2);
    request.set_public_key("abc");
    request.set_gateway(true);
    EXPECT_EQ(
        debugString(request),
        "DirectUdpRequest( request_id: 1 address#0: \"10.0.0.1\" address#1: \"192.168.1.5\" "
        "address#2: \"fe80::1\" port: 5000 encryptions: 2 public_key: \"616263\" iv: \"\" gateway: true )");

    EXPECT_EQ(
        debugString(DirectUdpRequest()),
        "DirectUdpRequest( request_id: 0 port: 0 encryptions: 0 public_key: \"\" iv: \"\" gateway: false )");

    StunUdpRequest stun;
    stun.add_address("198.51.100.1");
    stun.set_stun_host("stun.example.com");
    stun.set_stun_port(3478);
    EXPECT_EQ(debugString(stun), "StunUdpRequest( request_id: 0 address#0: \"198.51.100.1\" port: 0 "
                                 "encryptions: 0 public_key: \"\" iv: \"\" stun_host: \"stun.example.com\" "
                                 "stun_port: 3478 )");
}

TEST(PeerPrinterTest, EnvelopePrintsOnlyItsPresentSubMessages)
{
    HostToClient host_to_client;
    EXPECT_EQ(debugString(host_to_client), "HostToClient( )");

    host_to_client.mutable_udp_switch()->set_dummy(1);
    EXPECT_EQ(debugString(host_to_client), "HostToClient( udp_switch: UdpSwitch( dummy: 1 ) )");

    ClientToHost client_to_host;
    client_to_host.mutable_receive_rate()->set_bytes(10);
    client_to_host.mutable_udp_reply();
    EXPECT_EQ(debugString(client_to_host),
              "ClientToHost( udp_reply: UdpReply( request_id: 0 encryption: 0 public_key: \"\" iv: \"\" "
              "address: \"\" port: 0 ) receive_rate: ReceiveRate( bytes: 10 interval_ms: 0 ) )");
}

TEST(PeerPrinterTest, ProbePayloadPrintsAsHexadecimal)
{
    QByteArray payload(4096, Qt::Uninitialized);
    for (int i = 0; i < payload.size(); ++i)
        payload[i] = static_cast<char>(i % 256);

    HostToClient message;
    BandwidthProbe* probe = message.mutable_bandwidth_probe();
    probe->set_count(4);
    probe->set_payload(payload.toStdString());

    const std::string text = debugString(message);
    const std::string prefix =
        "HostToClient( bandwidth_probe: BandwidthProbe( train_id: 0 index: 0 count: 4 payload: \"";
    const std::string suffix = "\" ) )";
    ASSERT_EQ(text.size(), prefix.size() + 8192 + suffix.size());
    EXPECT_EQ(text.substr(0, prefix.size()), prefix);
    EXPECT_EQ(text.substr(prefix.size(), 12), "000102030405");
    EXPECT_EQ(text.substr(prefix.size() + 8192 - 6), "fdfeff" + suffix);
}

TEST(PeerPrinterTest, EnumsPrintTheirNameOrUnknown)
{
    const struct
    {
        int value;
        const char* sessionType;
        const char* channelId;
    } cases[] = {
        { 0, "SESSION_TYPE_UNKNOWN", "CHANNEL_ID_0" },
        { 1, "SESSION_TYPE_DESKTOP", "CHANNEL_ID_1" },
        { 2, "proto::peer::SessionType(UNKNOWN)", "CHANNEL_ID_2" },
        { 5, "proto::peer::SessionType(UNKNOWN)", "CHANNEL_ID_5" },
        { 6, "proto::peer::SessionType(UNKNOWN)", "proto::peer::ChannelId(UNKNOWN)" },
        { 32, "SESSION_TYPE_TERMINAL", "proto::peer::ChannelId(UNKNOWN)" },
        { 63, "SESSION_TYPE_ALL", "proto::peer::ChannelId(UNKNOWN)" },
        { 253, "proto::peer::SessionType(UNKNOWN)", "proto::peer::ChannelId(UNKNOWN)" },
        { 254, "proto::peer::SessionType(UNKNOWN)", "CHANNEL_ID_CONTROL" },
        { 255, "proto::peer::SessionType(UNKNOWN)", "proto::peer::ChannelId(UNKNOWN)" },
        { -1, "proto::peer::SessionType(UNKNOWN)", "proto::peer::ChannelId(UNKNOWN)" },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(debugString(static_cast<SessionType>(c.value)), c.sessionType);
        EXPECT_EQ(debugString(static_cast<ChannelId>(c.value)), c.channelId);
    }
}

TEST(PeerPrinterTest, FollowsTheStreamsSpacing)
{
    QString text;
    QDebug(&text).nospace() << version(1, 2, 3, 4);
    EXPECT_EQ(text, "Version(major:1minor:2patch:3revision:4)");
}

TEST(PeerMetaTypeTest, TypesAreRegisteredUnderTheirQualifiedNames)
{
    EXPECT_THAT(test::unregisteredTypes({ "proto::peer::ChannelId", "proto::peer::SessionType",
                                          "proto::peer::Version", "proto::peer::DirectUdpRequest",
                                          "proto::peer::StunUdpRequest", "proto::peer::GatewayUdpRequest",
                                          "proto::peer::UdpReply", "proto::peer::BandwidthProbe",
                                          "proto::peer::BandwidthProbeAck", "proto::peer::ReceiveRate",
                                          "proto::peer::UdpSwitch", "proto::peer::ClientToHost",
                                          "proto::peer::HostToClient" }),
                testing::IsEmpty());
    EXPECT_EQ(QMetaType::fromName("proto::peer::Version"), QMetaType::fromType<Version>());
    EXPECT_EQ(QMetaType::fromName("proto::peer::SessionType"), QMetaType::fromType<SessionType>());
}

TEST(PeerMetaTypeTest, MessageTravelsInAVariantAndPrintsThroughIt)
{
    const QVariant variant = QVariant::fromValue(version(3, 0, 36, 8370));
    const QVariant copy = variant;
    EXPECT_EQ(copy.value<Version>().revision(), 8370u);

    const QMetaType type = QMetaType::fromName("proto::peer::Version");
    EXPECT_TRUE(type.hasRegisteredDebugStreamOperator());
    // QVariant's own printer switches the stream to no spacing.
    EXPECT_EQ(debugString(copy),
              "QVariant(proto::peer::Version, Version(major:3minor:0patch:36revision:8370))");
}

TEST(PeerMetaTypeTest, EnumHasComparisonAndDataStreamOperators)
{
    registerMetaTypes();
    const QMetaType type = QMetaType::fromName("proto::peer::SessionType");
    EXPECT_TRUE(type.isEqualityComparable());
    EXPECT_TRUE(type.isOrdered());
    EXPECT_TRUE(type.hasRegisteredDataStreamOperators());

    QByteArray buffer;
    {
        QDataStream out(&buffer, QIODevice::WriteOnly);
        const SessionType value = SESSION_TYPE_CHAT;
        ASSERT_TRUE(type.save(out, &value));
    }
    QDataStream in(buffer);
    SessionType loaded = SESSION_TYPE_UNKNOWN;
    ASSERT_TRUE(type.load(in, &loaded));
    EXPECT_EQ(loaded, SESSION_TYPE_CHAT);
}

} // namespace
} // namespace proto::peer
