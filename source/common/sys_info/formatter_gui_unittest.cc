#include "common/sys_info/formatter.h"

#include <QDateTime>
#include <QLocale>

#include <gtest/gtest.h>

#include "base/application/gui_application.h"
#include "testing/widgets/widget_application.h"

namespace common {
namespace {

// The interface's language as the user chose it; the process's own LANG stays as the test runs
// with it (pkexec gives the privileged windows none).
class InterfaceLanguage
{
public:
    explicit InterfaceLanguage(const char* code)
    {
        std::string error;
        EXPECT_TRUE(test::ensureWidgetApplication(&error)) << error;
        if (auto* application = base::GuiApplication::instance())
            application->setLocale(code);
    }
    ~InterfaceLanguage()
    {
        if (auto* application = base::GuiApplication::instance())
            application->setLocale("en");
    }
};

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
        { 10000ULL << 40, "1E+04 TB", "1.1E+07 Gbps" },
    };
    InterfaceLanguage english("en");
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(Formatter::sizeToString(c.value).toStdString(), c.size);
        EXPECT_EQ(Formatter::networkSpeedToString(c.value).toStdString(), c.speed);
    }
}

TEST(FormatterTest, NumbersAndDatesFollowTheInterfaceLanguage)
{
    const int64_t time = QDateTime(QDate(2026, 12, 28), QTime(14, 5)).toSecsSinceEpoch();
    {
        InterfaceLanguage german("de");
        EXPECT_EQ(Formatter::sizeToString(12637929062ULL).toStdString(), "11,77 GB");
        EXPECT_EQ(Formatter::timeToString(time).toStdString(), "28.12.26 14:05");
    }
    {
        InterfaceLanguage english("en");
        EXPECT_EQ(Formatter::sizeToString(12637929062ULL).toStdString(), "11.77 GB");
        EXPECT_EQ(Formatter::timeToString(time).toStdString(), "12/28/26 2:05 PM");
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
        { 1, "1 second" },
        { 59, "59 seconds" },
        { 60, "1 minute 0 seconds" },
        { 3600, "1 hour 0 minutes 0 seconds" },
        { 86400, "1 day 0 hours 0 minutes 0 seconds" },
        { 90061, "1 day 1 hour 1 minute 1 second" },
        { 180122, "2 days 2 hours 2 minutes 2 seconds" },
    };
    InterfaceLanguage english("en");
    for (const Case& c : cases)
        EXPECT_EQ(Formatter::delayToString(std::chrono::seconds(c.seconds)).toStdString(), c.text)
            << c.seconds;
}

} // namespace
} // namespace common
