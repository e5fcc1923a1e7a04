#include "host/service/workers/task_mgr_worker.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <map>
#include <string>

#include "base/logging/security_log_message.h"
#include "base/process/service_controller_systemd.h"
#include "base/strings/serialization.h"
#include "host/service/workers/worker_query_test_support.h"
#include "testing/child_process.h"
#include "testing/core_application.h"
#include "testing/login_sandbox.h"
#include "testing/logind_mock.h"
#include "testing/stderr_capture.h"
#include "testing/unit_restrictions.h"
#include "testing/user_process.h"

namespace host {
namespace {

namespace tm = proto::task_manager;
using namespace std::chrono_literals;

// systemd's manager on the mock's bus, with two service units and a socket. It moves processes only
// into delegated units, as the manager does, and has none: logind's session scopes are not.
constexpr char kManagerScript[] = R"(
import sys, dbus, dbus.service, dbus.mainloop.glib
from gi.repository import GLib
dbus.mainloop.glib.DBusGMainLoop(set_as_default=True)
bus = dbus.bus.BusConnection(sys.argv[1])
MANAGER = 'org.freedesktop.systemd1.Manager'
class Unit(dbus.service.Object):
    @dbus.service.method('org.freedesktop.DBus.Properties', in_signature='s', out_signature='a{sv}')
    def GetAll(self, interface):
        return {'User': 'www-data'}
class Manager(dbus.service.Object):
    @dbus.service.method(MANAGER, out_signature='a(ss)')
    def ListUnitFiles(self):
        return [('/lib/systemd/system/nginx.service', 'enabled'), ('/lib/systemd/system/odd.service', 'bad')]
    @dbus.service.method(MANAGER, out_signature='a(ssssssouso)')
    def ListUnits(self):
        def unit(name, active):
            return (name, name + ' text', 'loaded', active, 'running', '', dbus.ObjectPath('/unit'),
                    dbus.UInt32(0), '', dbus.ObjectPath('/'))
        return [unit('nginx.service', 'active'), unit('odd.service', 'reloading'), unit('dbus.socket', 'active')]
    @dbus.service.method(MANAGER, in_signature='ssau')
    def AttachProcessesToUnit(self, unit, subcgroup, pids):
        raise dbus.exceptions.DBusException('Process migration not available on non-delegated units.',
                                            name='org.freedesktop.DBus.Error.InvalidArgs')
name = dbus.service.BusName('org.freedesktop.systemd1', bus)
Manager(bus, '/org/freedesktop/systemd1')
Unit(bus, '/unit')
GLib.MainLoop().run()
)";

// One private system bus for the suite, with logind and systemd's manager on it: the process's
// system bus connection, once made, keeps its address. systemctl is the recording stand-in, reached
// through a wrapper that also notes who runs it. seat0's active session "c7" belongs to the login
// sandbox's user, whose rights the console's actions get.
class TaskMgrWorkerTest : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        test::ensureCoreApplication();
        logind_ = new testing_support::LogindMock();
        if (!logind_->ready())
            return;
        qputenv("DBUS_SYSTEM_BUS_ADDRESS", logind_->address().toUtf8());
        manager_ = new QProcess();
        manager_->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        manager_->start("/usr/bin/python3", { "-c", kManagerScript, logind_->address() });
        for (int waited = 0; waited < 30000 && manager_->state() != QProcess::NotRunning; waited += 50)
        {
            if (QDBusConnection::systemBus().interface()->isServiceRegistered("org.freedesktop.systemd1"))
            {
                manager_ready_ = true;
                break;
            }
            QThread::msleep(50);
        }
    }

    static void TearDownTestSuite()
    {
        delete manager_;
        manager_ = nullptr;
        delete logind_;
        logind_ = nullptr;
    }

    void SetUp() override
    {
        ASSERT_TRUE(logind_->ready()) << logind_->error();
        ASSERT_TRUE(manager_ready_) << "systemd manager stand-in (python3-dbus, python3-gi) did not start";
        ASSERT_TRUE(login_.ready()) << login_.error();
        ASSERT_TRUE(stand_in_dir_.isValid());
        ASSERT_TRUE(security_log_dir_.isValid());
        base::setSecurityLogDirectoryForTesting(security_log_dir_.path());
        login_.addSession("c7", { { "UID", QString::number(login_.uid()) },
                                  { "USER", login_.userName() },
                                  { "TYPE", "x11" },
                                  { "CLASS", "user" },
                                  { "STATE", "active" },
                                  { "SEAT", "seat0" } });
        login_.setActiveSession("c7", login_.uid());

        const QString stand_in =
            QString::fromStdString(testing_support::testingSourcePath("stand_ins/recording_stand_in.sh"));
        ASSERT_TRUE(QFileInfo(stand_in).isExecutable()) << "stand-in missing: " << stand_in.toStdString();
        const QString dir = stand_in_dir_.path();
        ASSERT_TRUE(QFile::link(stand_in, stand_in_dir_.filePath("systemctl")));
        ASSERT_TRUE(QDir(dir).mkpath("system"));
        QFile wrapper(stand_in_dir_.filePath("systemctl-wrapper"));
        ASSERT_TRUE(wrapper.open(QIODevice::WriteOnly));
        wrapper.write(QString("#!/bin/bash\numask 0\nexport TELVO_STAND_IN_DIR=%1\n"
                              "[ \"$1\" = show ] || echo \"$(id -u) $*\" >> %1/users\n"
                              "exec %1/systemctl \"$@\"\n")
                          .arg(dir)
                          .toUtf8());
        wrapper.close();
        ASSERT_TRUE(
            wrapper.setPermissions(QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther));
        // The user's systemctl writes its records here too.
        for (const QString& path : { dir, dir + "/system" })
            ASSERT_EQ(chmod(QFile::encodeName(path).constData(), 0777), 0);
        base::ServiceControllerSystemd::Paths paths;
        paths.unit_directory = stand_in_dir_.filePath("system");
        paths.systemctl = wrapper.fileName();
        base::ServiceControllerSystemd::setPathsForTesting(paths);

        // systemd-run is the stand-in, found on the service's PATH, and the user's bus listens in the
        // user's runtime directory.
        ASSERT_TRUE(QDir(dir).mkpath("bin") && QDir(dir).mkpath("run"));
        ASSERT_EQ(chmod(QFile::encodeName(dir + "/run").constData(), 0777), 0);
        QFile runner(dir + "/bin/systemd-run");
        ASSERT_TRUE(runner.open(QIODevice::WriteOnly));
        runner.write(QString("#!/bin/bash\nexport TELVO_STAND_IN_DIR=%1/run\nexec %2 \"$@\"\n")
                         .arg(dir, QString::fromStdString(testing_support::testingSourcePath(
                                       "stand_ins/systemd_run_stand_in.sh")))
                         .toUtf8());
        runner.close();
        ASSERT_TRUE(
            runner.setPermissions(QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther));
        old_path_ = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(dir + "/bin:") + old_path_);
        ASSERT_TRUE(user_bus_.listen(login_.runtimeDir() + "/bus")) << user_bus_.errorString().toStdString();
        logind_->takeCalls();
        auto worker = std::make_unique<TaskMgrWorker>();
        worker_ = worker.get();
        caller_ = std::make_unique<WorkerQueryCaller>(std::move(worker));
    }

    void TearDown() override
    {
        caller_.reset();
        qputenv("PATH", old_path_);
        base::ServiceControllerSystemd::setPathsForTesting(base::ServiceControllerSystemd::Paths());
        base::setSecurityLogDirectoryForTesting(QString());
    }

    // The answer to |bytes|, as the desktop session client gets it.
    QByteArray ask(const QByteArray& bytes)
    {
        TaskMgrWorker* worker = worker_;
        const std::optional<QByteArray> answer =
            caller_->ask([worker, bytes](QObject* caller, WorkerQueryCaller::Callback callback) {
                worker->query(caller, { "alice", "192.0.2.1" }, bytes, std::move(callback));
            });
        EXPECT_TRUE(answer.has_value()) << "no callback";
        return answer.value_or(QByteArray());
    }
    QByteArray ask(const tm::ClientToHost& message) { return ask(base::serialize(message)); }

    tm::HostToClient answer(const tm::ClientToHost& message)
    {
        const QByteArray bytes = ask(message);
        tm::HostToClient reply;
        EXPECT_FALSE(bytes.isEmpty());
        EXPECT_TRUE(reply.ParseFromArray(bytes.constData(), static_cast<int>(bytes.size())));
        return reply;
    }

    QStringList lines(const QString& path) const
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
    }
    QStringList systemctlCalls() const { return lines(stand_in_dir_.filePath("calls")); }
    QStringList systemdRunCalls() const { return lines(stand_in_dir_.filePath("run/calls")); }
    // Who ran systemctl for anything but a look-up: "<uid> <arguments>".
    QStringList systemctlUsers() const { return lines(stand_in_dir_.filePath("users")); }

    // The console actions in the security log, without their time and type.
    QStringList consoleActions() const
    {
        QStringList found;
        for (const QFileInfo& file : QDir(security_log_dir_.path()).entryInfoList(QDir::Files))
        {
            for (const QString& line : lines(file.filePath()))
            {
                const qsizetype start = line.indexOf("[console action]");
                if (start >= 0)
                    found.append(line.mid(start).trimmed());
            }
        }
        return found;
    }
    // The line of the security log for |action| on |target| with |outcome|, as the console "alice"
    // at 192.0.2.1 asked for it.
    static QString actionLine(const QString& action, const QString& target, const QString& outcome)
    {
        return QString(
                   "[console action] user: \"alice\" address: \"192.0.2.1\" action: \"%1\" target: \"%2\" "
                   "outcome: \"%3\"")
            .arg(action, target, outcome);
    }

    static testing_support::LogindMock* logind_;
    static QProcess* manager_;
    static bool manager_ready_;
    // Made before the worker's thread, which shares its view of the login world.
    testing_support::LoginSandbox login_;
    QTemporaryDir stand_in_dir_;
    QByteArray old_path_;
    QLocalServer user_bus_;
    QTemporaryDir security_log_dir_;
    TaskMgrWorker* worker_ = nullptr;
    std::unique_ptr<WorkerQueryCaller> caller_;
};

