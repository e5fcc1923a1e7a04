#include "base/ipc/ipc_write_queue.h"

#include <gtest/gtest.h>

namespace base {
namespace {

IpcWriteQueue::Task task(uint32_t channel_id, QByteArray data, bool wipe)
{
    return IpcWriteQueue::Task { channel_id, std::move(data), false, wipe };
}

TEST(IpcWriteQueueTest, KeepsOrderAndTellsWhenToStartWriting)
{
    IpcWriteQueue queue;
    EXPECT_TRUE(queue.push(task(1, "a", false)));
    EXPECT_FALSE(queue.push(task(2, "b", false)));
    EXPECT_FALSE(queue.push(task(3, QByteArray(), false)));

    for (uint32_t id : { 1u, 2u, 3u })
    {
        ASSERT_FALSE(queue.isEmpty());
        EXPECT_EQ(queue.front().channel_id, id);
        queue.popFront();
    }
    EXPECT_TRUE(queue.isEmpty());
    EXPECT_TRUE(queue.push(task(4, "c", false)));
}

TEST(IpcWriteQueueTest, WipeZeroesTheSentBytesThemselves)
{
    IpcWriteQueue queue;
    QByteArray secret("secret bytes");
    const char* storage = secret.constData();
    queue.push(task(1, std::move(secret), true));
    queue.push(task(2, "plain", false));

    // The very bytes the caller handed over are zeroed, not a copy of them.
    const QByteArray sent = queue.popFront();
    EXPECT_EQ(sent.constData(), storage);
    EXPECT_EQ(sent, QByteArray(12, '\0'));

    EXPECT_EQ(queue.popFront(), QByteArray("plain"));
}

TEST(IpcWriteQueueTest, TasksDroppedUnsentAreWipedToo)
{
    IpcWriteQueue queue;
    QByteArray secret("unsent secret");
    const char* storage = secret.constData();
    queue.push(task(1, std::move(secret), true));
    queue.push(task(2, "plain", false));

    const QList<QByteArray> dropped = queue.dropAll();
    EXPECT_TRUE(queue.isEmpty());
    ASSERT_EQ(dropped.size(), 2);
    EXPECT_EQ(dropped[0].constData(), storage);
    EXPECT_EQ(dropped[0], QByteArray(13, '\0'));
    EXPECT_EQ(dropped[1], QByteArray("plain"));
}

} // namespace
} // namespace base
