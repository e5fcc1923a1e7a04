#include "host/tray/ui/tray_desktop_gui_test_support.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QSystemTrayIcon>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "testing/core_application.h"
#include "testing/widgets/widget_application.h"

namespace host {

namespace {

constexpr int kStartTimeoutMs = 30000;

// The window manager and the tray of the shared display; ended before the display itself.
class TrayDesktopEnvironment final : public testing::Environment
{
public:
    QTemporaryDir home;
    QProcess window_manager;
    QProcess tray;

    void TearDown() final
    {
        for (QProcess* process : { &tray, &window_manager })
        {
            if (process->state() == QProcess::NotRunning)
                continue;
            process->terminate();
            if (!process->waitForFinished(kStartTimeoutMs))
            {
                process->kill();
                process->waitForFinished(kStartTimeoutMs);
            }
        }
    }
};

TrayDesktopEnvironment* g_desktop = nullptr;

bool start(QProcess* process, const QString& program, const QStringList& arguments, std::string* error)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Neither program may write into the real home of the user running the tests.
    environment.insert("HOME", g_desktop->home.path());
    environment.insert("XDG_CONFIG_HOME", g_desktop->home.filePath("config"));
    environment.insert("XDG_CACHE_HOME", g_desktop->home.filePath("cache"));
    process->setProcessEnvironment(environment);
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process->setStandardOutputFile(QProcess::nullDevice());
    process->start(program, arguments);
    if (!process->waitForStarted(kStartTimeoutMs))
    {
        *error = program.toStdString() + " did not start (package " + program.toStdString() + ")";
        return false;
    }
    return true;
}

// A run at another scale keeps its pictures apart from those of the scale-1 run.
QString artifactDirectory()
{
    const QString scale = qEnvironmentVariable("QT_SCALE_FACTOR");
    if (scale.isEmpty() || scale == "1")
        return QString(TELVO_TEST_OUTPUT_DIR);
    return QString(TELVO_TEST_OUTPUT_DIR) + "/scale_" + scale;
}

} // namespace

bool ensureTrayDesktop(std::string* error)
{
    if (!test::ensureWidgetApplication(error))
        return false;
    if (g_desktop)
    {
        if (!QSystemTrayIcon::isSystemTrayAvailable())
            *error = "the system tray went away";
        return error->empty();
    }

    g_desktop = new TrayDesktopEnvironment();
    testing::AddGlobalTestEnvironment(g_desktop);
    if (!g_desktop->home.isValid())
    {
        *error = "no temporary directory";
        return false;
    }
    // What the windows keep for the user (the chat history, say) stays in the test's directory.
    qputenv("XDG_DATA_HOME", QFile::encodeName(g_desktop->home.filePath("data")));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(g_desktop->home.filePath("config")));
    if (!start(&g_desktop->window_manager, "openbox", { "--sm-disable" }, error))
        return false;
    if (!start(&g_desktop->tray, "tint2", {}, error))
        return false;
    if (!test::processEventsUntil([] { return QSystemTrayIcon::isSystemTrayAvailable(); },
                                  std::chrono::milliseconds(kStartTimeoutMs)))
    {
        *error = "tint2 (package tint2) started but no system tray appeared";
        return false;
    }
    return true;
}

QString trayDesktopDisplay()
{
    return qEnvironmentVariable("DISPLAY");
}

void useSettingsDirectory(const QString& directory)
{
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, directory + "/user");
    QSettings::setPath(QSettings::IniFormat, QSettings::SystemScope, directory + "/system");
}

void keepScreenshot(QWidget* widget, const QString& name)
{
    EXPECT_TRUE(test::saveScreenshot(widget, artifactDirectory(), name)) << name.toStdString();
}

void keepScreenScreenshot(const QString& name)
{
    ASSERT_TRUE(QDir().mkpath(artifactDirectory()));
    QProcess import;
    import.start("import", { "-display", trayDesktopDisplay(), "-window", "root",
                             QDir(artifactDirectory()).filePath(name + ".png") });
    EXPECT_TRUE(import.waitForFinished(kStartTimeoutMs) && import.exitCode() == 0)
        << "import (package imagemagick) failed: " << import.readAllStandardError().toStdString();
}

} // namespace host
