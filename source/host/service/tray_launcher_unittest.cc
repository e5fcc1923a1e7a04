#include <gtest/gtest.h>

#include <chrono>

#include "base/logging/log_capture_test_support.h"
#include "base/threading/threading_test_support.h"
#include "host/service/runuser_stand_in_test_support.h"
#include "host/service/tray_launcher.h"

namespace host {

namespace {

using namespace std::chrono_literals;

TEST(TrayLauncherTest, CommandLineNamesOnlyWhatIsKnown)
{
    TrayLauncher::Target target;
    target.user_name = "alice";
    target.uid = 1001;
    target.executable = "/opt/telvo/telvo_host";

    const QStringList base_arguments = { "-u",
                                         "alice",
                                         "--",
                                         "env",
                                         "XDG_RUNTIME_DIR=/run/user/1001",
                                         "DBUS_SESSION_BUS_ADDRESS=unix:path=/run/user/1001/bus",
                                         "systemd-run",
                                         "--user",
                                         "--collect" };
    const QStringList plain = base_arguments + QStringList { "/opt/telvo/telvo_host", "--hidden" };
    EXPECT_EQ(TrayLauncher::arguments(target), plain);

    target.display = ":1";
    target.xauthority = "/run/user/1001/xauth";
    const QStringList with_display =
        base_arguments + QStringList { "--setenv=DISPLAY=:1", "--setenv=XAUTHORITY=/run/user/1001/xauth",
                                       "/opt/telvo/telvo_host", "--hidden" };
    EXPECT_EQ(TrayLauncher::arguments(target), with_display);
}

TEST(TrayLauncherTest, RunsInTheBackgroundAndLogsTheEnd)
{
    base::TestThread thread;
    thread.call([] {
        RunuserStandIn stand_in("exit 3");
        base::ScopedLogCapture log;
        TrayLauncher launcher;
        TrayLauncher::Target target;
        target.user_name = "alice";
        target.uid = 1001;
        target.executable = "/opt/telvo/telvo_host";
        launcher.launch(target);

        ASSERT_TRUE(test::processEventsUntil([&] { return !launcher.isRunning(); }, 30s));
        ASSERT_TRUE(test::processEventsUntil(
            [&] { return log.takeCount("GUI launch finished (code: 3 output: \"launched\" )") == 1; }, 30s));
        EXPECT_TRUE(stand_in.arguments().startsWith("-u alice -- env XDG_RUNTIME_DIR=/run/user/1001"));
    });
}

TEST(TrayLauncherTest, LaunchReturnsAtOnceAndANewLaunchReplacesAHungOne)
{
    base::TestThread thread;
    thread.call([] {
        RunuserStandIn stand_in("exec sleep 60");
        base::ScopedLogCapture log;
        TrayLauncher launcher;
        TrayLauncher::Target target;
        target.user_name = "alice";
        target.executable = "/opt/telvo/telvo_host";

        const auto start = std::chrono::steady_clock::now();
        launcher.launch(target);
        launcher.launch(target);
        EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
        EXPECT_TRUE(launcher.isRunning());
        EXPECT_EQ(log.takeCount("Previous GUI launch still running; it is killed"), 1);
    });
}

} // namespace

} // namespace host
