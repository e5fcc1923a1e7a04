#include "host/desktop/desktop_environment_linux.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>

#include "base/logging/log_capture_test_support.h"
#include "host/desktop/gsettings_test_support.h"
#include "testing/child_process.h"
#include "testing/core_application.h"
#include "testing/login_sandbox.h"
#include "testing/service_sandbox.h"
#include "testing/user_process.h"

namespace host {
namespace {

using namespace std::chrono_literals;

constexpr char kBackground[] = "org.gnome.desktop.background";
constexpr char kInterface[] = "org.gnome.desktop.interface";

// A KWin of the test's own on the user's session bus: owns org.kde.KWin and writes every call of
// /Compositor into a file.
constexpr char kKwinStandIn[] = R"(
import sys, dbus, dbus.service, dbus.mainloop.glib
from gi.repository import GLib
dbus.mainloop.glib.DBusGMainLoop(set_as_default=True)
calls = sys.argv[1]
class Compositor(dbus.service.Object):
    def record(self, name):
        with open(calls, 'a') as f:
            f.write(name + '\n')
    @dbus.service.method('org.kde.kwin.Compositing')
    def suspend(self): self.record('suspend')
    @dbus.service.method('org.kde.kwin.Compositing')
    def resume(self): self.record('resume')
bus = dbus.SessionBus()
name = dbus.service.BusName('org.kde.KWin', bus)
Compositor(bus, '/Compositor')
print('ready', flush=True)
GLib.MainLoop().run()
)";

// The sandbox user as seat0's active one, with settings in a keyfile of its own (gsettings'
// keyfile back-end) and a desktop shell played by a process of the user named like the real one.
class DesktopEnvironmentLinuxTest : public testing::Test
{
protected:
    void SetUp() override
    {
        test::ensureCoreApplication();
        ASSERT_TRUE(sandbox_.ready()) << sandbox_.error();
        ASSERT_TRUE(login_.ready()) << login_.error();
        settings_ = std::make_unique<UserGsettings>(login_.uid());
        ASSERT_TRUE(settings_->ready() && records_.isValid() && scratch_.isValid());
        // The user's programs of the test write there.
        ASSERT_EQ(chown(QFile::encodeName(scratch_.path()).constData(), login_.uid(), login_.uid()), 0);

        login_.addSession("c2", { { "UID", QString::number(login_.uid()) },
                                  { "USER", login_.userName() },
                                  { "TYPE", "x11" },
                                  { "CLASS", "user" },
                                  { "STATE", "active" },
                                  { "SEAT", "seat0" } });
        login_.setActiveSession("c2", login_.uid());

        // The switcher's commands inherit them.
        settings_->exportToEnvironment();
    }

    void TearDown() override
    {
        qunsetenv(UserGsettings::kBackendVariable);
        qunsetenv(UserGsettings::kConfigVariable);
    }

    void startShell(const QString& name, uint32_t uid)
    {
        shell_ = std::make_unique<testing_support::UserProcess>(uid, QStringList(),
                                                                std::map<QString, QString>(), name);
        ASSERT_TRUE(shell_->ready());
        ASSERT_EQ(DesktopEnvironmentLinux::detectDesktop(uid),
                  name == "gnome-shell" ? DesktopEnvironmentLinux::GNOME : DesktopEnvironmentLinux::KDE);
    }

    QString pictureOptions() { return settings_->get(kBackground, "picture-options"); }
    QString animations() { return settings_->get(kInterface, "enable-animations"); }

    std::unique_ptr<DesktopEnvironmentLinux> createSwitcher()
    {
        return std::make_unique<DesktopEnvironmentLinux>(store_, nullptr);
    }

    // The switcher applies from the event loop; it runs its commands synchronously there.
    void settle()
    {
        test::processEventsUntil([] { return false; }, 100ms);
    }

    bool hasRecord() const { return QFile::exists(store_.filePath(login_.uid())); }

