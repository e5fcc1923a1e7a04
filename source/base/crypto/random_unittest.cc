#include "base/crypto/random.h"

#include <gtest/gtest.h>

#include <random>
#include <set>

namespace base {
namespace {

TEST(RandomTest, FillBufferRefusesNothingToFill)
{
    unsigned char buffer[4] = { 7, 7, 7, 7 };
    EXPECT_FALSE(Random::fillBuffer(nullptr, sizeof(buffer)));
    EXPECT_FALSE(Random::fillBuffer(buffer, 0));
    EXPECT_EQ(buffer[0], 7);

    // 32 random bytes that are all 7 would be a broken generator.
    unsigned char large[32] = {};
    ASSERT_TRUE(Random::fillBuffer(large, sizeof(large)));
    EXPECT_NE(std::set<unsigned char>(std::begin(large), std::end(large)).size(), 1u);
}

TEST(RandomTest, ByteArrayHasTheSizeAndDiffersEachTime)
{
    EXPECT_TRUE(Random::byteArray(0).isEmpty());

    const QByteArray first = Random::byteArray(16);
    const QByteArray second = Random::byteArray(16);
    EXPECT_EQ(first.size(), 16);
    EXPECT_NE(first, second);
    EXPECT_EQ(Random::byteArray(256).size(), 256);
}

TEST(RandomTest, GeneratorDrivesStandardDistributions)
{
    using Generator = Random::Generator<unsigned int>;
    static_assert(Generator::min() == 0u);
    static_assert(Generator::max() == 4294967295u);

    Generator generator;
    std::uniform_int_distribution<int> distribution(0, 9);
    std::set<int> seen;
    for (int i = 0; i < 1000; ++i)
        seen.insert(distribution(generator));
    EXPECT_EQ(seen.size(), 10u);

    std::set<uint32_t> numbers;
    for (int i = 0; i < 100; ++i)
        numbers.insert(Random::number32());
    EXPECT_GT(numbers.size(), 95u);
}

} // namespace
} // namespace base
