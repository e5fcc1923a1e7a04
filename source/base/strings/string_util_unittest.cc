#include "base/strings/string_util.h"

#include <gtest/gtest.h>

#include "base/strings/serialization.h"
#include "proto/desktop_screen.pb.h"

namespace base {
namespace {

TEST(StringUtilTest, Hex)
{
    struct Case
    {
        uint64_t value;
        int width;
        HexCase hex_case;
        const char* expected;
    };
    const Case cases[] = {
        { 0, 0, HexCase::UPPER, "0" },       { 0x1A, 4, HexCase::UPPER, "001A" },
        { 0x1A, 1, HexCase::LOWER, "1a" },   { 0xFFFFFFFFFFFFFFFFull, 0, HexCase::LOWER, "ffffffffffffffff" },
        { 0xABC, 2, HexCase::LOWER, "abc" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(strHex(c.value, c.width, c.hex_case), c.expected);
}

TEST(StringUtilTest, TrimJoinCatLatin1)
{
    EXPECT_EQ(strTrimmed("\t a b\r\n"), "a b");
    EXPECT_EQ(strTrimmed("   "), "");
    EXPECT_EQ(strTrimmed(""), "");

    EXPECT_EQ(strFromLatin1("\xE9"), "\xC3\xA9");
    EXPECT_EQ(strFromLatin1("a\xFF"), "a\xC3\xBF");

    const std::string one[] = { "x" };
    const std::string three[] = { "a", "", "c" };
    EXPECT_EQ(strJoin(one, ", "), "x");
    EXPECT_EQ(strJoin(three, "--"), "a----c");
    EXPECT_EQ(strJoin(std::span<const std::string>(), ","), "");

    EXPECT_EQ(strCat({ "ab", "", "cd" }), "abcd");

    EXPECT_TRUE(comparesEqual(QString("abc"), u"abc"));
    EXPECT_FALSE(comparesEqual(QString("abc"), u"ab"));
    EXPECT_TRUE(comparesEqual(QString(), static_cast<const char16_t*>(nullptr)));
    EXPECT_TRUE(comparesEqual(QString::fromUtf8("\xC3\xA9"), "\xC3\xA9"));
    EXPECT_FALSE(comparesEqual(QString("A"), "a"));
}

TEST(SerializationTest, ExactBytes)
{
    proto::screen::Size size;
    EXPECT_TRUE(serialize(size).isEmpty());

    size.set_width(1);
    size.set_height(300);
    EXPECT_EQ(serialize(size), QByteArray::fromHex("0801"
                                                   "10ac02"));
}

} // namespace
} // namespace base
