#include "base/logging/logging.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utime.h>

#include <cerrno>
#include <cstdlib>
#include <regex>

#include "base/logging/log_escaped.h"
#include "testing/child_process.h"

namespace base {
namespace {

using testing::HasSubstr;
using testing::Not;
using testing_support::ChildOptions;
using testing_support::ChildResult;

constexpr char kHeadPattern[] = R"("[A-Z]+" "\d{4}/\d\d/\d\d \d\d:\d\d:\d\d\.\d{3}" )";
constexpr uid_t kNobody = 65534;

// Runs the logging child with its log directory in a temporary directory and hands back what it
// wrote there.
class LoggingChildTest : public testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(temp_.isValid()); }

    ChildResult run(const std::string& mode, ChildOptions options = ChildOptions(),
                    std::vector<std::string> extra_args = {})
    {
        std::vector<std::string> args = { mode, "--log-dir=" + logDir().toStdString() };
        args.insert(args.end(), extra_args.begin(), extra_args.end());
        options.unset.push_back("TELVO_LOG_LEVEL");
        options.unset.push_back("TELVO_LOG_TO_STDOUT");
        return testing_support::runChild(testing_support::childProgramPath("logging_child"), args, options);
    }

    QString logDir() const { return temp_.path() + "/logs"; }

    QStringList logFiles() const
    {
        return QDir(logDir()).entryList(QStringList() << "logging_child-*.log", QDir::Files);
    }

    // The content of the single file the child wrote.
    std::string logContent() const
    {
        const QStringList files = logFiles();
        EXPECT_EQ(files.size(), 1) << files.join(",").toStdString();
        if (files.isEmpty())
            return std::string();
        return testing_support::readFile((logDir() + "/" + files.first()).toStdString());
    }

    QTemporaryDir temp_;
};

TEST_F(LoggingChildTest, LineHeadAndQuoting)
{
    const ChildResult result = run("lines");
    ASSERT_TRUE(result.exited);
    EXPECT_EQ(result.exit_code, 0);

    const std::string log = logContent();
    const std::regex info_line(std::string("(^|\n)") + kHeadPattern +
                               R"(runMode : \d+ \] info line "a\\nb" 42 \n)");
    EXPECT_TRUE(std::regex_search(log, info_line)) << log;
    EXPECT_THAT(log, HasSubstr("\"INFO\""));
    EXPECT_THAT(log, HasSubstr("] Executable file: \""));
    EXPECT_THAT(log, HasSubstr("] Logging level: 1 \n"));
    EXPECT_THAT(log, HasSubstr("] Debug build: No \n"));
    EXPECT_THAT(log, HasSubstr("] Logging finished \n"));
    EXPECT_THAT(log, Not(HasSubstr("trace line")));

    // Only ERROR and FATAL reach the standard error stream by default, and nothing standard output.
    EXPECT_THAT(result.standard_error, HasSubstr("error line"));
    EXPECT_THAT(result.standard_error, Not(HasSubstr("warning line")));
    EXPECT_TRUE(result.standard_output.empty());
}

TEST_F(LoggingChildTest, FileOffKeepsOnlyErrorsOnStandardError)
{
    ChildOptions options;
    options.set["TELVO_LOG_TO_FILE"] = "0";
    const ChildResult result = run("lines", options);
    ASSERT_TRUE(result.exited);

    EXPECT_TRUE(logFiles().isEmpty());
    EXPECT_THAT(result.standard_error, HasSubstr("error line"));
    EXPECT_THAT(result.standard_error, Not(HasSubstr("info line")));
    EXPECT_THAT(result.standard_error, Not(HasSubstr("Logging file:")));
}

TEST_F(LoggingChildTest, StdoutFlagSendsEveryLineToStandardError)
{
    ChildOptions options;
    options.set["TELVO_LOG_TO_STDOUT"] = "1";
    options.set["TELVO_LOG_LEVEL"] = "0";
    const ChildResult result = run("lines", options);
    ASSERT_TRUE(result.exited);

    for (const char* text : { "trace line", "info line", "warning line", "error line", "Logging file:" })
    {
        EXPECT_THAT(result.standard_error, HasSubstr(text));
    }
    EXPECT_THAT(logContent(), HasSubstr("trace line"));
    EXPECT_TRUE(result.standard_output.empty());
}

