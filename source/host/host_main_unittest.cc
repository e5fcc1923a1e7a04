#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <signal.h>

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
        EXPECT_EQ(result.standard_output, "3.0.36.8370\n");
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
        { { "unknown", "--agent", "file" },
          std::string(),
          "Environment variable TELVO_IPC_CHANNEL_ID is not set" },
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
