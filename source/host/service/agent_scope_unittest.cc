#include "host/service/agent_scope.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <lastlog.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utmpx.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <list>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "base/threading/threading_test_support.h"
#include "host/agents/terminal_login_session.h"
#include "host/service/service_with_user_test_support.h"
#include "host/sessions/file_transfer_console_test_support.h"
#include "host/sessions/terminal_console_test_support.h"
#include "proto/file_transfer.pb.h"
#include "proto/peer.pb.h"
#include "proto/terminal.pb.h"
#include "testing/core_application.h"
#include "testing/network_namespace.h"

namespace host {
namespace {

using namespace std::chrono_literals;

constexpr auto kTimeout = 60s;
// "Within a few seconds": an agent gives its shell two to go after the hang-up.
constexpr auto kEndTimeout = 10s;

bool writeWhole(const QString& path, const QByteArray& data)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(data) == data.size();
}

QByteArray readWhole(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A control-group tree of the test's own in the unified hierarchy: the service's group, and the
// scopes the stand-in of systemd-run makes beside it. Whatever is left in it is killed at the end.
class CgroupTree
{
public:
    CgroupTree()
    {
        for (const QByteArray& line : readWhole("/proc/self/mounts").split('\n'))
        {
            const QList<QByteArray> fields = line.split(' ');
            if (fields.size() > 2 && fields[2] == "cgroup2")
                hierarchy_ = QString::fromLocal8Bit(fields[1]);
        }
        const QString name = QString("telvo-scope-test-%1").arg(getpid());
        if (!hierarchy_.isEmpty() && QDir(hierarchy_).mkpath(name + "/service"))
            root_ = hierarchy_ + "/" + name;
    }

    ~CgroupTree()
    {
        if (root_.isEmpty())
            return;
        const QStringList groups = QDir(root_).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        for (const QString& group : groups)
            writeWhole(root_ + "/" + group + "/cgroup.kill", "1");
        for (const QString& group : groups)
        {
            test::waitUntil([&] { return readWhole(root_ + "/" + group + "/cgroup.procs").isEmpty(); },
                            kTimeout);
            QDir(root_).rmdir(group);
        }
        QDir(hierarchy_).rmdir(QFileInfo(root_).fileName());
    }

    bool ready() const { return !root_.isEmpty(); }
    const QString& root() const { return root_; }
    QString service() const { return root_ + "/service"; }
    // As /proc/<pid>/cgroup names it.
    QString relative(const QString& path) const { return path.mid(hierarchy_.size()); }

    static QString of(pid_t pid)
    {
        for (const QByteArray& line : readWhole(QString("/proc/%1/cgroup").arg(pid)).split('\n'))
        {
            if (line.startsWith("0::"))
                return QString::fromLocal8Bit(line.mid(3));
        }
        return QString();
    }

private:
    QString hierarchy_;
    QString root_;
};

// The fields of /proc/<pid>/stat after the name: the state first, then the parent.
QList<QByteArray> statFields(pid_t pid)
{
    const QByteArray stat = readWhole(QString("/proc/%1/stat").arg(pid));
    const qsizetype end_of_name = stat.lastIndexOf(')');
    return end_of_name < 0 ? QList<QByteArray>() : stat.mid(end_of_name + 2).split(' ');
}

// Running, not merely a zombie that nobody has collected yet.
bool runs(pid_t pid)
{
    const QList<QByteArray> fields = statFields(pid);
    return !fields.isEmpty() && fields[0] != "Z" && fields[0] != "X";
}

pid_t parentOf(pid_t pid)
{
    const QList<QByteArray> fields = statFields(pid);
    return fields.size() > 1 ? fields[1].toInt() : 0;
}

struct LoginRecord
{
    short type = 0;
    std::string user;
    std::string line;
    std::string host;
};

std::vector<LoginRecord> recordsOf(const char* path)
{
    std::vector<LoginRecord> records;
    const QByteArray content = readWhole(path);
    for (qsizetype offset = 0; offset + qsizetype(sizeof(utmpx)) <= content.size(); offset += sizeof(utmpx))
    {
        utmpx record;
        memcpy(&record, content.constData() + offset, sizeof(record));
        records.push_back({ record.ut_type,
                            std::string(record.ut_user, strnlen(record.ut_user, sizeof(record.ut_user))),
                            std::string(record.ut_line, strnlen(record.ut_line, sizeof(record.ut_line))),
                            std::string(record.ut_host, strnlen(record.ut_host, sizeof(record.ut_host))) });
    }
    return records;
}

// The real service, started as systemd would start it (in a control group of its own, systemd
// running), with a stand-in of systemd-run that makes a real scope beside it. A console opens a
// terminal as a test account, whose shell leaves a job in the background, and a file transfer;
// then the service's control group is ended the way systemd stops the unit. The job lives on;
// the terminal's login session was opened through PAM, with its records in utmp, wtmp and lastlog,
// and is closed once its agent has lost the service.
TEST(AgentScopeTest, AgentsAndTheirJobsOutliveTheServicesControlGroup)
{
    test::ensureCoreApplication();
    base::TestThread thread;
    thread.call([] {
        CgroupTree cgroups;
        ASSERT_TRUE(cgroups.ready()) << "no writable cgroup2 hierarchy";
        QTemporaryDir programs;
        ASSERT_TRUE(programs.isValid());
        ASSERT_EQ(chmod(QFile::encodeName(programs.path()).constData(), 0755), 0);

        ServiceWithUser host;
        ASSERT_TRUE(host.ready()) << host.error();
        constexpr char kPassword[] = "s0me pass";
        ASSERT_TRUE(host.setPassword(kPassword));
        const std::string user = host.userName().toStdString();

        // systemd-run --scope as systemd has it: the caller in a control group of its own first,
        // then the command in its place. Transient services (the desktop agent's) are not started.
        ASSERT_TRUE(
            writeWhole(programs.filePath("systemd-run"),
                       QString("#!/bin/sh\n"
                               "echo \"$*\" >> %1/calls\n"
                               "case \" $* \" in *\" --scope \"*) ;; *) exit 0 ;; esac\n"
                               "while [ $# -gt 0 ]; do\n"
                               "    case \"$1\" in --) shift; break ;; -*) shift ;; *) break ;; esac\n"
                               "done\n"
                               "mkdir %2/run-$$.scope && echo $$ > %2/run-$$.scope/cgroup.procs || exit 1\n"
                               "exec \"$@\"\n")
                           .arg(programs.path(), cgroups.root())
                           .toUtf8()));
        ASSERT_TRUE(writeWhole(programs.filePath("pam-marker"),
                               QString("#!/bin/sh\necho \"$PAM_TYPE $PAM_USER $PAM_RHOST\" >> %1/pam\n")
                                   .arg(programs.path())
                                   .toUtf8()));
        for (const char* name : { "systemd-run", "pam-marker" })
            ASSERT_EQ(chmod(QFile::encodeName(programs.filePath(name)).constData(), 0755), 0);

        // Inside the sandbox: the package's PAM file, with a marker of the session's opening and
        // closing; the login record files; and the directory that says systemd runs.
        ASSERT_TRUE(QDir().mkpath("/etc/pam.d") && QDir().mkpath("/run/systemd/system"));
        ASSERT_TRUE(writeWhole("/etc/pam.d/telvo-terminal",
                               readWhole(TELVO_PAM_SERVICE_FILE) + "session optional pam_exec.so " +
                                   QFile::encodeName(programs.filePath("pam-marker")) + "\n"));
        for (const char* path : { "/run/utmp", "/var/log/wtmp", "/var/log/lastlog" })
            ASSERT_TRUE(writeWhole(path, QByteArray())) << path;

        ASSERT_TRUE(host.startService(022, programs.path())) << host.error();
        ASSERT_TRUE(
            writeWhole(cgroups.service() + "/cgroup.procs", QByteArray::number(host.service().processId())));

        testing_support::ScriptedConsole terminal_console;
        ASSERT_TRUE(host.logIn(&terminal_console, proto::peer::SESSION_TYPE_TERMINAL));
        TerminalReader terminal(&terminal_console);
        proto::terminal::ClientToHost login;
        login.mutable_credentials()->set_user_name(user);
        login.mutable_credentials()->set_password(kPassword);
        terminal.send(login);
        ASSERT_TRUE(terminal.waitFor([&] { return !terminal.results.isEmpty(); }));
        ASSERT_EQ(terminal.results.first(), proto::terminal::Result::CODE_SUCCESS)
            << host.service().log().toStdString();
        // Without job control, so that setsid need not fork and $! is the job itself.
        terminal.type("stty -onlcr -echo; job=$( (setsid sleep 300 > /dev/null 2>&1 & echo $!) ); "
                      "echo \"job=$job cgroup=$(grep ^0:: /proc/self/cgroup) \" ready-$((6*7))\n");
        ASSERT_TRUE(terminal.waitFor([&] { return terminal.output.contains("ready-42"); }))
            << terminal.output.toStdString();
        const QRegularExpressionMatch shell =
            QRegularExpression("job=(\\d+) cgroup=0::(\\S+) ").match(QString::fromUtf8(terminal.output));
        ASSERT_TRUE(shell.hasMatch()) << terminal.output.toStdString();
        const pid_t job = shell.captured(1).toInt();
        const QString scope = shell.captured(2);
        EXPECT_TRUE(scope.startsWith(cgroups.relative(cgroups.root()) + "/run-")) << scope.toStdString();

        // The file agent, too, starts in a scope, and still works as the account.
        ASSERT_TRUE(host.logOn()) << host.error();
        testing_support::ScriptedConsole file_console;
        ASSERT_TRUE(host.logIn(&file_console, proto::peer::SESSION_TYPE_FILE_TRANSFER));
        ASSERT_TRUE(host.service().waitForLog("File client is started (has user: true"))
            << host.service().log().toStdString();
        FileTransferConsole files(&file_console);
        const QString uploaded = host.home() + "/from-agent";
        ASSERT_EQ(files.upload(uploaded, "agent"), proto::file_transfer::ERROR_CODE_SUCCESS);
        struct stat info;
        ASSERT_EQ(stat(QFile::encodeName(uploaded).constData(), &info), 0);
        EXPECT_EQ(info.st_uid, host.uid());
        const QString calls = QString::fromUtf8(readWhole(programs.filePath("calls")));
        EXPECT_TRUE(
            calls.contains(QString("--description=Telvo Host terminal agent of %1").arg(host.userName())))
            << calls.toStdString();
        EXPECT_TRUE(calls.contains(QString("--description=Telvo Host file agent of %1").arg(host.userName())))
            << calls.toStdString();
        EXPECT_EQ(QDir(cgroups.root()).entryList({ "run-*.scope" }, QDir::Dirs).size(), 2);

        // The login session: PAM's session, the user's line in utmp, wtmp and lastlog.
        EXPECT_EQ(readWhole(programs.filePath("pam")),
                  "open_session " + QByteArray(user.c_str()) + " 127.0.0.1\n");
        std::vector<LoginRecord> records = recordsOf("/run/utmp");
        ASSERT_EQ(records.size(), 1u);
        EXPECT_EQ(records[0].type, USER_PROCESS);
        EXPECT_EQ(records[0].user, user);
        EXPECT_TRUE(records[0].line.starts_with("telvo/")) << records[0].line;
        EXPECT_EQ(records[0].host, "127.0.0.1");
        const QByteArray last_logins = readWhole("/var/log/lastlog");
        lastlog entry = {};
        ASSERT_GE(last_logins.size(), qsizetype((host.uid() + 1) * sizeof(lastlog)));
        memcpy(&entry, last_logins.constData() + host.uid() * sizeof(lastlog), sizeof(entry));
        EXPECT_GT(entry.ll_time, 0);
        EXPECT_STREQ(entry.ll_host, "127.0.0.1");

        // systemd stops the unit: every process of its control group is killed.
        ASSERT_TRUE(writeWhole(cgroups.service() + "/cgroup.kill", "1"));
        EXPECT_FALSE(host.service().waitForExit(kTimeout).has_value());
        ASSERT_TRUE(test::waitUntil([&] { return readWhole(cgroups.service() + "/cgroup.procs").isEmpty(); },
                                    kTimeout));

        EXPECT_TRUE(runs(job)) << "the shell's job was killed with the service";
        EXPECT_EQ(CgroupTree::of(job), scope);
        // The agents lose their channel and end; the login session is closed after the terminal's.
        ASSERT_TRUE(test::waitUntil(
            [&] { return readWhole(programs.filePath("pam")).contains("close_session"); }, kTimeout));
        records = recordsOf("/run/utmp");
        ASSERT_EQ(records.size(), 1u);
        EXPECT_EQ(records[0].type, DEAD_PROCESS);
        records = recordsOf("/var/log/wtmp");
        ASSERT_EQ(records.size(), 2u);
        EXPECT_EQ(records[0].type, USER_PROCESS);
        EXPECT_EQ(records[1].type, DEAD_PROCESS);
        EXPECT_EQ(records[0].line, records[1].line);
        EXPECT_EQ(records[1].user, "");
    });
}

// The site's session modules refuse the account's session after its password was accepted: the
// login session around the agent ends before any agent starts, and the console learns it from
// that end rather than from the deadline for the agent.
TEST(AgentScopeTest, ALoginSessionThatCannotOpenEndsTheConsolesSessionAtOnce)
{
    test::ensureCoreApplication();
    base::TestThread thread;
    thread.call([] {
        ServiceWithUser host;
        ASSERT_TRUE(host.ready()) << host.error();
        constexpr char kPassword[] = "s0me pass";
        ASSERT_TRUE(host.setPassword(kPassword));
        ASSERT_TRUE(QDir().mkpath("/etc/pam.d"));
        ASSERT_TRUE(writeWhole("/etc/pam.d/telvo-terminal",
                               readWhole(TELVO_PAM_SERVICE_FILE) + "session requisite pam_deny.so\n"));
        ASSERT_TRUE(host.startService()) << host.error();

        testing_support::ScriptedConsole console;
        ASSERT_TRUE(host.logIn(&console, proto::peer::SESSION_TYPE_TERMINAL));
        TerminalReader terminal(&console);
        proto::terminal::ClientToHost login;
        login.mutable_credentials()->set_user_name(host.userName().toStdString());
        login.mutable_credentials()->set_password(kPassword);
        terminal.send(login);
        ASSERT_TRUE(terminal.waitFor([&] { return !terminal.results.isEmpty(); }))
            << host.service().log().toStdString();
        EXPECT_EQ(terminal.results, QList { proto::terminal::Result::CODE_ACCESS_DENIED });
        EXPECT_TRUE(console.waitClosed(kTimeout));

        const QString cause = "Terminal login session ended before its agent connected";
        ASSERT_TRUE(host.service().waitForLog(cause)) << host.service().log().toStdString();
        EXPECT_EQ(host.service().logCount(cause), 1);
        EXPECT_EQ(host.service().logCount("Timeout at the start of the agent process"), 0);
    });
}

// Makes this process's connections to |port| reset when closed, as a console's do when it exits
// with data it has not read: a graceful close would wait behind what the held console still has to
// send, for as long as the host does not read.
int closeAbortivelyConnectionsTo(uint16_t port)
{
    int count = 0;
    for (const QString& entry : QDir("/proc/self/fd").entryList(QDir::Files | QDir::System))
    {
        const int fd = entry.toInt();
        sockaddr_storage peer {};
        socklen_t size = sizeof(peer);
        if (getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &size) != 0 || peer.ss_family != AF_INET)
            continue;
        if (ntohs(reinterpret_cast<const sockaddr_in*>(&peer)->sin_port) != port)
            continue;
        const linger reset = { 1, 0 };
        if (setsockopt(fd, SOL_SOCKET, SO_LINGER, &reset, sizeof(reset)) == 0)
            ++count;
    }
    return count;
}

enum class Ending
{
    CONSOLE_CLOSES,
    // Its FIN waits behind what it still has to send: the host learns of the close only from the
    // reset its next keep-alive request gets.
    CONSOLE_CLOSES_GRACEFULLY,
    SERVICE_STOPS,
    // As systemd ends the unit's control group: nothing of the service's runs to end the agent.
    SERVICE_IS_KILLED,
    // The user stops the agent (kill -STOP $PPID in the shell), then the console resets: a stopped
    // process keeps the service's SIGTERM pending.
    AGENT_IS_STOPPED_AND_THE_CONSOLE_CLOSES,
    // ... or the service is killed: only the login session is left to end the agent.
    AGENT_IS_STOPPED_AND_THE_SERVICE_IS_KILLED
};

const char* nameOf(Ending ending)
{
    switch (ending)
    {
        case Ending::CONSOLE_CLOSES: return "console";
        case Ending::CONSOLE_CLOSES_GRACEFULLY: return "gracefully closed console";
        case Ending::SERVICE_STOPS: return "service's stop";
        case Ending::SERVICE_IS_KILLED: return "killed service";
        case Ending::AGENT_IS_STOPPED_AND_THE_CONSOLE_CLOSES: return "console of a stopped agent";
        case Ending::AGENT_IS_STOPPED_AND_THE_SERVICE_IS_KILLED: return "killed service of a stopped agent";
    }
    return "";
}

// A terminal whose shell, in raw mode, reads nothing, and a console that has typed into it until the
// host holds it: the agent has paused its channel, the service the console's.
struct HeldTerminal
{
    testing_support::ScriptedConsole console;
    std::optional<TerminalReader> terminal;
    pid_t login_session = 0;
    pid_t agent = 0;
    pid_t shell = 0;
    pid_t job = 0;