TEST_F(LoggingChildTest, ErrorLineEndsWithSystemErrorText)
{
    const ChildResult result = run("plog");
    ASSERT_TRUE(result.exited);
    const std::string expected = "] open failed : \"" + SystemError::toString(ENOENT).toStdString() + "\" \n";
    EXPECT_THAT(logContent(), HasSubstr(expected));
}

TEST_F(LoggingChildTest, QtMessagesBypassTheMinimumSeverity)
{
    ChildOptions options;
    options.set["TELVO_LOG_LEVEL"] = "3";
    const ChildResult result = run("qt_warning", options);
    ASSERT_TRUE(result.exited);
    const std::regex line(std::string("\"WARNING\" \"[^\"]+\" <function> : 0 \\] \"qt says hi\" \n"));
    EXPECT_TRUE(std::regex_search(logContent(), line));
}

TEST_F(LoggingChildTest, FailedChecksStopWithBreakpointTrap)
{
    struct Case
    {
        const char* mode;
        const char* text;
    };
    const Case cases[] = {
        { "check", "] Check failed:  value == 2 .  \n" },
        { "check_eq", "] Check failed:  value == 2  ( 1  vs.  2 )  \n" },
    };
    for (const Case& test_case : cases)
    {
        SCOPED_TRACE(test_case.mode);
        QDir(logDir()).removeRecursively();
        const ChildResult result = run(test_case.mode);
        EXPECT_FALSE(result.exited);
        EXPECT_EQ(result.term_signal, SIGTRAP);
        EXPECT_THAT(logContent(), HasSubstr(test_case.text));
        EXPECT_THAT(result.standard_error, HasSubstr(test_case.text));
        // A failed check is not a crash: no report follows it.
        EXPECT_THAT(result.standard_error, Not(HasSubstr("CRASH REPORT")));
    }
}

TEST_F(LoggingChildTest, FatalSignalsWriteCrashReport)
{
    struct Case
    {
        const char* mode;
        int signal_number;
        const char* report;
    };
    const Case cases[] = {
        { "segv", SIGSEGV,
          "=========================== CRASH REPORT ===========================\n"
          "  Signal     : SIGSEGV (11)\n"
          "  Code       : 1\n"
          "  Address    : 0x0000000000000000\n\n" },
        // abort() sends the signal to its own thread: the report names the sender, not an address.
        { "abort", SIGABRT,
          "=========================== CRASH REPORT ===========================\n"
          "  Signal     : SIGABRT (6)\n"
          "  Code       : -6\n"
          "  Sender pid : " },
        { "overflow", SIGSEGV, "  Signal     : SIGSEGV (11)\n" },
    };
    for (const Case& test_case : cases)
    {
        SCOPED_TRACE(test_case.mode);
        QDir(logDir()).removeRecursively();
        const ChildResult result = run(test_case.mode);
        EXPECT_FALSE(result.exited);
        EXPECT_EQ(result.term_signal, test_case.signal_number);
        EXPECT_THAT(result.standard_error, HasSubstr(test_case.report));
        EXPECT_THAT(logContent(), HasSubstr(test_case.report));
        if (test_case.signal_number == SIGABRT)
        {
            EXPECT_TRUE(std::regex_search(result.standard_error,
                                          std::regex("  Sender pid : [1-9][0-9]*\n  Sender uid : 0\n\n")))
                << result.standard_error;
            EXPECT_THAT(result.standard_error, Not(HasSubstr("Address")));
        }
    }
}

// Nothing catches an exception thrown on a thread of its own (a thread the system refused, memory it
// did not give): the process ends, and its log says why, though the crash report's SIGABRT handler
// is the service's own there.
TEST_F(LoggingChildTest, UncaughtExceptionIsLoggedBeforeTheEnd)
{
    const ChildResult result = run("uncaught_in_thread");
    EXPECT_FALSE(result.exited);
    EXPECT_EQ(result.term_signal, SIGABRT);
    const char* const line = "Uncaught exception: no thread: ";
    EXPECT_THAT(result.standard_error, HasSubstr(line));
    EXPECT_THAT(logContent(), HasSubstr(line));
}

