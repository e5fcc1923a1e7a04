#include "base/crypto/big_num.h"

#include <gtest/gtest.h>

namespace base {
namespace {

TEST(BigNumTest, BytesRoundTripInMinimalForm)
{
    const BigNum one = BigNum::fromByteArray(QByteArray::fromHex("000001"));
    ASSERT_TRUE(one.isValid());
    EXPECT_TRUE(BN_is_one(one.get()));
    EXPECT_EQ(one.toByteArray(), QByteArray::fromHex("01"));
    EXPECT_EQ(one.toStdString(), std::string("\x01", 1));

    QByteArray large(512, '\x5a');
    large[0] = '\xff';
    const BigNum big = BigNum::fromStdString(large.toStdString());
    EXPECT_EQ(BN_num_bits(big.get()), 4096);
    EXPECT_EQ(big.toByteArray(), large);
}

TEST(BigNumTest, ZeroAndNothingDiffer)
{
    const BigNum zero = BigNum::create();
    ASSERT_TRUE(zero.isValid());
    EXPECT_TRUE(zero.toByteArray().isEmpty());
    EXPECT_TRUE(zero.toStdString().empty());

    EXPECT_FALSE(BigNum::fromByteArray(QByteArray()).isValid());
    EXPECT_FALSE(BigNum(nullptr, 4).isValid());
    EXPECT_FALSE(BigNum().isValid());
    EXPECT_TRUE(BigNum().toByteArray().isEmpty());
}

TEST(BigNumTest, OwnershipMovesAndReleases)
{
    BigNum source = BigNum::fromByteArray(QByteArray::fromHex("0102"));
    BigNum target(std::move(source));
    EXPECT_FALSE(source.isValid());
    EXPECT_EQ(target.toByteArray(), QByteArray::fromHex("0102"));

    BigNum other = BigNum::fromByteArray(QByteArray::fromHex("03"));
    other = std::move(target);
    EXPECT_FALSE(target.isValid());
    EXPECT_EQ(other.toByteArray(), QByteArray::fromHex("0102"));

    BIGNUM* raw = other.get();
    other.reset(raw);
    EXPECT_EQ(other.get(), raw);

    BIGNUM* released = other.release();
    EXPECT_FALSE(other.isValid());
    other.reset(released);
    EXPECT_EQ(other.toByteArray(), QByteArray::fromHex("0102"));
    other.reset();
    EXPECT_FALSE(other.isValid());

    const BigNum::Context context = BigNum::Context::create();
    EXPECT_TRUE(context.isValid());
    EXPECT_NE(context.get(), nullptr);
}

TEST(BigNumTest, LargeNumberIncrement)
{
    const std::pair<const char*, const char*> cases[] = {
        { "0000", "0001" }, { "00ff", "0100" }, { "01ffff", "020000" },
        { "ffff", "0000" }, { "ff", "00" },     { "ffffffffffffffffffffffff", "000000000000000000000000" },
    };
    for (const auto& [before, after] : cases)
    {
        QByteArray counter = QByteArray::fromHex(before);
        largeNumberIncrement(&counter);
        EXPECT_EQ(counter.toHex(), QByteArray(after)) << before;
    }

    QByteArray empty;
    largeNumberIncrement(&empty);
    EXPECT_TRUE(empty.isEmpty());
    largeNumberIncrement(nullptr, 0);

    QByteArray counter = QByteArray::fromHex("0102");
    const QByteArray copy = counter;
    largeNumberIncrement(&counter);
    EXPECT_EQ(counter.toHex(), QByteArray("0103"));
    EXPECT_EQ(copy.toHex(), QByteArray("0102"));
}

} // namespace
} // namespace base
