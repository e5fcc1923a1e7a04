#include "base/spare_buffers.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

#include "base/threading/threading_test_support.h"

namespace base {
namespace {

constexpr qsizetype kSmallest = 64 * 1024;
constexpr qsizetype kBudget = 2 * 1024 * 1024;

QByteArray bufferOf(qsizetype capacity)
{
    QByteArray buffer;
    buffer.reserve(capacity);
    return buffer;
}

// Spare buffers release themselves through the event loop of the thread they live on.
class SpareBuffersTest : public testing::Test
{
protected:
    void SetUp() override
    {
        thread_.call([this] {
            spares_ = std::make_unique<SpareBuffers>(SpareBuffers::Limits { kSmallest, kBudget, 16 });
        });
    }
    void TearDown() override
    {
        thread_.call([this] { spares_.reset(); });
    }

    TestThread thread_;
    std::unique_ptr<SpareBuffers> spares_;
};

// However many come back, what is kept stays within the budget in bytes and in count, and a buffer
// larger than the whole budget is never kept: a single huge reply must not stay for the next.
TEST_F(SpareBuffersTest, KeepsWithinItsBudgetInBytesAndCount)
{
    thread_.call([this] {
        EXPECT_TRUE(spares_->take(kSmallest).isNull());
        for (int i = 0; i < 1000; ++i)
            spares_->keep(bufferOf(256 * 1024));
        EXPECT_LE(spares_->bytes(), kBudget);
        EXPECT_GE(spares_->bytes(), kBudget - 256 * 1024);

        spares_->keep(bufferOf(16 * 1024 * 1024));
        EXPECT_LE(spares_->bytes(), kBudget);
        EXPECT_TRUE(spares_->take(kBudget + 1).isNull());

        while (!spares_->take(kSmallest).isNull())
        {
        }
        for (int i = 0; i < 1000; ++i)
            spares_->keep(bufferOf(kSmallest));
        EXPECT_LE(spares_->bytes(), 16 * kSmallest) << "at most 16 buffers";
    });
}

// A buffer someone else still holds, or one the allocator serves cheaply, is not kept: filling it
// would copy it first, and a small one would only cost room. Until a large buffer is asked for,
// nothing is kept: a channel that only sends large messages would never use them.
TEST_F(SpareBuffersTest, KeepsOnlyLargeBuffersNobodyElseHoldsOnceOneIsAskedFor)
{
    thread_.call([this] {
        spares_->keep(bufferOf(256 * 1024));
        EXPECT_TRUE(spares_->take(kSmallest / 2).isNull());
        spares_->keep(bufferOf(256 * 1024));
        EXPECT_EQ(spares_->bytes(), 0);

        EXPECT_TRUE(spares_->take(kSmallest).isNull());
        const QByteArray held = bufferOf(kSmallest);
        spares_->keep(QByteArray(held));
        spares_->keep(bufferOf(kSmallest / 2));
        EXPECT_EQ(spares_->bytes(), 0);

        spares_->keep(bufferOf(100 * 1024));
        spares_->keep(bufferOf(200 * 1024));
        EXPECT_TRUE(spares_->take(300 * 1024).isNull());
        const QByteArray taken = spares_->take(150 * 1024);
        EXPECT_GE(taken.capacity(), 150 * 1024);
        EXPECT_TRUE(taken.isDetached());
        EXPECT_GE(spares_->take(90 * 1024).capacity(), 90 * 1024);
        EXPECT_EQ(spares_->bytes(), 0);
    });
}

// Once nothing asks for them, the buffers go back to the allocator, and none is kept again until
// one is asked for anew.
TEST_F(SpareBuffersTest, GivesEverythingBackOnceNotAskedFor)
{
    thread_.call([this] {
        EXPECT_TRUE(spares_->take(kSmallest).isNull());
        for (int i = 0; i < 4; ++i)
            spares_->keep(bufferOf(256 * 1024));
        EXPECT_EQ(spares_->bytes(), 4 * 256 * 1024);
    });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (thread_.call([this] { return spares_->bytes(); }) != 0 &&
           std::chrono::steady_clock::now() < deadline)
        std::this_thread::yield();
    thread_.call([this] {
        EXPECT_EQ(spares_->bytes(), 0);
        spares_->keep(bufferOf(256 * 1024));
        EXPECT_EQ(spares_->bytes(), 0);
    });
}

} // namespace
} // namespace base
