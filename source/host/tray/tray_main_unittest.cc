#include "host/tray/tray_main.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include "testing/child_process.h"
#include "testing/process_output.h"
#include "testing/service_sandbox.h"
#include "testing/xvfb_server.h"

namespace host {
namespace {

constexpr int kTimeoutMs = 60000;

// The tray role of telvo_host under Xvfb, with a home and a runtime directory of the test's.
class TrayTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home_.isValid());
        ASSERT_TRUE(QDir().mkpath(runtimeDir()));
        ASSERT_EQ(chmod(QFile::encodeName(runtimeDir()).constData(), 0700), 0);
    }

    QString runtimeDir() const { return home_.filePath("runtime"); }

    QProcessEnvironment environment(const QString& display) const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("DISPLAY", display);
        environment.insert("HOME", home_.path());
        environment.insert("XDG_CONFIG_HOME", home_.filePath("config"));
        environment.insert("XDG_RUNTIME_DIR", runtimeDir());
        environment.insert("TELVO_LOG_TO_FILE", "0");
        environment.insert("TELVO_LOG_TO_STDOUT", "1");
        for (const char* name : { "DESKTOP_AUTOSTART_ID", "MEMORY_PRESSURE_WATCH", "XAUTHORITY",
                                  "WAYLAND_DISPLAY", "QT_QPA_PLATFORM" })
            environment.remove(name);
        return environment;
    }

    bool startX(bool settings_manager = true)
    {
        if (!xvfb_.start())
            return false;
        return !settings_manager || xvfb_.ownSettingsSelection();
    }

    // Whether a window titled |title| is mapped, as xdotool sees it.
    bool windowVisible(const QString& title = "^Telvo Host$")
    {
        QProcess xdotool;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DISPLAY", xvfb_.displayName());
        xdotool.setProcessEnvironment(env);
        xdotool.start("xdotool", { "search", "--onlyvisible", "--name", title });
        EXPECT_TRUE(xdotool.waitForFinished(kTimeoutMs)) << "xdotool (package xdotool) did not run";
        return !xdotool.readAllStandardOutput().trimmed().isEmpty();
    }

    bool waitForWindow(bool visible, const QString& title = "^Telvo Host$")
    {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < 10000)
        {
            if (windowVisible(title) == visible)
                return true;
            QThread::msleep(100);
        }
        return false;
    }

    QTemporaryDir home_;
    testing_support::XvfbServer xvfb_;
};

class TrayProcess
{
public:
    TrayProcess(const QProcessEnvironment& environment, const QStringList& arguments) : output_(&process_)
    {
        process_.setProcessEnvironment(environment);
        process_.start(QString::fromStdString(testing_support::hostExecutablePath()), arguments);
    }

    ~TrayProcess()
    {
        if (process_.state() != QProcess::NotRunning)
        {
            process_.kill();
            process_.waitForFinished(kTimeoutMs);
        }
    }

    bool waitForLog(const QString& text) { return output_.waitForErrors(text, kTimeoutMs); }
    // The exit code of a normal exit; -1 otherwise.
    int waitForExit()
    {
        if (!process_.waitForFinished(kTimeoutMs) || process_.exitStatus() != QProcess::NormalExit)
            return -1;
        output_.read();
        return process_.exitCode();
    }
    bool isAlive() const { return process_.state() == QProcess::Running; }
    std::string log()
    {
        output_.read();
        return output_.errors().toStdString();
    }
    std::string standardOutput()
    {
        output_.read();
        return output_.output().toStdString();
    }

private:
    QProcess process_;
    testing_support::ProcessOutput output_;
};

TEST_F(TrayTest, SecondStartActivatesTheFirstAndEndsWithZero)
{
    ASSERT_TRUE(startX()) << xvfb_.error();
    TrayProcess first(environment(xvfb_.displayName()), {});
    ASSERT_TRUE(first.waitForLog("Application not running yet")) << first.log();
    ASSERT_TRUE(first.waitForLog("Show window")) << first.log();
    EXPECT_TRUE(first.log().find("QPA platform: \"xcb\"") != std::string::npos) << first.log();
    EXPECT_TRUE(waitForWindow(true));

    TrayProcess second(environment(xvfb_.displayName()), {});
    EXPECT_EQ(second.waitForExit(), 0) << second.log();
    EXPECT_NE(second.log().find("Application already running"), std::string::npos) << second.log();
    EXPECT_NE(second.log().find("Sending activate message (hidden: false"), std::string::npos)
        << second.log();
    EXPECT_TRUE(first.waitForLog("Activate message received")) << first.log();
    EXPECT_TRUE(first.isAlive());
}