testing_support::LogindMock* TaskMgrWorkerTest::logind_ = nullptr;
QProcess* TaskMgrWorkerTest::manager_ = nullptr;
bool TaskMgrWorkerTest::manager_ready_ = false;

const tm::Process* findProcess(const tm::ProcessList& list, uint64_t pid)
{
    for (const tm::Process& process : list.process())
    {
        if (process.process_id() == pid)
            return &process;
    }
    return nullptr;
}

TEST_F(TaskMgrWorkerTest, ProcessListsOfThisMachineAndEndingAProcess)
{
    tm::ClientToHost request;
    request.mutable_process_list_request()->set_flags(tm::ProcessListRequest::RESET_CACHE);
    // A second list in the same message is ignored.
    request.mutable_service_list_request();
    const tm::HostToClient first = answer(request);
    ASSERT_TRUE(first.has_process_list());
    EXPECT_FALSE(first.has_service_list());
    EXPECT_GE(first.process_list().cpu_usage(), 0);
    EXPECT_LE(first.process_list().cpu_usage(), 100);
    EXPECT_GT(first.process_list().memory_usage(), 0);
    const tm::Process* self = findProcess(first.process_list(), static_cast<uint64_t>(getpid()));
    ASSERT_TRUE(self);
    EXPECT_EQ(self->user_name(), "root");
    EXPECT_FALSE(self->file_path().empty());
    EXPECT_GT(self->thread_count(), 1u);
    EXPECT_GT(self->mem_working_set(), 0);
    for (int i = 1; i < first.process_list().process_size(); ++i)
        EXPECT_LT(first.process_list().process(i - 1).process_id(),
                  first.process_list().process(i).process_id());

    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0)
    {
        execl("/bin/sleep", "sleep", "60", nullptr);
        _exit(127);
    }
    // Names only for what is new since the last list: the child once its image is sleep's.
    tm::ClientToHost again;
    again.mutable_process_list_request();
    const tm::Process* sleeper = nullptr;
    tm::HostToClient second;
    // Until exec has run, however long a loaded machine takes to get there.
    const QDeadlineTimer deadline(std::chrono::seconds(60));
    while (!sleeper && !deadline.hasExpired())
    {
        second = answer(again);
        ASSERT_TRUE(findProcess(second.process_list(), static_cast<uint64_t>(getpid())));
        EXPECT_EQ(findProcess(second.process_list(), static_cast<uint64_t>(getpid()))->user_name(), "");
        sleeper = findProcess(second.process_list(), static_cast<uint64_t>(child));
        if (sleeper && sleeper->process_name() != "sleep")
        {
            // Listed between fork and exec under the test's name: it comes back once exec has run.
            request.mutable_process_list_request()->set_flags(tm::ProcessListRequest::RESET_CACHE);
            sleeper = nullptr;
            answer(request);
        }
    }
    ASSERT_TRUE(sleeper);
    EXPECT_EQ(sleeper->user_name(), "root");

    // Root's process is not the desktop user's: refused, and it lives on.
    tm::ClientToHost end;
    end.mutable_end_process_request()->set_pid(static_cast<uint64_t>(child));
    EXPECT_TRUE(ask(end).isEmpty());
    // Not reaped, not ended: a killed child would be waiting here.
    EXPECT_EQ(waitpid(child, nullptr, WNOHANG), 0);
    const QString root_sleep = QString("%1 (sleep, user root)").arg(child);
    // Nobody at the computer: nothing is ended either.
    login_.setActiveSession("", 0);
    EXPECT_TRUE(ask(end).isEmpty());
    EXPECT_EQ(waitpid(child, nullptr, WNOHANG), 0);
    login_.setActiveSession("c7", login_.uid());
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);

    // The desktop user's own process ends. The pid with bits above 32 set: only the low 32 bits
    // count. No answer, also on success.
    testing_support::UserProcess own(login_.uid(), "/bin/sh", { "-c", "echo up; exec sleep 60" }, {});
    ASSERT_TRUE(own.ready());
    const qint64 own_pid = own.pid();
    bool listed = false;
    for (int attempt = 0; attempt < 100 && !listed; ++attempt)
    {
        request.mutable_process_list_request()->set_flags(tm::ProcessListRequest::RESET_CACHE);
        const tm::HostToClient reply = answer(request);
        const tm::Process* process = findProcess(reply.process_list(), static_cast<uint64_t>(own_pid));
        listed = process && process->process_name() == "sleep";
    }
    ASSERT_TRUE(listed);
    end.mutable_end_process_request()->set_pid((uint64_t { 1 } << 32) + static_cast<uint64_t>(own_pid));
    EXPECT_TRUE(ask(end).isEmpty());
    EXPECT_TRUE(own.waitForEnd());

    // Gone from the table after the next list; ending it again is refused by the table.
    answer(again);
    test::StderrCapture log;
    end.mutable_end_process_request()->set_pid(static_cast<uint64_t>(own_pid));
    EXPECT_TRUE(ask(end).isEmpty());
    EXPECT_TRUE(log.contains("Process not found in table")) << log.text().toStdString();

    const QString user = login_.userName();
    EXPECT_EQ(
        consoleActions(),
        QStringList(
            { actionLine("end process", root_sleep, "refused: not a process of " + user),
              actionLine("end process", root_sleep, "refused: nobody is logged on at the computer"),
              actionLine("end process", QString("%1 (sleep, user %2)").arg(own_pid).arg(user),
                         "ended as " + user),
              actionLine("end process", QString::number(own_pid), "refused: not in the process list") }));
}

