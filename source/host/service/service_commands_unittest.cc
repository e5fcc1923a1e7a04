#include "host/service/service_commands.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <cstring>

#include "testing/child_process.h"
#include "testing/service_sandbox.h"

namespace host {
namespace {

constexpr char kUnit[] = "telvo-host-service.service";
constexpr char kNotInstalled[] =
    "Failed to access the service: its unit telvo-host-service.service is not installed.\n";

// telvo_host's service commands against the recording stand-in of systemctl, bound over the real
// program inside the sandbox; the unit directory is the stand-in's.
class ServiceCommandsTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(sandbox_.ready()) << sandbox_.error();
        state_ = sandbox_.scratchPath("stand-in");
        for (const char* sub : { "", "/system", "/units", "/fail", "/crash" })
            ASSERT_TRUE(QDir().mkpath(state_ + sub));

        const QString stand_in =
            QString::fromStdString(testing_support::testingSourcePath("stand_ins/recording_stand_in.sh"));
        ASSERT_TRUE(QFileInfo(stand_in).isExecutable()) << "stand-in missing: " << stand_in.toStdString();
        const QString systemctl =
            QStandardPaths::findExecutable("systemctl", { "/usr/bin", "/usr/sbin", "/bin", "/sbin" });
        ASSERT_FALSE(systemctl.isEmpty()) << "systemctl not installed";
        ASSERT_TRUE(sandbox_.bind(stand_in, systemctl)) << sandbox_.error();
        ASSERT_TRUE(QDir().mkpath("/etc/systemd/system"));
        ASSERT_TRUE(sandbox_.bind(state_ + "/system", "/etc/systemd/system")) << sandbox_.error();

        // systemd runs (its runtime directory is in the sandbox's /run).
        ASSERT_TRUE(QDir().mkpath("/run/systemd/system"));
        // systemd names the unit file by the path it loaded it from, inside the sandbox.
        ASSERT_TRUE(QDir().mkpath(state_ + "/units/" + kUnit));
        QFile fragment(state_ + "/units/" + kUnit + "/FragmentPath");
        ASSERT_TRUE(fragment.open(QIODevice::WriteOnly));
        fragment.write(QByteArray("/etc/systemd/system/") + kUnit + "\n");
    }

    testing_support::ChildResult run(const char* command)
    {
        return testing_support::runChild(testing_support::hostExecutablePath(), { command }, options());
    }
    // As a user without rights ("nobody").
    testing_support::ChildResult runAsNobody(const char* command)
    {
        return testing_support::runChild("/usr/bin/setpriv",
                                         { "--reuid=65534", "--regid=65534", "--clear-groups",
                                           testing_support::hostExecutablePath(), command },
                                         options());
    }
    testing_support::ChildOptions options() const
    {
        testing_support::ChildOptions options;
        options.set["TELVO_LOG_TO_FILE"] = "0";
        options.set["TELVO_STAND_IN_DIR"] = state_.toStdString();
        return options;
    }

