#include "host/file_client.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "base/ipc/ipc_channel.h"
#include "base/ipc/ipc_server.h"
#include "base/linux/session_util.h"
#include "base/logging.h"
#include "base/process_util.h"
#include "host/agent_process_launcher.h"
#include "host/peer_executable.h"
#include "proto/file_transfer.pb.h"

namespace host {

namespace {

constexpr std::chrono::seconds kAgentStartTimeout(10);

} // namespace

FileClient::FileClient(base::TcpChannel* tcp_channel, int32_t console_session_id, QObject* parent)
    : Client(tcp_channel, parent), console_session_id_(console_session_id)
{
    LOG(INFO) << log_ << "Ctor";
}

FileClient::~FileClient()
{
    LOG(INFO) << log_ << "Dtor";
    if (ipc_channel_)
        ipc_channel_->deleteLater();
    if (ipc_server_)
        ipc_server_->deleteLater();
    AgentProcessLauncher::reap(agent_pid_);
}

void FileClient::onStart()
{
    if (console_session_id_ == 0)
    {
        LOG(ERROR) << log_ << "Invalid session id:" << console_session_id_;
        onError(FROM_HERE);
        return;
    }

    const QString channel_id = base::IpcServer::createUniqueId();

    QString session_id;
    uint32_t uid = 0;
    if (!base::SessionUtil::activeSession(&session_id, &uid) ||
        base::SessionUtil::sessionClass(session_id) != base::SessionUtil::SessionClass::USER)
    {
        LOG(WARNING) << log_ << "No active user session";
        onStarted(FROM_HERE, false);
        return;
    }

    const QString user_name = base::SessionUtil::userNameByUid(uid);
    if (user_name.isEmpty())
    {
        LOG(ERROR) << log_ << "Unable to resolve user name for uid:" << uid;
        onError(FROM_HERE);
        return;
    }

    if (!startIpcServer(channel_id, QString()))
    {
        LOG(ERROR) << log_ << "Unable to start IPC server";
        onError(FROM_HERE);
        return;
    }

    LOG(INFO) << log_ << "Starting agent process for user:" << user_name;
    if (!launchAgentAsUser(user_name, channel_id))
    {
        LOG(ERROR) << log_ << "launchAgentAsUser failed";
        onError(FROM_HERE);
        return;
    }

    LOG(INFO) << log_ << "Wait for starting agent process";
    start_deadline_ = std::chrono::steady_clock::now() + kAgentStartTimeout;
}

void FileClient::onMessage(uint8_t /* channel_id */, const QByteArray& buffer)
{
    if (has_user_)
    {
        if (!ipc_channel_)
        {
            LOG(ERROR) << log_ << "IPC channel is not connected";
            onError(FROM_HERE);
            return;
        }
        ipc_channel_->send(0, buffer, true, false);
        return;
    }

    // No agent (yet): every request gets its answer here.
    proto::file_transfer::Request request;
    if (!request.ParseFromArray(buffer.constData(), static_cast<int>(buffer.size())))
    {
        LOG(ERROR) << log_ << "Unable to parse request";
        onError(FROM_HERE);
        return;
    }

    proto::file_transfer::Reply reply;
    reply.set_error_code(proto::file_transfer::ERROR_CODE_NO_LOGGED_ON_USER);
    reply.set_request_id(request.request_id());
    send(0, QByteArray::fromStdString(reply.SerializeAsString()), true);
}

void FileClient::onTimer(TimePoint now)
{
    Client::onTimer(now);

    // An agent that ended is collected at once, not only when the session ends.
    if (agent_pid_ > 0 && AgentProcessLauncher::tryReap(agent_pid_))
        agent_pid_ = -1;

    if (start_deadline_ != TimePoint() && now >= start_deadline_)
    {
        LOG(ERROR) << log_ << "Timeout at the start of the session process";
        onError(FROM_HERE);
    }
}

void FileClient::onIpcNewConnection()
{
    LOG(INFO) << log_ << "IPC channel for file transfer session is connected";

    if (!ipc_server_)
    {
        LOG(ERROR) << log_ << "No IPC server instance!";
        onError(FROM_HERE);
        return;
    }

    // Every queued connection is looked at: a stranger is dropped, and the session keeps waiting
    // for its own agent until the start deadline.
    while (base::IpcChannel* channel = ipc_server_->nextPendingConnection())
    {
        channel->setParent(this);
        if (!isOwnAgent(channel))
        {
            channel->deleteLater();
            continue;
        }

        if (ipc_channel_)
            ipc_channel_->deleteLater();
        ipc_channel_ = channel;

        // Nobody else can connect from now on.
        ipc_server_->disconnect(this);
        ipc_server_->deleteLater();
        ipc_server_ = nullptr;

        connect(channel, &base::IpcChannel::sig_disconnected, this, &FileClient::onIpcDisconnected);
        connect(channel, &base::IpcChannel::sig_messageReceived, this, &FileClient::onIpcMessageReceived);
        onStarted(FROM_HERE, true);
        return;
    }
}

bool FileClient::isOwnAgent(const base::IpcChannel* channel) const
{
    const base::ProcessUtil::ProcessId pid = channel->peerProcessId();
    const PeerExecutable peer = PeerExecutable::of(pid);
    if (!peer.isOwn())
    {
        LOG(ERROR) << log_ << "IPC client has unexpected executable (pid:" << pid << "path:" << peer.peer_path
                   << "expected:" << peer.own_path << ")";
        return false;
    }
    if (base::ProcessUtil::parentProcessId(pid) != base::ProcessUtil::currentProcessId())
    {
        LOG(ERROR) << log_ << "IPC client is not our child (pid:" << pid << ")";
        return false;
    }
    // Another child of the service (an agent of another session) runs the same executable; only the
    // one started here, as this session's user, is this session's agent.
    if (static_cast<pid_t>(pid) != agent_pid_ || channel->peerUserId() != agent_uid_)
    {
        LOG(ERROR) << log_ << "IPC client is not the agent of this session (pid:" << pid
                   << "uid:" << channel->peerUserId() << ")";
        return false;
    }
    return true;
}

void FileClient::onIpcDisconnected()
{
    onError(FROM_HERE);
}

void FileClient::onIpcErrorOccurred()
{
    onError(FROM_HERE);
}

void FileClient::onIpcMessageReceived(uint32_t /* channel_id */, const QByteArray& buffer,
                                      bool /* reliable */)
{
    send(0, buffer, true);
}

bool FileClient::startIpcServer(const QString& channel_id, const QString& user_name)
{
    LOG(INFO) << log_ << "Starting IPC server for file transfer session";

    if (ipc_server_)
    {
        LOG(ERROR) << log_ << "IPC server is already started";
        return false;
    }

    ipc_server_ = new base::IpcServer(this);
    connect(ipc_server_, &base::IpcServer::sig_newConnection, this, &FileClient::onIpcNewConnection);
    connect(ipc_server_, &base::IpcServer::sig_errorOccurred, this, &FileClient::onIpcErrorOccurred);

    const base::IpcServer::AccessMode mode = user_name.isEmpty()
                                                 ? base::IpcServer::AccessMode::INTERACTIVE_USER
                                                 : base::IpcServer::AccessMode::SPECIFIC_USER;
    if (!ipc_server_->start(channel_id, mode, user_name))
    {
        LOG(ERROR) << log_ << "Failed to start IPC server:" << channel_id;
        return false;
    }

    LOG(INFO) << log_ << "IPC server is started";
    return true;
}

bool FileClient::launchAgentAsUser(const QString& user_name, const QString& channel_id)
{
    const AgentProcessLauncher::Agent agent = AgentProcessLauncher::launch(user_name, "file", channel_id);
    if (agent.pid < 0)
        return false;
    agent_pid_ = agent.pid;
    agent_uid_ = agent.uid;
    return true;
}

void FileClient::onStarted(const base::Location& location, bool has_user)
{
    LOG(INFO) << log_ << "File client is started (has user:" << (has_user ? "true" : "false") << location
              << ")";
    start_deadline_ = TimePoint();
    has_user_ = has_user;
    if (has_user_)
    {
        CHECK(ipc_channel_);
        ipc_channel_->setPaused(false);
    }
    emit sig_started();
}

void FileClient::onError(const base::Location& location)
{
    if (isFinished())
        return;

    LOG(ERROR) << log_ << "Error occurred (" << location << ")";
    start_deadline_ = TimePoint();
    if (ipc_server_)
        ipc_server_->disconnect(this);
    if (ipc_channel_)
        ipc_channel_->disconnect(this);
    finish();
}

} // namespace host