TEST_F(TaskMgrWorkerTest, ServicesAreListedStartedAndStoppedByValidNamesOnly)
{
    testing_support::UnitRestrictions restrictions(testing_support::UnitRestrictions::packagedUnit());
    ASSERT_TRUE(restrictions.ready()) << restrictions.error();

    QFile unit(stand_in_dir_.filePath("system/nginx.service"));
    ASSERT_TRUE(unit.open(QIODevice::WriteOnly));
    unit.close();

    tm::ClientToHost list;
    list.mutable_service_list_request();
    const tm::HostToClient services = answer(list);
    ASSERT_EQ(services.service_list().service_size(), 2);
    EXPECT_EQ(services.service_list().service(0).name(), "nginx");
    EXPECT_EQ(services.service_list().service(0).display_name(), "nginx.service");
    EXPECT_EQ(services.service_list().service(0).description(), "nginx.service text");
    EXPECT_EQ(services.service_list().service(0).status(), tm::Service::STATUS_RUNNING);
    EXPECT_EQ(services.service_list().service(0).startup_type(), tm::Service::STARTUP_TYPE_AUTO_START);
    EXPECT_EQ(services.service_list().service(1).status(), tm::Service::STATUS_UNKNOWN);
    EXPECT_EQ(services.service_list().service(1).startup_type(), tm::Service::STARTUP_TYPE_UNKNOWN);

    // A command that succeeds answers with a fresh list.
    for (tm::ServiceRequest::Command command :
         { tm::ServiceRequest::COMMAND_STOP, tm::ServiceRequest::COMMAND_START })
    {
        tm::ClientToHost request;
        request.mutable_service_request()->set_name("nginx");
        request.mutable_service_request()->set_command(command);
        EXPECT_EQ(answer(request).service_list().service_size(), 2);
    }
    EXPECT_EQ(systemctlCalls().filter(QRegularExpression("\\|(start|stop)\\|")).join(' ').toStdString(),
              "systemctl|stop|nginx.service systemctl|start|nginx.service");
    // As the desktop's user, so that the system's policy decides for that user.
    const QString uid = QString::number(login_.uid());
    EXPECT_EQ(systemctlUsers(), QStringList({ uid + " stop nginx.service", uid + " start nginx.service" }));
    // In the user's own manager, which polkit counts as the user's active session: the system bus
    // is passed on, as the manager's environment is the command's.
    const QString run = "systemd-run|--user|--wait|--pipe|--collect|--quiet|--property=RuntimeMaxSec=120|"
                        "--setenv=DBUS_SYSTEM_BUS_ADDRESS=" +
                        logind_->address() + "|--|" + stand_in_dir_.filePath("systemctl-wrapper");
    EXPECT_EQ(systemdRunCalls(), QStringList({ run + "|stop|nginx.service", run + "|start|nginx.service" }));
    const QString user = login_.userName();
    EXPECT_EQ(consoleActions(),
              QStringList({ actionLine("stop service", "nginx.service", "done as " + user),
                            actionLine("start service", "nginx.service", "done as " + user) }));

    // Nobody at the computer: no command runs.
    login_.setActiveSession("", 0);
    tm::ClientToHost start;
    start.mutable_service_request()->set_name("nginx");
    start.mutable_service_request()->set_command(tm::ServiceRequest::COMMAND_START);
    EXPECT_TRUE(ask(start).isEmpty());
    EXPECT_EQ(systemctlUsers().size(), 2);
    EXPECT_EQ(consoleActions().value(2),
              actionLine("start service", "nginx.service", "refused: nobody is logged on at the computer"));
    login_.setActiveSession("c7", login_.uid());

    const struct
    {
        const char* name;
        tm::ServiceRequest::Command command;
        const char* error;
    } refused[] = {
        { "", tm::ServiceRequest::COMMAND_START, "Service name not specified" },
        { "nginx", tm::ServiceRequest::COMMAND_UNKNOWN, "Unknown command for service request:" },
        { "missing", tm::ServiceRequest::COMMAND_START, "Unable to open service:" },
        { "-H", tm::ServiceRequest::COMMAND_START, "Unable to open service:" },
        { "--root=/", tm::ServiceRequest::COMMAND_STOP, "Unable to open service:" },
        { "../../etc/passwd", tm::ServiceRequest::COMMAND_START, "Unable to open service:" },
        { "a b; reboot", tm::ServiceRequest::COMMAND_STOP, "Unable to open service:" },
    };
    QFile::remove(stand_in_dir_.filePath("calls"));
    for (const auto& c : refused)
    {
        SCOPED_TRACE(c.name);
        test::StderrCapture log;
        tm::ClientToHost request;
        request.mutable_service_request()->set_name(c.name);
        request.mutable_service_request()->set_command(c.command);
        EXPECT_TRUE(ask(request).isEmpty());
        EXPECT_TRUE(log.contains(c.error)) << log.text().toStdString();
    }
    // Only the unknown but valid name was looked up; nothing was started or stopped.
    EXPECT_EQ(systemctlCalls().join(' ').toStdString(),
              "systemctl|show|--property|LoadState|--value|missing.service");

    QFile::remove(stand_in_dir_.filePath("calls"));
    QDir(stand_in_dir_.path()).mkpath("fail");
    QFile failure(stand_in_dir_.filePath("fail/systemctl-start"));
    ASSERT_TRUE(failure.open(QIODevice::WriteOnly));
    failure.write("1");
    failure.close();
    test::StderrCapture log;
    tm::ClientToHost request;
    request.mutable_service_request()->set_name("nginx.service");
    request.mutable_service_request()->set_command(tm::ServiceRequest::COMMAND_START);
    EXPECT_TRUE(ask(request).isEmpty());
    EXPECT_TRUE(log.contains("Unable to start service:")) << log.text().toStdString();

    // A user without a bus to their own manager: the command runs all the same, outside the
    // session.
    QFile::remove(failure.fileName());
    user_bus_.close();
    EXPECT_EQ(answer(request).service_list().service_size(), 2);
    EXPECT_EQ(systemdRunCalls().size(), 3);
    EXPECT_EQ(systemctlUsers().value(3), QString::number(login_.uid()) + " start nginx.service");
    EXPECT_EQ(consoleActions().value(4), actionLine("start service", "nginx.service", "done as " + user));
}

