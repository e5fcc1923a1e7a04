#include "host/tray/user_ipc_worker.h"

#include "base/ipc/ipc_channel.h"
#include "common/clipboard_file_transfer.h"
#include "host/system/peer_executable.h"
#include "proto/desktop_user.pb.h"

namespace host {

namespace {

// Session channels of a desktop console that the tray takes part in.
constexpr uint8_t kClipboardChannel = 6;
constexpr uint8_t kUserChannel = 9;
constexpr uint8_t kFileChannel = 10;

const int g_statusType = qRegisterMetaType<UserIpcWorker::Status>("UserIpcWorker::Status");
const int g_clientListType = qRegisterMetaType<UserIpcWorker::ClientList>("QList<UserIpcWorker::Client>");

QString g_service_executable_for_testing;

const char* boolText(bool value)
{
    return value ? "true" : "false";
}

uint32_t networkMessageId(uint8_t channel)
{
    return (uint32_t(proto::user::CHANNEL_ID_NETWORK) << 16) | (channel & 0xFFu);
}

} // namespace

UserIpcWorker::Client::Client(const proto::user::ConnectEvent& event)
    : id(event.client_id()),
      computer_name(QString::fromStdString(event.computer_name())),
      display_name(QString::fromStdString(event.display_name())),
      session_type(event.session_type())
{
}

UserIpcWorker::UserIpcWorker(const QString& channel_id)
    : base::Worker(base::Thread::ASIO, std::chrono::milliseconds(0)),
      channel_id_(channel_id),
      to_service_([this]() { return channel_ ? channel_->pendingBytes() : 0; },
                  [this](bool hold) {
                      if (channel_)
                          channel_->setPaused(hold);
                  })
{
    Q_UNUSED(g_statusType);
    Q_UNUSED(g_clientListType);
    LOG(INFO) << "Ctor";
}

UserIpcWorker::~UserIpcWorker()
{
    LOG(INFO) << "Dtor";
    dropFileTransfer();
    dropChannel();
}

// static
void UserIpcWorker::setServiceExecutableForTesting(const QString& path)
{
    g_service_executable_for_testing = path;
}

void UserIpcWorker::onStop()
{
    LOG(INFO) << "User IPC worker stopped";
    dropFileTransfer();
    dropChannel();
    clients_.clear();
}

void UserIpcWorker::onConnectToService()
{
    LOG(INFO) << "Starting user session agent (channel:" << channel_id_ << ")";

    dropChannel();
    channel_ = new base::IpcChannel(this);
    connect(channel_, &base::IpcChannel::sig_connected, this, &UserIpcWorker::onIpcConnected);
    connect(channel_, &base::IpcChannel::sig_disconnected, this, &UserIpcWorker::onIpcDisconnected);
    connect(channel_, &base::IpcChannel::sig_errorOccurred, this, &UserIpcWorker::onIpcErrorOccurred);
    connect(channel_, &base::IpcChannel::sig_messageReceived, this, &UserIpcWorker::onIpcMessageReceived);
    // From the event loop: the channel also reports what it wrote at the end of a read's
    // deliveries, before it reads on, and a channel resumed in there read its socket twice at once.
    connect(
        channel_, &base::IpcChannel::sig_bytesWritten, this, [this]() { to_service_.onWritten(); },
        Qt::QueuedConnection);
    channel_->connectTo(channel_id_);
}

void UserIpcWorker::onIpcConnected()
{
    LOG(INFO) << "IPC channel connected";

    // The channel only proves that the listener is root or this user; the one, credentials and
    // confirmations go to is the service itself.
    if (!isServiceAtOtherEnd(*channel_, g_service_executable_for_testing))
    {
        LOG(ERROR) << "The IPC server is not the service; working offline";
        dropChannel();
        emit sig_statusChanged(SERVICE_NOT_AVAILABLE);
        return;
    }

    emit sig_statusChanged(CONNECTED_TO_SERVICE);
    channel_->setPaused(to_service_.isHolding());
}

void UserIpcWorker::onIpcDisconnected()
{
    LOG(INFO) << "IPC channel disconncted";
    dropChannel();
    dropFileTransfer();
    clients_.clear();
    emit sig_statusChanged(DISCONNECTED_FROM_SERVICE);
}

void UserIpcWorker::onIpcErrorOccurred()
{
    LOG(INFO) << "Unable to connect to IPC server";
    dropChannel();
    emit sig_statusChanged(SERVICE_NOT_AVAILABLE);
}

void UserIpcWorker::onIpcMessageReceived(uint32_t channel_id, const QByteArray& buffer, bool /* reliable */)
{
    if ((channel_id >> 16) != proto::user::CHANNEL_ID_NETWORK)
    {
        onServiceMessage(buffer);
        return;
    }
    // The lower half is one session channel number: with any higher bit set it names none.
    const uint32_t channel = channel_id & 0xFFFF;
    if (channel > 0xFF)
    {
        LOG(ERROR) << "Network message on a channel that does not exist:" << channel;
        return;
    }
    onNetworkMessage(static_cast<uint8_t>(channel), buffer);
}

void UserIpcWorker::onNetworkMessage(uint8_t channel, const QByteArray& buffer)
{
    switch (channel)
    {
        case kClipboardChannel:
        {
            proto::clipboard::ClientToHost message;
            if (!message.ParseFromArray(buffer.constData(), static_cast<int>(buffer.size())))
            {
                LOG(ERROR) << "Unable to parse clipboard message";
                return;
            }
            if (message.has_event())
                emit sig_injectClipboardEvent(message.event());
            else
                LOG(ERROR) << "Unhandled clipboard message";
            return;
        }

        case kUserChannel:
        {
            proto::user::ClientToHost message;
            if (!message.ParseFromArray(buffer.constData(), static_cast<int>(buffer.size())))
            {
                LOG(ERROR) << "Unable to parse user message";
                return;
            }
            if (message.has_video_recording())
            {
                const bool started =
                    message.video_recording().state() == proto::user::VideoRecording::STATE_STARTED;
                LOG(INFO) << "Video recording state changed:" << boolText(started);
                emit sig_recordingStateChanged(started);
            }
            return;
        }

        case kFileChannel:
            if (file_transfer_)
                file_transfer_->onIncomingMessage(buffer);
            return;

        default: return;
    }
}

void UserIpcWorker::onServiceMessage(const QByteArray& buffer)
{
    // A message that does not parse whole is not acted on in part.
    if (!incoming_message_.ParseFromArray(buffer.constData(), static_cast<int>(buffer.size())))
    {
        LOG(ERROR) << "Invalid message from service";
        incoming_message_.Clear();
        return;
    }

    if (incoming_message_.has_confirmation_request())
    {
        const proto::user::ConfirmationRequest& request = incoming_message_.confirmation_request();
        LOG(INFO) << "Connect confirmation request received (id:" << request.id()
                  << "computer:" << QString::fromStdString(request.computer_name())
                  << "user:" << QString::fromStdString(request.user_name()) << ")";
        emit sig_confirmationRequest(request);
    }
    else if (incoming_message_.has_connect_event())
    {
        onConnectEvent(incoming_message_.connect_event());
    }
    else if (incoming_message_.has_disconnect_event())
    {
        onDisconnectEvent(incoming_message_.disconnect_event());
    }
    else if (incoming_message_.has_credentials())
    {
        LOG(INFO) << "Credentials received (host_id" << incoming_message_.credentials().host_id() << ")";
        emit sig_credentialsChanged(incoming_message_.credentials());
    }
    else if (incoming_message_.has_router_state())
    {
        const proto::user::RouterState state = incoming_message_.router_state();
        LOG(INFO) << "Router state received (" << state << ")";
        emit sig_routerStateChanged(state);
    }
    else if (incoming_message_.has_chat())
    {
        emit sig_chat(incoming_message_.chat());
    }
    else
    {
        LOG(ERROR) << "Unhandled message from service";
    }
}

void UserIpcWorker::onConnectEvent(const proto::user::ConnectEvent& event)
{
    LOG(INFO) << "Connect event received";
    clients_.append(Client(event));

    if (!file_transfer_)
    {
        file_transfer_ = new common::ClipboardFileTransfer(this);
        connect(file_transfer_, &common::ClipboardFileTransfer::sig_sendMessage, this,
                [this](const QByteArray& buffer) { sendNetworkMessage(kFileChannel, buffer); });
        connect(file_transfer_, &common::ClipboardFileTransfer::sig_fileDataChunk, this,
                &UserIpcWorker::sig_clipboardFileData);
    }

    emit sig_clientListChanged(clients_);
}

void UserIpcWorker::onDisconnectEvent(const proto::user::DisconnectEvent& event)
{
    LOG(INFO) << "Disconnect event received";
    for (auto it = clients_.begin(); it != clients_.end(); ++it)
    {
        if (it->id == event.client_id())
        {
            clients_.erase(it);
            break;
        }
    }

    const bool has_desktop = std::any_of(clients_.cbegin(), clients_.cend(), [](const Client& client) {
        return client.session_type == proto::peer::SESSION_TYPE_DESKTOP;
    });
    if (!has_desktop)
    {
        LOG(INFO) << "Last desktop client is disconnected";
        dropFileTransfer();
    }
    emit sig_clientListChanged(clients_);
}

void UserIpcWorker::onUpdateCredentials(proto::user::CredentialsRequest_Type type)
{
    outgoing_message_.Clear();
    LOG(INFO) << "Update credentials request:" << type;
    outgoing_message_.mutable_credentials_request()->set_type(type);
    sendServiceMessage();
}

void UserIpcWorker::onOneTimeSessions(uint sessions)
{
    outgoing_message_.Clear();
    LOG(INFO) << "One-time sessions changed:" << sessions;
    outgoing_message_.mutable_one_time_sessions()->set_sessions(sessions);
    sendServiceMessage();
}

void UserIpcWorker::onStopClient(uint client_id)
{
    outgoing_message_.Clear();
    LOG(INFO) << "Stop client request:" << client_id;
    proto::user::ServiceControl* control = outgoing_message_.mutable_control();
    control->set_command_name("stop_client");
    control->set_unsigned_integer(client_id);
    sendServiceMessage();
}

void UserIpcWorker::onConnectConfirmation(uint request_id, bool accept)
{
    outgoing_message_.Clear();
    LOG(INFO) << "Connect confirmation (id:" << request_id << "accept:" << boolText(accept) << ")";
    proto::user::ConfirmationReply* reply = outgoing_message_.mutable_confirmation_reply();
    reply->set_id(request_id);
    reply->set_accept(accept);
    sendServiceMessage();
}

void UserIpcWorker::onMouseLock(bool enable)
{
    LOG(INFO) << "Mouse lock:" << boolText(enable);
    sendControl("lock_mouse", enable);
}

void UserIpcWorker::onKeyboardLock(bool enable)
{
    LOG(INFO) << "Keyboard lock:" << boolText(enable);
    sendControl("lock_keyboard", enable);
}

void UserIpcWorker::onPause(bool enable)
{
    LOG(INFO) << "Pause:" << boolText(enable);
    sendControl("pause", enable);
}

void UserIpcWorker::onChat(const proto::chat::Chat& chat)
{
    outgoing_message_.Clear();
    LOG(INFO) << "Text chat message";
    *outgoing_message_.mutable_chat() = chat;
    sendServiceMessage();
}

void UserIpcWorker::onClipboardEvent(const proto::clipboard::Event& event)
{
    if (!channel_)
        return;
    proto::clipboard::HostToClient message;
    *message.mutable_event() = event;
    QByteArray buffer(static_cast<qsizetype>(message.ByteSizeLong()), Qt::Uninitialized);
    message.SerializeToArray(buffer.data(), static_cast<int>(buffer.size()));
    sendNetworkMessage(kClipboardChannel, buffer);
}

void UserIpcWorker::onClipboardLocalFileListChanged(const QList<common::LocalFileEntry>& files)
{
    if (file_transfer_)
        file_transfer_->setLocalFileList(files);
}

void UserIpcWorker::onClipboardFileDataRequest(int file_index)
{
    if (file_transfer_)
        file_transfer_->requestFileData(file_index);
}

void UserIpcWorker::sendControl(const char* command_name, bool value)
{
    outgoing_message_.Clear();
    proto::user::ServiceControl* control = outgoing_message_.mutable_control();
    control->set_command_name(command_name);
    control->set_boolean(value);
    sendServiceMessage();
}

void UserIpcWorker::sendServiceMessage()
{
    if (!channel_)
        return;

    const qsizetype size = static_cast<qsizetype>(outgoing_message_.ByteSizeLong());
    if (size <= 0)
    {
        static const QByteArray kEmpty;
        channel_->send(proto::user::CHANNEL_ID_SERVICE, kEmpty, true, true);
        return;
    }

    QByteArray& buffer = outgoing_buffers_[outgoing_index_];
    outgoing_index_ = (outgoing_index_ + 1) % outgoing_buffers_.size();
    // A buffer still queued in the channel is shared: detaching keeps that message intact.
    if (buffer.capacity() < size)
        buffer.reserve(std::max(size, buffer.size()));
    buffer.resize(size);
    buffer.detach();
    outgoing_message_.SerializeToArray(buffer.data(), static_cast<int>(size));
    channel_->send(proto::user::CHANNEL_ID_SERVICE, buffer, true, true);
    to_service_.onQueued();
}

void UserIpcWorker::sendNetworkMessage(uint8_t channel, const QByteArray& buffer)
{
    if (!channel_)
        return;
    channel_->send(networkMessageId(channel), buffer, true, true);
    to_service_.onQueued();
}

void UserIpcWorker::dropChannel()
{
    if (!channel_)
        return;
    channel_->disconnect(this);
    channel_->deleteLater();
    channel_ = nullptr;
    to_service_.onWritten();
}

void UserIpcWorker::dropFileTransfer()
{
    if (!file_transfer_)
        return;
    file_transfer_->deleteLater();
    file_transfer_ = nullptr;
}

} // namespace host
