#include "base/linux/libsystemd.h"

#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "testing/child_process.h"

namespace base {

namespace {

// Runs the probe with |library_dir| searched first for "libsystemd.so.0".
testing_support::ChildResult runProbe(const std::string& library_dir)
{
    testing_support::ChildOptions options;
    options.set["LD_LIBRARY_PATH"] = library_dir;
    const testing_support::ChildResult result =
        testing_support::runChild(testing_support::childProgramPath("libsystemd_probe"), {}, options);
    EXPECT_TRUE(result.exited) << "libsystemd_probe did not finish";
    return result;
}

int countOf(const std::string& text, const std::string& needle)
{
    return QString::fromStdString(text).count(QString::fromStdString(needle));
}

} // namespace

TEST(LibSystemdTest, MissingLibraryIsReportedOnceAndEveryWrapperFails)
{
    // A "libsystemd.so.0" that the loader cannot open stands for a machine without it.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile empty(dir.filePath("libsystemd.so.0"));
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.close();

    const testing_support::ChildResult result = runProbe(dir.path().toStdString());
    EXPECT_EQ(result.standard_output, "21000 of 21000 calls unavailable\n");
    EXPECT_EQ(countOf(result.standard_error, "Unable to load libsystemd.so.0:"), 1) << result.standard_error;
    EXPECT_EQ(countOf(result.standard_error, "ensureLoaded"), 1);
    EXPECT_EQ(countOf(result.standard_error, "\n"), 1) << result.standard_error;
}

TEST(LibSystemdTest, LibraryWithoutOneEntryPointDisablesAll)
{
    const testing_support::ChildResult result = runProbe(testing_support::stubLibsystemdDir());
    EXPECT_EQ(result.standard_output, "21000 of 21000 calls unavailable\n");
    EXPECT_EQ(countOf(result.standard_error, "Unable to resolve libsystemd symbols"), 1)
        << result.standard_error;
    EXPECT_EQ(countOf(result.standard_error, "\n"), 1) << result.standard_error;
}

TEST(LibSystemdTest, RealLibraryAnswers)
{
    // Session 0 never exists, so logind's files give a proper negative errno, not "unavailable".
    unsigned vt = 0;
    const int result = LibSystemd::sessionGetVt("telvo-no-such-session", &vt);
    EXPECT_LT(result, 0);
    EXPECT_NE(result, -1) << "libsystemd.so.0 did not load (Debian package libsystemd0)";

    sd_login_monitor* monitor = nullptr;
    ASSERT_GE(LibSystemd::loginMonitorNew("session", &monitor), 0);
    EXPECT_GE(LibSystemd::loginMonitorGetFd(monitor), 0);
    EXPECT_EQ(LibSystemd::loginMonitorUnref(monitor), nullptr);
}

} // namespace base