TEST_F(TaskMgrWorkerTest, LoginSessionsAreListedAndLoggedOff)
{
    const std::string name = login_.userName().toStdString();
    ASSERT_TRUE(logind_->control("AddSession", { "7", "seat0", login_.uid(), login_.userName(), true }));
    ASSERT_TRUE(logind_->control("AddSession", { "c2", "seat0", 1001u, "bob", false }));
    ASSERT_TRUE(logind_->control("AddSession", { "9", "seat0", 1001u, "bob", false }));
    tm::ClientToHost list;
    list.mutable_user_list_request();
    const tm::HostToClient users = answer(list);
    ASSERT_EQ(users.user_list().user_size(), 3);
    std::map<uint32_t, tm::User> by_id;
    for (const tm::User& user : users.user_list().user())
        by_id[user.session_id()] = user;
    EXPECT_EQ(by_id[7].user_name(), name);
    EXPECT_EQ(by_id[7].connect_state(), tm::User::CONNECT_STATE_ACTIVE);
    EXPECT_EQ(by_id[7].client_name(), "");
    EXPECT_EQ(by_id[0].user_name(), "bob");
    EXPECT_EQ(by_id[0].connect_state(), tm::User::CONNECT_STATE_CONNECTED);

    // The desktop user's own session is logged off; another user's stays.
    tm::ClientToHost logoff;
    logoff.mutable_user_request()->set_session_id(7);
    logoff.mutable_user_request()->set_command(tm::UserRequest::COMMAND_LOGOFF);
    EXPECT_TRUE(ask(logoff).isEmpty());
    tm::ClientToHost other = logoff;
    other.mutable_user_request()->set_session_id(9);
    EXPECT_TRUE(ask(other).isEmpty());
    EXPECT_EQ(logind_->takeCalls().filter("TerminateSession").join('|').toStdString(),
              "TerminateSession \"7\"");
    EXPECT_EQ(consoleActions(),
              QStringList({ actionLine("log off", "7", "done"),
                            actionLine("log off", "9", "refused: not a session of " + login_.userName()) }));

    // A session of the desktop user's own whose id is no number is listed as 0, and 0 ends none.
    ASSERT_TRUE(logind_->control("AddSession", { "c3", "seat0", login_.uid(), login_.userName(), false }));
    const struct
    {
        uint32_t session_id;
        tm::UserRequest::Command command;
        const char* error;
    } refused[] = {
        { 0xFFFFFFFF, tm::UserRequest::COMMAND_LOGOFF, "Invalid session id" },
        { 0, tm::UserRequest::COMMAND_LOGOFF, "Invalid session id" },
        { 7, tm::UserRequest::COMMAND_DISCONNECT,
          "Disconnecting a session is not supported on this platform" },
        { 7, tm::UserRequest::COMMAND_UNKNOWN, "Unknown command for user request:" },
    };
    for (const auto& c : refused)
    {
        test::StderrCapture log;
        tm::ClientToHost request;
        request.mutable_user_request()->set_session_id(c.session_id);
        request.mutable_user_request()->set_command(c.command);
        EXPECT_TRUE(ask(request).isEmpty());
        EXPECT_TRUE(log.contains(c.error)) << log.text().toStdString();
    }
    EXPECT_TRUE(logind_->takeCalls().filter("TerminateSession").isEmpty());

    ASSERT_TRUE(logind_->control("AddMethod", { "org.freedesktop.login1.Manager", "TerminateSession", "s", "",
                                                "raise dbus.exceptions.DBusException('No session', "
                                                "name='org.freedesktop.login1.NoSuchSession')" }));
    test::StderrCapture log;
    EXPECT_TRUE(ask(logoff).isEmpty());
    EXPECT_TRUE(log.contains("TerminateSession failed: \"No session\"")) << log.text().toStdString();
}

TEST_F(TaskMgrWorkerTest, RequestsWithoutAnAnswer)
{
    test::StderrCapture log;
    EXPECT_TRUE(ask(QByteArray("\xff\xff\xff", 3)).isEmpty());
    EXPECT_EQ(log.count("Unable to parse task manager request"), 1);
    EXPECT_TRUE(ask(tm::ClientToHost()).isEmpty());
    EXPECT_EQ(log.count("Unhandled task manager request"), 1);
}

} // namespace
} // namespace host
