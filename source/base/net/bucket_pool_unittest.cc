#include "base/net/bucket_pool.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace base {

namespace {

using Pool = BucketPool<15>;

} // namespace

TEST(BucketPoolTest, SizesFallIntoTheirClasses)
{
    struct Case
    {
        size_t size;
        uint64_t class_index;
    };
    const Case cases[] = {
        { 1, 0 },
        { 48, 0 },
        { 49, 1 },
        { 112, 1 },
        { 113, 2 },
        { 4080, 6 },
        { 1048560, 14 },
        { 1048561, Pool::kNoClass },
        { SIZE_MAX, Pool::kNoClass },
    };
    for (const Case& test_case : cases)
        EXPECT_EQ(Pool::classFor(test_case.size), test_case.class_index) << test_case.size;

    Pool pool;
    for (size_t size : { size_t { 1 }, size_t { 49 }, size_t { 1048560 }, size_t { 1048561 } })
    {
        void* block = pool.allocate(size);
        ASSERT_NE(block, nullptr);
        EXPECT_EQ(Pool::classOf(block), Pool::classFor(size));
        // The whole requested size is usable.
        static_cast<unsigned char*>(block)[size - 1] = 1;
        pool.release(block);
    }
    EXPECT_EQ(pool.freeBlocks(14), 1u) << "the plain 1048561-byte block is never cached";
    EXPECT_EQ(pool.allocate(SIZE_MAX - 15), nullptr);
    pool.release(nullptr);
}

TEST(BucketPoolTest, ReusesBlocksLastInFirstOutUpToTheClassLimit)
{
    Pool pool;
    std::vector<void*> blocks;
    for (int i = 0; i < 300; ++i)
        blocks.push_back(pool.allocate(10));
    for (void* block : blocks)
        pool.release(block);
    EXPECT_EQ(pool.freeBlocks(0), 256u);

    // The last one released comes back first, and a cached block is reused before a new one.
    void* again = pool.allocate(48);
    EXPECT_EQ(again, blocks[255]);
    EXPECT_EQ(pool.freeBlocks(0), 255u);
    pool.release(again);
}

TEST(BucketPoolTest, EveryThreadHasItsOwnPool)
{
    Pool* main_pool = &Pool::current();
    void* block = main_pool->allocate(100);
    size_t other_before = 0;
    size_t other_after = 0;
    Pool* other_pool = nullptr;
    std::thread([&] {
        other_pool = &Pool::current();
        other_before = other_pool->freeBlocks(1);
        // A block from another thread is cached by the thread that frees it.
        other_pool->release(block);
        other_after = other_pool->freeBlocks(1);
    }).join();
    EXPECT_NE(other_pool, main_pool);
    EXPECT_EQ(other_before, 0u);
    EXPECT_EQ(other_after, 1u);
}

} // namespace base
