#include "base/linux/libsystemd.h"

#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "testing/test_paths.h"

namespace base
{

namespace
{

struct ProbeResult
{
    QString output;
    QString errors;
};

// Runs the probe with |library_dir| searched first for "libsystemd.so.0".
ProbeResult runProbe(const QString& library_dir)
{
    QProcess probe;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LD_LIBRARY_PATH", library_dir);
    probe.setProcessEnvironment(environment);
    probe.start(testing_support::childProgramPath("libsystemd_probe"), {});
    EXPECT_TRUE(probe.waitForFinished(60000)) << "libsystemd_probe did not finish";
    EXPECT_EQ(probe.exitStatus(), QProcess::NormalExit);
    return { QString::fromUtf8(probe.readAllStandardOutput()),
             QString::fromUtf8(probe.readAllStandardError()) };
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

    const ProbeResult result = runProbe(dir.path());
    EXPECT_EQ(result.output.trimmed().toStdString(), "21000 of 21000 calls unavailable");
    EXPECT_EQ(result.errors.count("Unable to load libsystemd.so.0:"), 1) << result.errors.toStdString();
    EXPECT_EQ(result.errors.count("ensureLoaded"), 1);
    EXPECT_EQ(result.errors.count('\n'), 1) << result.errors.toStdString();
}

TEST(LibSystemdTest, LibraryWithoutOneEntryPointDisablesAll)
{
    const ProbeResult result = runProbe(testing_support::stubLibsystemdDir());
    EXPECT_EQ(result.output.trimmed().toStdString(), "21000 of 21000 calls unavailable");
    EXPECT_EQ(result.errors.count("Unable to resolve libsystemd symbols"), 1) << result.errors.toStdString();
    EXPECT_EQ(result.errors.count('\n'), 1) << result.errors.toStdString();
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