TEST_F(LoggingChildTest, OldLogFilesAreRemovedByAge)
{
    struct Case
    {
        const char* max_age; // null: unset
        bool old_removed;
    };
    const Case cases[] = {
        { nullptr, true }, { "0", false }, { "-5", false }, { "30", false }, { "0x5", true }
    };

    for (const Case& test_case : cases)
    {
        SCOPED_TRACE(test_case.max_age ? test_case.max_age : "unset");
        QDir(logDir()).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(logDir()));

        const QString old_file = logDir() + "/other-20.log";
        const QString recent_file = logDir() + "/other-1.log";
        const QString not_a_log = logDir() + "/keep.txt";
        for (const QString& path : { old_file, recent_file, not_a_log })
        {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
        const auto setAge = [](const QString& path, int days) {
            const time_t when = time(nullptr) - days * 86400;
            utimbuf times { when, when };
            ASSERT_EQ(utime(QFile::encodeName(path).constData(), &times), 0);
        };
        setAge(old_file, 20);
        setAge(recent_file, 1);
        setAge(not_a_log, 400);

        ChildOptions options;
        if (test_case.max_age)
            options.set["TELVO_MAX_LOG_FILE_AGE"] = test_case.max_age;
        else
            options.unset.push_back("TELVO_MAX_LOG_FILE_AGE");
        ASSERT_TRUE(run("lines", options).exited);

        EXPECT_EQ(QFile::exists(old_file), !test_case.old_removed);
        EXPECT_TRUE(QFile::exists(recent_file));
        EXPECT_TRUE(QFile::exists(not_a_log));
        EXPECT_EQ(logFiles().size(), 1);
    }
}

// The directory rule of an ordinary user, run for real in a process that dropped to "nobody".
TEST_F(LoggingChildTest, UnprivilegedProcessLogsIntoItsStateDirectory)
{
    ASSERT_EQ(geteuid(), 0u) << "this test drops to another user and needs to start as root";
    ASSERT_EQ(chmod(QFile::encodeName(temp_.path()).constData(), 0777), 0);

    ChildOptions options;
    options.set["XDG_STATE_HOME"] = temp_.path().toStdString() + "/state";
    options.set["HOME"] = temp_.path().toStdString();
    const ChildResult result = testing_support::runChild(testing_support::childProgramPath("logging_child"),
                                                         { "lines", "--drop-to=65534" }, options);
    ASSERT_TRUE(result.exited);
    ASSERT_EQ(result.exit_code, 0);

    const QStringList files = QDir(temp_.path() + "/state/telvo/logs")
                                  .entryList(QStringList() << "logging_child-*.log", QDir::Files);
    EXPECT_EQ(files.size(), 1);
}

// Whatever the umask: the system log directories are 0755 and the files 0640.
TEST_F(LoggingChildTest, SystemLogDirectoriesAndFilesHaveFixedModes)
{
    ASSERT_EQ(geteuid(), 0u) << "a system process is needed: run as root";
    for (const mode_t mask : { mode_t(0077), mode_t(0000) })
    {
        SCOPED_TRACE(testing::Message() << "umask " << std::oct << mask);
        const QString top = temp_.path() + QString("/umask-%1").arg(mask, 0, 8);
        const QString dir = top + "/telvo/host";
        const mode_t old_mask = umask(mask);
        const ChildResult result =
            testing_support::runChild(testing_support::childProgramPath("logging_child"),
                                      { "lines", "--log-dir=" + dir.toStdString() });
        umask(old_mask);
        ASSERT_TRUE(result.exited && result.exit_code == 0) << result.standard_error;

        for (const QString& made : { top, top + "/telvo", dir })
        {
            struct stat info;
            ASSERT_EQ(stat(QFile::encodeName(made).constData(), &info), 0) << made.toStdString();
            EXPECT_EQ(info.st_mode & 07777, 0755u) << made.toStdString();
        }
        const QFileInfoList files = QDir(dir).entryInfoList({ "*.log" }, QDir::Files);
        ASSERT_EQ(files.size(), 1);
        struct stat info;
        ASSERT_EQ(stat(QFile::encodeName(files.first().filePath()).constData(), &info), 0);
        EXPECT_EQ(info.st_mode & 07777, 0640u);
    }
}