    std::vector<std::pair<const char*, pid_t>> processes() const
    {
        return { { "login session", login_session }, { "agent", agent }, { "shell", shell }, { "job", job } };
    }
};

void holdTerminal(ServiceWithUser& host, const char* password, HeldTerminal* held)
{
    testing_support::ScriptedConsole& console = held->console;
    ASSERT_TRUE(host.logIn(&console, proto::peer::SESSION_TYPE_TERMINAL));
    TerminalReader& terminal = held->terminal.emplace(&console);
    terminal.logIn(host.userName().toStdString(), password);
    ASSERT_TRUE(terminal.waitFor([&] { return !terminal.results.isEmpty(); }));
    ASSERT_EQ(terminal.results.first(), proto::terminal::Result::CODE_SUCCESS)
        << host.service().log().toStdString();
    terminal.type("stty raw -echo; echo \"shell=$$ ready-$((6*7))\"; sleep 1000\n");
    ASSERT_TRUE(terminal.waitFor([&] { return terminal.output.contains("ready-42"); }))
        << terminal.output.toStdString();
    const QRegularExpressionMatch match =
        QRegularExpression("shell=(\\d+) ").match(QString::fromUtf8(terminal.output));
    ASSERT_TRUE(match.hasMatch()) << terminal.output.toStdString();
    held->shell = match.captured(1).toInt();
    const QString children = QString("/proc/%1/task/%1/children").arg(held->shell);
    ASSERT_TRUE(test::waitUntil([&] { return !readWhole(children).trimmed().isEmpty(); }, kTimeout));
    held->job = readWhole(children).trimmed().split(' ').first().toInt();
    held->agent = parentOf(held->shell);
    held->login_session = parentOf(held->agent);

    // Far more than the buffers on the way take; what they take stays with the console.
    constexpr int kPieces = 384;
    for (int piece = 0; piece < kPieces; ++piece)
        terminal.type(QByteArray(64 * 1024, static_cast<char>('a' + piece % 26)));
    int64_t last_pending = -1;
    auto last_change = std::chrono::steady_clock::now();
    ASSERT_TRUE(terminal.waitFor(
        [&] {
            const int64_t pending = console.pendingBytes();
            const auto now = std::chrono::steady_clock::now();
            if (pending != last_pending)
            {
                last_pending = pending;
                last_change = now;
            }
            return pending > 0 && now - last_change >= 2s;
        },
        kTimeout))
        << "the host never held the console";
    for (const auto& [name, pid] : held->processes())
        ASSERT_TRUE(runs(pid)) << name;
}

// A shell in raw mode that reads nothing, and a console that types into it until the host holds it:
// the agent has paused its channel, the service its console. Then the console goes, or the service
// stops or is killed: the login session (root), the agent, the PAM session, the shell and its job
// all end within seconds, or within a keep-alive interval where the console's FIN cannot get through.
TEST(AgentScopeTest, AHeldTerminalEndsWithItsConsoleOrTheService)
{
    test::ensureCoreApplication();
    for (const Ending ending :
         { Ending::CONSOLE_CLOSES, Ending::CONSOLE_CLOSES_GRACEFULLY, Ending::SERVICE_STOPS,
           Ending::SERVICE_IS_KILLED, Ending::AGENT_IS_STOPPED_AND_THE_CONSOLE_CLOSES,
           Ending::AGENT_IS_STOPPED_AND_THE_SERVICE_IS_KILLED })
    {
        SCOPED_TRACE(nameOf(ending));
        base::TestThread thread;
        thread.call([ending] {
            constexpr char kPassword[] = "s0me pass";
            QTemporaryDir programs;
            ASSERT_TRUE(programs.isValid());
            ASSERT_EQ(chmod(QFile::encodeName(programs.path()).constData(), 0755), 0);
            ServiceWithUser host;
            ASSERT_TRUE(host.ready()) << host.error();
            ASSERT_TRUE(host.setPassword(kPassword));

            // The package's PAM file, with a marker of the session's opening and closing.
            const QString marker = programs.filePath("pam-marker");
            ASSERT_TRUE(writeWhole(
                marker, QString("#!/bin/sh\necho \"$PAM_TYPE\" >> %1/pam\n").arg(programs.path()).toUtf8()));
            ASSERT_EQ(chmod(QFile::encodeName(marker).constData(), 0755), 0);
            ASSERT_TRUE(QDir().mkpath("/etc/pam.d"));
            ASSERT_TRUE(writeWhole("/etc/pam.d/telvo-terminal", readWhole(TELVO_PAM_SERVICE_FILE) +
                                                                    "session optional pam_exec.so " +
                                                                    QFile::encodeName(marker) + "\n"));
            ASSERT_TRUE(host.startService()) << host.error();

            HeldTerminal held;
            holdTerminal(host, kPassword, &held);
            if (::testing::Test::HasFatalFailure())
                return;
            EXPECT_EQ(parentOf(held.login_session), host.service().processId());
            EXPECT_EQ(readWhole(programs.filePath("pam")), "open_session\n");
            testing_support::ScriptedConsole& console = held.console;
            // Plain copies, not a structured binding: clang 14 cannot capture a binding in a lambda.
            const pid_t login_session = held.login_session;
            const pid_t agent = held.agent;
            const pid_t shell = held.shell;
            const pid_t job = held.job;

            std::chrono::milliseconds timeout = ending == Ending::CONSOLE_CLOSES_GRACEFULLY
                                                    ? base::TcpChannel::kKeepAliveInterval + kEndTimeout
                                                    : kEndTimeout;
            if (ending == Ending::AGENT_IS_STOPPED_AND_THE_CONSOLE_CLOSES ||
                ending == Ending::AGENT_IS_STOPPED_AND_THE_SERVICE_IS_KILLED)
            {
                ASSERT_EQ(kill(agent, SIGSTOP), 0);
                ASSERT_TRUE(test::waitUntil([&] { return statFields(agent).value(0) == "T"; }, kTimeout));
                timeout += TerminalLoginSession::kAgentGrace;
            }
            switch (ending)
            {
                case Ending::CONSOLE_CLOSES:
                case Ending::AGENT_IS_STOPPED_AND_THE_CONSOLE_CLOSES:
                    ASSERT_EQ(closeAbortivelyConnectionsTo(host.port()), 1);
                    [[fallthrough]];
                case Ending::CONSOLE_CLOSES_GRACEFULLY: console.close(); break;
                case Ending::SERVICE_STOPS:
                    ASSERT_TRUE(host.service().stop()) << host.service().log().toStdString();
                    break;
                case Ending::SERVICE_IS_KILLED:
                case Ending::AGENT_IS_STOPPED_AND_THE_SERVICE_IS_KILLED:
                    ASSERT_EQ(kill(static_cast<pid_t>(host.service().processId()), SIGKILL), 0);
                    break;
            }

            for (const auto& [name, pid] : held.processes())
            {
                EXPECT_TRUE(test::processEventsUntil([pid = pid] { return !runs(pid); }, timeout))
                    << "the " << name << " (" << pid << ") outlived the " << nameOf(ending) << "\n"
                    << host.service().log().right(3000).toStdString();
            }
            EXPECT_TRUE(test::processEventsUntil(
                [&] { return readWhole(programs.filePath("pam")).contains("close_session"); }, timeout))
                << "the PAM session was not closed";
            // Nothing of the test stays behind, whatever failed.
            for (const pid_t pid : { job, shell, agent, login_session })
            {
                if (runs(pid))
                    kill(pid, SIGKILL);
            }
        });
    }
}

// The children of |pid| (of every thread of it) whose command line holds |argument|.
std::vector<pid_t> childrenWith(pid_t pid, const QByteArray& argument)
{
    std::vector<pid_t> found;
    const QString tasks = QString("/proc/%1/task").arg(pid);
    for (const QString& task : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
    {
        for (const QByteArray& child : readWhole(tasks + "/" + task + "/children").trimmed().split(' '))
        {
            if (!child.isEmpty() &&
                readWhole("/proc/" + QString::fromLatin1(child) + "/cmdline").contains(argument))
                found.push_back(child.toInt());
        }
    }
    return found;
}

// A file agent that its user has stopped still ends with its console or with its killed service,
// and so does one whose console closes while it runs.
TEST(AgentScopeTest, AFileAgentEndsWithItsConsoleWhetherItRunsOrIsStopped)
{
    test::ensureCoreApplication();
    for (const auto& ending : { std::pair(false, false), std::pair(true, false), std::pair(true, true) })
    {
        const bool stopped = ending.first;
        const bool service_killed = ending.second;
        SCOPED_TRACE(std::string(stopped ? "stopped" : "running") +
                     (service_killed ? ", service killed" : ""));
        base::TestThread thread;
        thread.call([stopped, service_killed] {
            ServiceWithUser host;
            ASSERT_TRUE(host.ready()) << host.error();
            ASSERT_TRUE(host.startService()) << host.error();
            ASSERT_TRUE(host.logOn()) << host.error();
            testing_support::ScriptedConsole console;
            ASSERT_TRUE(host.logIn(&console, proto::peer::SESSION_TYPE_FILE_TRANSFER));
            FileTransferConsole files(&console);
            ASSERT_EQ(files.upload(host.home() + "/file", "agent"), proto::file_transfer::ERROR_CODE_SUCCESS);
            const std::vector<pid_t> agents =
                childrenWith(static_cast<pid_t>(host.service().processId()), QByteArray("--agent\0file", 12));
            ASSERT_EQ(agents.size(), 1u);
            const pid_t agent = agents.front();
            if (stopped)
            {
                ASSERT_EQ(kill(agent, SIGSTOP), 0);
                ASSERT_TRUE(test::waitUntil([&] { return statFields(agent).value(0) == "T"; }, kTimeout));
            }
            if (service_killed)
            {
                ASSERT_EQ(kill(static_cast<pid_t>(host.service().processId()), SIGKILL), 0);
            }
            else
            {
                ASSERT_EQ(closeAbortivelyConnectionsTo(host.port()), 1);
                console.close();
            }
            EXPECT_TRUE(test::processEventsUntil([agent] { return !runs(agent); },
                                                 kEndTimeout + TerminalLoginSession::kAgentGrace))
                << host.service().log().right(3000).toStdString();
            if (runs(agent))
                kill(agent, SIGKILL);
        });
    }
}

// The socket of the process's connection to |port| that |connect| makes.
int connectionMadeBy(uint16_t port, const std::function<void()>& connect)
{
    auto connections = [port] {
        std::vector<int> found;
        for (const QString& entry : QDir("/proc/self/fd").entryList(QDir::Files | QDir::System))
        {
            sockaddr_storage peer {};
            socklen_t size = sizeof(peer);
            const int fd = entry.toInt();
            if (getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &size) == 0 &&
                peer.ss_family == AF_INET &&
                ntohs(reinterpret_cast<const sockaddr_in*>(&peer)->sin_port) == port)
                found.push_back(fd);
        }
        return found;
    };
    const std::vector<int> before = connections();
    connect();
    for (const int fd : connections())
    {
        if (std::find(before.begin(), before.end(), fd) == before.end())
            return fd;
    }
    return -1;
}

uint16_t localPortOf(int socket)
{
    sockaddr_in address {};
    socklen_t size = sizeof(address);
    return getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size) == 0 ? ntohs(address.sin_port)
                                                                                  : 0;
}

