#include "host/service/service_commands.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include "testing/child_process.h"
#include "testing/service_sandbox.h"

namespace host {
namespace {

constexpr char kUnit[] = "telvo-host-service.service";
constexpr char kAccessFailure[] =
    "Failed to access the service. Not enough rights or service not installed.\n";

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

        // systemd names the unit file by the path it loaded it from, inside the sandbox.
        ASSERT_TRUE(QDir().mkpath(state_ + "/units/" + kUnit));
        QFile fragment(state_ + "/units/" + kUnit + "/FragmentPath");
        ASSERT_TRUE(fragment.open(QIODevice::WriteOnly));
        fragment.write(QByteArray("/etc/systemd/system/") + kUnit + "\n");
    }

    testing_support::ChildResult run(const char* command)
    {
        testing_support::ChildOptions options;
        options.set["TELVO_LOG_TO_FILE"] = "0";
        options.set["TELVO_STAND_IN_DIR"] = state_.toStdString();
        return testing_support::runChild(testing_support::hostExecutablePath(), { command }, options);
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
    const std::string unit = testing_support::readFile((state_ + "/system/" + kUnit).toStdString());
    EXPECT_NE(unit.find("ExecStart=" + testing_support::hostExecutablePath() + " --service"),
              std::string::npos)
        << unit;
    EXPECT_NE(unit.find("Telvo Host Service"), std::string::npos) << unit;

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

TEST_F(ServiceCommandsTest, FailuresWriteTheirSentenceAndExitWithOne)
{
    // Nothing installed: the unit cannot be opened.
    for (const char* command : { "--start", "--stop" })
    {
        const testing_support::ChildResult result = run(command);
        EXPECT_EQ(result.exit_code, 1) << command;
        EXPECT_EQ(result.standard_output, kAccessFailure) << command;
    }

    touch("fail/systemctl-enable");
    testing_support::ChildResult result = run("--install");
    EXPECT_EQ(result.exit_code, 1);
    EXPECT_EQ(result.standard_output, "Failed to install the service.\n");
    QFile::remove(state_ + "/fail/systemctl-enable");

    ASSERT_EQ(run("--install").exit_code, 0);
    touch("fail/systemctl-start");
    result = run("--start");
    EXPECT_EQ(result.exit_code, 1);
    EXPECT_EQ(result.standard_output, "Failed to start the service.\n");

    touch("fail/systemctl-disable");
    result = run("--remove");
    EXPECT_EQ(result.exit_code, 1);
    EXPECT_EQ(result.standard_output, "Failed to remove the service.\n");
}

} // namespace
} // namespace host
