#include "base/net/tcp_channel_legacy.h"

#include <gtest/gtest.h>

#include "base/net/tcp_channel_test_support.h"
#include "base/peer/scripted_authenticator_test_support.h"
#include "base/threading/threading_test_support.h"

namespace base {

namespace {

using namespace std::chrono_literals;
using ErrorCode = TcpChannel::ErrorCode;
using Framing = RawPeer::Framing;
using ServiceHeader = TcpChannelLegacy::ServiceHeader;

const QByteArray kCounterZero("\x00\x00\x00\x00", 4);
const QByteArray kCounterOne("\x00\x00\x00\x01", 4);

QByteArray encode(size_t size)
{
    TcpChannelLegacy::VariableSizeWriter writer;
    const size_t length = writer.variableSize(size);
    return QByteArray(reinterpret_cast<const char*>(writer.data()), static_cast<qsizetype>(length));
}

std::optional<uint32_t> decode(const QByteArray& bytes)
{
    TcpChannelLegacy::VariableSizeReader reader;
    std::optional<uint32_t> size;
    for (char byte : bytes)
    {
        EXPECT_FALSE(size) << "bytes left after a complete size";
        *reader.buffer() = static_cast<uint8_t>(byte);
        size = reader.messageSize();
    }
    return size;
}

TEST(TcpChannelLegacySizeTest, EncodesAndDecodesTheSizePrefix)
{
    const struct
    {
        size_t size;
        const char* hex;
    } cases[] = {
        { 0, "00" },
        { 127, "7f" },
        { 128, "8001" },
        { 300, "ac02" },
        { 16383, "ff7f" },
        { 16384, "808001" },
        { 131071, "ffff07" },
        // From here on the writer takes four bytes, also where three would do.
        { 131072, "80808800" },
        { 2097151, "ffffff00" },
        { 2097152, "80808001" },
        { 5242880, "8080c002" },
    };

    for (const auto& [size, hex] : cases)
    {
        SCOPED_TRACE(size);
        EXPECT_EQ(encode(size).toHex(), QByteArray(hex));
        EXPECT_EQ(decode(QByteArray::fromHex(hex)), std::optional<uint32_t>(static_cast<uint32_t>(size)));
    }

    // The reader takes the shortest form of a size too, and the fourth byte whole.
    EXPECT_EQ(decode(QByteArray::fromHex("ffff7f")), std::optional<uint32_t>(2097151));
    EXPECT_EQ(decode(QByteArray::fromHex("ffffffff")), std::optional<uint32_t>(536870911));
    EXPECT_EQ(decode(QByteArray::fromHex("ff")), std::nullopt);

    // A complete size leaves the reader empty for the next one.
    TcpChannelLegacy::VariableSizeReader reader;
    for (char byte : QByteArray::fromHex("ac02"))
    {
        *reader.buffer() = static_cast<uint8_t>(byte);
        reader.messageSize();
    }
    *reader.buffer() = 5;
    EXPECT_EQ(reader.messageSize(), std::optional<uint32_t>(5));
}

class TcpChannelLegacyTest : public testing::Test
{
protected:
    TestThread thread_;
};

TEST_F(TcpChannelLegacyTest, KeepAliveRunsFromConstructionWithARisingCounter)
{
    thread_.call([] {
        ChannelUnderTest under_test(Framing::LEGACY);
        ASSERT_TRUE(under_test.authenticate());
        RawPeer& peer = under_test.peer();

        under_test.tickAt(29s);
        under_test.tickAt(31s);
        RawPeer::Frame request = peer.readFrame();
        ASSERT_TRUE(request.ok);
        EXPECT_EQ(request.type, TcpChannelLegacy::kServiceKeepAlive);
        EXPECT_EQ(request.param, TcpChannelLegacy::kServiceRequest);
        EXPECT_EQ(request.payload, kCounterZero);

        under_test.setTime(40s);
        const quint64 received = under_test.channel()->totalRx();
        ASSERT_TRUE(peer.writeBytes(peer.makeLegacyServiceFrame(0, kCounterZero)));
        ASSERT_TRUE(runUntil([&] { return under_test.channel()->totalRx() > received; }));

        // User traffic does not postpone the request on this framing.
        ASSERT_TRUE(peer.writeBytes(peer.makeLegacyUserFrame(1, "traffic")));
        ASSERT_TRUE(runUntil([&] { return !under_test.log().messages.isEmpty(); }));

        under_test.tickAt(70s);
        request = peer.readFrame();
        ASSERT_TRUE(request.ok);
        EXPECT_EQ(request.payload, kCounterOne);
        EXPECT_TRUE(under_test.log().errors.isEmpty());
    });
}

TEST_F(TcpChannelLegacyTest, KeepAliveRefusesAWrongReplyAndTimesOutInSilence)
{
    thread_.call([] {
        ChannelUnderTest under_test(Framing::LEGACY);
        ASSERT_TRUE(under_test.authenticate());
        under_test.tickAt(31s);
        ASSERT_TRUE(under_test.peer().readFrame().ok);
        ASSERT_TRUE(under_test.peer().writeBytes(under_test.peer().makeLegacyServiceFrame(0, kCounterOne)));
        EXPECT_TRUE(under_test.failsOnceWith(ErrorCode::INVALID_PROTOCOL));
    });

    thread_.call([] {
        ChannelUnderTest under_test(Framing::LEGACY);
        ASSERT_TRUE(under_test.authenticate());
        under_test.tickAt(31s);
        ASSERT_TRUE(under_test.peer().readFrame().ok);
        under_test.tickAt(60s);
        EXPECT_TRUE(under_test.log().errors.isEmpty());
        under_test.tickAt(61s);
        EXPECT_TRUE(under_test.failsOnceWith(ErrorCode::SOCKET_TIMEOUT));
    });
}

TEST_F(TcpChannelLegacyTest, ServiceMessagesAreAnsweredWhilePaused)
{
    thread_.call([] {
        ChannelUnderTest under_test(Framing::LEGACY);
        ASSERT_TRUE(under_test.authenticate());
        TcpChannel* channel = under_test.channel();
        RawPeer& peer = under_test.peer();

        channel->setPaused(true);
        ASSERT_TRUE(peer.writeBytes(peer.makeLegacyServiceFrame(TcpChannelLegacy::kServiceRequest, "ping")));
        RawPeer::Frame reply = peer.readFrame();
        ASSERT_TRUE(reply.ok);
        EXPECT_EQ(reply.type, TcpChannelLegacy::kServiceKeepAlive);
        EXPECT_EQ(reply.param, 0);
        EXPECT_EQ(reply.payload, "ping");

        ASSERT_TRUE(peer.writeBytes(peer.makeLegacyUserFrame(2, "held")));
        runFor(200ms);
        EXPECT_TRUE(under_test.log().messages.isEmpty());

        channel->setPaused(false);
        ASSERT_TRUE(runUntil([&] { return !under_test.log().messages.isEmpty(); }));
        const QList<std::pair<quint8, QByteArray>> expected = { { 2, "held" } };
        EXPECT_TRUE(under_test.log().messages == expected);
        EXPECT_TRUE(under_test.log().errors.isEmpty());
    });
}

// The read, write and decryption buffers grow to the largest message; once the channel moves
// nothing for a while they go, or a session that once moved a large listing holds it to its end.
TEST_F(TcpChannelLegacyTest, BuffersOfALargeMessageGoOnceTrafficStops)
{
    thread_.call([] {
        ChannelUnderTest under_test(Framing::LEGACY);
        ASSERT_TRUE(under_test.authenticate());
        auto* channel = static_cast<TcpChannelLegacy*>(under_test.channel());
        RawPeer& peer = under_test.peer();

        const QByteArray large(4 * 1024 * 1024, 'L');
        ASSERT_TRUE(peer.writeBytes(peer.makeLegacyUserFrame(1, large)));
        ASSERT_TRUE(runUntil([&] { return !under_test.log().messages.isEmpty(); }));
        EXPECT_TRUE(under_test.log().messages.front().second == large);
        under_test.log().messages.clear();
        channel->send(1, large);
        const RawPeer::Frame echo = peer.readFrame();
        ASSERT_TRUE(echo.ok);
        EXPECT_TRUE(echo.payload == large);
        EXPECT_GE(channel->heldBufferBytes(), large.size());

        EXPECT_TRUE(runUntil([&] { return channel->heldBufferBytes() == 0; })) << channel->heldBufferBytes();
        EXPECT_TRUE(under_test.log().errors.isEmpty());
    });
}

TEST_F(TcpChannelLegacyTest, TheFifthQueuedServiceMessageIsRefused)
{
    thread_.call([] {
        ChannelUnderTest under_test(Framing::LEGACY);
        ASSERT_TRUE(under_test.authenticate());
        TcpChannel* channel = under_test.channel();
        RawPeer& peer = under_test.peer();

        // The peer reads nothing, so the channel's first write never completes and the answers queue up.
        peer.setReceiveBufferSize(4096);
        channel->setWriteBufferSize(4096);
        for (int i = 0; i < 4; ++i)
            channel->send(1, QByteArray(4 * 1024 * 1024, 'x'));

        QByteArray requests;
        for (int i = 0; i < 4; ++i)
            requests += peer.makeLegacyServiceFrame(TcpChannelLegacy::kServiceRequest, kCounterZero);
        ASSERT_TRUE(peer.writeBytes(requests));
        ASSERT_TRUE(runUntil([&] { return channel->pendingBytes() == 4 * (4 * 1024 * 1024) + 4 * 13; }));
        EXPECT_TRUE(under_test.log().errors.isEmpty());

        ASSERT_TRUE(
            peer.writeBytes(peer.makeLegacyServiceFrame(TcpChannelLegacy::kServiceRequest, kCounterZero)));
        EXPECT_TRUE(under_test.failsOnceWith(ErrorCode::INVALID_PROTOCOL));
    });
}

QByteArray withPrefix(const QByteArray& body)
{
    return encode(static_cast<size_t>(body.size())) + body;
}

QByteArray serviceHeader(uint8_t type, uint32_t length)
{
    ServiceHeader header;
    header.type = type;
    header.param = TcpChannelLegacy::kServiceRequest;
    header.reserved = 0xBEEF; // Not examined.
    header.length = length;
    QByteArray bytes(1 + ServiceHeader::kSize, 0);
    header.write(reinterpret_cast<uint8_t*>(bytes.data()) + 1);
    return bytes;
}

TEST_F(TcpChannelLegacyTest, MalformedFramesEndTheChannelOnce)
{
    const struct
    {
        const char* name;
        QByteArray (*bytes)(RawPeer& peer);
        ErrorCode expected;
    } cases[] = {
        { "channel id only", [](RawPeer&) { return withPrefix(QByteArray::fromHex("0100")); },
          ErrorCode::INVALID_PROTOCOL },
        { "half a channel id", [](RawPeer&) { return withPrefix(QByteArray::fromHex("01")); },
          ErrorCode::INVALID_PROTOCOL },
        { "shorter than a tag", [](RawPeer&) { return withPrefix(QByteArray(17, 'x')); },
          ErrorCode::CRYPTO_ERROR },
        { "flipped tag byte",
          [](RawPeer& peer) {
              QByteArray frame = peer.makeLegacyUserFrame(1, "message");
              frame[1 + 2 + 5] = static_cast<char>(frame[1 + 2 + 5] ^ 0x40);
              return frame;
          },
          ErrorCode::CRYPTO_ERROR },
        { "replayed frame",
          [](RawPeer& peer) {
              const QByteArray frame = peer.makeLegacyUserFrame(1, "message");
              return frame + frame;
          },
          ErrorCode::CRYPTO_ERROR },
        { "size over the limit", [](RawPeer&) { return encode(5242881); }, ErrorCode::INVALID_PROTOCOL },
        { "keep-alive of 8 bytes",
          [](RawPeer&) { return serviceHeader(TcpChannelLegacy::kServiceKeepAlive, 8); },
          ErrorCode::INVALID_PROTOCOL },
        { "empty keep-alive", [](RawPeer&) { return serviceHeader(TcpChannelLegacy::kServiceKeepAlive, 0); },
          ErrorCode::INVALID_PROTOCOL },
        { "unknown service type", [](RawPeer&) { return serviceHeader(2, 4); }, ErrorCode::INVALID_PROTOCOL },
    };

    for (const auto& malformed : cases)
    {
        SCOPED_TRACE(malformed.name);
        thread_.call([&] {
            ChannelUnderTest under_test(Framing::LEGACY);
            ASSERT_TRUE(under_test.authenticate());
            ASSERT_TRUE(under_test.peer().writeBytes(malformed.bytes(under_test.peer())));
            EXPECT_TRUE(under_test.failsOnceWith(malformed.expected));
            EXPECT_TRUE(under_test.peer().waitForClose());
        });
    }
}

TEST_F(TcpChannelLegacyTest, TheChannelIdTravelsInTheClear)
{
    thread_.call([] {
        ChannelUnderTest under_test(Framing::LEGACY);
        ASSERT_TRUE(under_test.authenticate());
        RawPeer& peer = under_test.peer();

        // Only the low byte of the 16-bit id is delivered, and changing it does not break the seal.
        QByteArray frame = peer.makeLegacyUserFrame(1, "message");
        frame[1] = 2;
        frame[2] = 1;
        ASSERT_TRUE(peer.writeBytes(frame));

        ASSERT_TRUE(runUntil([&] { return !under_test.log().messages.isEmpty(); }));
        const QList<std::pair<quint8, QByteArray>> expected = { { 2, "message" } };
        EXPECT_TRUE(under_test.log().messages == expected);

        under_test.channel()->send(9, "reply");
        const RawPeer::Frame reply = peer.readFrame();
        EXPECT_TRUE(reply.ok);
        EXPECT_EQ(reply.param, 9);
        EXPECT_EQ(reply.payload, "reply");
    });
}

TEST_F(TcpChannelLegacyTest, TooBigHandshakeFrameIsRefused)
{
    thread_.call([] {
        ChannelUnderTest under_test(Framing::LEGACY);
        ASSERT_TRUE(under_test.peer().writeBytes(encode(16385)));
        EXPECT_TRUE(under_test.failsOnceWith(ErrorCode::INVALID_PROTOCOL));
    });
}

TEST_F(TcpChannelLegacyTest, ConnectToDoesNothing)
{
    thread_.call([] {
        ChannelUnderTest under_test(Framing::LEGACY);
        under_test.channel()->connectTo("127.0.0.1", 1, 1s);
        runFor(100ms);
        EXPECT_EQ(under_test.log().connected, 0);
        EXPECT_TRUE(under_test.log().errors.isEmpty());
    });
}

} // namespace

} // namespace base
