#include "base/ipc/ipc_write_queue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "base/ipc/ipc_frame_header.h"

namespace base {
namespace {

struct Frame
{
    uint32_t channel_id;
    QByteArray data;
    bool reliable;
    bool wipe;
};

// The bytes of the batch under way, as the socket gets them.
QByteArray startWriting(IpcWriteQueue* queue, std::vector<asio::const_buffer>* buffers)
{
    queue->startWriting(buffers);
    QByteArray bytes;
    for (const asio::const_buffer& buffer : *buffers)
        bytes.append(static_cast<const char*>(buffer.data()), static_cast<qsizetype>(buffer.size()));
    return bytes;
}

// Parses the wire bytes back into frames; fails on a cut or a bad header.
std::vector<Frame> parse(const QByteArray& bytes)
{
    std::vector<Frame> frames;
    qsizetype offset = 0;
    while (offset < bytes.size())
    {
        IpcFrameHeader header;
        EXPECT_LE(offset + qsizetype(sizeof(header)), bytes.size());
        std::memcpy(&header, bytes.constData() + offset, sizeof(header));
        EXPECT_EQ(header.check(), IpcFrameHeader::Status::VALID);
        offset += sizeof(header);
        EXPECT_LE(offset + qsizetype(header.length), bytes.size());
        frames.push_back(
            { header.channel_id, bytes.mid(offset, header.length), header.isReliable(), header.isWipe() });
        offset += header.length;
    }
    return frames;
}

TEST(IpcWriteQueueTest, BatchesKeepOrderAndBoundariesAndHoldOnlyLargeOrWipedBytes)
{
    const qsizetype copied = IpcWriteQueue::kLargestCopiedPayload;
    const std::vector<Frame> frames = {
        { 1, QByteArray(), true, false },
        { 2, "small", false, false },
        { 3, "secret", true, true },
        { 4, QByteArray(copied, 'c'), false, false },
        { 5, QByteArray(copied + 1, 'r'), true, false },
        { 6, "tail", false, false },
    };

    IpcWriteQueue queue;
    bool first = true;
    int64_t payload_bytes = 0;
    for (const Frame& frame : frames)
    {
        QByteArray data(frame.data.constData(), frame.data.size()); // The sender's own bytes.
        EXPECT_EQ(queue.push(frame.channel_id, data, frame.reliable, frame.wipe), first);
        first = false;
        payload_bytes += frame.data.size();
        // A copied payload leaves the sender's bytes to the sender; a referenced one shares them.
        const bool referenced = frame.wipe || frame.data.size() > copied;
        if (!data.isEmpty())
        {
            EXPECT_EQ(data.isDetached(), !referenced) << "frame " << frame.channel_id;
        }
    }
    EXPECT_EQ(queue.bytes(), payload_bytes);

    std::vector<asio::const_buffer> buffers;
    const std::vector<Frame> written = parse(startWriting(&queue, &buffers));
    ASSERT_EQ(written.size(), frames.size());
    for (size_t i = 0; i < frames.size(); ++i)
    {
        EXPECT_EQ(written[i].channel_id, frames[i].channel_id);
        EXPECT_TRUE(written[i].data == frames[i].data) << "frame " << i;
        EXPECT_EQ(written[i].reliable, frames[i].reliable);
        EXPECT_EQ(written[i].wipe, frames[i].wipe);
    }

    // Frames queued while the batch is under way wait for the next one.
    EXPECT_FALSE(queue.push(7, "later", false, false));
    const QList<QByteArray> held = queue.finishWriting();
    EXPECT_EQ(held.size(), 2); // The wiped and the large payload.
    EXPECT_EQ(queue.bytes(), 5);
    const std::vector<Frame> next = parse(startWriting(&queue, &buffers));
    ASSERT_EQ(next.size(), 1u);
    EXPECT_EQ(next[0].data, QByteArray("later"));
    queue.finishWriting();
    EXPECT_TRUE(queue.isEmpty());
    EXPECT_TRUE(queue.push(8, "again", false, false));
}

TEST(IpcWriteQueueTest, BytesTheSenderDoesNotOwnAreCopied)
{
    std::vector<char> bytes(4096, 'a');
    IpcWriteQueue queue;
    queue.push(1, QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size())), false, false);
    std::fill(bytes.begin(), bytes.end(), 'z');

