#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <signal.h>

#include <algorithm>
#include <optional>

#include "testing/child_process.h"
#include "testing/process_output.h"

namespace host {
namespace {

testing_support::ChildResult runHost(const std::vector<std::string>& args,
                                     const std::map<std::string, std::string>& set = {},
                                     const std::vector<std::string>& unset = {})
{
    testing_support::ChildOptions options;
    options.set = set;
    options.set["TELVO_LOG_TO_FILE"] = "0";
    options.set["TELVO_LOG_TO_STDOUT"] = "1";
    options.unset = unset;
    return testing_support::runChild(testing_support::hostExecutablePath(), args, options);
}

TEST(HostMainTest, VersionPrintsFullVersion)
{
    // "--hidden" before it names no role and so does not wait for a display.
    for (const std::vector<std::string>& args :
         { std::vector<std::string> { "--version" }, std::vector<std::string> { "--hidden", "--version" } })
    {
        const testing_support::ChildResult result = runHost(args, {}, { "DISPLAY" });
        ASSERT_TRUE(result.exited);
        EXPECT_EQ(result.exit_code, 0);
        EXPECT_EQ(result.standard_output, "3.0.36.8371\n");
    }
}

// Over ssh or on a server, as a user: no display, no log file, an answer and the right exit code.
TEST(HostMainTest, AnswersWithoutDisplayAndWithoutLogFiles)
{
    const struct
    {
        std::vector<std::string> args;
        int exit_code;
        const char* standard_output; // Contained.
        const char* standard_error;  // Contained.
    } kCases[] = {
        { { "--help" }, 0, "\n  --agent TYPE ", "" },
        { { "--hidden", "-h" }, 0, "\n  --export FILE ", "" },
        { { "--version" }, 0, "3.0.36.8371\n", "" },
        { { "--bogus" }, 2, "", "telvo_host: Unknown option 'bogus'.\n\nUsage: telvo_host" },
        { { "--service", "--servce" }, 2, "", "Unknown option 'servce'" },
        { { "--import" }, 2, "", "Missing value after '--import'" },
        // Spellings the parser takes but the role chooser does not.
        { { "-service" }, 2, "", "Unknown option '-service': the role is written --service." },
        { { "--agent=file" }, 2, "", "Unknown option '--agent=file': the role is written --agent TYPE." },
        { { "--service", "extra-word" },
          2,
          "",
          "telvo_host: Unexpected argument 'extra-word'.\n\nUsage: telvo_host" },
        { { "--agent", "file", "more" }, 2, "", "Unexpected argument 'more'." },
        { { "unknown", "--agent", "file" }, 2, "", "Unexpected argument 'unknown'." },
        { {}, 1, "", "the tray interface needs an X display" },
        { { "--config", "-display", ":97" }, 1, "", "X display and \":97\" does not open" },
        { { "--sys-info" },
          1,
          "",
          "the system-information window needs an X display and DISPLAY is not set" },
        { { "--sys-info", "-display", ":97" }, 1, "", "window needs an X display and \":97\" does not open" },
    };

    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    ASSERT_TRUE(QFile::setPermissions(home.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                       QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                                       QFileDevice::WriteOther | QFileDevice::ExeOther));
    const std::string state = home.filePath("state").toStdString();
    for (const auto& test_case : kCases)
    {
        std::vector<std::string> args = { "--reuid=65534", "--regid=65534", "--clear-groups",
                                          testing_support::hostExecutablePath() };
        args.insert(args.end(), test_case.args.begin(), test_case.args.end());
        SCOPED_TRACE(args.back());
        testing_support::ChildOptions options;
        options.set = { { "HOME", home.path().toStdString() }, { "XDG_STATE_HOME", state } };
        options.unset = { "DISPLAY", "WAYLAND_DISPLAY", "TELVO_LOG_TO_FILE", "TELVO_LOG_TO_STDOUT" };
        const testing_support::ChildResult result =
            testing_support::runChild("/usr/bin/setpriv", args, options);

        ASSERT_TRUE(result.exited) << result.term_signal << result.standard_error;
        EXPECT_EQ(result.exit_code, test_case.exit_code) << result.standard_error;
        EXPECT_NE(result.standard_output.find(test_case.standard_output), std::string::npos)
            << result.standard_output;
        EXPECT_NE(result.standard_error.find(test_case.standard_error), std::string::npos)
            << result.standard_error;
        if (test_case.exit_code == 1)
        {
            EXPECT_EQ(std::count(result.standard_error.begin(), result.standard_error.end(), '\n'), 1)
                << result.standard_error;
        }
        EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(state) + "/telvo"));
    }
}

