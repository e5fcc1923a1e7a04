#include "host/service/workers/task_mgr_worker.h"

#include <QDBusConnectionInterface>
#include <QDir>
#include <QFile>
#include <QFileInfo>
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

#include "base/process/service_controller_systemd.h"
#include "base/strings/serialization.h"
#include "host/service/workers/worker_query_test_support.h"
#include "testing/child_process.h"
#include "testing/core_application.h"
#include "testing/logind_mock.h"
#include "testing/stderr_capture.h"

namespace host {
namespace {

namespace tm = proto::task_manager;
using namespace std::chrono_literals;

// systemd's manager on the mock's bus, with two service units and a socket.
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
name = dbus.service.BusName('org.freedesktop.systemd1', bus)
Manager(bus, '/org/freedesktop/systemd1')
Unit(bus, '/unit')
GLib.MainLoop().run()
)";

// One private system bus for the suite, with logind and systemd's manager on it: the process's
// system bus connection, once made, keeps its address. systemctl is the recording stand-in.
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
        ASSERT_TRUE(stand_in_dir_.isValid());
        const QString stand_in =
            QString::fromStdString(testing_support::testingSourcePath("stand_ins/recording_stand_in.sh"));
        ASSERT_TRUE(QFileInfo(stand_in).isExecutable()) << "stand-in missing: " << stand_in.toStdString();
        ASSERT_TRUE(QFile::link(stand_in, stand_in_dir_.filePath("systemctl")));
        ASSERT_TRUE(QDir(stand_in_dir_.path()).mkpath("system"));
        qputenv("TELVO_STAND_IN_DIR", stand_in_dir_.path().toUtf8());
        base::ServiceControllerSystemd::Paths paths;
        paths.unit_directory = stand_in_dir_.filePath("system");
        paths.systemctl = stand_in_dir_.filePath("systemctl");
        base::ServiceControllerSystemd::setPathsForTesting(paths);
        logind_->takeCalls();
        auto worker = std::make_unique<TaskMgrWorker>();
        worker_ = worker.get();
        caller_ = std::make_unique<WorkerQueryCaller>(std::move(worker));
    }

    void TearDown() override
    {
        caller_.reset();
        base::ServiceControllerSystemd::setPathsForTesting(base::ServiceControllerSystemd::Paths());
    }

    // The answer to |bytes|, as the desktop session client gets it.
    QByteArray ask(const QByteArray& bytes)
    {
        TaskMgrWorker* worker = worker_;
        const std::optional<QByteArray> answer =
            caller_->ask([worker, bytes](QObject* caller, WorkerQueryCaller::Callback callback) {
                worker->query(caller, bytes, std::move(callback));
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

    QStringList systemctlCalls()
    {
        QFile file(stand_in_dir_.filePath("calls"));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
    }

    static testing_support::LogindMock* logind_;
    static QProcess* manager_;
    static bool manager_ready_;
    QTemporaryDir stand_in_dir_;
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
    for (int attempt = 0; attempt < 100 && !sleeper; ++attempt)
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

    // The pid with bits above 32 set: only the low 32 bits count. No answer, also on success.
    tm::ClientToHost end;
    end.mutable_end_process_request()->set_pid((uint64_t { 1 } << 32) + static_cast<uint64_t>(child));
    EXPECT_TRUE(ask(end).isEmpty());
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

    // Gone from the table after the next list; ending it again is refused by the table.
    answer(again);
    test::StderrCapture log;
    end.mutable_end_process_request()->set_pid(static_cast<uint64_t>(child));
    EXPECT_TRUE(ask(end).isEmpty());
    EXPECT_TRUE(log.contains("Process not found in table")) << log.text().toStdString();
}

TEST_F(TaskMgrWorkerTest, ServicesAreListedStartedAndStoppedByValidNamesOnly)
{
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
}

TEST_F(TaskMgrWorkerTest, LoginSessionsAreListedAndLoggedOff)
{
    ASSERT_TRUE(logind_->control("AddSession", { "7", "seat0", 1000u, "alice", true }));
    ASSERT_TRUE(logind_->control("AddSession", { "c2", "seat0", 1001u, "bob", false }));
    tm::ClientToHost list;
    list.mutable_user_list_request();
    const tm::HostToClient users = answer(list);
    ASSERT_EQ(users.user_list().user_size(), 2);
    std::map<std::string, tm::User> by_name;
    for (const tm::User& user : users.user_list().user())
        by_name[user.user_name()] = user;
    EXPECT_EQ(by_name["alice"].session_id(), 7u);
    EXPECT_EQ(by_name["alice"].connect_state(), tm::User::CONNECT_STATE_ACTIVE);
    EXPECT_EQ(by_name["alice"].client_name(), "");
    EXPECT_EQ(by_name["bob"].session_id(), 0u);
    EXPECT_EQ(by_name["bob"].connect_state(), tm::User::CONNECT_STATE_CONNECTED);

    tm::ClientToHost logoff;
    logoff.mutable_user_request()->set_session_id(7);
    logoff.mutable_user_request()->set_command(tm::UserRequest::COMMAND_LOGOFF);
    EXPECT_TRUE(ask(logoff).isEmpty());
    EXPECT_EQ(logind_->takeCalls().filter("TerminateSession").join('|').toStdString(),
              "TerminateSession \"7\"");

    const struct
    {
        uint32_t session_id;
        tm::UserRequest::Command command;
        const char* error;
    } refused[] = {
        { 0xFFFFFFFF, tm::UserRequest::COMMAND_LOGOFF, "Invalid session id" },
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
