#include "host/sessions/file_client.h"

#include "base/ipc/ipc_channel.h"
#include "base/linux/session_util.h"
#include "base/logging/logging.h"
#include "host/service/agent_process_launcher.h"
#include "host/sessions/agent_relay_pressure.h"
#include "proto/file_transfer.pb.h"

namespace host {

namespace {

constexpr std::chrono::seconds kAgentStartTimeout(10);
// Room for a whole upload packet with the kernel's bookkeeping; where net.core.wmem_max is lower, the
// kernel gives twice that limit instead.
constexpr int kRequestSendBuffer = 1024 * 1024;

} // namespace

FileClient::FileClient(base::TcpChannel* tcp_channel, int32_t console_session_id, QObject* parent)
    : Client(tcp_channel, parent),
      launcher_(new AgentProcessLauncher("file", log_, this)),
      pressure_(new AgentRelayPressure(this)),
      own_replies_([this]() { return excessPendingBytes(); },
                   [this](bool hold) { holdConsole(ConsoleHold::REPLIES, hold); }),
      console_session_id_(console_session_id)
{
    connect(this, &Client::sig_bytesWritten, this, [this]() { own_replies_.onWritten(); });
    connect(launcher_, &AgentProcessLauncher::sig_newConnection, this, &FileClient::onIpcNewConnection);
    connect(launcher_, &AgentProcessLauncher::sig_errorOccurred, this, &FileClient::onIpcErrorOccurred);
    LOG(INFO) << log_ << "Ctor";
}

FileClient::~FileClient()
{
    LOG(INFO) << log_ << "Dtor";
    if (ipc_channel_)
        ipc_channel_->deleteLater();
}

void FileClient::onStart()
{
    if (console_session_id_ == 0)
    {
        LOG(ERROR) << log_ << "Invalid session id:" << console_session_id_;
        onError(FROM_HERE);
        return;
    }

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

    LOG(INFO) << log_ << "Starting IPC server for file transfer session";
    if (!launcher_->startIpcServer())
    {
        LOG(ERROR) << log_ << "Unable to start IPC server";
        startWithoutAgent(FROM_HERE);
        return;
    }

    LOG(INFO) << log_ << "Starting agent process for user:" << user_name;
    if (!launcher_->launchAgentAsUser(user_name))
    {
        LOG(ERROR) << log_ << "launchAgentAsUser failed";
        startWithoutAgent(FROM_HERE);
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
        pressure_->onSentToAgent();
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
    own_replies_.onQueued();
}

void FileClient::onTimer(TimePoint now)
{
    Client::onTimer(now);

    // An agent that ended is collected at once, not only when the session ends; one that ended
    // before it connected will not come.
    if (launcher_->reapExited() && !ipc_channel_ && start_deadline_ != TimePoint())
    {
        LOG(ERROR) << log_ << "The agent process ended before it connected";
        startWithoutAgent(FROM_HERE);
        return;
    }

    if (start_deadline_ != TimePoint() && now >= start_deadline_)
    {
        LOG(ERROR) << log_ << "Timeout at the start of the session process";
        startWithoutAgent(FROM_HERE);
    }
}

void FileClient::startWithoutAgent(const base::Location& location)
{
    // The console learns why from the answer to each of its requests, instead of seeing its
    // connection close before it asked anything.
    launcher_->closeIpcServer();
    onStarted(location, false);
}

void FileClient::onIpcNewConnection()
{
    LOG(INFO) << log_ << "IPC channel for file transfer session is connected";

    if (!launcher_->hasIpcServer())
    {
        LOG(ERROR) << log_ << "No IPC server instance!";
        onError(FROM_HERE);
        return;
    }

    // A stranger is dropped, and the session keeps waiting for its own agent until the deadline.
    base::IpcChannel* channel = launcher_->takeAgentChannel(this);
    if (!channel)
        return;

    if (ipc_channel_)
        ipc_channel_->deleteLater();
    ipc_channel_ = channel;
    // An upload packet goes to the agent in one write: with the default buffer the agent was woken
    // for its first part and again for the rest, and the service waited for room in between.
    channel->setSendBufferSize(kRequestSendBuffer);
    // The agent runs as the user and its replies go to the console as they are: one the console's
    // channel cannot carry is not even read.
    channel->setMaxMessageSize(static_cast<uint32_t>(kMaxMessageSize));
    connect(channel, &base::IpcChannel::sig_disconnected, this, &FileClient::onIpcDisconnected);
    connect(channel, &base::IpcChannel::sig_messageReceived, this, &FileClient::onIpcMessageReceived);
    onStarted(FROM_HERE, true);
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
    // A reply whose every field has its default (ERROR_CODE_UNKNOWN for request 0, the answer to
    // a packet request after the download's end) is serialized as nothing, which the console's
    // channel cannot carry: the same reply goes with its error code written out.
    if (buffer.isEmpty())
    {
        static const QByteArray kDefaultReply("\x08\x00", 2);
        send(0, kDefaultReply, true);
    }
    else
    {
        send(0, buffer, true);
    }
    pressure_->onSentToConsole();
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
        pressure_->attach(ipc_channel_);
    }
    emit sig_started();
}

void FileClient::onError(const base::Location& location)
{
    if (isFinished())
        return;

    LOG(ERROR) << log_ << "Error occurred (" << location << ")";
    start_deadline_ = TimePoint();
    launcher_->closeIpcServer();
    if (ipc_channel_)
        ipc_channel_->disconnect(this);
    finish();
}

} // namespace host