    std::vector<asio::const_buffer> buffers;
    const std::vector<Frame> written = parse(startWriting(&queue, &buffers));
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(written[0].data, QByteArray(4096, 'a'));
}

// A connection lost halfway through a batch: the next one writes that batch again from its start,
// and what was queued meanwhile follows in order.
TEST(IpcWriteQueueTest, AnAbandonedBatchIsWrittenAgainWholeAndInOrder)
{
    IpcWriteQueue queue;
    std::vector<asio::const_buffer> buffers;
    queue.push(1, "first", false, false);
    startWriting(&queue, &buffers);
    queue.push(2, "second", false, false);
    queue.abandonWriting();
    queue.push(3, "third", false, false);

    std::vector<QByteArray> written;
    while (!queue.isEmpty())
    {
        for (const Frame& frame : parse(startWriting(&queue, &buffers)))
            written.push_back(frame.data);
        queue.finishWriting();
    }
    EXPECT_EQ(written, (std::vector<QByteArray> { "first", "second", "third" }));
}

TEST(IpcWriteQueueTest, ABatchGrowsOnlyUpToItsLimitButTakesOneLargerFrame)
{
    IpcWriteQueue queue;
    const qsizetype quarter = IpcWriteQueue::kMaxBatchBytes / 4;
    for (uint32_t id = 1; id <= 5; ++id)
        queue.push(id, QByteArray(quarter - qsizetype(sizeof(IpcFrameHeader)), 'q'), false, false);
    queue.push(6, QByteArray(2 * IpcWriteQueue::kMaxBatchBytes, 'L'), false, false);

    std::vector<asio::const_buffer> buffers;
    std::vector<size_t> batch_sizes;
    while (!queue.isEmpty())
    {
        batch_sizes.push_back(parse(startWriting(&queue, &buffers)).size());
        queue.finishWriting();
    }
    EXPECT_EQ(batch_sizes, (std::vector<size_t> { 4, 1, 1 }));
}

TEST(IpcWriteQueueTest, WipeZeroesTheSentBytesThemselves)
{
    IpcWriteQueue queue;
    QByteArray secret("secret bytes");
    const char* storage = secret.constData();
    queue.push(1, std::move(secret), false, true);
    queue.push(2, "plain", false, false);

    std::vector<asio::const_buffer> buffers;
    queue.startWriting(&buffers);
    // The very bytes the caller handed over are written and then zeroed, not a copy of them.
    const QList<QByteArray> sent = queue.finishWriting();
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].constData(), storage);
    EXPECT_EQ(sent[0], QByteArray(12, '\0'));
}

TEST(IpcWriteQueueTest, TasksDroppedUnsentAreWipedToo)
{
    IpcWriteQueue queue;
    QByteArray secret("unsent secret");
    const char* storage = secret.constData();
    queue.push(1, std::move(secret), false, true);
    queue.push(2, "plain", false, false);

    const QList<QByteArray> dropped = queue.dropAll();
    EXPECT_TRUE(queue.isEmpty());
    EXPECT_EQ(queue.bytes(), 0);
    ASSERT_EQ(dropped.size(), 1);
    EXPECT_EQ(dropped[0].constData(), storage);
    EXPECT_EQ(dropped[0], QByteArray(13, '\0'));
}

TEST(IpcWriteQueueTest, AnOversizedPayloadBlocksTheQueueBehindWhatCameBefore)
{
    IpcWriteQueue queue;
    EXPECT_TRUE(queue.push(1, "before", false, false));
    EXPECT_FALSE(queue.push(2, QByteArray(IpcFrameHeader::kMaxMessageSize + 1, 'x'), false, false));
    EXPECT_FALSE(queue.push(3, "after", false, false));
    EXPECT_FALSE(queue.isBlocked());

    std::vector<asio::const_buffer> buffers;
    const std::vector<Frame> written = parse(startWriting(&queue, &buffers));
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(written[0].channel_id, 1u);
    queue.finishWriting();
    EXPECT_TRUE(queue.isBlocked());
    EXPECT_FALSE(queue.isEmpty());

    // An oversized payload on an empty queue blocks it at once, and the writer must be told.
    IpcWriteQueue fresh;
    EXPECT_TRUE(fresh.push(1, QByteArray(IpcFrameHeader::kMaxMessageSize + 1, 'x'), false, false));
    EXPECT_TRUE(fresh.isBlocked());
}

} // namespace
} // namespace base
