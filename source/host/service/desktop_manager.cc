#include "host/service/desktop_manager.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include "base/application/core_application.h"
#include "base/ipc/ipc_channel.h"
#include "base/ipc/ipc_server.h"
#include "base/linux/session_util.h"
#include "base/logging/logging.h"
#include "base/process/service_controller.h"
#include "base/strings/serialization.h"
#include "base/threading/worker.h"
#include "host/service/desktop_agent_launcher.h"
#include "host/sessions/desktop_client.h"
#include "host/sessions/desktop_session_channels.h"
#include "host/system/peer_executable.h"
#include "proto/desktop_internal.h"

namespace host {

namespace {

constexpr char kLogLevelVariable[] = "TELVO_LOG_LEVEL";
constexpr char kAgentType[] = "desktop";
// Beside the agent's socket: the desktop agents that this service has seen connect.
constexpr char kAgentRecordName[] = "desktop-agents";

int activeConsoleSession()
{
    const uint32_t session = base::activeConsoleSessionId();
    return session == base::kInvalidSessionId ? -1 : static_cast<int>(session);
}

DesktopManager::TimePoint now()
{
    return std::chrono::steady_clock::now();
}

} // namespace

DesktopManager::DesktopManager(const QString& channel_name, QObject* parent)
    : QObject(parent),
      channel_name_(channel_name),
      launcher_(new DesktopAgentLauncher(this)),
      stale_agents_(QFile::encodeName(base::IpcChannel::channelPath(kAgentRecordName)))
{
    LOG(INFO) << "Ctor";
    connect(launcher_, &DesktopAgentLauncher::sig_finished, this, &DesktopManager::onLaunchFinished);
    if (base::CoreApplication* application = base::CoreApplication::instance())
        connect(application, &base::CoreApplication::sig_sessionEvent, this,
                &DesktopManager::onUserSessionEvent);
    if (base::Worker* worker = base::Worker::current_worker_)
        connect(worker, &base::Worker::sig_tick, this, &DesktopManager::onTimer);
}

DesktopManager::~DesktopManager()
{
    LOG(INFO) << "Dtor";
    if (control_channel_)
        control_channel_->deleteLater();
    if (ipc_server_)
        ipc_server_->deleteLater();
}

void DesktopManager::start()
{
    CHECK(!ipc_server_);
    ipc_server_ = new base::IpcServer(this);
    connect(ipc_server_, &base::IpcServer::sig_newConnection, this, &DesktopManager::onIpcNewConnection);
    connect(ipc_server_, &base::IpcServer::sig_errorOccurred, this, &DesktopManager::onIpcErrorOccurred);
    if (!ipc_server_->start(channel_name_, base::IpcServer::AccessMode::SYSTEM_ONLY))
    {
        LOG(ERROR) << "Failed to start the desktop agent IPC server";
        return;
    }
    attach(FROM_HERE, activeConsoleSession());
}

void DesktopManager::attach(const base::Location& from, int session_id)
{
    if (state_ != State::DETTACHED)
    {
        LOG(INFO) << "Agent is already attached (session_id" << session_id_ << "from" << from << ")";
        return;
    }

    state_ = State::ATTACHING;
    restart_time_ = TimePoint::max();
    session_id_ = session_id;
    console_session_ = session_id == activeConsoleSession();
    if (!waiting())
        LOG(INFO) << "Spawn desktop agent for session" << session_id << "from" << from;

    const TimePoint time = tickTime();
    attach_deadline_ = time + kAttachTimeout;

    const QByteArray name = QFile::encodeName(QFileInfo(QCoreApplication::applicationFilePath()).fileName());
    if (const int count = stale_agents_.terminate(name, kAgentType, time); count > 0)
        LOG(INFO) << "Killed" << count << "stale desktop agent process(es)";

    if (!startProcess())
    {
        dettach(FROM_HERE);
        restartAfterDelay();
    }
}

bool DesktopManager::startProcess()
{
    if (session_id_ == -1)
        return refuseStart(
            QString("An attempt was detected to start a process in a INVALID session (session_id: %1)")
                .arg(session_id_),
            false);

    QString session;
    uint32_t uid = 0;
    if (!base::SessionUtil::activeSession(&session, &uid))
        return refuseStart("No active session on seat0", true);

    const base::SessionUtil::SessionClass session_class = base::SessionUtil::sessionClass(session);
    if (session_class != base::SessionUtil::SessionClass::USER &&
        session_class != base::SessionUtil::SessionClass::GREETER)
        return refuseStart("Active session is neither a user nor a greeter session; the agent is not started",
                           false);
    if (base::SessionUtil::isSessionClosing(session))
        return refuseStart(QString("Active session %1 is closing; deferring agent start").arg(session),
                           false);

    const QString log_level = qEnvironmentVariable(kLogLevelVariable);

    if (base::SessionUtil::sessionType(session) == base::SessionUtil::SessionType::X11)
    {
        QString display;
        QString xauthority;
        if (!base::SessionUtil::readX11Env(uid, session, &display, &xauthority))
            return refuseStart("X11 session environment not ready yet; deferring agent start", false);
    }
    else if (session_class == base::SessionUtil::SessionClass::USER)
    {
        const QString user_name = base::SessionUtil::userNameByUid(uid);
        if (user_name.isEmpty())
            return refuseStart(QString("No user name for uid %1; the agent is not started").arg(uid), false);
        if (!base::SessionUtil::isGraphicalEnvReady(user_name))
            return refuseStart("User graphical environment not ready yet; deferring agent start", false);
    }

    waiting_reason_.clear();
    // The outcome comes later: the service's thread does not wait for systemd-run.
    launcher_->launch(DesktopAgentLauncher::arguments(QCoreApplication::applicationFilePath(), log_level));
    return true;
}

bool DesktopManager::refuseStart(const QString& reason, bool error)
{
    // Tried again every second: a reason is logged once, and again only after another one.
    if (reason != waiting_reason_)
    {
        if (error)
            LOG(ERROR).noquote() << reason;
        else
            LOG(INFO).noquote() << reason;
    }
    waiting_reason_ = reason;
    return false;
}

void DesktopManager::onLaunchFinished(bool success)
{
    if (success)
    {
        LOG(INFO) << "Process has been launched successfully";
        return;
    }
    // An agent that has connected already needs no relaunch, whatever its launcher said.
    if (state_ != State::ATTACHING)
        return;
    dettach(FROM_HERE);
    restartAfterFailure("Desktop agent launch failed.");
}

void DesktopManager::dettach(const base::Location& from)
{
    if (state_ == State::DETTACHED)
    {
        if (!waiting())
            LOG(INFO) << "Agent already dettached (from" << from << ")";
        return;
    }

    if (!waiting())
        LOG(INFO) << "Dettach desktop agent from session" << session_id_ << "from" << from;
    if (control_channel_)
    {
        control_channel_->disconnect(this);
        control_channel_->deleteLater();
        control_channel_ = nullptr;
    }
    console_session_ = true;
    const State previous_state = state_;
    state_ = State::DETTACHED;
    restart_time_ = TimePoint::max();
    attach_deadline_ = TimePoint::max();
    session_id_ = -1;
    // The desktop clients let go of the agent's session channels now, rather than when it ends them.
    if (previous_state == State::ATTACHED)
        emit sig_dettached();
}

DesktopManager::TimePoint DesktopManager::tickTime() const
{
    return last_tick_ == TimePoint() ? now() : last_tick_;
}

void DesktopManager::restartAfterDelay()
{
    restart_time_ = tickTime() + kRestartDelay;
}

void DesktopManager::restartAfterFailure(const char* what)
{
    ++failures_;
    // A console that waits for the agent has its own deadline: it gets a launch every second
    // until then, and only a seat that nobody waits for is tried later and later.
    const std::chrono::seconds delay = client_count_ > 0 ? kRestartDelay : failure_delay_;
    restart_time_ = tickTime() + delay;
    LOG(INFO) << what << "Restarting after" << std::chrono::milliseconds(delay).count() << "ms";
    if (client_count_ == 0)
        failure_delay_ = std::min(failure_delay_ * 2, kMaxRestartDelay);
}

void DesktopManager::startOver()
{
    failures_ = 0;
    failure_delay_ = kRestartDelay;
}

void DesktopManager::addClient(const QString& channel_name)
{
    if (channel_name.isEmpty())
    {
        LOG(ERROR) << "Empty IPC channel name";
        return;
    }
    LOG(INFO) << "Send command to start IPC connection" << channel_name;

    proto::desktop::ServiceToAgent message;
    message.mutable_control()->set_command_name("start_client");
    message.mutable_control()->set_utf8_string(channel_name.toStdString());
    sendMessage(base::serialize(message));
}

void DesktopManager::onClientStarted()
{
    ++client_count_;
    LOG(INFO) << "Client started (client count:" << client_count_ << "state:" << state_ << ")";
    if (state_ != State::ATTACHED)
    {
        // A console now waits for the agent: it gets a launch at the next tick, not at the end of
        // a delay that failures before it grew longer than the console waits.
        if (state_ == State::DETTACHED && restart_time_ != TimePoint::max() && restart_time_ > tickTime())
        {
            LOG(INFO) << "A desktop console waits: the agent is launched at the next tick";
            restart_time_ = tickTime();
        }
        return;
    }

    DesktopClient* client = qobject_cast<DesktopClient*>(sender());
    CHECK(client);
    addClient(client->attach());
}

void DesktopManager::onClientFinished()
{
    client_count_ = std::max(client_count_ - 1, 0);
    LOG(INFO) << "Desktop client finished (client count:" << client_count_ << ")";
    if (client_count_ == 0)
        user_switches_.clear();
}

void DesktopManager::onClientChannelChanged()
{
    proto::desktop::ServiceToAgent message;
    message.mutable_control()->set_command_name("channel_changed");
    sendMessage(base::serialize(message));
}

void DesktopManager::onClientSwitchSession(int session_id)
{
    if (client_count_ == 0 || session_id == session_id_)
    {
        LOG(WARNING) << "Unable to switch session (client count:" << client_count_
                     << "session id:" << session_id << ")";
        return;
    }
    startOver();
    dettach(FROM_HERE);
    attach(FROM_HERE, session_id);
}

void DesktopManager::onUserPause(bool enable)
{
    sendCommand("pause", enable);
}

void DesktopManager::onUserLockMouse(bool enable)
{
    sendCommand("lock_mouse", enable);
}

void DesktopManager::onUserLockKeyboard(bool enable)
{
    sendCommand("lock_keyboard", enable);
}

void DesktopManager::sendCommand(const char* name, bool value)
{
    user_switches_[name] = value;
    proto::desktop::ServiceToAgent message;
    message.mutable_control()->set_command_name(name);
    message.mutable_control()->set_boolean(value);
    sendMessage(base::serialize(message));
}

void DesktopManager::onUserSessionEvent(quint32 /* event_type */, quint32 session_id)
{
    if (static_cast<int>(session_id) == session_id_)
        return;
    LOG(INFO) << "Active console session changed to" << static_cast<int>(session_id) << "- reattaching";
    startOver();
    dettach(FROM_HERE);
    attach(FROM_HERE, activeConsoleSession());
}

void DesktopManager::onTimer(TimePoint time)
{
    last_tick_ = time;
    stale_agents_.onTimer(time);

    if (time >= attach_deadline_)
    {
        attach_deadline_ = TimePoint::max();
        restartAfterFailure("Attach timeout.");
        return;
    }

    if (time >= restart_time_)
    {
        restart_time_ = TimePoint::max();
        // Said for every launch after a failure; not for every look at a session that is not ready.
        if (waiting_reason_.isEmpty())
            LOG(INFO) << "Restarting...";
        const int session_id = activeConsoleSession();
        dettach(FROM_HERE);
        attach(FROM_HERE, session_id);
    }
}

void DesktopManager::onIpcNewConnection()
{
    CHECK(ipc_server_);
    if (!ipc_server_->hasPendingConnections())
    {
        LOG(ERROR) << "No pending IPC connections";
        return;
    }

    while (base::IpcChannel* channel = ipc_server_->nextPendingConnection())
    {
        const PeerExecutable peer = PeerExecutable::of(channel->peerProcessId());
        if (!peer.isOwn() || channel->peerUserId() != 0)
        {
            LOG(ERROR) << "Rejecting IPC client with unexpected executable (pid:" << peer.pid
                       << "path:" << peer.peer_path << "expected:" << peer.own_path
                       << "uid:" << channel->peerUserId() << ")";
            channel->deleteLater();
            continue;
        }
        // An agent that was told to end can still reach the socket before it goes.
        if (stale_agents_.isEnding(peer.pid))
        {
            LOG(ERROR) << "Rejecting IPC client that is being ended (pid:" << peer.pid << ")";
            channel->deleteLater();
            continue;
        }

        if (control_channel_)
        {
            LOG(INFO) << "Superseding the previously connected desktop agent";
            control_channel_->disconnect(this);
            control_channel_->deleteLater();
            control_channel_ = nullptr;
        }

        // Known as this service's from now on: a later start of the service ends it as stale.
        stale_agents_.recordAgent(peer.pid);
        channel->setParent(this);
        // The agent sends nothing on its control link: whatever it might send is not read.
        channel->setMaxMessageSize(0);
        control_channel_ = channel;
        LOG(INFO) << "Control IPC channel is connected:" << channel_name_ << "(client_count:" << client_count_
                  << ")";
        connect(channel, &base::IpcChannel::sig_disconnected, this, &DesktopManager::onIpcDisconnected);

        // An agent that arrives after its deadline is still welcome: the restart that the deadline
        // scheduled would end it at once.
        attach_deadline_ = TimePoint::max();
        restart_time_ = TimePoint::max();
        attached_time_ = tickTime();
        failures_ = 0;
        channel->setPaused(false);
        state_ = State::ATTACHED;
        // Before the consoles' channels: the first picture a console gets already honours them.
        for (const auto& [name, on] : user_switches_)
        {
            if (on)
                sendCommand(name.c_str(), true);
        }
        emit sig_attached();
    }
}

void DesktopManager::onIpcErrorOccurred()
{
    dettach(FROM_HERE);
    restartAfterFailure("Desktop agent control channel failed.");
}

void DesktopManager::onIpcDisconnected()
{
    if (console_session_)
    {
        // One that served a while worked; one that goes soon after it came is one more failure.
        if (tickTime() - attached_time_ >= kServedLongEnough)
            failure_delay_ = kRestartDelay;
        dettach(FROM_HERE);
        restartAfterFailure("Desktop agent went away.");
        return;
    }
    dettach(FROM_HERE);
    attach(FROM_HERE, activeConsoleSession());
}

void DesktopManager::sendMessage(const QByteArray& data)
{
    if (!control_channel_)
    {
        LOG(WARNING) << "IPC channel is not connected";
        return;
    }
    control_channel_->send(desktop_channel::kServiceMessageId, data, true, false);
}

} // namespace host
