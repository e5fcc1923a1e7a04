#include "base/net/tcp_channel_ng.h"

#include <QDir>

#include <gtest/gtest.h>

#include <sys/socket.h>

#include <algorithm>

#include "base/crypto/stream_encryptor.h"
#include "base/net/tcp_channel_test_support.h"
#include "base/peer/scripted_authenticator_test_support.h"
#include "base/threading/spare_processors.h"
#include "base/threading/threading_test_support.h"

namespace base {

namespace {

using namespace std::chrono_literals;
using ErrorCode = TcpChannel::ErrorCode;
using Framing = RawPeer::Framing;

const QByteArray kCounterZero("\x00\x00\x00\x00", 4);
const QByteArray kCounterOne("\x00\x00\x00\x01", 4);

QByteArray header(uint8_t type, uint8_t param, uint32_t length)
{
    TcpChannelNG::FrameHeader frame_header;
    frame_header.type = type;
    frame_header.param = param;
    frame_header.length = length;
    QByteArray bytes(TcpChannelNG::FrameHeader::kSize, 0);
    frame_header.write(reinterpret_cast<uint8_t*>(bytes.data()));
    return bytes;
}

QByteArray flipped(QByteArray frame, qsizetype offset)
{
    frame[offset] = static_cast<char>(frame[offset] ^ 0x01);
    return frame;
}

// A listener on 127.0.0.1 with a full backlog that never accepts: further handshakes are dropped,
// so a connect to it stays pending.
class FullListener
{
public:
    FullListener() : fd_(::socket(AF_INET, SOCK_STREAM, 0))
    {
        sockaddr_in address = {};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        EXPECT_EQ(::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
        EXPECT_EQ(::listen(fd_, 0), 0);
        socklen_t length = sizeof(address);
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        for (int i = 0; i < 3; ++i)
        {
            const int filler = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
            ::connect(filler, reinterpret_cast<sockaddr*>(&address), sizeof(address));
            fillers_.push_back(filler);
        }
    }

    ~FullListener()
    {
        for (int filler : fillers_)
            ::close(filler);
        ::close(fd_);
    }

    uint16_t port() const { return port_; }

private:
    const int fd_;
    uint16_t port_ = 0;
    std::vector<int> fillers_;
};

class TcpChannelNGTest : public testing::Test
{
protected:
    TestThread thread_;
};

TEST(TcpChannelNGFrameTest, HeaderIsTypeParamReservedAndLittleEndianLength)
{
    const QByteArray bytes = header(3, 0xAB, 0x01020304);
    EXPECT_EQ(bytes, QByteArray::fromHex("03ab000004030201"));

    const TcpChannelNG::FrameHeader read = TcpChannelNG::FrameHeader::read(
        reinterpret_cast<const uint8_t*>(QByteArray::fromHex("0100ffff14000000").constData()));
    EXPECT_EQ(read.type, 1);
    EXPECT_EQ(read.param, 0);
    EXPECT_EQ(read.reserved, 0xFFFF);
    EXPECT_EQ(read.length, 20u);
}

struct TamperCase
{
    const char* name;
    // Builds what the peer writes after authentication from two sealed user frames made in order.
    QByteArray (*bytes)(const QByteArray& first, const QByteArray& second);
    ErrorCode expected;
};

const TamperCase kTamperCases[] = {
    { "param byte", [](const QByteArray& first, const QByteArray&) { return flipped(first, 1); },
      ErrorCode::CRYPTO_ERROR },
    { "reserved byte", [](const QByteArray& first, const QByteArray&) { return flipped(first, 2); },
      ErrorCode::CRYPTO_ERROR },
    { "tag byte", [](const QByteArray& first, const QByteArray&) { return flipped(first, 8 + 3); },
      ErrorCode::CRYPTO_ERROR },
    { "body byte", [](const QByteArray& first, const QByteArray&) { return flipped(first, 8 + 16 + 2); },
      ErrorCode::CRYPTO_ERROR },
    { "replayed frame", [](const QByteArray& first, const QByteArray&) { return first + first; },
      ErrorCode::CRYPTO_ERROR },
    { "reordered frames", [](const QByteArray& first, const QByteArray& second) { return second + first; },
      ErrorCode::CRYPTO_ERROR },
    { "authentication frame after authentication",
      [](const QByteArray& first, const QByteArray&) {
          QByteArray frame = first;
          frame[0] = TcpChannelNG::AUTHENTICATION;
          return frame;
      },
      ErrorCode::INVALID_PROTOCOL },
    { "keep-alive frame made of a user frame",
      [](const QByteArray& first, const QByteArray&) {
          QByteArray frame = first;
          frame[0] = TcpChannelNG::KEEP_ALIVE;
          return frame;
      },
      ErrorCode::CRYPTO_ERROR },
    { "body over the limit",
      [](const QByteArray&, const QByteArray&) { return header(TcpChannelNG::USER_DATA, 0, 5242881); },
      ErrorCode::INVALID_PROTOCOL },
    { "sealed body shorter than a tag",
      [](const QByteArray&, const QByteArray&) {
          return header(TcpChannelNG::USER_DATA, 0, 15) + QByteArray(15, 'x');
      },
      ErrorCode::CRYPTO_ERROR },
};

TEST_F(TcpChannelNGTest, TamperedTrafficEndsTheChannelOnce)
{
    // Small messages are opened on the channel's thread, larger ones on the cipher threads: in the
    // read buffer, or in a buffer of their own.
    for (qsizetype padding : { 0, 64 * 1024, 300 * 1024 })
    {
        for (const TamperCase& tamper : kTamperCases)
        {
            SCOPED_TRACE(testing::Message() << tamper.name << ", padding " << padding);
            thread_.call([&] {
                ChannelUnderTest under_test(Framing::NG);
                ASSERT_TRUE(under_test.authenticate());

                RawPeer& peer = under_test.peer();
                const QByteArray first_message = "first" + QByteArray(padding, 'f');
                const QByteArray first = peer.makeFrame(TcpChannelNG::USER_DATA, 1, first_message);
                const QByteArray second =
                    peer.makeFrame(TcpChannelNG::USER_DATA, 1, "second" + QByteArray(padding, 's'));
                ASSERT_TRUE(peer.writeBytes(tamper.bytes(first, second)));

                EXPECT_TRUE(under_test.failsOnceWith(tamper.expected));
                EXPECT_TRUE(peer.waitForClose());
                for (const auto& message : under_test.log().messages)
                    EXPECT_TRUE(message.second == first_message);
            });
        }
    }
}

// Sizes that take every path: opened at once where they were read, or behind the first of a read
// in jobs that the pool and the channel's thread take from one queue (40 and 70 KiB), read into a
// buffer of their own, opened on the pool (1 MiB) with the frames behind it opened meanwhile and
// held back; sent in a burst, small ones sealed together, the first on the channel's thread and the
// ones behind it in such jobs; and from 256 messages on the keys ratchet.
qsizetype mixedSize(int index)
{
    switch (index % 10)
    {
        case 3: return 300 * 1024;
        case 6: return 70 * 1024;
        case 8: return index % 50 == 8 ? 1024 * 1024 : 40 * 1024;
        default: return 1 + (index * 997) % 5000;
    }
}

QByteArray mixedMessage(int index)
{
    QByteArray message(mixedSize(index), 0);
    for (qsizetype i = 0; i < message.size(); i += 64)
        message[i] = static_cast<char>(index + i / 64);
    message[message.size() - 1] = static_cast<char>(index);
    return message;
}

constexpr int kMixedMessages = 300;

// The machine as the channel sees it: loaded, where the channel opens what it reads on its own
// thread, and idle, where what a read brings behind its first frame goes to jobs as well as what
// queues behind the next message sent.
constexpr double kSpareProcessors[] = { 0.0, 64.0 };

// The peer seals and opens with the single-threaded stream cipher, one message after the other.
TEST_F(TcpChannelNGTest, TheWireIsTheSingleThreadedCiphersBothWays)
{
    for (const double spare : kSpareProcessors)
    {
        SCOPED_TRACE(testing::Message() << spare << " processors to spare");
        const ScopedSpareProcessorsForTesting machine(spare);
        thread_.call([] {
            ChannelUnderTest under_test(Framing::NG);
            ASSERT_TRUE(under_test.authenticate());
            RawPeer& peer = under_test.peer();

            QByteArray frames;
            for (int i = 0; i < kMixedMessages; ++i)
                frames += peer.makeFrame(TcpChannelNG::USER_DATA, static_cast<uint8_t>(i), mixedMessage(i));
            ASSERT_TRUE(peer.writeBytes(frames));
            ASSERT_TRUE(runUntil([&] { return under_test.log().messages.size() == kMixedMessages; }));
            for (int i = 0; i < kMixedMessages; ++i)
            {
                const auto& [channel_id, message] = under_test.log().messages[i];
                EXPECT_EQ(channel_id, static_cast<quint8>(i));
                EXPECT_TRUE(message == mixedMessage(i)) << "message " << i;
            }

            for (int i = 0; i < kMixedMessages; ++i)
                under_test.channel()->send(static_cast<quint8>(i), mixedMessage(i));
            for (int i = 0; i < kMixedMessages; ++i)
            {
                const RawPeer::Frame frame = peer.readFrame();
                ASSERT_TRUE(frame.ok) << "frame " << i;
                EXPECT_EQ(frame.param, static_cast<uint8_t>(i));
                EXPECT_TRUE(frame.payload == mixedMessage(i)) << "frame " << i;
            }
            EXPECT_TRUE(runUntil([&] { return under_test.channel()->pendingBytes() == 0; }));
            EXPECT_TRUE(under_test.log().errors.isEmpty());
        });
    }
}

int threadsOfThisProcess()
{
    return static_cast<int>(QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

// A request and its one large reply at a time, as the file protocol goes: with nothing queued
// behind a message, the channel seals and opens it on its own thread, and starts no cipher thread
// whose hand-off every message would pay.
TEST_F(TcpChannelNGTest, ALoneLargeMessageIsSealedAndOpenedWithoutAHandOff)
{
    for (const double spare : kSpareProcessors)
    {
        SCOPED_TRACE(testing::Message() << spare << " processors to spare");
        const ScopedSpareProcessorsForTesting machine(spare);
        thread_.call([] {
            ChannelUnderTest under_test(Framing::NG);
            ASSERT_TRUE(under_test.authenticate());
            RawPeer& peer = under_test.peer();
            const int threads_before = threadsOfThisProcess();

            const QByteArray packet(300 * 1024, 'p');
            for (int i = 0; i < 8; ++i)
            {
                ASSERT_TRUE(peer.writeBytes(peer.makeFrame(TcpChannelNG::USER_DATA, 1, packet)));
                ASSERT_TRUE(runUntil([&] { return under_test.log().messages.size() == i + 1; }));
                EXPECT_TRUE(under_test.log().messages.back().second == packet) << "request " << i;

                under_test.channel()->send(1, packet);
                const RawPeer::Frame frame = peer.readFrame();
                ASSERT_TRUE(frame.ok) << "reply " << i;
                EXPECT_TRUE(frame.payload == packet) << "reply " << i;
            }
            EXPECT_EQ(threadsOfThisProcess(), threads_before);
            EXPECT_TRUE(under_test.log().errors.isEmpty());
        });
    }
}

// Beside busy processes a cipher thread would wait for a processor, and every frame behind a job it
// had begun would wait with it: a burst of 64 KiB frames that one read brings is opened on the
// channel's own thread, as a stream opened on one thread is, and no cipher thread starts. Frames
// below 1 KiB are mostly the cipher's set-up for each: a job of them is worth that wait, and they go
// to the cipher threads all the same.
TEST_F(TcpChannelNGTest, WithoutASpareProcessorOnlySmallFramesOfABurstAreHandedOff)
{
    const ScopedSpareProcessorsForTesting machine(0);
    const struct
    {
        qsizetype message;
        bool handed_off;
    } cases[] = { { 64 * 1024, false }, { 1008, false }, { 1000, true }, { 256, true } };
    for (const auto& burst : cases)
    {
        SCOPED_TRACE(testing::Message() << "messages of " << burst.message);
        thread_.call([&] {
            ChannelUnderTest under_test(Framing::NG);
            ASSERT_TRUE(under_test.authenticate());
            RawPeer& peer = under_test.peer();
            const int threads_before = threadsOfThisProcess();

            // 1.5 MiB written at once, so that reads bring many frames together.
            QList<QByteArray> sent;
            QByteArray frames;
            for (qsizetype bytes = 0; bytes < 3 * 512 * 1024; bytes += burst.message)
            {
                sent.append(QByteArray(burst.message, static_cast<char>('a' + sent.size() % 26)));
                frames += peer.makeFrame(TcpChannelNG::USER_DATA, 1, sent.back());
            }
            ASSERT_TRUE(peer.writeBytes(frames));
            ASSERT_TRUE(runUntil([&] { return under_test.log().messages.size() == sent.size(); }));
            for (int i = 0; i < sent.size(); ++i)
                ASSERT_TRUE(under_test.log().messages[i].second == sent[i]) << "message " << i;
            EXPECT_EQ(threadsOfThisProcess() > threads_before, burst.handed_off);
            EXPECT_TRUE(under_test.log().errors.isEmpty());
        });
    }
}

// The frame that fails sits behind a 1 MiB frame opened on the pool, among frames opened meanwhile
// in groups on the channel's thread: those before it are delivered, in order, and nothing after it.
TEST_F(TcpChannelNGTest, AFrameThatFailsToOpenAmongParallelOnesEndsTheChannelAfterThoseBeforeIt)
{
    for (const double spare : kSpareProcessors)
    {
        SCOPED_TRACE(testing::Message() << spare << " processors to spare");
        const ScopedSpareProcessorsForTesting machine(spare);
        QList<qsizetype> before = {
            300 * 1024, 70 * 1024, 1024 * 1024, 100, 40 * 1024, 40 * 1024, 40 * 1024
        };
        QList<qsizetype> after = { 40 * 1024, 70 * 1024, 100, 300 * 1024 };
        for (int i = 0; i < 40; ++i)
        {
            before.append(4 * 1024);
            after.prepend(4 * 1024 + i);
        }
        for (qsizetype failing : { 300 * 1024, 70 * 1024, 40 * 1024, 4 * 1024, 100 })
        {
            SCOPED_TRACE(testing::Message() << "failing frame of " << failing);
            thread_.call([&] {
                ChannelUnderTest under_test(Framing::NG);
                ASSERT_TRUE(under_test.authenticate());
                RawPeer& peer = under_test.peer();

                QByteArray frames;
                QList<QByteArray> expected;
                for (qsizetype size : before)
                {
                    expected.append(QByteArray(size, static_cast<char>('a' + expected.size())));
                    frames += peer.makeFrame(TcpChannelNG::USER_DATA, 1, expected.back());
                }
                frames +=
                    flipped(peer.makeFrame(TcpChannelNG::USER_DATA, 1, QByteArray(failing, 'x')), 8 + 20);
                for (qsizetype size : after)
                    frames += peer.makeFrame(TcpChannelNG::USER_DATA, 1, QByteArray(size, 'z'));
                ASSERT_TRUE(peer.writeBytes(frames));

                EXPECT_TRUE(under_test.failsOnceWith(ErrorCode::CRYPTO_ERROR));
                runFor(std::chrono::milliseconds(100));
                ASSERT_EQ(under_test.log().messages.size(), expected.size());
                for (qsizetype i = 0; i < expected.size(); ++i)
                    EXPECT_TRUE(under_test.log().messages[i].second == expected[i]) << "message " << i;
            });
        }
    }
}

// A peer floods a channel that pauses in the middle of its frames: the channel reads no further
// than two mebibyte frames, or one frame when its frames are larger, plus the rest of the frame it
// had begun; the rest waits in the socket, and every message comes after the resume, in order.
TEST_F(TcpChannelNGTest, APausedChannelHoldsOneFrameOrTwoMebibytesAndLosesNothing)
{
    for (const double spare : kSpareProcessors)
    {
        SCOPED_TRACE(testing::Message() << spare << " processors to spare");
        const ScopedSpareProcessorsForTesting machine(spare);
        constexpr qint64 kMebibyte = 1024 * 1024;
        constexpr qint64 kMostHeld = 2 * kMebibyte + 64 * 1024;
        struct Case
        {
            qsizetype size;
            int count;
        };
        // Opened in place, small or medium, read into buffers of their own, and the largest frame there is.
        const Case cases[] = { { 4 * 1024, 3000 },
                               { 40 * 1024, 300 },
                               { 300 * 1024, 60 },
                               { kMebibyte, 30 },
                               { TcpChannel::kMaxMessageSize - 24, 6 } };
        for (const Case& flood : cases)
        {
            SCOPED_TRACE(testing::Message() << "frames of " << flood.size);
            thread_.call([&] {
                ChannelUnderTest under_test(Framing::NG);
                ASSERT_TRUE(under_test.authenticate());
                TcpChannel* channel = under_test.channel();
                RawPeer& peer = under_test.peer();

                // The second message pauses the channel, while more of them arrive.
                qint64 delivered = 0;
                QObject::connect(channel, &TcpChannel::sig_messageReceived, channel,
                                 [&](quint8, const QByteArray& message) {
                                     delivered += message.size() + 24;
                                     if (under_test.log().messages.size() == 2)
                                         channel->setPaused(true);
                                 });

                // The flood is in the socket before the channel reads it, so it reads as far ahead as it
                // will.
                channel->setPaused(true);
                const quint64 received_before = channel->totalRx();
                QByteArray frames;
                for (int i = 0; i < flood.count; ++i)
                    frames += peer.makeFrame(TcpChannelNG::USER_DATA, 2,
                                             QByteArray(flood.size, static_cast<char>(i)));
                peer.writeBytesInBackground(frames);
                runFor(std::chrono::milliseconds(100));
                EXPECT_EQ(channel->totalRx(), received_before);
                channel->setPaused(false);

                ASSERT_TRUE(runUntil([&] { return under_test.log().messages.size() == 2; }));
                runFor(std::chrono::milliseconds(300));
                EXPECT_EQ(under_test.log().messages.size(), 2);
                const qint64 held = static_cast<qint64>(channel->totalRx() - received_before) - delivered;
                EXPECT_LE(held, std::max<qint64>(kMostHeld, flood.size + 24) + 256 * 1024 + 8 * 1024);

                channel->setPaused(false);
                ASSERT_TRUE(runUntil([&] { return under_test.log().messages.size() == flood.count; }));
                for (int i = 0; i < flood.count; ++i)
                    ASSERT_TRUE(under_test.log().messages[i].second ==
                                QByteArray(flood.size, static_cast<char>(i)))
                        << "message " << i;
                EXPECT_TRUE(under_test.log().errors.isEmpty());
            });
        }
    }
}

// Seals and opens may still be under way on the pool threads when the channel goes.
TEST_F(TcpChannelNGTest, DestroyingAChannelWhileItsCipherWorkIsUnderWay)
{
    for (const double spare : kSpareProcessors)
    {
        SCOPED_TRACE(testing::Message() << spare << " processors to spare");
        const ScopedSpareProcessorsForTesting machine(spare);
        thread_.call([] {
            ChannelPair pair(Framing::NG);
            ASSERT_TRUE(pair.start());
            const QByteArray large(1024 * 1024, 'l');

            // Opens: the client goes at its first message while the rest are being opened.
            int received = 0;
            QObject::connect(pair.client(), &TcpChannel::sig_messageReceived, pair.client(),
                             [&](quint8, const QByteArray&) { ++received; });
            for (int i = 0; i < 20; ++i)
                pair.server()->send(1, large);
            ASSERT_TRUE(runUntil([&] { return received > 0; }));
            pair.destroyClient();
            ASSERT_TRUE(runUntil([&] { return !pair.serverLog().errors.isEmpty(); }));

            // Seals: the server goes right after its sends.
            ChannelPair second(Framing::NG);
            ASSERT_TRUE(second.start());
            for (int i = 0; i < 20; ++i)
                second.client()->send(1, large);
            second.destroyClient();
            ASSERT_TRUE(runUntil([&] { return !second.serverLog().errors.isEmpty(); }));
            runFor(std::chrono::milliseconds(100));
            EXPECT_LT(second.serverLog().messages.size(), 20);
        });
    }
}

// What a channel keeps to seal and open the next messages into stays within a budget while they
// flow and goes once they stop: a session that once sent a large listing held its sealed frame,
// and the console's end the opened message, for as long as it lasted.
TEST_F(TcpChannelNGTest, BuffersKeptForReuseStayWithinABudgetAndGoOnceTrafficStops)
{
    for (const double spare : kSpareProcessors)
    {
        SCOPED_TRACE(testing::Message() << spare << " processors to spare");
        const ScopedSpareProcessorsForTesting machine(spare);
        constexpr qint64 kActiveCap = 12 * 1024 * 1024;
        constexpr qint64 kIdleCap = 64 * 1024;
        struct Phase
        {
            qsizetype size;
            int count;
        };
        // The largest message there is, then large ones read into buffers of their own, and small
        // ones opened in place and sealed in groups.
        const Phase phases[] = { { TcpChannel::kMaxMessageSize - 24, 2 },
                                 { 1024 * 1024, 12 },
                                 { 40 * 1024, 100 },
                                 { 4 * 1024, 600 } };
        thread_.call([&] {
            ChannelPair pair(Framing::NG);
            ASSERT_TRUE(pair.start());
            auto* server = static_cast<TcpChannelNG*>(pair.server());
            auto* client = static_cast<TcpChannelNG*>(pair.client());
            // Received messages are let go of at once, as an owner that parses them does.
            int received = 0;
            QObject::connect(client, &TcpChannel::sig_messageReceived, client,
                             [&](quint8, const QByteArray&) {
                                 ++received;
                                 pair.clientLog().messages.clear();
                             });

            int sent = 0;
            qint64 largest_held = 0;
            for (const Phase& phase : phases)
            {
                for (int i = 0; i < phase.count; ++i, ++sent)
                    server->send(1, QByteArray(phase.size, static_cast<char>('a' + i % 26)));
                ASSERT_TRUE(runUntil([&] { return received == sent || !pair.clientLog().errors.isEmpty(); }));
                largest_held =
                    std::max({ largest_held, server->heldBufferBytes(), client->heldBufferBytes() });
            }
            EXPECT_TRUE(pair.clientLog().errors.isEmpty());
            EXPECT_LE(largest_held, kActiveCap);
            EXPECT_TRUE(runUntil([&] {
                return server->heldBufferBytes() <= kIdleCap && client->heldBufferBytes() <= kIdleCap;
            })) << "held once idle: sender "
                << server->heldBufferBytes() << ", receiver " << client->heldBufferBytes();
        });
    }
}

struct EarlyFrameCase
{
    const char* name;
    QByteArray bytes;
};

TEST_F(TcpChannelNGTest, FramesOtherThanAuthenticationBeforeItAreRefused)
{
    const EarlyFrameCase cases[] = {
        { "user data", header(TcpChannelNG::USER_DATA, 0, 4) + "data" },
        { "keep-alive", header(TcpChannelNG::KEEP_ALIVE, 1, 4) + kCounterZero },
        { "unknown type", header(9, 0, 4) + "data" },
        { "authentication over the limit", header(TcpChannelNG::AUTHENTICATION, 0, 16385) },
    };

    for (const EarlyFrameCase& early : cases)
    {
        SCOPED_TRACE(early.name);
        thread_.call([&] {
            ChannelUnderTest under_test(Framing::NG);
            ASSERT_TRUE(under_test.peer().writeBytes(early.bytes));
            EXPECT_TRUE(under_test.failsOnceWith(ErrorCode::INVALID_PROTOCOL));
            EXPECT_EQ(under_test.log().authenticated, 0);
        });
    }
}

TEST_F(TcpChannelNGTest, EmptyFramesAndUnknownTypesAreSkipped)
{
    thread_.call([] {
        ChannelUnderTest under_test(Framing::NG);
        ASSERT_TRUE(under_test.authenticate());
        RawPeer& peer = under_test.peer();

        // Sealed frames are made in the order they travel.
        QByteArray bytes = header(TcpChannelNG::USER_DATA, 2, 0) + header(TcpChannelNG::KEEP_ALIVE, 1, 0);
        bytes += peer.makeFrame(4, 0, "ignored");
        bytes += peer.makeFrame(TcpChannelNG::USER_DATA, 9, "after");
        ASSERT_TRUE(peer.writeBytes(bytes));

        ASSERT_TRUE(runUntil([&] { return !under_test.log().messages.isEmpty(); }));
        const QList<std::pair<quint8, QByteArray>> expected = { { 9, "after" } };
        EXPECT_TRUE(under_test.log().messages == expected);
        EXPECT_TRUE(under_test.log().errors.isEmpty());
    });
}

TEST_F(TcpChannelNGTest, HandshakeFailuresAreMappedAndKeepTheLogin)
{
    const std::pair<Authenticator::ErrorCode, ErrorCode> cases[] = {
        { Authenticator::ErrorCode::PROTOCOL_ERROR, ErrorCode::INVALID_PROTOCOL },
        { Authenticator::ErrorCode::VERSION_ERROR, ErrorCode::VERSION_ERROR },
        { Authenticator::ErrorCode::ACCESS_DENIED, ErrorCode::ACCESS_DENIED },
        { Authenticator::ErrorCode::SESSION_DENIED, ErrorCode::SESSION_DENIED },
        { Authenticator::ErrorCode::UNKNOWN_ERROR, ErrorCode::UNKNOWN },
    };

    for (const auto& mapping : cases)
    {
        // Named references, not a structured binding: clang 14 cannot capture bindings in lambdas.
        const Authenticator::ErrorCode failure = mapping.first;
        const ErrorCode expected = mapping.second;
        SCOPED_TRACE(static_cast<int>(failure));
        thread_.call([&] {
            auto authenticator = new ScriptedAuthenticator(ScriptedAuthenticator::Role::SERVER);
            authenticator->setFailure(failure);
            ChannelUnderTest under_test(Framing::NG, authenticator);

            EXPECT_FALSE(under_test.peer().handshake("bob"));
            EXPECT_TRUE(under_test.failsOnceWith(expected));
            EXPECT_EQ(under_test.channel()->userName(), "bob");
            EXPECT_EQ(under_test.channel()->userId(), ScriptedAuthenticator::kUserId);
        });
    }
}

TEST_F(TcpChannelNGTest, SendBeforeAuthenticationIsDroppedAndTheChannelStays)
{
    thread_.call([] {
        ChannelUnderTest under_test(Framing::NG);
        under_test.channel()->send(1, "too early");
        EXPECT_EQ(under_test.channel()->pendingBytes(), 0);

        ASSERT_TRUE(under_test.authenticate());
        under_test.channel()->send(1, "hello");
        // One frame: header, tag and message, counted whole while it is being written.
        EXPECT_EQ(under_test.channel()->pendingBytes(), 5 + 24);

        const RawPeer::Frame frame = under_test.peer().readFrame();
        EXPECT_TRUE(frame.ok);
        EXPECT_EQ(frame.type, TcpChannelNG::USER_DATA);
        EXPECT_EQ(frame.payload, "hello");
        EXPECT_TRUE(under_test.log().errors.isEmpty());
    });
}

TEST_F(TcpChannelNGTest, KeepAliveRequestsAfterIdleIntervalAndAcceptsTheReply)
{
    thread_.call([] {
        ChannelUnderTest under_test(Framing::NG);
        ASSERT_TRUE(under_test.authenticate());
        TcpChannel* channel = under_test.channel();
        RawPeer& peer = under_test.peer();

        const quint64 sent = channel->totalTx();
        under_test.tickAt(29s);
        EXPECT_EQ(channel->totalTx(), sent);

        under_test.tickAt(30s);
        RawPeer::Frame request = peer.readFrame();
        ASSERT_TRUE(request.ok);
        EXPECT_EQ(request.type, TcpChannelNG::KEEP_ALIVE);
        EXPECT_EQ(request.param, TcpChannelNG::kKeepAliveRequest);
        EXPECT_EQ(request.payload, kCounterZero);

        // The reply starts the next interval at the time it arrives.
        under_test.setTime(40s);
        const quint64 received = channel->totalRx();
        ASSERT_TRUE(peer.writeBytes(peer.makeFrame(TcpChannelNG::KEEP_ALIVE, 0, kCounterZero)));
        ASSERT_TRUE(runUntil([&] { return channel->totalRx() > received; }));

        under_test.tickAt(69s);
        under_test.tickAt(70s);
        request = peer.readFrame();
        ASSERT_TRUE(request.ok);
        EXPECT_EQ(request.param, TcpChannelNG::kKeepAliveRequest);
        EXPECT_EQ(request.payload, kCounterOne);
        EXPECT_TRUE(under_test.log().errors.isEmpty());
    });
}

TEST_F(TcpChannelNGTest, KeepAliveRefusesAWrongReplyAndTimesOutInSilence)
{
    thread_.call([] {
        ChannelUnderTest under_test(Framing::NG);
        ASSERT_TRUE(under_test.authenticate());
        under_test.tickAt(30s);
        ASSERT_TRUE(under_test.peer().readFrame().ok);
        RawPeer& peer = under_test.peer();
        ASSERT_TRUE(peer.writeBytes(peer.makeFrame(TcpChannelNG::KEEP_ALIVE, 0, kCounterOne)));
        EXPECT_TRUE(under_test.failsOnceWith(ErrorCode::INVALID_PROTOCOL));
    });

    thread_.call([] {
        ChannelUnderTest under_test(Framing::NG);
        ASSERT_TRUE(under_test.authenticate());
        under_test.tickAt(30s);
        ASSERT_TRUE(under_test.peer().readFrame().ok);
        under_test.tickAt(59s);
        EXPECT_TRUE(under_test.log().errors.isEmpty());
        under_test.tickAt(60s);
        EXPECT_TRUE(under_test.failsOnceWith(ErrorCode::SOCKET_TIMEOUT));
    });
}

// A channel its owner holds reads nothing, so no reply can come: it does not time out, and asks the
// peer again at every interval, so that a peer whose FIN cannot get through behind what it still had
// to send answers the next request with a reset. The requests of one hold share a counter; once
// resumed the channel takes every reply, asks with the next counter, and ends when the peer goes
// away meanwhile.
TEST_F(TcpChannelNGTest, AHeldChannelAsksItsPeerAtEveryIntervalAndEndsWhenThePeerGoes)
{
    thread_.call([] {
        ChannelUnderTest under_test(Framing::NG);
        ASSERT_TRUE(under_test.authenticate());
        TcpChannel* channel = under_test.channel();
        RawPeer& peer = under_test.peer();
        channel->setPaused(true);

        for (const auto at : { 30s, 60s, 90s, 300s })
        {
            SCOPED_TRACE(at.count());
            under_test.tickAt(at - 1s);
            under_test.tickAt(at);
            const RawPeer::Frame request = peer.readFrame();
            ASSERT_TRUE(request.ok);
            EXPECT_EQ(request.type, TcpChannelNG::KEEP_ALIVE);
            EXPECT_EQ(request.param, TcpChannelNG::kKeepAliveRequest);
            EXPECT_EQ(request.payload, kCounterZero);
            ASSERT_TRUE(peer.writeBytes(peer.makeFrame(TcpChannelNG::KEEP_ALIVE, 0, request.payload)));
            // The request counts as unwritten until its write completes on this thread's loop, and
            // one still unwritten is not asked again.
            ASSERT_TRUE(runUntil([&] { return channel->pendingBytes() == 0; }));
        }
        EXPECT_TRUE(under_test.log().errors.isEmpty());

        const quint64 received = channel->totalRx();
        channel->setPaused(false);
        const quint64 reply_size =
            TcpChannelNG::FrameHeader::kSize + StreamEncryptor::encryptedDataSize(kCounterZero.size());
        ASSERT_TRUE(runUntil([&] { return channel->totalRx() >= received + 4 * reply_size; }));
        under_test.tickAt(330s);
        const RawPeer::Frame request = peer.readFrame();
        ASSERT_TRUE(request.ok);
        EXPECT_EQ(request.payload, kCounterOne);
        EXPECT_TRUE(under_test.log().errors.isEmpty());

        channel->setPaused(true);
        peer.close();
        EXPECT_TRUE(under_test.failsOnceWith(ErrorCode::REMOTE_HOST_CLOSED));
    });
}

TEST_F(TcpChannelNGTest, KeepAliveEchoesThePeersRequestAndWaitsWhileTrafficFlows)
{
    thread_.call([] {
        ChannelUnderTest under_test(Framing::NG);
        ASSERT_TRUE(under_test.authenticate());
        RawPeer& peer = under_test.peer();

        ASSERT_TRUE(peer.writeBytes(peer.makeFrame(TcpChannelNG::KEEP_ALIVE, 0xFF, "any payload")));
        RawPeer::Frame reply = peer.readFrame();
        ASSERT_TRUE(reply.ok);
        EXPECT_EQ(reply.type, TcpChannelNG::KEEP_ALIVE);
        EXPECT_EQ(reply.param, 0);
        EXPECT_EQ(reply.payload, "any payload");

        // The peer's request counted as traffic: no request of our own at the end of the interval.
        const quint64 sent = under_test.channel()->totalTx();
        under_test.tickAt(30s);
        EXPECT_EQ(under_test.channel()->totalTx(), sent);

        under_test.tickAt(60s);
        reply = peer.readFrame();
        ASSERT_TRUE(reply.ok);
        EXPECT_EQ(reply.payload, kCounterZero);
        EXPECT_TRUE(under_test.log().errors.isEmpty());
    });
}

TEST_F(TcpChannelNGTest, TheFifthQueuedKeepAliveIsRefused)
{
    thread_.call([] {
        ChannelUnderTest under_test(Framing::NG);
        ASSERT_TRUE(under_test.authenticate());
        TcpChannel* channel = under_test.channel();
        RawPeer& peer = under_test.peer();

        // The peer reads nothing, so the channel's first write never completes and the echoes queue up.
        peer.setReceiveBufferSize(4096);
        channel->setWriteBufferSize(4096);
        channel->send(1, QByteArray(4 * 1024 * 1024, 'x'));

        QByteArray requests;
        for (int i = 0; i < TcpChannelNG::kMaxQueuedKeepAlives; ++i)
            requests +=
                peer.makeFrame(TcpChannelNG::KEEP_ALIVE, TcpChannelNG::kKeepAliveRequest, kCounterZero);
        ASSERT_TRUE(peer.writeBytes(requests));
        const qint64 echoes = TcpChannelNG::kMaxQueuedKeepAlives * (8 + 16 + 4);
        ASSERT_TRUE(runUntil([&] { return channel->pendingBytes() == 4 * 1024 * 1024 + 24 + echoes; }));
        EXPECT_TRUE(under_test.log().errors.isEmpty());

        ASSERT_TRUE(peer.writeBytes(
            peer.makeFrame(TcpChannelNG::KEEP_ALIVE, TcpChannelNG::kKeepAliveRequest, kCounterZero)));
        EXPECT_TRUE(under_test.failsOnceWith(ErrorCode::INVALID_PROTOCOL));
    });
}

TEST_F(TcpChannelNGTest, ConnectToOnASocketChannelDoesNothing)
{
    thread_.call([] {
        ChannelUnderTest under_test(Framing::NG);
        under_test.channel()->connectTo("127.0.0.1", 1, 1s);
        runFor(100ms);
        EXPECT_EQ(under_test.log().connected, 0);
        EXPECT_TRUE(under_test.log().errors.isEmpty());
        EXPECT_TRUE(under_test.channel()->isConnected());
    });
}

struct ConnectCase
{
    const char* name;
    ErrorCode expected;
};

TEST_F(TcpChannelNGTest, ConnectFailuresAreReportedOnce)
{
    thread_.call([] {
        // A port that was just free: nothing listens there.
        uint16_t closed_port = 0;
        {
            LoopbackListener listener;
            closed_port = listener.port();
        }

        const FullListener full_listener;
        const uint16_t full_port = full_listener.port();

        const struct
        {
            const char* name;
            QString host;
            uint16_t port;
            ErrorCode expected;
        } cases[] = {
            { "refused port", "127.0.0.1", closed_port, ErrorCode::CONNECTION_REFUSED },
            // An empty label: the resolver refuses the name before it asks any server, so the case
            // does not wait on the machine's DNS.
            { "unknown host", "no-such-host..invalid", 8050, ErrorCode::SPECIFIED_HOST_NOT_FOUND },
            { "time-out", "127.0.0.1", full_port, ErrorCode::SOCKET_TIMEOUT },
        };

        for (const auto& connect_case : cases)
        {
            SCOPED_TRACE(connect_case.name);
            TcpChannelNG channel(new ScriptedAuthenticator(ScriptedAuthenticator::Role::CLIENT), nullptr);
            ChannelLog log(&channel);
            channel.connectTo(connect_case.host, connect_case.port, 1s);

            ASSERT_TRUE(runUntil([&] { return !log.errors.isEmpty(); }));
            // A connect attempt still under way must not report a second error.
            runFor(1500ms);
            EXPECT_EQ(log.errors, QList<ErrorCode> { connect_case.expected });
            EXPECT_EQ(log.connected, 0);
            EXPECT_FALSE(channel.isConnected());
        }
    });
}

TEST_F(TcpChannelNGTest, DestroyedWhileConnectingToANameEmitsNothing)
{
    thread_.call([] {
        // A name is resolved and its addresses tried in order; the attempt at the full listener is
        // still pending when the channel goes, and must not touch the destroyed socket afterwards.
        const FullListener full_listener;
        auto channel = std::make_unique<TcpChannelNG>(
            new ScriptedAuthenticator(ScriptedAuthenticator::Role::CLIENT), nullptr);
        ChannelLog log(channel.get());
        channel->connectTo("localhost", full_listener.port(), 30s);
        runFor(300ms);
        channel.reset();
        runFor(300ms);
        EXPECT_TRUE(log.errors.isEmpty());
        EXPECT_EQ(log.connected, 0);
    });
}

} // namespace

} // namespace base
