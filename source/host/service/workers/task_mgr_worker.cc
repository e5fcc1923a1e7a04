#include "host/service/workers/task_mgr_worker.h"

#include <QDBusConnection>
#include <QProcess>

#include "base/logging/log_escaped.h"
#include "base/logging/logging.h"
#include "base/process/service_controller.h"
#include "base/strings/serialization.h"
#include "base/system_info/login_sessions.h"
#include "base/system_info/system_services.h"
#include "common/reply_budget.h"
#include "host/service/workers/seat_user.h"
#include "proto/task_manager.h"

namespace host {

namespace {

namespace tm = proto::task_manager;

// A service command may wait for the user to answer the system's password prompt at the desktop.
constexpr std::chrono::seconds kCommandTimeout(120);

constexpr char kNoSeatUser[] = "refused: nobody is logged on at the computer";

// Empty on success, else what went wrong.
QString runAsSeatUser(const SeatUser& user, const QStringList& command)
{
    QProcess process;
    user.prepare(&process, command.first(), command.mid(1), kCommandTimeout);
    process.setStandardInputFile(QProcess::nullDevice());
    if (!SeatUser::start(&process) || !process.waitForStarted())
        return "not started: " + process.errorString();
    if (!process.waitForFinished(static_cast<int>(std::chrono::milliseconds(kCommandTimeout).count())))
    {
        process.kill();
        process.waitForFinished();
        return "did not finish in time";
    }
    if (process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0)
        return QString();
    const QString error = QString::fromLocal8Bit(process.readAllStandardError()).simplified();
    return QString("exit code %1: %2").arg(process.exitCode()).arg(error.left(200));
}

} // namespace

TaskMgrWorker::TaskMgrWorker() : base::Worker(base::Thread::ASIO, std::chrono::milliseconds(0))
{
    LOG(INFO) << "Ctor";
}

TaskMgrWorker::~TaskMgrWorker()
{
    LOG(INFO) << "Dtor";
}

void TaskMgrWorker::onPrepare()
{
    process_monitor_ = ProcessMonitor::create();
}

void TaskMgrWorker::onStart() {}

void TaskMgrWorker::onStop()
{
    LOG(INFO) << "Task manager worker stopped";
    process_monitor_.reset();
}

void TaskMgrWorker::query(QObject* caller, const ConsoleIdentity& console, const QByteArray& bytes,
                          std::function<void(QByteArray)> callback)
{
    request(
        caller,
        [this, console, bytes]() -> QByteArray {
            tm::ClientToHost message;
            if (!message.ParseFromArray(bytes.constData(), static_cast<int>(bytes.size())))
            {
                LOG(ERROR) << "Unable to parse task manager request";
                return QByteArray();
            }
            return readMessage(console, message);
        },
        std::move(callback));
}

QByteArray TaskMgrWorker::readMessage(const ConsoleIdentity& console, const tm::ClientToHost& message)
{
    if (message.has_process_list_request())
        return processList(message.process_list_request().flags());
    if (message.has_end_process_request())
    {
        if (process_monitor_)
            endProcess(console, static_cast<uint32_t>(message.end_process_request().pid()));
        return QByteArray();
    }
    if (message.has_service_list_request())
        return serviceList();
    if (message.has_service_request())
        return serviceCommand(console, message.service_request());
    if (message.has_user_list_request())
        return userList();
    if (message.has_user_request())
    {
        userCommand(console, message.user_request());
        return QByteArray();
    }
    LOG(ERROR) << "Unhandled task manager request";
    return QByteArray();
}

QByteArray TaskMgrWorker::processList(uint32_t flags)
{
    if (!process_monitor_)
    {
        LOG(ERROR) << "Process monitor is not available on this platform";
        return QByteArray();
    }
    tm::HostToClient message;
    tm::ProcessList* list = message.mutable_process_list();
    list->set_cpu_usage(process_monitor_->calcCpuUsage());
    list->set_memory_usage(process_monitor_->calcMemoryUsage());
    // The processes left out of a cut list had their names reported as if they were sent: the next
    // list reports every name again, so that none of them is missing when it fits.
    const bool reset = (flags & tm::ProcessListRequest::RESET_CACHE) || last_list_cut_;
    const ProcessMonitor::ProcessTable& table = process_monitor_->processes(reset);
    common::ReplyBudget budget;
    last_list_cut_ = false;
    for (const auto& [pid, entry] : table)
    {
        tm::Process* process = list->add_process();
        process->set_process_id(pid);
        if (entry.process_name_changed)
            process->set_process_name(entry.process_name.toStdString());
        if (entry.user_name_changed)
            process->set_user_name(entry.user_name.toStdString());
        if (entry.file_path_changed)
            process->set_file_path(entry.file_path.toStdString());
        process->set_session_id(entry.session_id);
        process->set_cpu_usage(entry.cpu_usage);
        process->set_mem_working_set(entry.mem_working_set);
        process->set_mem_peak_working_set(entry.mem_peak_working_set);
        process->set_mem_working_set_delta(entry.mem_working_set_delta);
        process->set_mem_private_working_set(entry.mem_private_working_set);
        process->set_thread_count(entry.thread_count);
        if (!budget.take(*process))
        {
            list->mutable_process()->RemoveLast();
            last_list_cut_ = true;
            break;
        }
    }
    if (last_list_cut_)
    {
        LOG(WARNING) << "Process list cut to" << list->process_size() << "of" << table.size()
                     << "processes to fit one message";
    }
    return base::serialize(message);
}

QByteArray TaskMgrWorker::serviceList()
{
    proto::system_info::Services services;
    base::SystemServices::fill(QDBusConnection::systemBus(), &services);

    tm::HostToClient message;
    tm::ServiceList* list = message.mutable_service_list();
    common::ReplyBudget budget;
    for (const auto& unit : services.service())
    {
        tm::Service* service = list->add_service();
        service->set_name(unit.name());
        service->set_display_name(unit.display_name());
        service->set_description(unit.description());
        const int status = unit.status();
        service->set_status(status >= 1 && status <= 7 ? static_cast<tm::Service::Status>(status)
                                                       : tm::Service::STATUS_UNKNOWN);
        const int startup_type = unit.startup_type();
        service->set_startup_type(startup_type >= 0 && startup_type <= 5
                                      ? static_cast<tm::Service::StartupType>(startup_type)
                                      : tm::Service::STARTUP_TYPE_UNKNOWN);
        if (!budget.take(*service))
        {
            list->mutable_service()->RemoveLast();
            LOG(WARNING) << "Service list cut to" << list->service_size() << "of" << services.service_size()
                         << "services to fit one message";
            break;
        }
    }
    return base::serialize(message);
}

QByteArray TaskMgrWorker::userList()
{
    tm::HostToClient message;
    tm::UserList* list = message.mutable_user_list();
    common::ReplyBudget budget;
    const QList<base::LoginSessions::Session> sessions =
        base::LoginSessions::list(QDBusConnection::systemBus());
    for (const base::LoginSessions::Session& session : sessions)
    {
        tm::User* user = list->add_user();
        user->set_user_name(session.user_name.toStdString());
        user->set_session_id(session.id);
        user->set_session_name(session.session_name.toStdString());
        user->set_client_name(session.client_name.toStdString());
        const int state = static_cast<int>(session.state);
        user->set_connect_state(state >= 1 && state <= 10 ? static_cast<tm::User::ConnectState>(state)
                                                          : tm::User::CONNECT_STATE_UNKNOWN);
        if (!budget.take(*user))
        {
            list->mutable_user()->RemoveLast();
            LOG(WARNING) << "Session list cut to" << list->user_size() << "of" << sessions.size()
                         << "sessions to fit one message";
            break;
        }
    }
    return base::serialize(message);
}

void TaskMgrWorker::endProcess(const ConsoleIdentity& console, uint32_t pid)
{
    const ProcessMonitor::ProcessEntry* entry = process_monitor_->find(pid);
    const QString target =
        entry ? QString("%1 (%2, user %3)").arg(pid).arg(entry->process_name, entry->user_name)
              : QString::number(pid);
    const std::optional<SeatUser> user = SeatUser::active();
    if (!user)
    {
        LOG(ERROR) << "No user at the computer; process" << pid << "is not ended";
        logConsoleAction(console, "end process", target, kNoSeatUser, true);
        return;
    }
    using EndResult = ProcessMonitor::EndResult;
    const EndResult result = process_monitor_->endProcess(pid, user->uid, user->gid);
    QString outcome;
    switch (result)
    {
        case EndResult::ENDED: outcome = "ended as " + user->name; break;
        case EndResult::NOT_LISTED: outcome = "refused: not in the process list"; break;
        case EndResult::SYSTEM_PROCESS: outcome = "refused: a system process"; break;
        case EndResult::REPLACED: outcome = "refused: the listed process is gone"; break;
        case EndResult::NOT_PERMITTED: outcome = "refused: not a process of " + user->name; break;
        case EndResult::FAILED: outcome = "failed"; break;
    }
    logConsoleAction(console, "end process", target, outcome, result != EndResult::ENDED);
}

QByteArray TaskMgrWorker::serviceCommand(const ConsoleIdentity& console, const tm::ServiceRequest& request)
{
    if (request.name().empty())
    {
        LOG(ERROR) << "Service name not specified";
        return QByteArray();
    }
    const tm::ServiceRequest::Command command = request.command();
    if (command != tm::ServiceRequest::COMMAND_START && command != tm::ServiceRequest::COMMAND_STOP)
    {
        LOG(ERROR) << "Unknown command for service request:" << command;
        return QByteArray();
    }
    // The controller refuses names outside systemd's unit-name grammar before any program runs.
    const QString name = QString::fromStdString(request.name());
    std::unique_ptr<base::ServiceController> controller = base::ServiceController::open(name);
    if (!controller)
    {
        LOG(ERROR) << "Unable to open service:" << base::LogEscaped(name);
        return QByteArray();
    }
    const bool start = command == tm::ServiceRequest::COMMAND_START;
    const QStringList command_line = controller->commandLine(start ? "start" : "stop");
    controller.reset();
    const QString action = start ? "start service" : "stop service";
    const QString unit = command_line.value(2);
    // systemctl asks the system manager with the user's credentials: polkit decides, and its agent
    // in the user's session asks the user when the policy wants a password.
    const std::optional<SeatUser> user = SeatUser::active();
    const QString error = user ? runAsSeatUser(*user, command_line) : QString(kNoSeatUser);
    logConsoleAction(console, action, unit, error.isEmpty() ? "done as " + user->name : error,
                     !error.isEmpty());
    if (!error.isEmpty())
    {
        LOG(ERROR) << (start ? "Unable to start service:" : "Unable to stop service:")
                   << base::LogEscaped(name) << "(" << error << ")";
        return QByteArray();
    }
    return serviceList();
}

void TaskMgrWorker::userCommand(const ConsoleIdentity& console, const tm::UserRequest& request)
{
    // 0 is what the list shows for every session whose login id is no number ("c1"): it names none
    // of them, least of all whichever of them a lookup by number would find first.
    if (request.session_id() == base::kInvalidSessionId || request.session_id() == 0)
    {
        LOG(ERROR) << "Invalid session id";
        return;
    }
    switch (request.command())
    {
        case tm::UserRequest::COMMAND_DISCONNECT:
            LOG(ERROR) << "Disconnecting a session is not supported on this platform";
            return;
        case tm::UserRequest::COMMAND_LOGOFF:
        {
            const QString target = QString::number(request.session_id());
            // The user at the computer may end the sessions of its own; logind lets their owner do
            // that without asking. Another user's session stays.
            const std::optional<SeatUser> user = SeatUser::active();
            if (!user)
            {
                logConsoleAction(console, "log off", target, kNoSeatUser, true);
                return;
            }
            QString owner;
            for (const base::LoginSessions::Session& session :
                 base::LoginSessions::list(QDBusConnection::systemBus()))
            {
                if (session.id == request.session_id())
                    owner = session.user_name;
            }
            if (owner != user->name)
            {
                LOG(ERROR) << "Session" << request.session_id() << "is not a session of" << user->name;
                logConsoleAction(console, "log off", target, "refused: not a session of " + user->name, true);
                return;
            }
            QString error;
            const bool done =
                base::LoginSessions::terminate(QDBusConnection::systemBus(), request.session_id(), &error);
            if (!done)
                LOG(ERROR) << "TerminateSession failed:" << error;
            logConsoleAction(console, "log off", target, done ? "done" : "failed: " + error, !done);
            return;
        }
        default: LOG(ERROR) << "Unknown command for user request:" << request.command(); return;
    }
}

} // namespace host