    void touch(const QString& relative_path)
    {
        QFile file(state_ + '/' + relative_path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("1");
    }

    bool isActive() const { return QFileInfo::exists(state_ + "/units/" + kUnit + "/active"); }

    testing_support::ServiceSandbox sandbox_;
    QString state_;
};

TEST_F(ServiceCommandsTest, InstallStartRemoveRoundTrip)
{
    testing_support::ChildResult result = run("--install");
    EXPECT_EQ(result.exit_code, 0) << result.standard_error;
    EXPECT_EQ(result.standard_output, "The service has been successfully installed.\n");
    // The package's unit, sandbox and comments included, for this program.
    const std::string unit = testing_support::readFile((state_ + "/system/" + kUnit).toStdString());
    std::string packaged = testing_support::readFile(
        testing_support::testingSourcePath("../packaging/systemd/" + std::string(kUnit) + ".in"));
    const std::string host = testing_support::hostExecutablePath();
    const std::string bindir = "@TELVO_PACKAGE_BINDIR@";
    packaged.replace(packaged.find(bindir), bindir.size(), host.substr(0, host.rfind('/')));
    packaged.replace(packaged.find(bindir), bindir.size() + strlen("/telvo_host"), host);
    ASSERT_NE(packaged.find("ProtectControlGroups=yes\n"), std::string::npos);
    EXPECT_EQ(unit, packaged);

    result = run("--start");
    EXPECT_EQ(result.exit_code, 0) << result.standard_error;
    EXPECT_EQ(result.standard_output, "The service started successfully.\n");
    EXPECT_TRUE(isActive());

    // A running service is stopped first, with its own sentence.
    result = run("--remove");
    EXPECT_EQ(result.exit_code, 0) << result.standard_error;
    EXPECT_EQ(result.standard_output,
              "The service has stopped successfully.\nThe service was successfully deleted.\n");
    EXPECT_FALSE(isActive());
    EXPECT_FALSE(QFileInfo::exists(state_ + "/system/" + kUnit));
}

TEST_F(ServiceCommandsTest, StoppedServiceIsRemovedWithOneSentence)
{
    ASSERT_EQ(run("--install").exit_code, 0);
    const testing_support::ChildResult result = run("--remove");
    EXPECT_EQ(result.exit_code, 0) << result.standard_error;
    EXPECT_EQ(result.standard_output, "The service was successfully deleted.\n");
}

TEST_F(ServiceCommandsTest, FailedStopDoesNotDecideTheRemoval)
{
    ASSERT_EQ(run("--install").exit_code, 0);
    ASSERT_EQ(run("--start").exit_code, 0);
    touch("fail/systemctl-stop");

    const testing_support::ChildResult result = run("--remove");
    EXPECT_EQ(result.exit_code, 0) << result.standard_error;
    EXPECT_EQ(result.standard_output, "Failed to stop the service.\nThe service was successfully deleted.\n");
}

TEST_F(ServiceCommandsTest, FailuresSayWhatFailedAndExitWithOne)
{
    // Nothing installed: the unit cannot be opened.
    for (const char* command : { "--start", "--stop" })
    {
        const testing_support::ChildResult result = run(command);
        EXPECT_EQ(result.exit_code, 1) << command;
        EXPECT_EQ(result.standard_output, kNotInstalled) << command;
    }

    // A failed reload or enable leaves no unit behind.
    for (const char* failing : { "fail/systemctl-daemon-reload", "fail/systemctl-enable" })
    {
        SCOPED_TRACE(failing);
        touch(failing);
        const testing_support::ChildResult result = run("--install");
        EXPECT_EQ(result.exit_code, 1);
        EXPECT_EQ(result.standard_output, "Failed to install the service.\n");
        EXPECT_FALSE(QFileInfo::exists(state_ + "/system/" + kUnit));
        QFile::remove(state_ + '/' + failing);
    }

    ASSERT_EQ(run("--install").exit_code, 0);
    touch("fail/systemctl-start");
    testing_support::ChildResult result = run("--start");
    EXPECT_EQ(result.exit_code, 1);
    EXPECT_EQ(result.standard_output, "Failed to start the service.\n");

    // Without root's rights the sentence says so (the stand-in's directories are open to the user).
    for (const QString& path : { QFileInfo(state_).path(), state_, state_ + "/system", state_ + "/fail" })
        ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                    QFile::ReadOther | QFile::ExeOther));
    result = runAsNobody("--start");
    EXPECT_EQ(result.exit_code, 1) << result.standard_error;
    EXPECT_EQ(result.standard_output, "Failed to start the service: not enough rights (run it as root).\n");
    EXPECT_EQ(result.standard_error, "");

    touch("fail/systemctl-disable");
    result = run("--remove");
    EXPECT_EQ(result.exit_code, 1);
    EXPECT_EQ(result.standard_output, "Failed to remove the service.\n");

    // Without systemd nothing is asked of it.
    ASSERT_TRUE(QDir("/run/systemd/system").removeRecursively());
    QFile::remove(state_ + "/calls");
    for (const char* command : { "--install", "--start", "--stop", "--remove" })
    {
        SCOPED_TRACE(command);
        result = run(command);
        EXPECT_EQ(result.exit_code, 1);
        EXPECT_NE(result.standard_output.find(": systemd is not the service manager of this computer.\n"),
                  std::string::npos)
            << result.standard_output;
    }
    EXPECT_FALSE(QFileInfo::exists(state_ + "/calls"));
}

TEST_F(ServiceCommandsTest, InstallAndRemoveLeaveThePackagedUnitInPlace)
{
    // systemd loaded the package's unit.
    QFile fragment(state_ + "/units/" + kUnit + "/FragmentPath");
    ASSERT_TRUE(fragment.open(QIODevice::WriteOnly | QIODevice::Truncate));
    fragment.write(QByteArray("/lib/systemd/system/") + kUnit + "\n");
    fragment.close();

    const testing_support::ChildResult result = run("--install");
    EXPECT_EQ(result.exit_code, 1);
    EXPECT_EQ(result.standard_output,
              "Failed to install the service: the package's unit /lib/systemd/system/" + std::string(kUnit) +
                  " is installed, and it stays the one that runs.\n");
    EXPECT_FALSE(QFileInfo::exists(state_ + "/system/" + kUnit));

    // Neither stopped nor disabled: the package's unit is the package's to remove.
    touch("units/" + QString(kUnit) + "/active");
    const testing_support::ChildResult removal = run("--remove");
    EXPECT_EQ(removal.exit_code, 1);
    EXPECT_EQ(removal.standard_output,
              "Failed to remove the service: the package's unit /lib/systemd/system/" + std::string(kUnit) +
                  " is installed, and it goes with the package.\n");
    EXPECT_TRUE(isActive());
    EXPECT_EQ(testing_support::readFile((state_ + "/calls").toStdString()).find("disable"),
              std::string::npos);
}

} // namespace
} // namespace host
