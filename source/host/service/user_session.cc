#include "host/service/user_session.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "base/application/core_application.h"
#include "base/crypto/secure_memory.h"
#include "base/ipc/ipc_channel.h"
#include "base/ipc/ipc_server.h"
#include "base/linux/session_util.h"
#include "base/logging/logging.h"
#include "base/process/service_controller.h"
#include "host/service/client.h"
#include "host/service/confirmation_rules.h"
#include "host/service/tray_launcher.h"
#include "host/storage/database.h"
#include "host/tray/tray_process_check.h"

namespace host {

namespace {

constexpr char kExecutableNameForUi[] = "telvo_host";
constexpr char kHiddenArgument[] = "--hidden";

// Session channels that the tray may send to the consoles: the clipboard and its files. Anything
// else from the tray would reach a console's session unasked.
constexpr uint8_t kClipboardChannel = 6;
constexpr uint8_t kClipboardFileChannel = 10;
// The largest message that reaches a console, and room for what wraps a chat line of that size.
constexpr uint32_t kMaxTrayMessageSize = static_cast<uint32_t>(Client::kMaxMessageSize) + 64 * 1024;

QString g_tray_executable_for_testing;

int32_t activeConsoleSession()
{
    const uint32_t id = base::activeConsoleSessionId();
    return id == base::kInvalidSessionId ? UserSession::kInvalidSessionId : static_cast<int32_t>(id);
}

std::optional<uint32_t> activeSessionUid()
{
    QString session;
    uint32_t uid = 0;
    if (!base::SessionUtil::activeSession(&session, &uid))
        return std::nullopt;
    return uid;
}

} // namespace

UserSession::UserSession(const QString& channel_id, QObject* parent)
    : QObject(parent),
      channel_id_(channel_id),
      launcher_(new TrayLauncher(this)),
      to_tray_([this]() { return ipc_channel_ ? ipc_channel_->pendingBytes() : 0; },
               [this](bool hold) { emit sig_holdConsoles(hold); })
{
    LOG(INFO) << "Ctor";

    if (base::CoreApplication* application = base::CoreApplication::instance())
        connect(application, &base::CoreApplication::sig_sessionEvent, this,
                &UserSession::onUserSessionEvent);
    if (base::Worker* worker = base::Worker::current_worker_)
        connect(worker, &base::Worker::sig_tick, this, &UserSession::onTimer);
}

UserSession::~UserSession()
{
    LOG(INFO) << "Dtor";
    if (ipc_channel_)
        ipc_channel_->deleteLater();
}

// static
QString UserSession::trayExecutable()
{
    if (!g_tray_executable_for_testing.isEmpty())
        return g_tray_executable_for_testing;
    const QString directory = QFileInfo(QCoreApplication::applicationDirPath()).canonicalFilePath();
    return directory + "/" + kExecutableNameForUi;
}

// static
void UserSession::setTrayExecutableForTesting(const QString& path)
{
    g_tray_executable_for_testing = path;
}

UserSession::TimePoint UserSession::now() const
{
    return std::chrono::steady_clock::now();
}

bool UserSession::start()
{
    LOG(INFO) << "Starting user session";
    if (ipc_server_)
    {
        LOG(ERROR) << "IPC server already exists";
        return false;
    }

    ipc_server_ = new base::IpcServer(this);
    connect(ipc_server_, &base::IpcServer::sig_newConnection, this, &UserSession::onIpcNewConnection);
    LOG(INFO) << "Start IPC server for UI (channel:" << channel_id_ << ")";

    if (!ipc_server_->start(channel_id_, base::IpcServer::AccessMode::INTERACTIVE_USER))
    {
        LOG(ERROR) << "Failed to start IPC server for UI";
        return false;
    }

    LOG(INFO) << "IPC server for UI is started";
    const int32_t session_id = activeConsoleSession();
    followed_session_ = session_id;
    if (session_id == kInvalidSessionId)
    {
        LOG(INFO) << "Unable to get active console session id";
        return false;
    }

    attach(FROM_HERE, AttachReason::STARTUP, session_id);
    settleConfirmations();
    return true;
}

void UserSession::attach(const base::Location& from, AttachReason reason, int32_t session_id)
{
    LOG(INFO) << "Attaching to UI process (sid" << session_id << "from" << from << ")";
    if (state_ != State::DETTACHED)
    {
        LOG(ERROR) << "Already attached";
        return;
    }

    state_ = State::ATTACHING;
    session_id_ = session_id;
    stop_deadline_ = TimePoint::max();
    relaunch_deadline_ = TimePoint::max();
    attach_deadline_ = now() + kAttachTimeout;

    // Every way out before the launch leaves no tray to wait for: the attach deadline goes too, so
    // that a greeter or an empty seat is not retried on every deadline.
    auto give_up = [this]() {
        attach_deadline_ = TimePoint::max();
        dettach(FROM_HERE);
    };

    QString session;
    uint32_t uid = 0;
    if (!base::SessionUtil::activeSession(&session, &uid))
    {
        LOG(ERROR) << "No active session on seat0";
        give_up();
        return;
    }

    if (base::SessionUtil::sessionClass(session) != base::SessionUtil::SessionClass::USER)
    {
        LOG(INFO) << "Active session is not a user session; the GUI is not started";
        give_up();
        return;
    }

    const QString user_name = base::SessionUtil::userNameByUid(uid);
    if (user_name.isEmpty())
    {
        give_up();
        return;
    }

    if (!base::SessionUtil::isGraphicalEnvReady(user_name))
    {
        LOG(INFO) << "Graphical environment for" << user_name << "is not ready yet; will retry";
        give_up();
        if (reason == AttachReason::STARTUP)
            relaunch_deadline_ = now() + kRelaunchDelay;
        return;
    }

    const int killed = base::SessionUtil::killProcesses(uid, kExecutableNameForUi, kHiddenArgument);
    if (killed > 0)
        LOG(INFO) << "Killed" << killed << "stale user session GUI process(es)";

    TrayLauncher::Target target;
    target.user_name = user_name;
    target.uid = uid;
    base::SessionUtil::readX11Env(uid, session, &target.display, &target.xauthority);
    target.executable = trayExecutable();
    launcher_->launch(target);
}

void UserSession::dettach(const base::Location& from)
{
    if (state_ == State::DETTACHED)
        return;

    LOG(INFO) << "Dettached from" << from;
    const State previous_state = state_;
    state_ = State::DETTACHED;

    dropChannel();
    relaunch_deadline_ = TimePoint::max();
    session_id_ = kInvalidSessionId;

    if (previous_state == State::ATTACHED)
        emit sig_dettached();
}

void UserSession::onIpcNewConnection()
{
    LOG(INFO) << "New IPC connection";
    CHECK(ipc_server_);

    if (!ipc_server_->hasPendingConnections())
    {
        LOG(ERROR) << "No pending connections in IPC server";
        return;
    }

    base::IpcChannel* channel = ipc_server_->nextPendingConnection();
    channel->setParent(this);

    if (ipc_channel_)
    {
        LOG(WARNING) << "IPC channel is already connected";
        channel->deleteLater();
        return;
    }

    const TrayProcessCheck check(trayExecutable(), activeSessionUid());
    switch (check.check(channel->peerProcessId(), channel->peerUserId()))
    {
        case TrayProcessCheck::Result::ACCEPTED: break;
        case TrayProcessCheck::Result::WRONG_USER:
            LOG(ERROR) << "IPC client is not the active console user (pid:" << channel->peerProcessId()
                       << "uid:" << channel->peerUserId() << ")";
            channel->deleteLater();
            return;
        case TrayProcessCheck::Result::WRONG_EXECUTABLE:
            LOG(ERROR) << "IPC client has unexpected executable (pid:" << channel->peerProcessId()
                       << "path:" << check.actualExecutable() << "expected:" << check.expectedExecutable()
                       << ")";
            channel->deleteLater();
            return;
    }

    if (session_id_ == kInvalidSessionId)
    {
        const uint32_t peer_session_id = channel->peerSessionId();
        const int32_t peer_session = peer_session_id == base::IpcChannel::kInvalidSessionId
                                         ? kInvalidSessionId
                                         : int32_t(peer_session_id);
        LOG(INFO) << "User GUI started by user with session id" << peer_session;
        if (activeConsoleSession() != peer_session || peer_session == kInvalidSessionId)
        {
            LOG(WARNING) << "Launching GUI is only possible in console session";
            channel->deleteLater();
            return;
        }
        session_id_ = peer_session;
    }
    else
    {
        LOG(INFO) << "User GUI started by service";
    }

    ipc_channel_ = channel;
    // The tray runs as the user: a message larger than a console's channel takes, with room for the
    // envelope of a chat line, is not even read.
    channel->setMaxMessageSize(kMaxTrayMessageSize);
    connect(channel, &base::IpcChannel::sig_disconnected, this, &UserSession::onIpcDisconnected);
    connect(channel, &base::IpcChannel::sig_messageReceived, this, &UserSession::onIpcMessageReceived);
    connect(channel, &base::IpcChannel::sig_bytesWritten, this, [this]() { to_tray_.onWritten(); });
    attach_deadline_ = TimePoint::max();
    stop_deadline_ = TimePoint::max();
    updateTrayReading();

    LOG(INFO) << "Start user session (IPC channel" << channel->channelName() << ")";
    state_ = State::ATTACHED;
    emit sig_attached();

    flushQueuedConfirmations();
}

void UserSession::onIpcDisconnected()
{
    stop_deadline_ = now() + kStopTimeout;
    dropChannel();
}

void UserSession::dropChannel()
{
    if (ipc_channel_)
    {
        ipc_channel_->disconnect(this);
        ipc_channel_->deleteLater();
        ipc_channel_ = nullptr;
    }
    // What waited for the tray is gone with it: the consoles are read again.
    to_tray_.onWritten();
}

void UserSession::onClientHoldsTray(bool hold)
{
    const QObject* client = sender();
    holding_clients_.removeAll(client);
    if (hold)
        holding_clients_.append(client);
    updateTrayReading();
}

void UserSession::updateTrayReading()
{
    if (ipc_channel_)
        ipc_channel_->setPaused(!holding_clients_.isEmpty());
}

void UserSession::onTimer(base::Worker::TimePoint now)
{
    if (now >= attach_deadline_)
    {
        attach_deadline_ = TimePoint::max();
        LOG(INFO) << "UI process did not attach in time";
        dettach(FROM_HERE);
        relaunch_deadline_ = now + kRelaunchDelay;
    }

    if (now >= stop_deadline_)
    {
        stop_deadline_ = TimePoint::max();
        LOG(INFO) << "Stop all clients";
        dettach(FROM_HERE);
        emit sig_stopClient(0);
    }

    if (now >= relaunch_deadline_)
    {
        relaunch_deadline_ = TimePoint::max();
        startupUserCheck();
    }

    settleConfirmations();
}

void UserSession::startupUserCheck()
{
    const int attempt = startup_attempts_++;
    if (attempt <= kMaxStartupChecks)
    {
        attach(FROM_HERE, AttachReason::STARTUP, activeConsoleSession());
        return;
    }
    LOG(WARNING) << "Graphical environment did not become ready in time";
}

void UserSession::onUserSessionEvent(quint32 /* status */, quint32 session_id)
{
    const int32_t session = static_cast<int32_t>(session_id);
    followed_session_ = session;
    if (state_ != State::DETTACHED && session == session_id_)
    {
        settleConfirmations();
        return;
    }

    LOG(INFO) << "Active console session changed to" << session << "- relaunching GUI";
    dettach(FROM_HERE);
    startup_attempts_ = 0;
    relaunch_deadline_ = now() + kRelaunchDelay;
    settleConfirmations();
}

void UserSession::onClientSwitchSession(int32_t session_id)
{
    if (session_id == session_id_)
        return;
    LOG(INFO) << "Switch session:" << session_id;
    dettach(FROM_HERE);
    attach(FROM_HERE, AttachReason::SWITCH_SESSION, session_id);
    settleConfirmations();
}

void UserSession::onClientStarted()
{
    Client* client = qobject_cast<Client*>(sender());
    CHECK(client);

    switch (client->sessionType())
    {
        case proto::peer::SESSION_TYPE_DESKTOP: ++desktop_client_count_; [[fallthrough]];
        case proto::peer::SESSION_TYPE_FILE_TRANSFER:
            sendConnectEvent(client->clientId(), static_cast<proto::peer::SessionType>(client->sessionType()),
                             client->computerName(), client->displayName());
            break;
        default: break;
    }
}

void UserSession::onClientFinished()
{
    Client* client = qobject_cast<Client*>(sender());
    CHECK(client);

    if (client->sessionType() == proto::peer::SESSION_TYPE_FILE_TRANSFER)
    {
        sendDisconnectEvent(client->clientId());
        return;
    }
    if (client->sessionType() != proto::peer::SESSION_TYPE_DESKTOP)
        return;

    if (holding_clients_.removeAll(client) > 0)
        updateTrayReading();
    sendDisconnectEvent(client->clientId());
    desktop_client_count_ = std::max(desktop_client_count_ - 1, 0);
    if (desktop_client_count_ != 0)
        return;

    LOG(INFO) << "Last desktop client is disconnected";
    const int32_t console_session = activeConsoleSession();
    if (session_id_ != console_session && session_id_ != kInvalidSessionId)
    {
        dettach(FROM_HERE);
        attach(FROM_HERE, AttachReason::OTHER, console_session);
        settleConfirmations();
    }
}

bool UserSession::isTrayPresent() const
{
    return state_ != State::DETTACHED && stop_deadline_ == TimePoint::max();
}

bool UserSession::isTrayExpected() const
{
    // Between two trays: a launch is due, the lost tray may come back before the clients stop, or
    // the console session changed and the link has not heard of it yet (the news comes from the
    // main thread, while logind already names the new user).
    return !ipc_channel_ &&
           (state_ == State::ATTACHING || relaunch_deadline_ != TimePoint::max() ||
            stop_deadline_ != TimePoint::max() || activeConsoleSession() != followed_session_);
}

void UserSession::onClientConfirmation(const proto::user::ConfirmationRequest& request)
{
    // The rules without a tray would turn the console away for a moment's state of the link (the
    // user's desktop still starting, a tray being launched again or reconnecting): it waits for
    // the tray, or for the link to give it up.
    if (!isTrayPresent() && isTrayExpected())
    {
        LOG(INFO) << "Confirmation request" << request.id() << "waits for the tray interface";
        queued_confirmations_.append(request);
        return;
    }

    Database& database = Database::instance();

    ConfirmationRules::Input input;
    input.session_type = request.session_type();
    input.tray_present = isTrayPresent();
    input.connect_confirmation = database.connectConfirmation();
    input.no_user_action = database.noUserAction();
    input.console_user_state = &base::consoleUserState;

    const ConfirmationRules::Outcome outcome = ConfirmationRules::decide(input);
    if (outcome.first_line)
        LOG(INFO) << outcome.first_line;
    if (outcome.reason)
    {
        if (outcome.reason_is_error)
            LOG(ERROR) << outcome.reason;
        else
            LOG(INFO) << outcome.reason;
    }

    switch (outcome.decision)
    {
        case ConfirmationRules::Decision::ACCEPT: emit sig_confirmationReply(request.id(), true); return;
        case ConfirmationRules::Decision::REJECT: emit sig_confirmationReply(request.id(), false); return;
        case ConfirmationRules::Decision::ASK_USER: break;
    }

    // A tray still being launched gets the request once it has attached.
    if (!ipc_channel_)
    {
        LOG(INFO) << "Confirmation request" << request.id() << "waits for the tray interface";
        queued_confirmations_.append(request);
        return;
    }

    outgoing_message_.Clear();
    *outgoing_message_.mutable_confirmation_request() = request;
    sendMessage();
}

void UserSession::flushQueuedConfirmations()
{
    const QList<proto::user::ConfirmationRequest> queued = std::exchange(queued_confirmations_, {});
    for (const proto::user::ConfirmationRequest& request : queued)
        onClientConfirmation(request);
}

void UserSession::settleConfirmations()
{
    if (!queued_confirmations_.isEmpty() && (ipc_channel_ || !isTrayExpected()))
        flushQueuedConfirmations();
}

void UserSession::dropConfirmation(uint32_t request_id)
{
    queued_confirmations_.removeIf(
        [request_id](const proto::user::ConfirmationRequest& request) { return request.id() == request_id; });
}

void UserSession::onRouterStateChanged(const proto::user::RouterState& state)
{
    outgoing_message_.Clear();
    *outgoing_message_.mutable_router_state() = state;
    sendMessage();
}

void UserSession::onUpdateCredentials(uint64_t host_id, const base::SecureString& password)
{
    outgoing_message_.Clear();
    proto::user::Credentials* credentials = outgoing_message_.mutable_credentials();
    credentials->set_host_id(host_id);
    QByteArray utf8 = QStringView(password.constData(), password.size()).toUtf8();
    credentials->set_password(utf8.constData(), static_cast<size_t>(utf8.size()));
    base::memZero(&utf8);

    const uint32_t buffer_index = buffer_index_;
    const bool sent = sendMessage();

    base::memZero(credentials->mutable_password());
    // The serialized password stays nowhere in the reusable buffers: the queued copy is wiped by
    // the channel once written, this one now.
    if (sent)
        base::memZero(&buffers_[buffer_index]);
}

void UserSession::sendConnectEvent(uint32_t client_id, proto::peer::SessionType type,
                                   const QString& computer_name, const QString& display_name)
{
    outgoing_message_.Clear();
    proto::user::ConnectEvent* event = outgoing_message_.mutable_connect_event();
    event->set_client_id(client_id);
    event->set_session_type(type);
    event->set_computer_name(computer_name.toStdString());
    event->set_display_name(display_name.toStdString());
    sendMessage();
}

void UserSession::sendDisconnectEvent(uint32_t client_id)
{
    outgoing_message_.Clear();
    outgoing_message_.mutable_disconnect_event()->set_client_id(client_id);
    sendMessage();
}

void UserSession::onClientChat(uint32_t /* client_id */, const proto::chat::Chat& chat)
{
    outgoing_message_.Clear();
    *outgoing_message_.mutable_chat() = chat;
    if (sendMessage())
        to_tray_.onQueued();
}

void UserSession::onClientMessage(quint8 net_channel_id, const QByteArray& buffer)
{
    if (!ipc_channel_ || buffer.isEmpty())
        return;
    const uint32_t id = (uint32_t(proto::user::CHANNEL_ID_NETWORK) << 16) | net_channel_id;
    ipc_channel_->send(id, buffer, true, true);
    to_tray_.onQueued();
}

bool UserSession::sendMessage()
{
    if (!ipc_channel_)
    {
        LOG(INFO) << "IPC channel is not connected";
        return false;
    }

    QByteArray& buffer = buffers_[buffer_index_];
    buffer_index_ = (buffer_index_ + 1) % buffers_.size();

    const size_t size = outgoing_message_.ByteSizeLong();
    buffer.resize(static_cast<qsizetype>(size));
    outgoing_message_.SerializeWithCachedSizesToArray(reinterpret_cast<uint8_t*>(buffer.data()));
    ipc_channel_->send(uint32_t(proto::user::CHANNEL_ID_SERVICE) << 16, buffer, true, true);
    return true;
}

void UserSession::onIpcMessageReceived(uint32_t channel_id, const QByteArray& buffer, bool /* reliable */)
{
    if ((channel_id >> 16) == proto::user::CHANNEL_ID_NETWORK)
    {
        // The lower half is one session channel number: with any higher bit set it names none.
        const uint32_t net_channel_id = channel_id & 0xFFFF;
        if (net_channel_id != kClipboardChannel && net_channel_id != kClipboardFileChannel)
        {
            LOG(ERROR) << "Network message from UI on a channel it may not use:" << net_channel_id;
            return;
        }
        // The tray runs as the user and its channel takes more than a console's does.
        if (buffer.size() > Client::kMaxMessageSize)
        {
            LOG(ERROR) << "Network message from UI of" << buffer.size()
                       << "bytes does not fit a console's channel; dropped";
            return;
        }
        emit sig_userMessage(static_cast<uint8_t>(net_channel_id), buffer);
        return;
    }

    incoming_message_.Clear();
    if (!incoming_message_.ParseFromArray(buffer.constData(), static_cast<int>(buffer.size())))
    {
        LOG(ERROR) << "Invalid message from UI";
        return;
    }

    if (incoming_message_.has_credentials_request())
    {
        if (incoming_message_.credentials_request().type() == proto::user::CredentialsRequest::NEW_PASSWORD)
        {
            LOG(INFO) << "New credentials requested";
            emit sig_changeOneTimePassword();
        }
        else
        {
            LOG(INFO) << "Credentials update requested";
        }
    }
    else if (incoming_message_.has_one_time_sessions())
    {
        emit sig_changeOneTimeSessions(incoming_message_.one_time_sessions().sessions());
    }
    else if (incoming_message_.has_confirmation_reply())
    {
        const proto::user::ConfirmationReply& reply = incoming_message_.confirmation_reply();
        LOG(INFO) << "Connect confirmation (request_id:" << reply.id() << "accept:" << reply.accept() << ")";
        emit sig_confirmationReply(reply.id(), reply.accept());
    }
    else if (incoming_message_.has_control())
    {
        onServiceControl(incoming_message_.control());
    }
    else if (incoming_message_.has_chat())
    {
        LOG(INFO) << "Text chat message";
        emit sig_chatMessage(incoming_message_.chat());
    }
    else
    {
        LOG(ERROR) << "Unhandled message from UI";
    }
}

void UserSession::onServiceControl(const proto::user::ServiceControl& control)
{
    using Value = proto::user::ServiceControl;
    const std::string& name = control.command_name();

    if (name == "stop_client")
    {
        if (control.value_case() != Value::kUnsignedInteger)
        {
            LOG(ERROR) << "Malformed stop_client command";
            return;
        }
        LOG(INFO) << "stop_client" << control.unsigned_integer();
        emit sig_stopClient(static_cast<uint32_t>(control.unsigned_integer()));
        return;
    }

    struct BooleanCommand
    {
        const char* name;
        const char* malformed;
        void (UserSession::*signal)(bool);
    };
    static const BooleanCommand kBooleanCommands[] = {
        { "pause", "Malformed pause command", &UserSession::sig_pauseChanged },
        { "lock_mouse", "Malformed lock_mouse command", &UserSession::sig_lockMouseChanged },
        { "lock_keyboard", "Malformed lock_keyboard command", &UserSession::sig_lockKeyboardChanged },
    };
    for (const BooleanCommand& command : kBooleanCommands)
    {
        if (name != command.name)
            continue;
        if (control.value_case() != Value::kBoolean)
        {
            LOG(ERROR) << command.malformed;
            return;
        }
        LOG(INFO) << command.name << control.boolean();
        emit(this->*command.signal)(control.boolean());
        return;
    }

    LOG(ERROR) << "Unhandled command:" << QString::fromStdString(name);
}

} // namespace host