TEST_F(TrayTest, HiddenStartStaysHiddenUntilAVisibleStart)
{
    ASSERT_TRUE(startX()) << xvfb_.error();
    TrayProcess first(environment(xvfb_.displayName()), { "--hidden" });
    ASSERT_TRUE(first.waitForLog("Hide window to tray")) << first.log();
    EXPECT_NE(first.log().find("Has 'hidden' switch"), std::string::npos) << first.log();
    EXPECT_EQ(first.log().find("XSETTINGS manager did not appear"), std::string::npos) << first.log();
    ASSERT_TRUE(first.waitForLog("All workers started")) << first.log();
    EXPECT_FALSE(windowVisible());

    {
        TrayProcess second(environment(xvfb_.displayName()), { "--hidden" });
        EXPECT_EQ(second.waitForExit(), 0) << second.log();
        EXPECT_TRUE(first.waitForLog("Activate (hidden) message received")) << first.log();
        QThread::msleep(300);
        EXPECT_FALSE(windowVisible());
    }

    TrayProcess third(environment(xvfb_.displayName()), {});
    EXPECT_EQ(third.waitForExit(), 0) << third.log();
    EXPECT_TRUE(waitForWindow(true));
}

TEST_F(TrayTest, SessionRestoreStartsHidden)
{
    ASSERT_TRUE(startX()) << xvfb_.error();
    const struct
    {
        const char* name;
        const char* value;
    } kCases[] = { { "DESKTOP_AUTOSTART_ID", "" },
                   { "MEMORY_PRESSURE_WATCH",
                     "/sys/fs/cgroup/app.slice/app-gnome-session\\x2drestore.scope" } };
    for (const auto& test_case : kCases)
    {
        SCOPED_TRACE(test_case.name);
        QProcessEnvironment env = environment(xvfb_.displayName());
        env.insert(test_case.name, test_case.value);
        TrayProcess tray(env, {});
        ASSERT_TRUE(tray.waitForLog("Hide window to tray")) << tray.log();
        EXPECT_NE(tray.log().find("Launched by desktop session restore; starting hidden"), std::string::npos);
    }
}

TEST_F(TrayTest, LostXConnectionEndsWithZero)
{
    ASSERT_TRUE(startX()) << xvfb_.error();
    TrayProcess tray(environment(xvfb_.displayName()), {});
    ASSERT_TRUE(tray.waitForLog("All workers started")) << tray.log();

    xvfb_.stop();
    EXPECT_EQ(tray.waitForExit(), 0) << tray.log();
    const std::string log = tray.log();
    EXPECT_NE(log.find("X11 connection lost (session ended or switched); exiting host GUI"),
              std::string::npos)
        << log;
    // Gone at once: no destructors and no logging shutdown.
    EXPECT_EQ(log.find("Logging finished"), std::string::npos) << log;
}

TEST_F(TrayTest, HiddenStartWaitsForTheDisplay)
{
    // The display appears only after the tray has started waiting for it.
    TrayProcess tray(environment(xvfb_.displayName()), { "--hidden" });
    ASSERT_TRUE(tray.waitForLog("; waiting for it")) << tray.log();
    EXPECT_NE(tray.log().find("Unable to open display \"" + xvfb_.displayName().toStdString() + "\""),
              std::string::npos)
        << tray.log();
    ASSERT_TRUE(startX()) << xvfb_.error();
    ASSERT_TRUE(tray.waitForLog("Hide window to tray")) << tray.log();
    const std::string log = tray.log();
    EXPECT_EQ(log.find("Unable to open display"), log.rfind("Unable to open display")) << "warned twice";
}

TEST_F(TrayTest, DisplayWithoutSettingsManagerStartsAfterItsProbes)
{
    ASSERT_TRUE(startX(false)) << xvfb_.error();
    QElapsedTimer timer;
    timer.start();
    TrayProcess tray(environment(xvfb_.displayName()), { "--hidden" });
    ASSERT_TRUE(tray.waitForLog("XSETTINGS manager did not appear; the GUI may not pick up display scaling"))
        << tray.log();
    EXPECT_GE(timer.elapsed(), 7000);
    EXPECT_TRUE(tray.waitForLog("Hide window to tray")) << tray.log();
}

