#include "host/host_utils.h"

#include <gtest/gtest.h>

#include "base/logging/log_capture_test_support.h"

namespace host {
namespace {

TEST(HostUtilsTest, SplitEnvironmentShowsOnlyAllowListedValues)
{
    QStringList shown;
    QStringList hidden;
    HostUtils::splitEnvironment({ "TELVO_LOG_LEVEL=1", "Qt_Foo=bar", "home=/root", "PATH=/usr/bin",
                                  "API_TOKEN=s3cret", "XDG_RUNTIME_DIR=/run/user/0", "NOEQUALS",
                                  "=C:=C:\\dir", "DISPLAYX=:1", "display=:0", "LANG=C=UTF-8" },
                                &shown, &hidden);

    EXPECT_EQ(shown, QStringList({ "TELVO_LOG_LEVEL=1", "Qt_Foo=bar", "home=/root",
                                   "XDG_RUNTIME_DIR=/run/user/0", "display=:0", "LANG=C=UTF-8" }));
    // Only names: an entry without "=" is its own name, and a leading "=" belongs to the name.
    EXPECT_EQ(hidden, QStringList({ "PATH", "API_TOKEN", "NOEQUALS", "=C:", "DISPLAYX" }));
}

class HostUtilsReportTest : public testing::Test
{
protected:
    void SetUp() override
    {
        qputenv("TELVO_TEST_SHOWN", "visible-value");
        qputenv("MY_PASSWORD", "hunter2-secret");
    }
    void TearDown() override
    {
        qunsetenv("TELVO_TEST_SHOWN");
        qunsetenv("MY_PASSWORD");
    }
};

TEST_F(HostUtilsReportTest, InfoReportHasEveryLineAndHidesOtherValues)
{
    base::ScopedLogCapture capture(base::LOG_INFO);
    HostUtils::printDebugInfo(0);
    const std::string log = capture.take();

    for (const char* line : { "Version: \"3.0.36.8371\"", "Git branch:", "Git commit:", "Qt version:",
                              "Command line:", "OS:", "(version:", "CPU:", "threads:",
                              "Environment variables:", "Other environment variables (values hidden):" })
    {
        EXPECT_NE(log.find(line), std::string::npos) << line << " missing in:\n" << log;
    }
    EXPECT_NE(log.find("TELVO_TEST_SHOWN=visible-value"), std::string::npos) << log;
    EXPECT_NE(log.find("\"MY_PASSWORD\""), std::string::npos) << log;
    EXPECT_EQ(log.find("hunter2-secret"), std::string::npos) << log;
}

TEST_F(HostUtilsReportTest, TraceLevelStillHidesOtherValues)
{
    base::ScopedLogCapture capture(base::LOG_TRACE);
    HostUtils::printDebugInfo(3);
    const std::string log = capture.take();

    EXPECT_NE(log.find("TELVO_TEST_SHOWN=visible-value"), std::string::npos) << log;
    EXPECT_NE(log.find("Other environment variables (values hidden):"), std::string::npos) << log;
    EXPECT_EQ(log.find("hunter2-secret"), std::string::npos) << log;
}

TEST_F(HostUtilsReportTest, NothingAboveInfo)
{
    base::ScopedLogCapture capture(base::LOG_WARNING);
    HostUtils::printDebugInfo(0);
    EXPECT_EQ(capture.take(), "");
}

} // namespace
} // namespace host
