#include "base/ipc/ipc_spare_buffers.h"

#include <gtest/gtest.h>

namespace base {
namespace {

QByteArray bufferOf(qsizetype capacity)
{
    QByteArray buffer;
    buffer.reserve(capacity);
    return buffer;
}

// A relay of large messages hands every written payload back: however many come, what is kept
// stays within the budget, and a buffer larger than the budget is still kept when it is the
// largest, so a stream of such messages receives into one buffer after the other.
TEST(IpcSpareBuffersTest, KeepsWithinItsBudgetButAlwaysTheLargest)
{
    constexpr qsizetype kMessage = 64 * 1024;
    constexpr qsizetype kHuge = 16 * 1024 * 1024;
    IpcSpareBuffers spares;
    EXPECT_TRUE(spares.take(kMessage).isNull());
    for (int i = 0; i < 1000; ++i)
        spares.keep(bufferOf(kMessage));
    EXPECT_LE(spares.bytes(), IpcSpareBuffers::kBudgetBytes);
    EXPECT_GE(spares.bytes(), IpcSpareBuffers::kBudgetBytes - kMessage);

    // The others make room for it.
    spares.keep(bufferOf(kHuge));
    EXPECT_LE(spares.bytes(), kHuge + IpcSpareBuffers::kSmallestKept);
    EXPECT_GE(spares.take(kHuge).capacity(), kHuge);
    EXPECT_TRUE(spares.take(kHuge).isNull()) << "only one was kept";
}

// A buffer someone else still holds, or one the allocator serves cheaply, is not kept: filling it
// would copy it first, and a small one would only cost room.
TEST(IpcSpareBuffersTest, TakesOnlyBuffersNobodyElseHoldsAndThatAreLargeEnough)
{
    IpcSpareBuffers spares;
    EXPECT_TRUE(spares.take(IpcSpareBuffers::kSmallestKept).isNull());
    const QByteArray held = bufferOf(IpcSpareBuffers::kSmallestKept);
    spares.keep(QByteArray(held));
    spares.keep(bufferOf(IpcSpareBuffers::kSmallestKept / 2));
    EXPECT_EQ(spares.bytes(), 0);

    spares.keep(bufferOf(100 * 1024));
    spares.keep(bufferOf(200 * 1024));
    EXPECT_TRUE(spares.take(300 * 1024).isNull());
    const QByteArray taken = spares.take(150 * 1024);
    EXPECT_GE(taken.capacity(), 150 * 1024);
    EXPECT_TRUE(taken.isDetached());
    EXPECT_GE(spares.take(90 * 1024).capacity(), 90 * 1024);
    EXPECT_EQ(spares.bytes(), 0);
}

// A channel that only sends large messages, as a file agent sends its packets, keeps none of them:
// until a large message has been asked for, nothing would ever take them.
TEST(IpcSpareBuffersTest, KeepsNothingUntilALargeMessageIsAskedFor)
{
    IpcSpareBuffers spares;
    spares.keep(bufferOf(256 * 1024));
    EXPECT_TRUE(spares.take(IpcSpareBuffers::kSmallestKept / 2).isNull());
    spares.keep(bufferOf(256 * 1024));
    EXPECT_EQ(spares.bytes(), 0);

    EXPECT_TRUE(spares.take(IpcSpareBuffers::kSmallestKept).isNull());
    spares.keep(bufferOf(256 * 1024));
    EXPECT_EQ(spares.bytes(), 256 * 1024);
}

} // namespace
} // namespace base