// Every role and every option has its line in the help.
TEST(HostMainTest, HelpNamesEveryRoleAndOption)
{
    const testing_support::ChildResult result = runHost({ "--help" }, {}, { "DISPLAY" });
    ASSERT_EQ(result.exit_code, 0);
    for (const char* option :
         { "--service", "--install", "--remove", "--start", "--stop", "--agent TYPE", "--sys-info",
           "--version", "-h, --help", "--hidden", "--config", "--security-log", "--export FILE",
           "--import FILE", "--silent", "--update", "--channel NAME", "--locale CODE", "--display DISPLAY" })
    {
        EXPECT_NE(result.standard_output.find("\n  " + std::string(option) + " "), std::string::npos)
            << option;
    }
}

TEST(HostMainTest, RefusedAgentsExitWithOne)
{
    const struct
    {
        std::vector<std::string> args;
        std::optional<std::string> channel_id; // Unset when empty.
        const char* log;
    } kCases[] = {
        { { "--agent", "Desktop" }, {}, "Unknown --agent value: \"Desktop\"" },
        { { "--agent", "files" }, {}, "Unknown --agent value: \"files\"" },
        // The argument after "--agent" is its type, even when it names a role.
        { { "--agent", "--service" }, {}, "Unknown --agent value: \"--service\"" },
        { { "--agent", "file" }, {}, "Environment variable TELVO_IPC_CHANNEL_ID is not set" },
        { { "--agent", "terminal" }, std::string(), "Environment variable TELVO_IPC_CHANNEL_ID is not set" },
    };

    for (const auto& test_case : kCases)
    {
        SCOPED_TRACE(test_case.args.back());
        std::map<std::string, std::string> set;
        std::vector<std::string> unset;
        if (test_case.channel_id)
            set["TELVO_IPC_CHANNEL_ID"] = *test_case.channel_id;
        else
            unset.push_back("TELVO_IPC_CHANNEL_ID");

        const testing_support::ChildResult result = runHost(test_case.args, set, unset);
        ASSERT_TRUE(result.exited);
        EXPECT_EQ(result.exit_code, 1);
        EXPECT_NE(result.standard_error.find(test_case.log), std::string::npos) << result.standard_error;
        EXPECT_EQ(result.standard_output, "");
    }
}

TEST(HostMainTest, DesktopAgentRunsItsFourWorkersWithoutChannelId)
{
    QProcess process;
    testing_support::ProcessOutput output(&process);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("TELVO_LOG_TO_STDOUT", "1");
    environment.insert("TELVO_LOG_TO_FILE", "0");
    environment.remove("TELVO_IPC_CHANNEL_ID");
    process.setProcessEnvironment(environment);
    // Every service started by a parallel test ends the machine's desktop agents of its own name as
    // stale; started through a link of another name (the kernel names the process after it), this
    // agent is none of theirs.
    QTemporaryDir directory;
    ASSERT_TRUE(directory.isValid());
    const QString link = directory.filePath("tvh_main_agent");
    ASSERT_TRUE(QFile::link(QString::fromStdString(testing_support::hostExecutablePath()), link));
    process.start(link, { "--agent", "desktop" });

    ASSERT_TRUE(output.waitForErrors("All workers started")) << output.errors().toStdString();
    process.kill();
    process.waitForFinished();
    output.read();

    const QString& log = output.errors();
    qsizetype position = 0;
    for (const char* worker : { "DesktopIpcWorker", "ScreenWorker", "InputWorker", "AudioWorker" })
    {
        const qsizetype found = log.indexOf(QString("%1 : ").arg(worker), position);
        EXPECT_GE(found, position) << worker << " out of order in:\n" << log.toStdString();
        position = found;
    }
    EXPECT_TRUE(log.contains("QT_EVENT_DISPATCHER_CORE_FOUNDATION=1")) << log.toStdString();
}

} // namespace
} // namespace host