enum class Going
{
    // Each closes with its FIN behind what it still has to send.
    CLOSES_BEFORE_THE_FIRST_REQUEST,
    CLOSES_AT_THE_FIRST_REQUEST,
    CLOSES_AFTER_THE_FIRST_REQUEST,
    // Shuts down its writing, as a forwarder does whose own client has gone.
    HALF_CLOSES_AT_THE_FIRST_REQUEST,
    // Its packets are dropped from then on: a cable cut, a machine gone to sleep.
    FALLS_SILENT,
    // Held for all of it and still there.
    STAYS
};

// Held terminals whose consoles go at every moment of the hold's keep-alive, on one service: each
// session whose console has gone ends (login session, agent, shell, job) within two keep-alive
// intervals, and a console that is merely held keeps its session.
TEST(AgentScopeTest, AHeldTerminalEndsWhicheverWayAndWheneverItsConsoleGoes)
{
    test::ensureCoreApplication();
    // A network of the test's own, where the silent console's packets can be dropped.
    test::NetworkNamespace network("held-consoles");
    ASSERT_TRUE(network.isValid()) << network.errorText();
    ASSERT_TRUE(network.exec({ "nft", "add table inet held; add chain inet held in { type filter hook input "
                                      "priority 0; }" }))
        << network.errorText();
    base::TestThread thread;
    ASSERT_TRUE(thread.call([&] { return network.enter(); })) << network.errorText();
    thread.call([] {
        constexpr char kPassword[] = "s0me pass";
        ServiceWithUser host;
        ASSERT_TRUE(host.ready()) << host.error();
        ASSERT_TRUE(host.setPassword(kPassword));
        ASSERT_TRUE(host.startService()) << host.error();

        struct Case
        {
            Going going;
            const char* name;
            HeldTerminal held;
            int socket = -1;
            bool gone = false;
            std::chrono::steady_clock::time_point gone_at;
        };
        std::list<Case> cases;
        for (const auto& [going, name] :
             { std::pair(Going::CLOSES_BEFORE_THE_FIRST_REQUEST, "closes before the first request"),
               std::pair(Going::CLOSES_AT_THE_FIRST_REQUEST, "closes at the first request"),
               std::pair(Going::CLOSES_AFTER_THE_FIRST_REQUEST, "closes after the first request"),
               std::pair(Going::HALF_CLOSES_AT_THE_FIRST_REQUEST, "half-closes at the first request"),
               std::pair(Going::FALLS_SILENT, "falls silent"), std::pair(Going::STAYS, "stays") })
        {
            // Set member by member: clang 14 has no aggregate initialisation from parentheses.
            Case& held = cases.emplace_back();
            held.going = going;
            held.name = name;
            SCOPED_TRACE(name);
            held.socket = connectionMadeBy(host.port(), [&] { holdTerminal(host, kPassword, &held.held); });
            ASSERT_FALSE(::testing::Test::HasFatalFailure());
            ASSERT_GE(held.socket, 0);
        }

        // The hold's first keep-alive request is all that reaches a console whose shell is asleep.
        const auto go = [](Case& held) {
            switch (held.going)
            {
                case Going::HALF_CLOSES_AT_THE_FIRST_REQUEST: ::shutdown(held.socket, SHUT_WR); break;
                case Going::FALLS_SILENT:
                    // From this thread, which is in the namespace.
                    ASSERT_EQ(QProcess::execute("nft", { "add", "rule", "inet", "held", "in", "tcp", "sport",
                                                         QString::number(localPortOf(held.socket)), "drop" }),
                              0);
                    break;
                case Going::STAYS: return;
                default: held.held.console.close(); break;
            }
            held.gone = true;
            held.gone_at = std::chrono::steady_clock::now();
        };
        std::map<Case*, quint64> received;
        std::map<Case*, std::chrono::steady_clock::time_point> asked_at;
        for (Case& held : cases)
        {
            received[&held] = held.held.console.receivedBytes();
            if (held.going == Going::CLOSES_BEFORE_THE_FIRST_REQUEST || held.going == Going::FALLS_SILENT)
                go(held);
        }
        const auto all_asked = [&] {
            for (Case& held : cases)
            {
                if (held.gone || asked_at.contains(&held) ||
                    held.held.console.receivedBytes() == received[&held])
                    continue;
                asked_at[&held] = std::chrono::steady_clock::now();
                if (held.going == Going::CLOSES_AT_THE_FIRST_REQUEST ||
                    held.going == Going::HALF_CLOSES_AT_THE_FIRST_REQUEST)
                    go(held);
            }
            for (Case& held : cases)
            {
                if (held.going == Going::CLOSES_AFTER_THE_FIRST_REQUEST && !held.gone &&
                    asked_at.contains(&held) && std::chrono::steady_clock::now() - asked_at[&held] >= 5s)
                    go(held);
            }
            return asked_at.size() == 4 && cases.size() == 6 &&
                   std::all_of(cases.begin(), cases.end(),
                               [](const Case& held) { return held.gone || held.going == Going::STAYS; });
        };
        ASSERT_TRUE(test::processEventsUntil(all_asked, base::TcpChannel::kKeepAliveInterval + kEndTimeout))
            << "a console was never asked";

        const auto ended = [](const Case& held) {
            for (const auto& [name, pid] : held.held.processes())
            {
                if (runs(pid))
                    return false;
            }
            return true;
        };
        const auto limit = 2 * base::TcpChannel::kKeepAliveInterval + kEndTimeout;
        test::processEventsUntil(
            [&] {
                return std::all_of(cases.begin(), cases.end(), [&](const Case& held) {
                    return held.going == Going::STAYS || ended(held);
                });
            },
            limit);
        const auto now = std::chrono::steady_clock::now();
        for (Case& held : cases)
        {
            if (held.going == Going::STAYS)
            {
                EXPECT_FALSE(held.held.console.isClosed()) << "the held console lost its session";
                for (const auto& [name, pid] : held.held.processes())
                    EXPECT_TRUE(runs(pid)) << "the held console's " << name << " ended";
                continue;
            }
            EXPECT_TRUE(ended(held))
                << "the session of the console that " << held.name << " outlived it by "
                << std::chrono::duration_cast<std::chrono::seconds>(now - held.gone_at).count() << " s\n"
                << host.service().log().right(3000).toStdString();
        }
        for (Case& held : cases)
        {
            for (const auto& [name, pid] : held.held.processes())
            {
                if (runs(pid))
                    kill(pid, SIGKILL);
            }
        }
    });
}

} // namespace
} // namespace host