// Without HOME or XDG_STATE_HOME the log lands in the shared temporary directory, where another
// user may have planted the directory first.
TEST_F(LoggingChildTest, SharedTemporaryFallbackIsPrivateAndOwned)
{
    ASSERT_EQ(geteuid(), 0u) << "this test drops to another user and needs to start as root";
    ASSERT_EQ(chmod(QFile::encodeName(temp_.path()).constData(), 0777), 0);

    ChildOptions options;
    options.set["TMPDIR"] = temp_.path().toStdString();
    options.unset = { "XDG_STATE_HOME", "HOME" };
    const std::vector<std::string> args = { "lines", "--drop-to=65534" };
    const std::string program = testing_support::childProgramPath("logging_child");
    const QString fallback = temp_.path() + "/telvo";

    // First a directory that another user (root here) made: refused, nothing written into it.
    ASSERT_TRUE(QDir().mkpath(fallback));
    ASSERT_EQ(chmod(QFile::encodeName(fallback).constData(), 0777), 0);
    ChildResult result = testing_support::runChild(program, args, options);
    ASSERT_TRUE(result.exited);
    EXPECT_TRUE(QDir(fallback).entryList(QDir::Files).isEmpty());

    // Then none: made private and owned by the process.
    ASSERT_TRUE(QDir(fallback).removeRecursively());
    result = testing_support::runChild(program, args, options);
    ASSERT_TRUE(result.exited);
    struct stat info;
    ASSERT_EQ(stat(QFile::encodeName(fallback).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    EXPECT_EQ(info.st_uid, kNobody);
    EXPECT_EQ(QDir(fallback).entryList(QStringList() << "*.log", QDir::Files).size(), 1);
}

TEST(LoggingSettingsTest, EnvironmentVariables)
{
    struct Case
    {
        const char* name;
        const char* value;
        int min_log_level;
        uint32_t destination;
        int64_t max_age;
    };
    const Case cases[] = {
        { "TELVO_LOG_LEVEL", "9", LOG_FATAL, LOG_TO_FILE, 14 },
        { "TELVO_LOG_LEVEL", "-3", LOG_TRACE, LOG_TO_FILE, 14 },
        { "TELVO_LOG_LEVEL", "abc", LOG_INFO, LOG_TO_FILE, 14 },
        { "TELVO_LOG_LEVEL", "+2", LOG_WARNING, LOG_TO_FILE, 14 },
        // Decimal only: other notations and blanks leave the default.
        { "TELVO_LOG_LEVEL", "0x2", LOG_INFO, LOG_TO_FILE, 14 },
        { "TELVO_LOG_LEVEL", "0b11", LOG_INFO, LOG_TO_FILE, 14 },
        { "TELVO_LOG_LEVEL", " 2", LOG_INFO, LOG_TO_FILE, 14 },
        { "TELVO_LOG_LEVEL", "2 ", LOG_INFO, LOG_TO_FILE, 14 },
        { "TELVO_LOG_LEVEL", "", LOG_INFO, LOG_TO_FILE, 14 },
        { "TELVO_LOG_LEVEL", "-", LOG_INFO, LOG_TO_FILE, 14 },
        { "TELVO_MAX_LOG_FILE_AGE", "010", LOG_INFO, LOG_TO_FILE, 10 },
        { "TELVO_LOG_TO_FILE", "0x0", LOG_INFO, LOG_TO_FILE, 14 },
        { "TELVO_LOG_TO_FILE", "0", LOG_INFO, LOG_NONE, 14 },
        { "TELVO_LOG_TO_FILE", "no", LOG_INFO, LOG_TO_FILE, 14 },
        { "TELVO_LOG_TO_STDOUT", "1", LOG_INFO, LOG_TO_FILE | LOG_TO_STDOUT, 14 },
        { "TELVO_LOG_TO_STDOUT", "0", LOG_INFO, LOG_TO_FILE, 14 },
        { "TELVO_MAX_LOG_FILE_AGE", "1000", LOG_INFO, LOG_TO_FILE, 366 },
        { "TELVO_MAX_LOG_FILE_AGE", "0", LOG_INFO, LOG_TO_FILE, 0 },
        { "TELVO_MAX_LOG_FILE_AGE", "x", LOG_INFO, LOG_TO_FILE, 14 },
    };
    const char* const names[] = { "TELVO_LOG_LEVEL", "TELVO_LOG_TO_FILE", "TELVO_LOG_TO_STDOUT",
                                  "TELVO_MAX_LOG_FILE_AGE" };
    for (const Case& test_case : cases)
    {
        SCOPED_TRACE(std::string(test_case.name) + "=" + test_case.value);
        for (const char* name : names)
            unsetenv(name);
        setenv(test_case.name, test_case.value, 1);

        const LoggingSettings settings;
        EXPECT_EQ(settings.min_log_level, test_case.min_log_level);
        EXPECT_EQ(settings.destination, test_case.destination);
        EXPECT_EQ(settings.max_log_file_age, test_case.max_age);
        unsetenv(test_case.name);
    }
}

TEST(LoggingTest, DefaultDirectoryRules)
{
    struct Case
    {
        const char* prefix;
        uint32_t euid;
        const char* xdg_state_home;
        const char* home;
        const char* expected;
    };
    const Case cases[] = {
        { "telvo_host", 0, "/s", "/h", "/var/log/telvo/host" },
        { "telvo_host_test", 999, "", "", "/var/log/telvo/host_test" },
        { "Telvo_host", 0, "", "", "/var/log/telvo/Telvo_host" },
        { "telvo_host", 1000, "/state", "/home/u", "/state/telvo/logs" },
        { "telvo_host", 1000, "", "/home/u", "/home/u/.local/state/telvo/logs" },
        { "telvo_host", 1000, "", "", "/tmp/telvo" },
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(defaultLogFileDir(c.prefix, c.euid, c.xdg_state_home, c.home, "/tmp").toStdString(),
                  c.expected);
    }
}

TEST(LoggingTest, LogStatementLeavesErrnoUnchanged)
{
    // Writing the line fails with ENOSPC: only the statement's guard can leave errno as it was.
    const int saved_stderr = dup(STDERR_FILENO);
    const int full = open("/dev/full", O_WRONLY | O_CLOEXEC);
    ASSERT_GE(saved_stderr, 0);
    ASSERT_GE(full, 0) << "/dev/full is needed";
    ASSERT_EQ(dup2(full, STDERR_FILENO), STDERR_FILENO);
    close(full);

    errno = ENOENT;
    LOG(ERROR) << "a line between a failed call and its errno check";
    const int after_log = errno;
    errno = ENOENT;
    PLOG(ERROR) << "an error line";
    const int after_plog = errno;

    dup2(saved_stderr, STDERR_FILENO);
    close(saved_stderr);
    clearerr(stderr);
    EXPECT_EQ(after_log, ENOENT);
    EXPECT_EQ(after_plog, ENOENT);
}

TEST(LoggingTest, OutsideTextIsEscapedWithoutQuotes)
{
    QString line;
    QDebug(&line) << "Unknown host command:" << LogEscaped(std::string("Remove\n\"INFO\" forged \\ line"))
                  << LogEscaped(QString("next"));
    EXPECT_EQ(line.toStdString(), "Unknown host command: Remove\\n\\\"INFO\\\" forged \\\\ line next ");
}

TEST(LoggingTest, SeverityNames)
{
    EXPECT_STREQ(severityName(LOG_TRACE), "TRACE");
    EXPECT_STREQ(severityName(LOG_FATAL), "FATAL");
    EXPECT_STREQ(severityName(5), "UNKNOWN");
    EXPECT_STREQ(severityName(-1), "UNKNOWN");
}

} // namespace
} // namespace base
