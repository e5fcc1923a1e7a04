#include "base/ipc/ipc_channel.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <future>
#include <numeric>
#include <thread>

#include "base/ipc/ipc_frame_header.h"
#include "base/ipc/ipc_frame_run.h"
#include "base/ipc/ipc_test_support.h"
#include "base/logging/log_capture_test_support.h"
#include "base/strings/serialization.h"
#include "proto/key_exchange.pb.h"
#include "testing/core_application.h"
#include "testing/stderr_capture.h"

namespace base {
namespace {

using Mode = IpcServer::AccessMode;
using testing_support::ChildResult;

constexpr uid_t kNobody = 65534;
constexpr qsizetype kLimit = IpcFrameHeader::kMaxMessageSize;
// Long enough for anything in flight to arrive, when a test shows that something does not.
constexpr std::chrono::milliseconds kSettle(300);

QByteArray payload(int index, qsizetype size)
{
    QByteArray data(size, Qt::Uninitialized);
    for (qsizetype i = 0; i < size; ++i)
        data[i] = static_cast<char>((index * 131 + i * 7) & 0xFF);
    return data;
}

IpcFrameHeader headerAt(const QByteArray& bytes, qsizetype offset)
{
    IpcFrameHeader header;
    std::memcpy(&header, bytes.constData() + offset, sizeof(header));
    return header;
}

class IpcChannelTest : public IpcTest
{
protected:
    // A server and a client of this process, connected; the accepted end is paused unless asked.
    void connectPair(bool resume_accepted = true)
    {
        server_ = startServer("pair", Mode::SYSTEM_ONLY, QString(), resume_accepted);
        ASSERT_TRUE(server_);
        client_ = connectClient("pair");
        ASSERT_TRUE(waitOnIpc(
            [this]() { return client_->recorder.connected == 1 && server_->channels.size() == 1; }));
    }

    IpcChannel& accepted() { return *server_->channels[0]; }
    ChannelRecorder& acceptedRecorder() { return *server_->recorders[0]; }
    qsizetype acceptedCount()
    {
        return onIpc([this]() { return acceptedRecorder().messages.size(); });
    }