    // The account files of the login sandbox go over the service sandbox's /etc.
    testing_support::ServiceSandbox sandbox_;
    testing_support::LoginSandbox login_;
    std::unique_ptr<UserGsettings> settings_;
    QTemporaryDir scratch_;
    QTemporaryDir records_;
    const DesktopSettingsStore store_ { records_.filePath("records") };
    base::ScopedLogCapture log_ { base::LOG_INFO };
    std::unique_ptr<testing_support::UserProcess> shell_;
};

TEST_F(DesktopEnvironmentLinuxTest, GnomeWallpaperAndAnimationsGoWhileWishedAndComeBackAfter)
{
    startShell("gnome-shell", login_.uid());
    settings_->set(kBackground, "picture-options", "scaled");
    ASSERT_EQ(pictureOptions(), "'scaled'");
    ASSERT_EQ(animations(), "true");

    std::unique_ptr<DesktopEnvironmentLinux> switcher = createSwitcher();

    // Keeping what is there, or changing the mind within one turn, touches nothing.
    switcher->setWallpaper(true);
    settle();
    switcher->setWallpaper(false);
    switcher->setWallpaper(true);
    settle();
    EXPECT_EQ(log_.takeCount("GNOME wallpaper"), 0);
    EXPECT_FALSE(hasRecord());

    switcher->setWallpaper(false);
    settle();
    EXPECT_EQ(pictureOptions(), "'none'");
    EXPECT_EQ(animations(), "true");

    // The user's value is in a record of root's alone.
    DesktopSettingsStore::Changes expected;
    expected.desktop = DesktopEnvironmentLinux::GNOME;
    expected.wallpaper_off = true;
    expected.picture_options = "'scaled'";
    EXPECT_EQ(store_.load(login_.uid()), expected);
    struct stat record;
    ASSERT_EQ(stat(QFile::encodeName(store_.filePath(login_.uid())).constData(), &record), 0);
    EXPECT_EQ(record.st_uid, 0u);
    EXPECT_EQ(record.st_mode & 0777, 0600u);
    struct stat directory;
    ASSERT_EQ(stat(QFile::encodeName(records_.filePath("records")).constData(), &directory), 0);
    EXPECT_EQ(directory.st_mode & 0777, 0700u);

    switcher->setEffects(false);
    settle();
    EXPECT_EQ(animations(), "false");
    EXPECT_EQ(pictureOptions(), "'none'");

    switcher->setWallpaper(true);
    settle();
    EXPECT_EQ(pictureOptions(), "'scaled'");
    EXPECT_EQ(animations(), "false");

    // The end of the switcher puts back the rest and leaves no record.
    switcher.reset();
    EXPECT_EQ(animations(), "true");
    EXPECT_FALSE(hasRecord());
}

TEST_F(DesktopEnvironmentLinuxTest, PictureOptionsThatWereNoneAreResetAfterwards)
{
    startShell("gnome-shell", login_.uid());
    settings_->set(kBackground, "picture-options", "none");
    std::unique_ptr<DesktopEnvironmentLinux> switcher = createSwitcher();
    switcher->setWallpaper(false);
    settle();
    EXPECT_EQ(pictureOptions(), "'none'");
    EXPECT_EQ(store_.load(login_.uid()).picture_options, "");
    switcher.reset();
    EXPECT_EQ(pictureOptions(), "'zoom'");
}

TEST_F(DesktopEnvironmentLinuxTest, ChangesLeftByAnEndedAgentAreTakenOverNeverSavedAgain)
{
    startShell("gnome-shell", login_.uid());
    // What an agent killed while a console watched leaves behind.
    settings_->set(kBackground, "picture-options", "none");
    settings_->set(kInterface, "enable-animations", "false");
    DesktopSettingsStore::Changes left;
    left.desktop = DesktopEnvironmentLinux::GNOME;
    left.wallpaper_off = true;
    left.picture_options = "'spanned'";
    left.effects_off = true;
    left.animations = "true";
    ASSERT_TRUE(store_.store(login_.uid(), left));

    // A console of the new agent wants the wallpaper off too: the user's value stays the one saved.
    {
        std::unique_ptr<DesktopEnvironmentLinux> switcher = createSwitcher();
        switcher->setWallpaper(false);
        settle();
        EXPECT_EQ(pictureOptions(), "'none'");
        EXPECT_EQ(animations(), "true");
        left.effects_off = false;
        EXPECT_EQ(store_.load(login_.uid()), left);
    }
    EXPECT_EQ(pictureOptions(), "'spanned'");
    EXPECT_FALSE(hasRecord());

    // Without any wish, a new switcher restores at once.
    left.effects_off = true;
    ASSERT_TRUE(store_.store(login_.uid(), left));
    std::unique_ptr<DesktopEnvironmentLinux> switcher = createSwitcher();
    settle();
    EXPECT_EQ(animations(), "true");
    EXPECT_FALSE(hasRecord());
}

TEST_F(DesktopEnvironmentLinuxTest, NothingIsChangedThatCannotBeRecordedFirst)
{
    startShell("gnome-shell", login_.uid());
    QFile blocker(records_.filePath("blocker"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    DesktopEnvironmentLinux switcher(DesktopSettingsStore(records_.filePath("blocker/records")), nullptr);
    switcher.setWallpaper(false);
    switcher.setEffects(false);
    settle();
    EXPECT_EQ(pictureOptions(), "'zoom'");
    EXPECT_EQ(animations(), "true");
    EXPECT_EQ(log_.takeCount("could not be recorded"), 2);
}

TEST_F(DesktopEnvironmentLinuxTest, ChangesGoBackToTheirUserAfterAnotherSessionBecameActive)
{
    startShell("gnome-shell", login_.uid());
    std::unique_ptr<DesktopEnvironmentLinux> switcher = createSwitcher();
    switcher->setWallpaper(false);
    settle();
    ASSERT_EQ(pictureOptions(), "'none'");

    login_.addSession("c3",
                      { { "UID", "0" }, { "USER", "root" }, { "STATE", "active" }, { "SEAT", "seat0" } });
    login_.setActiveSession("c3", 0);
    switcher.reset();
    EXPECT_EQ(pictureOptions(), "'zoom'");
}

TEST_F(DesktopEnvironmentLinuxTest, NothingIsRunForRoot)
{
    login_.addSession("c3",
                      { { "UID", "0" }, { "USER", "root" }, { "STATE", "active" }, { "SEAT", "seat0" } });
    login_.setActiveSession("c3", 0);
    startShell("gnome-shell", 0);
    std::unique_ptr<DesktopEnvironmentLinux> switcher = createSwitcher();
    switcher->setWallpaper(false);
    switcher->setEffects(false);
    settle();
    switcher.reset();
    const std::string lines = log_.take();
    EXPECT_EQ(lines.find("GNOME"), std::string::npos) << lines;
    EXPECT_FALSE(QFile::exists(store_.filePath(0)));
}

TEST_F(DesktopEnvironmentLinuxTest, KdeEffectsSuspendAndResumeTheCompositorAndTheWallpaperStays)
{
    startShell("plasmashell", login_.uid());
    const QString runtime_dir = login_.runtimeDir();
    const QString calls = scratch_.filePath("kwin-calls");
    testing_support::UserProcess bus(
        login_.uid(), "/usr/bin/dbus-daemon",
        { "--session", "--nofork", "--print-address=1", "--address=unix:path=" + runtime_dir + "/bus" },
        { { "HOME", "/nonexistent" } });
    ASSERT_TRUE(bus.ready()) << "dbus-daemon did not start (Debian package dbus-daemon)";
    testing_support::UserProcess kwin(
        login_.uid(), "/usr/bin/python3", { "-c", kKwinStandIn, calls },
        { { "DBUS_SESSION_BUS_ADDRESS", "unix:path=" + runtime_dir + "/bus" } });
    ASSERT_TRUE(kwin.ready()) << "KWin stand-in did not start (Debian package python3-dbus)";

    const auto recordedCalls = [&calls] {
        QFile file(calls);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    };

    std::unique_ptr<DesktopEnvironmentLinux> switcher = createSwitcher();
    switcher->setWallpaper(false);
    switcher->setEffects(false);
    settle();
    EXPECT_EQ(recordedCalls(), "suspend\n");
    EXPECT_EQ(pictureOptions(), "'zoom'");
    EXPECT_TRUE(store_.load(login_.uid()).effects_off);

    switcher->setEffects(true);
    settle();
    EXPECT_EQ(recordedCalls(), "suspend\nresume\n");
    EXPECT_FALSE(hasRecord());
}

// The agent's own start-up: a switcher killed while the desktop was changed leaves its record in
// the product's place (here inside the service sandbox's /etc), and the next agent puts the
// user's settings back before it does anything else.
TEST_F(DesktopEnvironmentLinuxTest, AKilledAgentsChangesAreRestoredByTheNextAgent)
{
    startShell("gnome-shell", login_.uid());
    settings_->set(kBackground, "picture-options", "centered");
    const QString record = QString("/etc/telvo/desktop-environment/%1.json").arg(login_.uid());

    QProcess killed;
    killed.start(QString::fromStdString(testing_support::childProgramPath("host_desktop_environment_child")));
    ASSERT_TRUE(killed.waitForReadyRead(60000));
    ASSERT_EQ(killed.readAll(), "applied\n");
    ASSERT_EQ(pictureOptions(), "'none'");
    ASSERT_EQ(animations(), "false");
    ASSERT_EQ(::kill(static_cast<pid_t>(killed.processId()), SIGKILL), 0);
    ASSERT_TRUE(killed.waitForFinished(30000));
    EXPECT_EQ(pictureOptions(), "'none'");
    ASSERT_TRUE(QFile::exists(record));

    // Under a name of this test's own: services of other tests end desktop agents of their name.
    const QString executable = sandbox_.scratchPath(QString("tvd%1").arg(getpid() % 1000000));
    ASSERT_TRUE(QFile(executable).open(QIODevice::WriteOnly));
    ASSERT_TRUE(sandbox_.bind(QString::fromStdString(testing_support::hostExecutablePath()), executable))
        << sandbox_.error();
    QProcess agent;
    agent.setProcessChannelMode(QProcess::MergedChannels);
    agent.start(executable, { "--agent", "desktop" });
    ASSERT_TRUE(agent.waitForStarted(30000));
    EXPECT_TRUE(test::waitUntil([&] { return !QFile::exists(record); }, 60s))
        << agent.readAll().toStdString();
    EXPECT_EQ(pictureOptions(), "'centered'");
    EXPECT_EQ(animations(), "true");
    agent.kill();
    agent.waitForFinished(30000);
}

} // namespace
} // namespace host
