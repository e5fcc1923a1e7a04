#include "common/sys_info/formatter.h"

#include <QDateTime>
#include <QLocale>

#include <gtest/gtest.h>

namespace common {
namespace {

TEST(FormatterTest, SizesAndSpeeds)
{
    struct Case
    {
        uint64_t value;
        const char* size;
        const char* speed;
    };
    const Case cases[] = {
        { 0, "0 B", "0 bps" },
        { 999, "999 B", "999 bps" },
        { 1000, "1000 B", "1 Kbps" },
        { 1023, "1023 B", "1.023 Kbps" },
        { 1024, "1 kB", "1.024 Kbps" },
        { 1536, "1.5 kB", "1.536 Kbps" },
        { 1048575, "1024 kB", "1.049 Mbps" },
        { 100000000, "95.37 MB", "100 Mbps" },
        { 123456789, "117.7 MB", "123.5 Mbps" },
        { 2500000000, "2.328 GB", "2.5 Gbps" },
        { 1ULL << 40, "1 TB", "1100 Gbps" },
        { 10000ULL << 40, "1e+04 TB", "1.1e+07 Gbps" },
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(Formatter::sizeToString(c.value).toStdString(), c.size);
        EXPECT_EQ(Formatter::networkSpeedToString(c.value).toStdString(), c.speed);
    }
}

TEST(FormatterTest, DurationsStartAtTheLargestPart)
{
    struct Case
    {
        int64_t seconds;
        const char* text;
    };
    const Case cases[] = {
        { 0, "0 seconds" },
        { 59, "59 seconds" },
        { 60, "1 minutes 0 seconds" },
        { 3600, "1 hours 0 minutes 0 seconds" },
        { 86400, "1 days 0 hours 0 minutes 0 seconds" },
        { 90061, "1 days 1 hours 1 minutes 1 seconds" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(Formatter::delayToString(std::chrono::seconds(c.seconds)).toStdString(), c.text)
            << c.seconds;
}

TEST(FormatterTest, TimeIsLocalInTheShortForm)
{
    const int64_t time = 1700000000;
    EXPECT_EQ(Formatter::timeToString(time),
              QLocale::system().toString(QDateTime::fromSecsSinceEpoch(time), QLocale::ShortFormat));
}

} // namespace
} // namespace common
