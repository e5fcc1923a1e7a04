#include "base/peer/host_description.h"

#include <gtest/gtest.h>

namespace base {
namespace {

TEST(HostDescriptionTest, ValidName)
{
    struct Case
    {
        QString name;
        std::string expected;
    };
    const Case cases[] = {
        { "Debian GNU/Linux 12 (bookworm)", "Debian GNU/Linux 12 (bookworm)" },
        { "", "fallback" },
        { "   \t ", "fallback" },
        { "\x01\x02\x7f", "fallback" },
        { "  host  ", "host" },
        { "line\nbreak\ttab", "linebreaktab" },
        { QString(80, 'a'), std::string(64, 'a') },
        // 63 ASCII bytes and a two-byte letter: the letter does not fit and is left out whole.
        { QString(63, 'a') + QString::fromUtf8("ж"), std::string(63, 'a') },
        { QString(62, 'a') + QString::fromUtf8("жж"), std::string(62, 'a').append("ж") },
        { QString::fromUtf8("名前\u200b"), "名前" }, // A zero-width space is a format character.
        { QString::fromUtf8("\U0001F600"), "\U0001F600" },
        { QString(70, ' ') + "tail", "fallback" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(HostDescription::validName(c.name, "fallback"), c.expected) << c.name.toStdString();
}

TEST(HostDescriptionTest, LiveValuesAreValid)
{
    for (const std::string& name : { HostDescription::osName(), HostDescription::computerName() })
    {
        EXPECT_FALSE(name.empty());
        EXPECT_LE(name.size(), HostDescription::kMaxNameSize);
    }
    EXPECT_FALSE(HostDescription::arch().empty());
    EXPECT_GE(HostDescription::cpuCores(), 1u);
}

} // namespace
} // namespace base
