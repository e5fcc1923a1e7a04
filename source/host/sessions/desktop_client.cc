#include "host/sessions/desktop_client.h"

#include "base/application/core_application.h"
#include "base/back_pressure.h"
#include "base/crypto/secure_memory.h"
#include "base/ipc/ipc_channel.h"
#include "base/ipc/ipc_server.h"
#include "base/logging/logging.h"
#include "base/power/power_controller.h"
#include "base/strings/serialization.h"
#include "host/service/workers/task_mgr_worker.h"
#include "host/service/workers/tools_worker.h"
#include "host/sessions/agent_relay_pressure.h"
#include "host/sessions/desktop_session_channels.h"
#include "host/system/peer_executable.h"
#include "proto/desktop_video.h"

namespace host {

namespace {

namespace channel = desktop_channel;

constexpr char kNoOverflowDetectionVariable[] = "TELVO_NO_OVERFLOW_DETECTION";

// Bytes waiting towards the console above which the agent is told to slow down.
constexpr int64_t kWarningExcess = 512 * 1024;
constexpr int64_t kCriticalExcess = base::BackPressure::kBound;
// Milliseconds the queue needs to drain at the current bandwidth.
constexpr int64_t kWarningDrainTime = 300;
constexpr int64_t kCriticalDrainTime = 1000;

// Session numbers are VT numbers: 0 and -1 are none, and above INT32_MAX would read as negative.
constexpr uint32_t kMaxSessionId = 0x7FFFFFFF;

template <typename Worker> Worker* findWorker()
{
    base::CoreApplication* application = base::CoreApplication::instance();
    return application ? application->findWorker<Worker>() : nullptr;
}

const char* boolText(bool value)
{
    return value ? "true" : "false";
}

} // namespace

DesktopClient::DesktopClient(base::TcpChannel* tcp_channel, QObject* parent)
    : Client(tcp_channel, parent),
      start_deadline_(std::chrono::steady_clock::now() + kStartTimeout),
      overflow_detection_(!qEnvironmentVariableIsSet(kNoOverflowDetectionVariable)),
      task_mgr_worker_(findWorker<TaskMgrWorker>()),
      tools_worker_(findWorker<ToolsWorker>()),
      from_tray_([this]() { return excessPendingBytes(); }, [this](bool hold) { emit sig_holdTray(hold); }),
      pressure_(new AgentRelayPressure(this))
{
    LOG(INFO) << log_ << "Ctor";
    connect(this, &Client::sig_bytesWritten, this, [this]() {
        from_tray_.onWritten();
        serveWorkerRequests();
    });
    if (overflow_detection_)
        LOG(INFO) << log_ << "Overflow detection enabled";
}

DesktopClient::~DesktopClient()
{
    LOG(INFO) << log_ << "Dtor";
    if (ipc_channel_)
        ipc_channel_->deleteLater();
    if (ipc_server_)
        ipc_server_->deleteLater();
}

void DesktopClient::onStart()
{
    emit sig_started();
}

QString DesktopClient::attach()
{
    CHECK(!ipc_channel_ && !ipc_server_);

    ipc_server_ = new base::IpcServer(this);
    connect(ipc_server_, &base::IpcServer::sig_newConnection, this, &DesktopClient::onIpcNewConnection);
    connect(ipc_server_, &base::IpcServer::sig_errorOccurred, this, &DesktopClient::onIpcErrorOccurred);

    const QString channel_name = base::IpcServer::createUniqueId();
    if (!ipc_server_->start(channel_name, base::IpcServer::AccessMode::SYSTEM_ONLY))
    {
        LOG(ERROR) << log_ << "Unable to start IPC server";
        finish();
        return QString();
    }
    return channel_name;
}

void DesktopClient::dettach()
{
    if (ipc_server_)
    {
        ipc_server_->disconnect(this);
        ipc_server_->deleteLater();
        ipc_server_ = nullptr;
    }
    if (ipc_channel_)
    {
        ipc_channel_->disconnect(this);
        ipc_channel_->deleteLater();
        ipc_channel_ = nullptr;
    }
    start_deadline_ = std::chrono::steady_clock::now() + kStartTimeout;
}

void DesktopClient::sendSessionList() {}

bool DesktopClient::switchSession(uint32_t session_id)
{
    if (session_id == 0 || session_id > kMaxSessionId)
    {
        LOG(ERROR) << log_ << "Invalid session id:" << session_id;
        return false;
    }
    LOG(WARNING) << log_ << "Switch to another session refused, none is offered:" << session_id;
    return false;
}

void DesktopClient::onMessage(uint8_t channel_id, const QByteArray& buffer)
{
    switch (channel_id)
    {
        case channel::kControl: readControlMessage(buffer); break;
        case channel::kPower: readPowerMessage(buffer); break;
        case channel::kUser: emit sig_userMessage(channel_id, buffer); break;

        case channel::kClipboard:
        case channel::kClipboardFile:
            if (isClipboardAllowed())
                emit sig_userMessage(channel_id, buffer);
            break;

        case channel::kTaskManager:
        case channel::kTools: queueWorkerRequest(channel_id, buffer); break;

        default: sendToAgent(channel_id, buffer); break;
    }
}

void DesktopClient::sendToAgent(uint8_t channel_id, const QByteArray& buffer)
{
    agent_settings_.note(channel_id, buffer);
    if (!ipc_channel_)
        return;
    // Input carries keystrokes: the queued copy is wiped once written.
    ipc_channel_->send(channel::sessionMessageId(channel_id), buffer, true, channel_id == channel::kInput);
    pressure_->onSentToAgent();
}

void DesktopClient::readControlMessage(const QByteArray& buffer)
{
    proto::control::ClientToHost message;
    if (!message.ParseFromArray(buffer.constData(), static_cast<int>(buffer.size())))
    {
        LOG(ERROR) << log_ << "Unable to parse service message";
        return;
    }

    if (message.has_config())
    {
        config_ = message.config();
        sendIpcSessionMessage(channel::kControl, buffer);
        sendToolList();
    }
    else if (message.has_capabilities())
    {
        capabilities_ = message.capabilities();
        sendIpcSessionMessage(channel::kControl, buffer);
        emit sig_ready();
    }
    else if (message.has_sessions_request())
    {
        sendSessionList();
    }
    else if (message.has_switch_session())
    {
        LOG(INFO) << log_ << "Received:" << message.switch_session();
        switchSession(message.switch_session().session_id());
    }
    else if (message.has_feedback())
    {
        readFeedback(message.feedback());
    }
    else if (message.has_credentials())
    {
        proto::control::Credentials* credentials = message.mutable_credentials();
        base::SecureString username(QString::fromStdString(credentials->username()));
        base::SecureString password(QString::fromStdString(credentials->password()));
        base::memZero(credentials->mutable_username());
        base::memZero(credentials->mutable_password());
        emit sig_credentials(username, password);
    }
}

void DesktopClient::readFeedback(const proto::control::Feedback& feedback)
{
    if (feedback.command_name() != "reliable")
    {
        LOG(WARNING) << log_
                     << "Unknown feedback command:" << QString::fromStdString(feedback.command_name());
        return;
    }
    if (feedback.value_case() != proto::control::Feedback::kBoolean)
    {
        LOG(WARNING) << log_ << "Feedback 'reliable' expects boolean value";
        return;
    }
    if (feedback.boolean() == force_reliable_)
        return;
    LOG(INFO) << log_ << "Force reliable changed:" << boolText(force_reliable_) << "->"
              << boolText(feedback.boolean());
    force_reliable_ = feedback.boolean();
}

void DesktopClient::readPowerMessage(const QByteArray& buffer)
{
    proto::power::ClientToHost message;
    if (!message.ParseFromArray(buffer.constData(), static_cast<int>(buffer.size())))
    {
        LOG(ERROR) << log_ << "Unable to parse power message";
        return;
    }

    const proto::power::Control& control = message.power_control();
    LOG(INFO) << log_ << "Received:" << control;
    switch (control.action())
    {
        case proto::power::Control::ACTION_SHUTDOWN: base::PowerController::shutdown(); break;
        case proto::power::Control::ACTION_REBOOT: base::PowerController::reboot(); break;
        case proto::power::Control::ACTION_LOGOFF:
        case proto::power::Control::ACTION_LOCK:
        {
            // The agent runs in the session that is to be locked or ended.
            proto::power::ClientToHost forwarded;
            *forwarded.mutable_power_control() = control;
            sendIpcSessionMessage(channel::kPower, base::serialize(forwarded));
            break;
        }
        case proto::power::Control::ACTION_REBOOT_SAFE_MODE: break;
        default: LOG(ERROR) << log_ << "Unhandled power control action:" << control.action(); break;
    }
}

void DesktopClient::onUserMessage(quint8 channel_id, const QByteArray& buffer)
{
    if ((channel_id == channel::kClipboard || channel_id == channel::kClipboardFile) && !isClipboardAllowed())
        return;
    send(channel_id, buffer, true);
    from_tray_.onQueued();
}

void DesktopClient::onRequestCredentials(quint32 screen_type, quint32 reason)
{
    // Values outside the enumerations are not sent on.
    if (!proto::control::CredentialsRequest_ScreenType_IsValid(static_cast<int>(screen_type)) ||
        !proto::control::CredentialsRequest_Reason_IsValid(static_cast<int>(reason)))
    {
        LOG(ERROR) << log_ << "Invalid credentials request:" << screen_type << reason;
        return;
    }
    proto::control::HostToClient message;
    message.mutable_credentials_request()->set_screen_type(
        static_cast<proto::control::CredentialsRequest_ScreenType>(screen_type));
    message.mutable_credentials_request()->set_reason(
        static_cast<proto::control::CredentialsRequest_Reason>(reason));
    send(channel::kControl, base::serialize(message), true);
}

void DesktopClient::onBandwidthChanged(int64_t bandwidth)
{
    // Kept for an agent that is not connected yet (or comes after a restart): the estimate is
    // published once per change, and the agent picks its codec from it.
    agent_bandwidth_ = std::max<int64_t>(bandwidth, 0);
    sendBandwidthToAgent();
}

void DesktopClient::sendBandwidthToAgent()
{
    if (agent_bandwidth_ <= 0)
        return;
    proto::desktop::ServiceToAgentClient message;
    message.mutable_bandwidth_change()->set_bandwidth(agent_bandwidth_);
    sendIpcServiceMessage(base::serialize(message));
}

void DesktopClient::onTimer(TimePoint now)
{
    Client::onTimer(now);
    if (isFinished())
        return;

    if (!ipc_channel_)
    {
        if (now >= start_deadline_)
        {
            LOG(WARNING) << log_ << "Timeout when desktop client starting";
            finish();
            return;
        }
        sendTemporaryVideoError();
    }

    if (overflow_detection_)
        checkOverflow();
}

// static
proto::desktop::Overflow_State DesktopClient::overflowState(int64_t excess, int64_t bandwidth)
{
    if (excess > kCriticalExcess)
        return proto::desktop::Overflow::STATE_CRITICAL;

    proto::desktop::Overflow_State state = excess > kWarningExcess ? proto::desktop::Overflow::STATE_WARNING
                                                                   : proto::desktop::Overflow::STATE_NONE;
    if (bandwidth > 0 && excess > 0)
    {
        // |excess| is at most 1 MiB here, so the product cannot overflow.
        const int64_t drain_time = excess * 1000 / bandwidth;
        if (drain_time > kCriticalDrainTime)
            state = proto::desktop::Overflow::STATE_CRITICAL;
        else if (drain_time > kWarningDrainTime)
            state = proto::desktop::Overflow::STATE_WARNING;
    }
    return state;
}

void DesktopClient::checkOverflow()
{
    const int64_t excess = std::max<int64_t>(excessPendingBytes(), 0);
    const proto::desktop::Overflow_State state = overflowState(excess, bandwidth());
    if (state != last_overflow_state_)
    {
        LOG(INFO) << log_ << "Overflow state:" << state << "pending:" << excess;
        last_overflow_state_ = state;
    }

    proto::desktop::ServiceToAgentClient message;
    message.mutable_overflow()->set_state(state);
    sendIpcServiceMessage(base::serialize(message));
}

void DesktopClient::sendTemporaryVideoError()
{
    proto::video::HostToClient message;
    message.mutable_packet()->set_error_code(proto::video::ERROR_CODE_TEMPORARY);
    send(channel::kVideo, base::serialize(message), true);
}

void DesktopClient::onIpcNewConnection()
{
    CHECK(ipc_server_ && !ipc_channel_);
    if (!ipc_server_->hasPendingConnections())
    {
        LOG(ERROR) << log_ << "No pending IPC connections";
        finish();
        return;
    }

    // A stranger is dropped and the session goes on waiting for its agent until the start deadline:
    // one process that reached the socket cannot end a console's session.
    while (base::IpcChannel* channel = ipc_server_->nextPendingConnection())
    {
        channel->setParent(this);
        const PeerExecutable peer = PeerExecutable::of(channel->peerProcessId());
        if (!peer.isOwn() || channel->peerUserId() != 0)
        {
            LOG(ERROR) << log_ << "IPC client has unexpected executable (pid:" << peer.pid
                       << "path:" << peer.peer_path << "expected:" << peer.own_path
                       << "uid:" << channel->peerUserId() << ")";
            channel->deleteLater();
            continue;
        }
        ipc_channel_ = channel;
        break;
    }
    if (!ipc_channel_)
        return;

    // One agent per session: nobody else can connect from now on.
    ipc_server_->disconnect(this);
    ipc_server_->deleteLater();
    ipc_server_ = nullptr;

    // The agent's session messages go to the console as they are.
    ipc_channel_->setMaxMessageSize(static_cast<uint32_t>(kMaxMessageSize));
    connect(ipc_channel_, &base::IpcChannel::sig_disconnected, this, &DesktopClient::onIpcDisconnected);
    base::IpcChannel::connectMessages(ipc_channel_, this, &DesktopClient::onIpcMessageReceived);

    // A new agent (after a restart, or another session's) knows nothing of this console yet: it
    // gets the link's estimate and what the console already said, capabilities first, then the
    // screen, size and pauses it asked for, so the console sees video again without asking anew,
    // in the codec its link calls for from the first picture.
    sendBandwidthToAgent();
    if (capabilities_)
    {
        proto::control::ClientToHost message;
        *message.mutable_capabilities() = *capabilities_;
        sendIpcSessionMessage(channel::kControl, base::serialize(message));
    }
    if (config_)
    {
        proto::control::ClientToHost message;
        *message.mutable_config() = *config_;
        sendIpcSessionMessage(channel::kControl, base::serialize(message));
    }
    agent_settings_.replay([this](uint8_t channel_id, const QByteArray& message) {
        sendIpcSessionMessage(channel_id, message);
    });

    pressure_->attach(ipc_channel_);
    sendToolList();
}

void DesktopClient::onIpcErrorOccurred()
{
    LOG(ERROR) << log_ << "Error in IPC server";
    finish();
}

void DesktopClient::onIpcMessageReceived(quint32 channel_id, const QByteArray& buffer, bool reliable)
{
    if (channel::messageKind(channel_id) != proto::desktop::IPC_CHANNEL_ID_SESSION)
        return;
    const uint32_t session_channel = channel_id & 0xFFFF;
    // Only the channels of a desktop session go to the console; 254 is the connection's own.
    if (session_channel > 0xFF || session_channel == proto::peer::CHANNEL_ID_CONTROL)
    {
        LOG(ERROR) << log_ << "Agent message for an invalid channel:" << session_channel;
        return;
    }
    send(static_cast<uint8_t>(session_channel), buffer, reliable || force_reliable_);
    pressure_->onSentToConsole();
}

void DesktopClient::onIpcDisconnected()
{
    if (!ipc_channel_)
        return;
    LOG(INFO) << log_ << "IPC channel disconnected";
    dettach();
}

void DesktopClient::sendIpcSessionMessage(uint8_t channel_id, const QByteArray& buffer)
{
    if (ipc_channel_)
        ipc_channel_->send(channel::sessionMessageId(channel_id), buffer, true, false);
}

void DesktopClient::sendIpcServiceMessage(const QByteArray& buffer)
{
    if (ipc_channel_)
        ipc_channel_->send(channel::kServiceMessageId, buffer, true, false);
}

void DesktopClient::sendToolList()
{
    if (tools_worker_)
        tools_worker_->requestToolList(this, agentSession(), replyOn(channel::kTools));
}

bool DesktopClient::isClipboardAllowed() const
{
    return config_ && config_->clipboard();
}

int DesktopClient::agentSession() const
{
    if (!ipc_channel_ || ipc_channel_->peerSessionId() > kMaxSessionId)
        return -1;
    return static_cast<int>(ipc_channel_->peerSessionId());
}

std::function<void(QByteArray)> DesktopClient::replyOn(uint8_t channel_id)
{
    // The worker skips the reply once this client is gone.
    return [this, channel_id](const QByteArray& answer) {
        if (!answer.isEmpty())
            send(channel_id, answer, true);
    };
}

void DesktopClient::queueWorkerRequest(uint8_t channel_id, const QByteArray& buffer)
{
    waiting_worker_requests_.emplace_back(channel_id, buffer);
    waiting_worker_request_bytes_ += buffer.size();
    serveWorkerRequests();
}

// static
int64_t DesktopClient::answerRoom(uint8_t channel_id)
{
    return channel_id == channel::kTaskManager ? kLargestTaskManagerAnswer : kLargestToolsAnswer;
}

void DesktopClient::serveWorkerRequests()
{
    // A request is answered only while the console takes the answers: they wait as requests, in
    // order, and the console's input and video go on beside them.
    while (!waiting_worker_requests_.empty() && worker_requests_in_flight_ < kMaxWorkerRequestsInFlight &&
           excessPendingBytes() <= base::BackPressure::kBound &&
           excessPendingBytes() + answer_room_in_flight_ +
                   answerRoom(waiting_worker_requests_.front().first) <=
               kMaxHeldAnswerBytes)
    {
        auto [channel_id, buffer] = std::move(waiting_worker_requests_.front());
        waiting_worker_requests_.pop_front();
        waiting_worker_request_bytes_ -= buffer.size();
        askWorker(channel_id, buffer);
    }
    holdConsole(ConsoleHold::REPLIES, waiting_worker_requests_.size() >= kMaxWaitingWorkerRequests ||
                                          waiting_worker_request_bytes_ >= kMaxWaitingWorkerRequestBytes);
}

void DesktopClient::askWorker(uint8_t channel_id, const QByteArray& buffer)
{
    const bool task_manager = channel_id == channel::kTaskManager;
    if (task_manager ? !task_mgr_worker_ : !tools_worker_)
    {
        LOG(ERROR) << log_ << (task_manager ? "Task manager" : "Tools") << "worker is not available";
        return;
    }
    ++worker_requests_in_flight_;
    answer_room_in_flight_ += answerRoom(channel_id);
    auto reply = [this, channel_id](const QByteArray& answer) {
        --worker_requests_in_flight_;
        answer_room_in_flight_ -= answerRoom(channel_id);
        replyOn(channel_id)(answer);
        serveWorkerRequests();
    };
    if (task_manager)
        task_mgr_worker_->query(this, { userName(), address() }, buffer, std::move(reply));
    else
        tools_worker_->query(this, { userName(), address() }, agentSession(), buffer, std::move(reply));
}

} // namespace host