    RecordingServer* server_ = nullptr;
    RecordingClient* client_ = nullptr;
};

// The tests of delivery run for both ways an owner can take messages: one call each, or batches.
class IpcChannelDeliveryTest : public IpcChannelTest,
                               public testing::WithParamInterface<ChannelRecorder::Delivery>
{
protected:
    void SetUp() override
    {
        IpcChannelTest::SetUp();
        delivery_ = GetParam();
    }
};

INSTANTIATE_TEST_SUITE_P(Deliveries, IpcChannelDeliveryTest,
                         testing::Values(ChannelRecorder::Delivery::EACH, ChannelRecorder::Delivery::BATCHES),
                         [](const testing::TestParamInfo<ChannelRecorder::Delivery>& info) {
                             return info.param == ChannelRecorder::Delivery::EACH ? "Each" : "Batches";
                         });

TEST_F(IpcChannelTest, ExchangesThousandsOfMessagesWithAnotherProcess)
{
    RecordingServer* server = startServer("exchange", Mode::SYSTEM_ONLY);
    ASSERT_TRUE(server);
    auto child = startChild("echo-client", "exchange");
    ASSERT_TRUE(waitOnIpc([&]() { return server->channels.size() == 1; })) << "the child never connected";

    // Every size a message can have, the empty one and the largest included.
    constexpr int kCount = 3000;
    const qsizetype sizes[] = { 0, 1, 15, 16, 1000, 4096, 65537 };
    auto sizeOf = [&](int index) { return index == kCount ? kLimit : sizes[index % std::size(sizes)]; };
    auto channelId = [](int index) { return static_cast<uint32_t>(index) << 16 | 1; };

    onIpc([&]() {
        for (int i = 0; i <= kCount; ++i)
            server->channels[0]->send(channelId(i), payload(i, sizeOf(i)), i % 2 == 0, i % 3 == 0);
    });
    ASSERT_TRUE(waitOnIpc([&]() {
        return server->recorders[0]->messages.size() == kCount + 1 || server->recorders[0]->disconnected;
    }));

    const QList<ChannelRecorder::Message> echoed = onIpc([&]() { return server->recorders[0]->messages; });
    ASSERT_EQ(echoed.size(), kCount + 1);
    for (int i = 0; i <= kCount; ++i)
    {
        ASSERT_EQ(echoed[i].channel_id, channelId(i)) << "message " << i;
        ASSERT_EQ(echoed[i].reliable, i % 2 == 0) << "message " << i;
        ASSERT_TRUE(echoed[i].data == payload(i, sizeOf(i))) << "message " << i;
    }

    // One byte over the limit: refused, and the link ends at a message boundary.
    onIpc([&]() { server->channels[0]->send(1, QByteArray(kLimit + 1, 'x'), false, false); });
    EXPECT_TRUE(waitOnIpc([&]() { return server->recorders[0]->disconnected == 1; }));

    const ChildResult result = child.get();
    EXPECT_TRUE(result.exited && result.exit_code == 0) << result.standard_error;
    EXPECT_EQ(result.standard_output, "received=3001\n");
}

TEST_F(IpcChannelTest, SizeLimitIsCheckedBeforeAnythingIsWritten)
{
    RawUnixSocket listener;
    ASSERT_TRUE(listener.listen(IpcChannel::channelPath("raw")));
    RecordingClient* client = connectClient("raw");
    ASSERT_TRUE(waitOnIpc([&]() { return client->recorder.connected == 1; }));
    RawUnixSocket peer;
    ASSERT_TRUE(listener.accept(&peer));

    onIpc([&]() {
        client->channel.send(7, QByteArray(), true, false);
        client->channel.send(8, QByteArray(kLimit, 'a'), false, true);
        client->channel.send(9, QByteArray(kLimit + 1, 'b'), false, false);
        client->channel.send(10, "never written", false, false);
    });

    const std::optional<QByteArray> bytes = peer.readUntilClosed();
    ASSERT_TRUE(bytes) << "the channel did not close";
    ASSERT_EQ(bytes->size(), 2 * sizeof(IpcFrameHeader) + kLimit);

    const IpcFrameHeader empty = headerAt(*bytes, 0);
    EXPECT_EQ(empty.check(), IpcFrameHeader::Status::VALID);
    EXPECT_EQ(empty.length, 0u);
    EXPECT_EQ(empty.channel_id, 7u);
    EXPECT_EQ(empty.flags, IpcFrameHeader::kReliableFlag);

    const IpcFrameHeader full = headerAt(*bytes, sizeof(IpcFrameHeader));
    EXPECT_EQ(full.length, static_cast<uint32_t>(kLimit));
    EXPECT_EQ(full.channel_id, 8u);
    EXPECT_EQ(full.flags, IpcFrameHeader::kWipeFlag);
    EXPECT_EQ(bytes->count('a'), kLimit);

    EXPECT_TRUE(waitOnIpc([&]() { return client->recorder.disconnected == 1; }));
}

TEST_P(IpcChannelDeliveryTest, FramesArriveWholeHoweverTheStreamIsCut)
{
    RawUnixSocket listener;
    ASSERT_TRUE(listener.listen(IpcChannel::channelPath("cut")));
    RecordingClient* client = connectClient("cut");
    ASSERT_TRUE(waitOnIpc([&]() { return client->recorder.connected == 1; }));
    RawUnixSocket peer;
    ASSERT_TRUE(listener.accept(&peer));

    // Small frames share reads, large ones begin in one and go on in others, and small frames
    // come right behind large ones.
    const qsizetype sizes[] = { 0, 1,      100, 16 * 1024 - 16, 16 * 1024, 70000,
                                5, 300000, 3,   1 << 20,        2,         64 * 1024 };
    QByteArray stream;
    for (size_t i = 0; i < std::size(sizes); ++i)
    {
        const IpcFrameHeader header = IpcFrameHeader::make(
            static_cast<uint32_t>(i), static_cast<uint32_t>(sizes[i]), i % 2 == 0, i == 7);
        stream += QByteArray(reinterpret_cast<const char*>(&header), sizeof(header));
        stream += payload(static_cast<int>(i), sizes[i]);
    }

    // A message in the middle pauses the channel; what follows waits for the resume.
    onIpc([&]() {
        client->recorder.on_message = [&](const QByteArray&) {
            if (client->recorder.messages.size() == 4)
                client->channel.setPaused(true);
        };
    });

    // Pieces of every size from 1 byte on, each its own write, some after a pause. Written from a
    // thread of their own: the paused channel stops reading and the writes wait for it.
    auto writer = std::async(std::launch::async, [&]() {
        qsizetype offset = 0;
        // The piece sizes stay below 70001, so the recurrence never overflows.
        for (qsizetype piece = 1; offset < stream.size(); piece = (piece * 3 + 1) % 70001)
        {
            const qsizetype size = std::min(piece + 1, stream.size() - offset);
            if (!peer.write(stream.mid(offset, size)))
                return false;
            offset += size;
            if (piece % 4 == 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    });

    ASSERT_TRUE(waitOnIpc([&]() { return client->recorder.messages.size() == 4; }));
    std::this_thread::sleep_for(kSettle);
    EXPECT_EQ(onIpc([&]() { return client->recorder.messages.size(); }), 4);
    onIpc([&]() {
        client->recorder.on_message = nullptr;
        client->channel.setPaused(false);
    });

    EXPECT_TRUE(writer.get());
    const qsizetype count = std::size(sizes);
    ASSERT_TRUE(waitOnIpc(
        [&]() { return client->recorder.messages.size() == count || client->recorder.disconnected.load(); }));
    const QList<ChannelRecorder::Message> messages = onIpc([&]() { return client->recorder.messages; });
    ASSERT_EQ(messages.size(), count);
    for (size_t i = 0; i < std::size(sizes); ++i)
    {
        EXPECT_EQ(messages[i].channel_id, i);
        EXPECT_EQ(messages[i].reliable, i % 2 == 0);
        EXPECT_TRUE(messages[i].data == payload(static_cast<int>(i), sizes[i])) << "message " << i;
    }
}

// Frames of one length in a row are read straight into buffers of their own. Another length inside
// such a run, an empty and a large message, a pause, a handler that keeps what it is given and a
// bad header leave every message before the bad one whole and in order, wherever the stream is cut.
TEST_P(IpcChannelDeliveryTest, RunsOfFramesOfOneLengthArriveWholeHoweverTheStreamIsCut)
{
    RawUnixSocket listener;
    ASSERT_TRUE(listener.listen(IpcChannel::channelPath("runs")));
    RecordingClient* client = connectClient("runs");
    ASSERT_TRUE(waitOnIpc([&]() { return client->recorder.connected == 1; }));
    RawUnixSocket peer;
    ASSERT_TRUE(listener.accept(&peer));

    struct Run
    {
        qsizetype size;
        int count;
    };
    const Run runs[] = { { 2000, 30 }, { 2001, 1 },  { 2000, 12 }, { 4096, 40 },  { 0, 1 },
                         { 4096, 10 }, { 70000, 1 }, { 4096, 12 }, { 16368, 12 }, { 1024, 20 } };
    std::vector<qsizetype> sizes;
    for (const Run& run : runs)
        sizes.insert(sizes.end(), run.count, run.size);
    QByteArray stream;
    std::vector<qsizetype> frame_ends;
    for (size_t i = 0; i < sizes.size(); ++i)
    {
        const IpcFrameHeader header = IpcFrameHeader::make(
            static_cast<uint32_t>(i), static_cast<uint32_t>(sizes[i]), i % 2 == 0, false);
        stream += QByteArray(reinterpret_cast<const char*>(&header), sizeof(header));
        stream += payload(static_cast<int>(i), sizes[i]);
        frame_ends.push_back(stream.size());
    }

    // The handler keeps every third message, sharing the channel's buffer, and pauses the channel
    // in the middle of a run.
    constexpr size_t kPausedAt = 60;
    QList<QByteArray> kept;
    bool pause = true;
    onIpc([&]() {
        client->recorder.on_message = [&](const QByteArray& buffer) {
            const size_t index = static_cast<size_t>(client->recorder.messages.size()) - 1;
            if (index % 3 == 0)
                kept.append(buffer);
            if (index == kPausedAt && pause)
                client->channel.setPaused(true);
        };
    });

    // Cuts inside headers, at their ends and inside payloads: a piece is written once every frame
    // before its end has been delivered, so that the channel reads it on its own.
    const qsizetype pieces[] = { 1, 15, 16, 17, 1999, 2016, 2017, 4112, 30000, 7, 100000, 5000, 4111 };
    auto writer = std::async(std::launch::async, [&]() {
        qsizetype offset = 0;
        for (size_t n = 0; offset < stream.size(); ++n)
        {
            const qsizetype size = std::min(pieces[n % std::size(pieces)], stream.size() - offset);
            if (!peer.write(stream.mid(offset, size)))
                return false;
            offset += size;
            const auto whole =
                std::upper_bound(frame_ends.begin(), frame_ends.end(), offset) - frame_ends.begin();
            if (!waitOnIpc([&]() {
                    return client->recorder.messages.size() >= whole || client->recorder.disconnected.load();
                }))
                return false;
        }
        return true;
    });

    ASSERT_TRUE(waitOnIpc([&]() {
        return client->recorder.messages.size() == kPausedAt + 1 || client->recorder.disconnected.load();
    }));
    std::this_thread::sleep_for(kSettle);
    EXPECT_EQ(onIpc([&]() { return client->recorder.messages.size(); }), kPausedAt + 1);
    onIpc([&]() {
        pause = false;
        client->channel.setPaused(false);
    });
    EXPECT_TRUE(writer.get());
    // One of the run's length whose header is bad: what came before it has been delivered.
    IpcFrameHeader bad = IpcFrameHeader::make(0, 1024, true, false);
    bad.magic = 0;
    ASSERT_TRUE(
        peer.write(QByteArray(reinterpret_cast<const char*>(&bad), sizeof(bad)) + QByteArray(1024, 'b')));
    ASSERT_TRUE(waitOnIpc([&]() { return client->recorder.disconnected == 1; }));

    const QList<ChannelRecorder::Message> messages = onIpc([&]() { return client->recorder.messages; });
    ASSERT_EQ(messages.size(), sizes.size());
    for (size_t i = 0; i < sizes.size(); ++i)
    {
        ASSERT_EQ(messages[i].channel_id, i);
        ASSERT_EQ(messages[i].reliable, i % 2 == 0) << "message " << i;
        ASSERT_TRUE(messages[i].data == payload(static_cast<int>(i), sizes[i])) << "message " << i;
    }
    const QList<QByteArray> kept_now = onIpc([&]() { return std::exchange(kept, {}); });
    ASSERT_EQ(static_cast<size_t>(kept_now.size()), (sizes.size() + 2) / 3);
    for (qsizetype k = 0; k < kept_now.size(); ++k)
        ASSERT_TRUE(kept_now[k] == payload(static_cast<int>(k * 3), sizes[k * 3]))
            << "kept message " << k * 3;
}

TEST_F(IpcChannelTest, DeliversMessagesThatSerializeToNothing)
{
    connectPair();
    const QByteArray empty = serialize(proto::key_exchange::SrpIdentify());
    ASSERT_TRUE(empty.isEmpty());

    onIpc([&]() {
        client_->channel.send(0x00010002, empty, true, false);
        client_->channel.send(3, "after", false, false);
    });
    ASSERT_TRUE(waitOnIpc(
        [&]() { return acceptedRecorder().messages.size() == 2 || acceptedRecorder().disconnected.load(); }));

    const QList<ChannelRecorder::Message> messages = onIpc([&]() { return acceptedRecorder().messages; });
    ASSERT_EQ(messages.size(), 2);
    EXPECT_EQ(messages[0].channel_id, 0x00010002u);
    EXPECT_TRUE(messages[0].data.isEmpty());
    EXPECT_TRUE(messages[0].reliable);
    EXPECT_EQ(messages[1].data, QByteArray("after"));
    EXPECT_EQ(onIpc([&]() { return acceptedRecorder().disconnected.load(); }), 0);
}

TEST_P(IpcChannelDeliveryTest, PauseHoldsMessagesAndResumeDeliversThemInOrder)
{
    connectPair(/* resume_accepted= */ false);
    auto sendFromClient = [&](std::initializer_list<uint32_t> ids) {
        onIpc([&]() {
            for (uint32_t id : ids)
                client_->channel.send(id, QByteArray::number(id), false, false);
        });
    };
    auto acceptedIds = [&]() {
        return onIpc([&]() {
            std::vector<uint32_t> ids;
            for (const ChannelRecorder::Message& message : acceptedRecorder().messages)
                ids.push_back(message.channel_id);
            return ids;
        });
    };

    // An accepted channel delivers nothing until its owner resumes it.
    sendFromClient({ 1, 2, 3, 4, 5 });
    std::this_thread::sleep_for(kSettle);
    EXPECT_EQ(acceptedCount(), 0);
    onIpc([&]() { accepted().setPaused(false); });
    ASSERT_TRUE(waitOnIpc([&]() { return acceptedRecorder().messages.size() == 5; }));
    EXPECT_EQ(acceptedIds(), (std::vector<uint32_t> { 1, 2, 3, 4, 5 }));

    // Pausing while the next header is awaited: the message that completes is held.
    onIpc([&]() { accepted().setPaused(true); });
    sendFromClient({ 6, 7 });
    std::this_thread::sleep_for(kSettle);
    EXPECT_EQ(acceptedCount(), 5);
    onIpc([&]() { accepted().setPaused(false); });
    ASSERT_TRUE(waitOnIpc([&]() { return acceptedRecorder().messages.size() == 7; }));

    // Pausing inside a delivery holds what follows.
    onIpc([&]() { acceptedRecorder().on_message = [&](const QByteArray&) { accepted().setPaused(true); }; });
    sendFromClient({ 8, 9, 10 });
    ASSERT_TRUE(waitOnIpc([&]() { return acceptedRecorder().messages.size() == 8; }));
    std::this_thread::sleep_for(kSettle);
    EXPECT_EQ(acceptedCount(), 8);
    onIpc([&]() {
        acceptedRecorder().on_message = nullptr;
        accepted().setPaused(false);
    });
    ASSERT_TRUE(waitOnIpc([&]() { return acceptedRecorder().messages.size() == 10; }));
    EXPECT_EQ(acceptedIds(), (std::vector<uint32_t> { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 }));
}

// A paused channel reads nothing, yet it learns that its peer has gone, also with the peer's
// last messages waiting unread in the socket: its owner need not wait for ever for a peer that will
// never read an answer. None of what waits is delivered.
TEST_P(IpcChannelDeliveryTest, APausedChannelEndsWhenItsPeerCloses)
{
    enum class Close
    {
        AFTER_THE_PAUSE,
        IN_THE_DELIVERY_BEFORE_THE_PAUSE
    };
    const struct
    {
        const char* name;
        int unread_messages;
        Close close;
    } kCases[] = {
        { "nothing unread", 0, Close::AFTER_THE_PAUSE },
        { "the socket holds what the peer sent", 20, Close::AFTER_THE_PAUSE },
        { "the peer closes while its first message is delivered", 3,
          Close::IN_THE_DELIVERY_BEFORE_THE_PAUSE },
    };
    for (const auto& test_case : kCases)
    {
        SCOPED_TRACE(test_case.name);
        const QString name = QString("closing-%1").arg(test_case.unread_messages);
        RawUnixSocket listener;
        ASSERT_TRUE(listener.listen(IpcChannel::channelPath(name)));
        RecordingClient* client = connectClient(name);
        ASSERT_TRUE(waitOnIpc([&]() { return client->recorder.connected == 1; }));
        RawUnixSocket peer;
        ASSERT_TRUE(listener.accept(&peer));

        QByteArray stream;
        for (int i = 0; i < test_case.unread_messages; ++i)
        {
            const IpcFrameHeader header = IpcFrameHeader::make(static_cast<uint32_t>(i), 4096, true, false);
            stream += QByteArray(reinterpret_cast<const char*>(&header), sizeof(header)) + payload(i, 4096);
        }
        if (test_case.close == Close::AFTER_THE_PAUSE)
        {
            onIpc([&]() { client->channel.setPaused(true); });
            ASSERT_TRUE(peer.write(stream));
            peer.close();
        }
        else
        {
            onIpc([&]() {
                client->recorder.on_message = [&](const QByteArray&) {
                    peer.close();
                    client->channel.setPaused(true);
                };
            });
            ASSERT_TRUE(peer.write(stream));
        }

        ASSERT_TRUE(waitOnIpc([&]() { return client->recorder.disconnected != 0; }))
            << "the paused channel missed its peer's close";
        std::this_thread::sleep_for(kSettle);
        EXPECT_EQ(onIpc([&]() { return client->recorder.disconnected.load(); }), 1);
        EXPECT_EQ(onIpc([&]() { return client->recorder.messages.size(); }),
                  test_case.close == Close::AFTER_THE_PAUSE ? 0 : 1);
        EXPECT_FALSE(onIpc([&]() { return client->channel.isConnected(); }));
    }
}

// Pausing and resuming again and again costs nothing of what arrives, and a channel that was
// paused once still reads its peer's end when it comes; also when every handler pauses and resumes
// the channel before it returns, so the resume comes while many more messages of one read wait.
TEST_P(IpcChannelDeliveryTest, PausingOftenLosesNothing)
{
    constexpr int kCount = 500;
    for (const bool resume_inside : { false, true })
    {
        SCOPED_TRACE(resume_inside ? "resumed inside the handler" : "resumed after it");
        connectPair();
        onIpc([&]() {
            acceptedRecorder().on_message = [&](const QByteArray&) {
                accepted().setPaused(true);
                if (resume_inside)
                    accepted().setPaused(false);
                else
                    QMetaObject::invokeMethod(
                        &accepted(), [&]() { accepted().setPaused(false); }, Qt::QueuedConnection);
            };
            for (int i = 0; i < kCount; ++i)
                client_->channel.send(static_cast<uint32_t>(i), payload(i, 100 + i % 7 * 300), true, false);
        });
        ASSERT_TRUE(waitOnIpc([&]() {
            return acceptedRecorder().messages.size() == kCount || acceptedRecorder().disconnected.load();
        }));
        const QList<ChannelRecorder::Message> messages = onIpc([&]() { return acceptedRecorder().messages; });
        ASSERT_EQ(messages.size(), kCount);
        for (int i = 0; i < kCount; ++i)
            ASSERT_TRUE(messages[i].channel_id == static_cast<uint32_t>(i) &&
                        messages[i].data == payload(i, 100 + i % 7 * 300))
                << "message " << i;
        EXPECT_EQ(onIpc([&]() { return acceptedRecorder().disconnected.load(); }), 0);
        onIpc([&]() { clients_.clear(); });
        EXPECT_TRUE(waitOnIpc([&]() { return acceptedRecorder().disconnected == 1; }));
        onIpc([&]() { servers_.clear(); });
    }
}

// A handler may keep the message it was given, as any QByteArray may be kept: what it kept stays
// as it was while the channel reads on, and what comes next still arrives whole. While the handler
// runs, the bytes end with a zero, as a QByteArray's do.
TEST_F(IpcChannelTest, MessagesAHandlerKeepsStayAsTheyWere)
{
    constexpr int kCount = 2000;
    auto sizeOf = [](int index) { return qsizetype(index % 5 == 4 ? 20000 : index % 300); };
    // Keeping none, every message, or only the first.
    for (const int keep_every : { 0, 1, kCount })
    {
        SCOPED_TRACE(testing::Message() << "keeping every " << keep_every << ". message");
        connectPair();
        QList<QByteArray> kept;
        int unterminated = 0;
        onIpc([&]() {
            acceptedRecorder().on_message = [&](const QByteArray& buffer) {
                if (buffer.constData()[buffer.size()] != '\0')
                    ++unterminated;
                if (keep_every > 0 && (acceptedRecorder().messages.size() - 1) % keep_every == 0)
                    kept.append(buffer);
            };
            for (int i = 0; i < kCount; ++i)
                client_->channel.send(static_cast<uint32_t>(i), payload(i, sizeOf(i)), false, i % 3 == 0);
        });
        ASSERT_TRUE(waitOnIpc([&]() {
            return acceptedRecorder().messages.size() == kCount || acceptedRecorder().disconnected.load();
        }));

        const QList<ChannelRecorder::Message> messages = onIpc([&]() { return acceptedRecorder().messages; });
        ASSERT_EQ(messages.size(), kCount);
        for (int i = 0; i < kCount; ++i)
            ASSERT_TRUE(messages[i].data == payload(i, sizeOf(i))) << "message " << i;
        const QList<QByteArray> kept_now = onIpc([&]() { return kept; });
        ASSERT_EQ(kept_now.size(), keep_every > 0 ? kCount / keep_every : 0);
        for (qsizetype k = 0; k < kept_now.size(); ++k)
        {
            const int index = static_cast<int>(k) * keep_every;
            ASSERT_TRUE(kept_now[k] == payload(index, sizeOf(index))) << "kept message " << index;
        }
        EXPECT_EQ(onIpc([&]() { return unterminated; }), 0);
        onIpc([&]() {
            kept.clear();
            clients_.clear();
            servers_.clear();
        });
    }
}

TEST_F(IpcChannelTest, ResumingBeforeTheConnectionIsIgnored)
{
    RecordingServer* server = startServer("early", Mode::SYSTEM_ONLY);
    ASSERT_TRUE(server);
    RecordingClient* client = onIpc([&]() {
        clients_.push_back(std::make_unique<RecordingClient>(/* resume_when_connected= */ false));
        clients_.back()->channel.setPaused(false);
        clients_.back()->channel.connectTo("early");
        return clients_.back().get();
    });
    ASSERT_TRUE(waitOnIpc([&]() { return client->recorder.connected == 1 && server->channels.size() == 1; }));

    onIpc([&]() { server->channels[0]->send(1, "held", false, false); });
    std::this_thread::sleep_for(kSettle);
    EXPECT_EQ(onIpc([&]() { return client->recorder.messages.size(); }), 0);

    onIpc([&]() { client->channel.setPaused(false); });
    EXPECT_TRUE(waitOnIpc([&]() { return client->recorder.messages.size() == 1; }));
}

TEST_P(IpcChannelDeliveryTest, WipeFlagZeroesTheReceiversBufferAfterHandling)
{
    connectPair();
    const char* buffer = nullptr;
    qsizetype buffer_size = 0;
    onIpc([&]() {
        acceptedRecorder().on_message = [&](const QByteArray& delivered) {
            buffer = delivered.constData();
            buffer_size = delivered.size();
        };
    });

    struct Case
    {
        bool wipe;
        bool reliable;
    };
    const QByteArray secret("one-time password 4711");
    int count = 0;
    for (const Case& c : { Case { true, true }, Case { true, false }, Case { false, true } })
    {
        SCOPED_TRACE(testing::Message() << "wipe " << c.wipe << " reliable " << c.reliable);
        onIpc([&]() { client_->channel.send(5, secret, c.reliable, c.wipe); });
        ++count;
        ASSERT_TRUE(waitOnIpc([&]() { return acceptedRecorder().messages.size() == count; }));

        const ChannelRecorder::Message message = onIpc([&]() { return acceptedRecorder().messages.back(); });
        EXPECT_EQ(message.data, secret);
        EXPECT_EQ(message.reliable, c.reliable);

        // The channel keeps its buffer for the next message, so its bytes can still be looked at.
        const bool zeroed =
            onIpc([&]() { return std::all_of(buffer, buffer + buffer_size, [](char b) { return b == 0; }); });
        EXPECT_EQ(buffer_size, secret.size());
        EXPECT_EQ(zeroed, c.wipe);
    }

    // A secret read straight into a buffer of its own, behind frames of its length, is wiped too.
    const QByteArray long_secret = payload(9, 1500);
    onIpc([&]() {
        for (int i = 0; i < IpcFrameRun::kFramesToStart; ++i)
            client_->channel.send(6, QByteArray(long_secret.size(), 'p'), true, false);
    });
    count += IpcFrameRun::kFramesToStart;
    ASSERT_TRUE(waitOnIpc([&]() { return acceptedRecorder().messages.size() == count; }));
    onIpc([&]() { client_->channel.send(7, long_secret, true, true); });
    ++count;
    ASSERT_TRUE(waitOnIpc([&]() { return acceptedRecorder().messages.size() == count; }));
    EXPECT_EQ(onIpc([&]() { return acceptedRecorder().messages.back().data; }), long_secret);
    EXPECT_EQ(buffer_size, long_secret.size());
    EXPECT_TRUE(
        onIpc([&]() { return std::all_of(buffer, buffer + buffer_size, [](char b) { return b == 0; }); }));
}

// A relay that once passed on large messages (the service sending an agent's file list on to a
// console) keeps their buffers only within a budget while they flow, and gives them up once they
// stop: at 40 sessions a large reply kept for each session's lifetime came to hundreds of MiB.
TEST_F(IpcChannelTest, BuffersOfLargeMessagesStayWithinABudgetAndGoOnceTheyStop)
{
    // The budget of the spares and the storage of two write batches, with room for the rounding.
    constexpr int64_t kActiveCap = 4 * 1024 * 1024 + 64 * 1024 + 2 * (1024 * 1024 + 64 * 1024);
    constexpr int64_t kIdleCap = 64 * 1024;
    struct Size
    {
        qsizetype bytes;
        int count;
    };
    // One huge message and then small ones, as a single large listing; then a stream of large ones
    // and a stream of small ones that fill the write batches.
    const std::vector<Size> traffic = { { 16 * 1024 * 1024, 1 }, { 300, 10 },       { 1024 * 1024, 12 },
                                        { 256 * 1024, 40 },      { 8 * 1024, 600 }, { 100, 1 } };
    connectPair();
    onIpc([&]() {
        acceptedRecorder().on_message = [&](const QByteArray& buffer) {
            accepted().send(1, buffer, true, false);
        };
    });

    int64_t largest_held = 0;
    for (const Size& size : traffic)
    {
        for (int i = 0; i < size.count; ++i)
            onIpc([&]() { client_->channel.send(1, payload(i, size.bytes), true, false); });
        ASSERT_TRUE(waitOnIpc([&]() {
            return client_->recorder.messages.size() == size.count || client_->recorder.disconnected.load();
        }));
        largest_held = std::max(largest_held, onIpc([&]() {
                                    const int64_t held = std::max(accepted().heldBufferBytes(),
                                                                  client_->channel.heldBufferBytes());
                                    acceptedRecorder().messages.clear();
                                    client_->recorder.messages.clear();
                                    return held;
                                }));
    }
    EXPECT_EQ(onIpc([&]() { return client_->recorder.disconnected.load(); }), 0);
    EXPECT_LE(largest_held, kActiveCap);
    EXPECT_TRUE(waitOnIpc(
        [&]() {
            return accepted().heldBufferBytes() <= kIdleCap && client_->channel.heldBufferBytes() <= kIdleCap;
        },
        std::chrono::seconds(10)))
        << "held once idle: relay " << onIpc([&]() { return accepted().heldBufferBytes(); }) << ", client "
        << onIpc([&]() { return client_->channel.heldBufferBytes(); });
}

// A peer that runs with fewer rights than this end (an agent as the user) sends messages larger than
// this end takes: they are passed over as their bytes arrive, never read into a buffer of their
// size, and the link goes on with the next message.
TEST_F(IpcChannelTest, MessagesLargerThanTheLinkTakesArePassedOverUnreadAndTheLinkGoesOn)
{
    constexpr uint32_t kTaken = 1024 * 1024;
    RecordingServer* server = startServer("oversized", Mode::SYSTEM_ONLY);
    ASSERT_TRUE(server);
    // The child sends back whatever it gets: these are its messages to this end.
    auto child = startChild("echo-client", "oversized");
    ASSERT_TRUE(waitOnIpc([&]() { return server->channels.size() == 1; })) << "the child never connected";

    struct Message
    {
        qsizetype size;
        bool wipe;
        bool taken;
    };
    const Message messages[] = {
        { kTaken, false, true },    { kTaken + 1, false, false }, { 300, false, true },
        { kLimit, true, false },    { 0, false, true },           { 5 * 1024 * 1024, false, false },
        { 16 * 1024, false, true }, { 70000, true, true },
    };
    base::ScopedLogCapture log(base::LOG_ERROR);
    int64_t largest_held = 0;
    onIpc([&]() {
        server->channels[0]->setMaxMessageSize(kTaken);
        server->recorders[0]->on_message = [&](const QByteArray&) {
            largest_held = std::max(largest_held, server->channels[0]->heldBufferBytes());
        };
        for (size_t i = 0; i < std::size(messages); ++i)
        {
            server->channels[0]->send(static_cast<uint32_t>(i),
                                      payload(static_cast<int>(i), messages[i].size), true, messages[i].wipe);
        }
    });
    const auto taken =
        std::count_if(std::begin(messages), std::end(messages), [](const Message& m) { return m.taken; });
    ASSERT_TRUE(waitOnIpc([&]() {
        return server->recorders[0]->messages.size() >= taken || server->recorders[0]->disconnected;
    }));
    // Anything wrongly taken would have come in order before the last message.
    const QList<ChannelRecorder::Message> received = onIpc([&]() { return server->recorders[0]->messages; });
    QList<uint32_t> ids;
    for (const ChannelRecorder::Message& message : received)
    {
        ids.append(message.channel_id);
        EXPECT_TRUE(message.data ==
                    payload(static_cast<int>(message.channel_id), messages[message.channel_id].size))
            << "message " << message.channel_id;
    }
    EXPECT_EQ(ids, QList<uint32_t>({ 0, 2, 4, 6, 7 }));
    EXPECT_EQ(onIpc([&]() { return server->recorders[0]->disconnected.load(); }), 0);
    // The first is logged; the two after it within the interval are counted for the next line.
    EXPECT_EQ(log.takeCount("bytes on IPC channel \"oversized\" is larger than this link takes"), 1);
    // A read buffer of the message taken and the batches of what this end wrote; nothing of 5 MiB.
    EXPECT_LT(largest_held, 4 * 1024 * 1024);

    // The link is still whole: the child's end closes normally once this end goes.
    onIpc([&]() { server->channels[0]->disconnectFrom(); });
    const ChildResult result = child.get();
    EXPECT_TRUE(result.exited && result.exit_code == 0) << result.standard_error;
}

TEST_F(IpcChannelTest, RetriesUntilTheServerStarts)
{
    RecordingClient* client = connectClient("late");
    std::this_thread::sleep_for(kSettle);
    RecordingServer* server = startServer("late", Mode::SYSTEM_ONLY);
    ASSERT_TRUE(server);

    ASSERT_TRUE(waitOnIpc([&]() { return client->recorder.connected == 1 || client->recorder.errors != 0; }));
    EXPECT_EQ(onIpc([&]() { return client->recorder.errors.load(); }), 0);

    onIpc([&]() { client->channel.send(1, "hello", false, false); });
    EXPECT_TRUE(waitOnIpc(
        [&]() { return server->recorders.size() == 1 && server->recorders[0]->messages.size() == 1; }));
}

TEST_F(IpcChannelTest, MessagesSentBeforeTheConnectionAreWrittenOnceConnected)
{
    RecordingClient* client = connectClient("early");
    onIpc([&]() {
        client->channel.send(1, "first", false, false);
        client->channel.send(2, "second", false, false);
    });
    std::this_thread::sleep_for(kSettle);
    RecordingServer* server = startServer("early", Mode::SYSTEM_ONLY);
    ASSERT_TRUE(server);

    ASSERT_TRUE(waitOnIpc(
        [&]() { return server->recorders.size() == 1 && server->recorders[0]->messages.size() == 2; }));
    EXPECT_EQ(onIpc([&]() { return client->recorder.errors.load(); }), 0);
}

TEST_F(IpcChannelTest, GivesUpAfterThirtyOneAttempts)
{
    test::StderrCapture capture;
    RecordingClient* client = connectClient("absent");
    ASSERT_TRUE(waitOnIpc([&]() { return client->recorder.errors == 1; }));

    EXPECT_EQ(onIpc([&]() { return client->recorder.connected + client->recorder.disconnected.load(); }), 0);
    EXPECT_EQ(capture.text().count("Unable to connect:"), 31);
    EXPECT_TRUE(capture.contains("Connection timeout (channel")) << capture.text().toStdString();
}

TEST_F(IpcChannelTest, RefusesAServerOfAnotherUser)
{
    ASSERT_EQ(geteuid(), 0u) << "needs root to run a server as another user";
    // Only root writes to the real socket directory; the impostor gets one of its own.
    const QString own_directory = directory_.path() + "/nobody";
    ASSERT_TRUE(QDir().mkdir(own_directory));
    ASSERT_EQ(chown(own_directory.toLocal8Bit().constData(), kNobody, kNobody), 0);
    const QString prefix = own_directory + "/";

    test::StderrCapture capture;
    auto child = std::async(std::launch::async, [&]() {
        return testing_support::runChild(
            testing_support::childProgramPath("ipc_child"),
            { "echo-server", prefix.toStdString(), "impostor", "0", "--drop-to=" + std::to_string(kNobody) });
    });
    ASSERT_TRUE(test::waitUntil([&]() { return QFileInfo::exists(prefix + "impostor"); }, kIpcTestTimeout))
        << "the child server did not start";

    IpcChannel::setNamePrefixForTesting(prefix);
    RecordingClient* client = connectClient("impostor");
    ASSERT_TRUE(waitOnIpc([&]() { return client->recorder.errors == 1 || client->recorder.connected != 0; }));
    IpcChannel::setNamePrefixForTesting(directory_.namePrefix());
    EXPECT_EQ(onIpc([&]() { return client->recorder.connected.load(); }), 0);
    EXPECT_TRUE(capture.contains("Server of user 65534")) << capture.text().toStdString();

    const ChildResult result = child.get();
    EXPECT_TRUE(result.exited && result.exit_code == 0) << result.standard_error;
    EXPECT_EQ(result.standard_output, "received=0\n");
}

TEST_F(IpcChannelTest, AServerThatTakesNoConnectionHoldsNoThread)
{
    // A listener that never accepts, its backlog filled up.
    RawUnixSocket listener;
    const QString path = IpcChannel::channelPath("full");
    ASSERT_TRUE(listener.listen(path, 0));
    std::vector<RawUnixSocket> waiting(16);
    bool full = false;
    for (RawUnixSocket& socket : waiting)
    {
        if (!socket.connectWithoutWaiting(path))
        {
            full = true;
            break;
        }
    }
    ASSERT_TRUE(full) << "the backlog never filled";

    test::StderrCapture capture;
    RecordingClient* client = connectClient("full");

    // The channel's thread goes on serving everything else while the channel tries.
    std::atomic<int> answered = 0;
    for (int i = 0; i < 10; ++i)
    {
        ipc_thread_.post([&]() { ++answered; });
        const bool in_time = test::waitUntil([&]() { return answered == i + 1; }, std::chrono::seconds(2));
        if (!in_time)
        {
            // Lets a connect that waits go on, so the test ends.
            listener.close();
            FAIL() << "the channel's thread was held in connect";
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }

    ASSERT_TRUE(waitOnIpc([&]() { return client->recorder.errors == 1 || client->recorder.connected != 0; }));
    EXPECT_EQ(onIpc([&]() { return client->recorder.connected.load(); }), 0);
    EXPECT_TRUE(capture.contains("Resource temporarily unavailable")) << capture.text().toStdString();
    EXPECT_TRUE(capture.contains("Connection timeout (channel")) << capture.text().toStdString();
}

TEST_F(IpcChannelTest, MessagesSentRightBeforeTheChannelGoesStillLeave)
{
    connectPair();
    // The writes wait for the sender to finish, so these would be lost with the channel if what
    // the socket takes at once were not handed to it as the channel closes.
    onIpc([&]() {
        client_->channel.send(1, "small", false, false);
        client_->channel.send(2, QByteArray(100 * 1024, 'l'), true, false);
        client_->channel.send(3, "secret", false, true);
        clients_.clear();
    });
    ASSERT_TRUE(waitOnIpc([&]() { return acceptedRecorder().messages.size() == 3; }));
    const QList<ChannelRecorder::Message> messages = onIpc([&]() { return acceptedRecorder().messages; });
    EXPECT_EQ(messages[0].data, QByteArray("small"));
    EXPECT_EQ(messages[1].data, QByteArray(100 * 1024, 'l'));
    EXPECT_EQ(messages[2].data, QByteArray("secret"));
}

// What the kernel holds of a link whose reader stops: no more than a socket's default for a
// reader that never kept up, at most the grown size for one that did, and the default again once
// it has stopped for a while and then moves on.
TEST_F(IpcChannelTest, TheKernelHoldsLittleForAReaderThatStopsUnlessItKeptUp)
{
    RawUnixSocket listener;
    ASSERT_TRUE(listener.listen(IpcChannel::channelPath("stalls")));
    const qsizetype default_bytes = [] {
        int bytes = 0;
        socklen_t length = sizeof(bytes);
        const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
        getsockopt(fd, SOL_SOCKET, SO_SNDBUF, &bytes, &length);
        ::close(fd);
        return qsizetype(bytes);
    }();
    // The last write into a full socket may go past its size by up to half of it (one piece of
    // the kernel's memory).
    const qsizetype default_held = default_bytes + default_bytes / 2;
    constexpr qsizetype kMessage = 4096;
    constexpr qsizetype kFrame = kMessage + qsizetype(sizeof(IpcFrameHeader));
    constexpr int kPerMiB = 256;

    struct Link
    {
        std::unique_ptr<IpcChannel> channel;
        RawUnixSocket peer;
    };
    std::vector<Link> links(2);
    for (Link& link : links)
    {
        onIpc([&]() {
            link.channel = std::make_unique<IpcChannel>();
            link.channel->connectTo("stalls");
        });
        ASSERT_TRUE(listener.accept(&link.peer));
        ASSERT_TRUE(waitOnIpc([&]() { return link.channel->isConnected(); }));
    }
    const auto send = [&](Link& link, int mebibytes) {
        onIpc([&]() {
            for (int i = 0; i < mebibytes * kPerMiB; ++i)
                link.channel->send(1, QByteArray(kMessage, 'k'), false, false);
        });
    };
    // The channel has written what the socket takes and waits for room.
    const auto settle = [&](Link& link) {
        int64_t last = -1;
        int unchanged = 0;
        return waitOnIpc([&]() {
            const int64_t pending = link.channel->pendingBytes();
            unchanged = pending == last ? unchanged + 1 : 0;
            last = pending;
            return unchanged >= 20;
        });
    };

    // Never read: the socket's default.
    Link& stopped = links[0];
    send(stopped, 8);
    ASSERT_TRUE(settle(stopped));
    EXPECT_GT(stopped.peer.unreadBytes(), 0);
    EXPECT_LE(stopped.peer.unreadBytes(), default_held);

    // Read as fast as it comes, then not at all: more, within the grown size.
    Link& kept_up = links[1];
    for (int round = 0; round < 4; ++round)
    {
        send(kept_up, 1);
        ASSERT_TRUE(kept_up.peer.readExactly(kPerMiB * kFrame)) << "round " << round;
    }
    send(kept_up, 8);
    ASSERT_TRUE(settle(kept_up));
    EXPECT_GT(kept_up.peer.unreadBytes(), default_held);
    EXPECT_LE(kept_up.peer.unreadBytes(), 2 * IpcSendBuffer::kGrownBytes + IpcSendBuffer::kGrownBytes);

    // The reader has stopped for a while and takes what waits once: the link goes on at the default.
    std::this_thread::sleep_for(IpcSendBuffer::kStalledWait);
    ASSERT_TRUE(kept_up.peer.readExactly(kept_up.peer.unreadBytes()));
    ASSERT_TRUE(waitOnIpc([&]() { return kept_up.peer.unreadBytes() > 0; }));
    ASSERT_TRUE(settle(kept_up));
    EXPECT_LE(kept_up.peer.unreadBytes(), default_held);

    onIpc([&]() {
        for (Link& link : links)
            link.channel.reset();
    });
}

TEST_F(IpcChannelTest, AnswersToOneWriteLeaveInOrderUntilAHandlerDestroysTheChannel)
{
    RawUnixSocket listener;
    ASSERT_TRUE(listener.listen(IpcChannel::channelPath("answers")));
    // Sent back as they are, from inside the handler; the sixth handler destroys the channel.
    const qsizetype sizes[] = { 3, 100, 20000, 0, 70000, 7, 9, 11 };
    constexpr size_t kDestroyedAt = 5;
    std::vector<uint32_t> delivered;
    onIpc([&]() {
        auto* created = new IpcChannel();
        QObject::connect(created, &IpcChannel::sig_connected, [created]() { created->setPaused(false); });
        QObject::connect(created, &IpcChannel::sig_messageReceived,
                         [&, created](uint32_t id, const QByteArray& buffer, bool reliable) {
                             delivered.push_back(id);
                             created->send(id, buffer, reliable, false);
                             if (id == kDestroyedAt)
                                 delete created;
                         });
        created->connectTo("answers");
    });
    RawUnixSocket peer;
    ASSERT_TRUE(listener.accept(&peer));

    QByteArray stream;
    for (size_t i = 0; i < std::size(sizes); ++i)
    {
        const IpcFrameHeader header = IpcFrameHeader::make(
            static_cast<uint32_t>(i), static_cast<uint32_t>(sizes[i]), i % 2 == 0, false);
        stream += QByteArray(reinterpret_cast<const char*>(&header), sizeof(header));
        stream += payload(static_cast<int>(i), sizes[i]);
    }
    ASSERT_TRUE(peer.write(stream));

    // The answers sent before the channel went are written as it closes, whole and in order.
    const std::optional<QByteArray> answers = peer.readUntilClosed();
    ASSERT_TRUE(answers) << "the channel did not close";
    qsizetype offset = 0;
    for (size_t i = 0; i <= kDestroyedAt; ++i)
    {
        const qsizetype frame_size = qsizetype(sizeof(IpcFrameHeader)) + sizes[i];
        ASSERT_EQ(answers->mid(offset, frame_size), stream.mid(offset, frame_size)) << "answer " << i;
        offset += frame_size;
    }
    EXPECT_EQ(answers->size(), offset);
    EXPECT_EQ(onIpc([&]() { return delivered; }), (std::vector<uint32_t> { 0, 1, 2, 3, 4, 5 }));
}

// An owner that takes messages in batches gets those of one read in one call, in order, and the
// rest in later calls when it takes only some; each message also reaches sig_messageReceived. A
// slot that destroys the channel, or a bad header behind good frames, ends the batch there.
TEST_F(IpcChannelTest, BatchesDeliverEveryMessageOnceInOrder)
{
    struct Case
    {
        const char* what;
        int taken_per_call; // 0: all it is given.
        int destroyed_at;   // The slot destroys the channel after taking this message; -1: never.
        bool bad_header_behind;
        int expected_messages;
        int expected_calls; // -1: not fixed.
    };
    constexpr int kCount = 7;
    const Case cases[] = {
        { "one read, one call", 0, -1, false, kCount, 1 },
        { "a slot that takes two at a time", 2, -1, false, kCount, (kCount + 1) / 2 },
        { "the slot destroys the channel", 0, 3, false, 4, 1 },
        { "a bad header behind", 0, -1, true, kCount, 1 },
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        RawUnixSocket listener;
        const QString name = QString("batch-%1").arg(&c - cases);
        ASSERT_TRUE(listener.listen(IpcChannel::channelPath(name)));
        struct Seen
        {
            std::vector<uint32_t> batched;
            std::vector<uint32_t> each;
            QList<QByteArray> data;
            int calls = 0;
            int disconnected = 0;
            bool connected = false;
        };
        Seen seen;
        IpcChannel* channel = onIpc([&]() {
            auto* created = new IpcChannel();
            QObject::connect(created, &IpcChannel::sig_connected, [&, created]() {
                seen.connected = true;
                created->setPaused(false);
            });
            QObject::connect(created, &IpcChannel::sig_disconnected, [&]() { ++seen.disconnected; });
            QObject::connect(created, &IpcChannel::sig_messageReceived,
                             [&](uint32_t id, const QByteArray&, bool) { seen.each.push_back(id); });
            QObject::connect(
                created, &IpcChannel::sig_messagesReceived,
                [&, created](IpcChannel::ReceivedMessages& messages) {
                    ++seen.calls;
                    for (int taken = 0;
                         (c.taken_per_call == 0 || taken < c.taken_per_call) && messages.next(); ++taken)
                    {
                        seen.batched.push_back(messages.channelId());
                        seen.data.append(QByteArray(messages.buffer().constData(), messages.buffer().size()));
                        if (static_cast<int>(messages.channelId()) == c.destroyed_at)
                        {
                            delete created;
                            EXPECT_FALSE(messages.next());
                            return;
                        }
                    }
                });
            created->connectTo(name);
            return created;
        });
        RawUnixSocket peer;
        ASSERT_TRUE(listener.accept(&peer));
        ASSERT_TRUE(waitOnIpc([&]() { return seen.connected; }));

        QByteArray stream;
        for (int i = 0; i < kCount; ++i)
        {
            const IpcFrameHeader header =
                IpcFrameHeader::make(static_cast<uint32_t>(i), static_cast<uint32_t>(10 + i), true, false);
            stream += QByteArray(reinterpret_cast<const char*>(&header), sizeof(header)) + payload(i, 10 + i);
        }
        if (c.bad_header_behind)
            stream += QByteArray(sizeof(IpcFrameHeader), '\x7f');
        ASSERT_TRUE(peer.write(stream)); // One write: the channel reads it whole at once.

        ASSERT_TRUE(waitOnIpc([&]() {
            return static_cast<int>(seen.batched.size()) == c.expected_messages &&
                   (c.destroyed_at >= 0 || !c.bad_header_behind || seen.disconnected > 0);
        }));
        std::this_thread::sleep_for(kSettle);
        const Seen result = onIpc([&]() { return seen; });
        std::vector<uint32_t> expected(static_cast<size_t>(c.expected_messages));
        std::iota(expected.begin(), expected.end(), 0u);
        EXPECT_EQ(result.batched, expected);
        EXPECT_EQ(result.each, expected);
        for (int i = 0; i < c.expected_messages; ++i)
            EXPECT_TRUE(result.data[i] == payload(i, 10 + i)) << "message " << i;
        if (c.expected_calls >= 0)
        {
            EXPECT_EQ(result.calls, c.expected_calls);
        }
        EXPECT_EQ(result.disconnected, c.bad_header_behind ? 1 : 0);
        if (c.destroyed_at < 0)
            onIpc([channel]() { delete channel; });
    }
}

// An owner that takes the channel over inside a delivery (the service handing an agent's channel
// to its session) and takes batches gets the rest of that read.
TEST_F(IpcChannelTest, AnOwnerThatTakesOverInsideADeliveryGetsTheRestOfTheRead)
{
    using Delivery = ChannelRecorder::Delivery;
    const std::pair<Delivery, Delivery> cases[] = {
        { Delivery::EACH, Delivery::BATCHES },
        { Delivery::EACH, Delivery::EACH },
    };
    constexpr int kCount = 6;
    for (size_t index = 0; index < std::size(cases); ++index)
    {
        const Delivery next = cases[index].second;
        SCOPED_TRACE(next == Delivery::BATCHES ? "then batches" : "then each");
        RawUnixSocket listener;
        const QString name = QString("take-over-%1").arg(index);
        ASSERT_TRUE(listener.listen(IpcChannel::channelPath(name)));
        delivery_ = cases[index].first;
        RecordingClient* client = connectClient(name);
        ASSERT_TRUE(waitOnIpc([&]() { return client->recorder.connected == 1; }));
        std::unique_ptr<ChannelRecorder> successor;
        onIpc([&]() {
            client->recorder.on_message = [&](const QByteArray&) {
                client->channel.disconnect(&client->recorder);
                successor = std::make_unique<ChannelRecorder>(&client->channel, false, next);
            };
        });
        RawUnixSocket peer;
        ASSERT_TRUE(listener.accept(&peer));
        QByteArray stream;
        for (int i = 0; i < kCount; ++i)
        {
            const IpcFrameHeader header = IpcFrameHeader::make(static_cast<uint32_t>(i), 8, true, false);
            stream += QByteArray(reinterpret_cast<const char*>(&header), sizeof(header)) + payload(i, 8);
        }
        ASSERT_TRUE(peer.write(stream)); // One write: one read.

        ASSERT_TRUE(waitOnIpc([&]() { return successor && successor->messages.size() == kCount - 1; }));
        EXPECT_EQ(onIpc([&]() { return client->recorder.messages.size(); }), 1);
        const QList<ChannelRecorder::Message> rest = onIpc([&]() { return successor->messages; });
        for (int i = 1; i < kCount; ++i)
            EXPECT_EQ(rest[i - 1].channel_id, static_cast<uint32_t>(i));
        onIpc([&]() { successor.reset(); });
    }
}

// Answers sent from inside the handler leave once the messages of a read are delivered, also when
// the handler pauses the channel or the read ends in the middle of a large message.
TEST_F(IpcChannelTest, AnswersFromAHandlerLeaveWhenItsReadIsDone)
{
    struct Case
    {
        const char* what;
        std::vector<qsizetype> sizes;
        size_t paused_after;      // The handler pauses the channel after answering this message.
        qsizetype held_back;      // Bytes at the end of the stream the peer writes only later.
        size_t answered_at_first; // Answers expected before the rest is written.
    };
    const Case cases[] = {
        { "the handler pauses", { 5, 6, 7, 8 }, 1, 0, 2 },
        { "a large message is cut", { 5, 6, 7, 40000 }, SIZE_MAX, 30000, 3 },
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        RawUnixSocket listener;
        const QString name = QString("answer-%1").arg(&c - cases);
        ASSERT_TRUE(listener.listen(IpcChannel::channelPath(name)));
        IpcChannel* channel = onIpc([&]() {
            auto* created = new IpcChannel();
            QObject::connect(created, &IpcChannel::sig_connected, [created]() { created->setPaused(false); });
            QObject::connect(created, &IpcChannel::sig_messageReceived,
                             [&c, created](uint32_t id, const QByteArray& buffer, bool reliable) {
                                 created->send(id, buffer, reliable, false);
                                 if (id == c.paused_after)
                                     created->setPaused(true);
                             });
            created->connectTo(name);
            return created;
        });
        RawUnixSocket peer;
        ASSERT_TRUE(listener.accept(&peer));

        QByteArray stream;
        qsizetype answered_size = 0;
        for (size_t i = 0; i < c.sizes.size(); ++i)
        {
            const IpcFrameHeader header = IpcFrameHeader::make(
                static_cast<uint32_t>(i), static_cast<uint32_t>(c.sizes[i]), true, false);
            stream += QByteArray(reinterpret_cast<const char*>(&header), sizeof(header));
            stream += payload(static_cast<int>(i), c.sizes[i]);
            if (i < c.answered_at_first)
                answered_size = stream.size();
        }
        ASSERT_TRUE(peer.write(stream.left(stream.size() - c.held_back)));
        EXPECT_EQ(peer.readExactly(answered_size), stream.left(answered_size));

        if (c.held_back > 0)
        {
            ASSERT_TRUE(peer.write(stream.right(c.held_back)));
            EXPECT_EQ(peer.readExactly(stream.size() - answered_size), stream.mid(answered_size));
        }
        onIpc([channel]() { delete channel; });
    }
}

TEST_F(IpcChannelTest, DestroyingChannelsWithPendingIoIsSafe)
{
    connectPair();
    onIpc([&]() {
        for (int i = 0; i < 20; ++i)
        {
            client_->channel.send(1, QByteArray(1024 * 1024, 'c'), false, true);
            accepted().send(2, QByteArray(1024 * 1024, 's'), false, true);
        }
        server_->channels[0].reset();
        clients_.clear();
    });
    std::this_thread::sleep_for(kSettle);
    EXPECT_EQ(acceptedCount(), 0);
}

} // namespace
} // namespace base
