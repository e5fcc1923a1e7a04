#include "host/desktop_client.h"

#include "base/ipc/ipc_channel.h"
#include "base/ipc/ipc_server.h"
#include "base/logging.h"

namespace host {

namespace {

constexpr uint8_t kInputChannel = 5;
constexpr uint8_t kClipboardChannel = 6;
constexpr uint8_t kPowerChannel = 8;
constexpr uint8_t kUserChannel = 9;
constexpr uint8_t kClipboardFileChannel = 10;
constexpr uint8_t kTaskManagerChannel = 11;
constexpr uint8_t kToolsChannel = 12;

} // namespace

DesktopClient::DesktopClient(base::TcpChannel* tcp_channel, QObject* parent) : Client(tcp_channel, parent) {}

DesktopClient::~DesktopClient()
{
    dettach();
}

void DesktopClient::onStart()
{
    emit sig_started();
}

QString DesktopClient::attach()
{
    dettach();

    const QString channel_name = base::IpcServer::createUniqueId();
    ipc_server_ = new base::IpcServer(this);
    connect(ipc_server_, &base::IpcServer::sig_newConnection, this, &DesktopClient::onAgentConnection);
    if (!ipc_server_->start(channel_name, base::IpcServer::AccessMode::SYSTEM_ONLY))
    {
        LOG(ERROR) << log_ << "Unable to start IPC server for the desktop agent";
        ipc_server_->deleteLater();
        return QString();
    }
    return channel_name;
}

void DesktopClient::dettach()
{
    if (agent_channel_)
    {
        agent_channel_->disconnect(this);
        agent_channel_->deleteLater();
    }
    if (ipc_server_)
    {
        ipc_server_->disconnect(this);
        ipc_server_->deleteLater();
    }
}

void DesktopClient::sendSessionList() {}

bool DesktopClient::switchSession(uint32_t session_id)
{
    if (session_id == 0 || session_id == 0xFFFFFFFF || !offered_sessions_.contains(session_id))
    {
        LOG(WARNING) << log_ << "Switch to a session that was not offered refused:" << session_id;
        return false;
    }
    emit sig_switchSession(static_cast<int>(session_id));
    return true;
}

void DesktopClient::onMessage(uint8_t channel_id, const QByteArray& buffer)
{
    switch (channel_id)
    {
        case kUserChannel: emit sig_userMessage(channel_id, buffer); return;
        case kClipboardChannel:
        case kClipboardFileChannel:
        case kPowerChannel:
        case kTaskManagerChannel:
        case kToolsChannel: dropUnserved(channel_id, buffer); return;
        default: break;
    }

    if (!agent_channel_)
        return;
    agent_channel_->send(channel_id, buffer, true, channel_id == kInputChannel);
}

void DesktopClient::onUserMessage(quint8 channel_id, const QByteArray& buffer)
{
    // The clipboard goes to a console only once its configuration allows the clipboard.
    dropUnserved(channel_id, buffer);
}

void DesktopClient::onAgentConnection()
{
    while (ipc_server_ && ipc_server_->hasPendingConnections())
    {
        base::IpcChannel* channel = ipc_server_->nextPendingConnection();
        channel->setParent(this);
        if (agent_channel_)
        {
            LOG(WARNING) << log_ << "Desktop agent already attached";
            channel->deleteLater();
            continue;
        }
        agent_channel_ = channel;
        connect(channel, &base::IpcChannel::sig_messageReceived, this, &DesktopClient::onAgentMessage);
        connect(channel, &base::IpcChannel::sig_disconnected, this, [this]() { dettach(); });
        channel->setPaused(false);
        LOG(INFO) << log_ << "Desktop agent attached";
    }
}

void DesktopClient::onAgentMessage(uint32_t id, const QByteArray& buffer, bool reliable)
{
    send(static_cast<uint8_t>(id & 0xFF), buffer, reliable);
}

} // namespace host