TEST_F(TrayTest, OptionsNoRoleKnowsEndWithTwoBeforeTheTrayStarts)
{
    ASSERT_TRUE(startX()) << xvfb_.error();
    // Letter case and a value after "=" make these no role; "--agent" without a type is none either.
    for (const QString& argument :
         { QString("--SERVICE"), QString("--service=1"), QString("--bogus"), QString("--agent") })
    {
        SCOPED_TRACE(argument.toStdString());
        TrayProcess tray(environment(xvfb_.displayName()), { argument });
        EXPECT_EQ(tray.waitForExit(), 2) << tray.log();
        EXPECT_NE(tray.log().find("Usage: telvo_host"), std::string::npos) << tray.log();
        EXPECT_EQ(tray.log().find("QPA platform:"), std::string::npos) << tray.log();
    }
}

TEST_F(TrayTest, SystemLocaleFindsItsTerritoryCatalogue)
{
    ASSERT_TRUE(startX()) << xvfb_.error();
    // The catalogue of each written language serves all its locales: Norwegian is "no" whichever
    // of its two written forms, Chinese follows its characters rather than its country.
    const std::pair<const char*, const char*> cases[] = {
        { "pt_BR", "pt_BR" }, { "zh_CN", "zh_CN" }, { "de_AT", "de" },    { "nb_NO", "no" },
        { "nn_NO", "no" },    { "zh_SG", "zh_CN" }, { "zh_HK", "zh_TW" }, { "pt_PT", "pt" },
    };
    for (const auto& [locale, catalogue] : cases)
    {
        SCOPED_TRACE(locale);
        QProcessEnvironment env = environment(xvfb_.displayName());
        env.insert("LC_ALL", QString("%1.UTF-8").arg(locale));
        env.insert("LANG", QString("%1.UTF-8").arg(locale));
        TrayProcess tray(env, { "--hidden" });
        ASSERT_TRUE(tray.waitForLog("Install translators for:")) << tray.log();
        EXPECT_TRUE(tray.waitForLog(QString("Install translators for: \"%1\"").arg(catalogue))) << tray.log();
    }
}

TEST_F(TrayTest, SystemInformationRoleShowsItsWindowWithItsOneWorker)
{
    ASSERT_TRUE(startX()) << xvfb_.error();
    TrayProcess window(environment(xvfb_.displayName()), { "--sys-info" });
    ASSERT_TRUE(window.waitForLog("All workers started")) << window.log();
    EXPECT_TRUE(waitForWindow(true, "^System Information$"));
    const std::string log = window.log();
    EXPECT_NE(log.find("\"SysInfoWorker\" started"), std::string::npos) << log;
    // No debug report and no single-instance lock in this role.
    EXPECT_EQ(log.find("Git commit:"), std::string::npos) << log;
    EXPECT_EQ(log.find("Application not running yet"), std::string::npos) << log;
}

TEST_F(TrayTest, PrivilegedCommandsEndWithTheirExitCodes)
{
    // The settings dialog reads the host database: a scratch /etc keeps it off the machine.
    testing_support::ServiceSandbox sandbox;
    ASSERT_TRUE(sandbox.ready()) << sandbox.error();
    ASSERT_TRUE(startX()) << xvfb_.error();

    {
        TrayProcess config(environment(xvfb_.displayName()), { "--config" });
        ASSERT_TRUE(waitForWindow(true, "^Settings$")) << config.log();
        QProcess xdotool;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DISPLAY", xvfb_.displayName());
        xdotool.setProcessEnvironment(env);
        xdotool.start("xdotool", { "search", "--onlyvisible", "--name", "^Settings$", "windowfocus", "--sync",
                                   "key", "--clearmodifiers", "Escape" });
        ASSERT_TRUE(xdotool.waitForFinished(kTimeoutMs));
        EXPECT_EQ(config.waitForExit(), 0) << config.log();
        EXPECT_EQ(config.log().find("Application not running yet"), std::string::npos) << config.log();
    }

    // Import comes before export; a missing file is an import that fails.
    TrayProcess import(environment(xvfb_.displayName()), { "--export", home_.filePath("out.json"), "--import",
                                                           home_.filePath("in.json"), "--silent" });
    EXPECT_EQ(import.waitForExit(), 1) << import.log();
    EXPECT_NE(import.log().find("Source settings file does not exist"), std::string::npos) << import.log();
    EXPECT_EQ(import.log().find("Export settings to"), std::string::npos) << import.log();
}

} // namespace
} // namespace host
