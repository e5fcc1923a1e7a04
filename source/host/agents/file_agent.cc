#include "host/agents/file_agent.h"

#include <QCoreApplication>

#include "base/ipc/ipc_channel.h"
#include "base/logging/logging.h"
#include "base/power/power_save_blocker.h"
#include "common/file_transfer/file_request_handler.h"
#include "host/system/peer_executable.h"

namespace host {

namespace {

// Room for a whole packet's reply with the kernel's bookkeeping, and a second one behind it.
constexpr int kReplySendBuffer = 1024 * 1024;

} // namespace

FileAgent::FileAgent(QObject* parent)
    : QObject(parent),
      request_handler_(new common::FileRequestHandler(this)),
      power_save_blocker_(new base::PowerSaveBlocker(this)),
      reply_pressure_([this]() { return ipc_channel_->pendingBytes(); },
                      [this](bool hold) { ipc_channel_->setPaused(hold); })
{
    LOG(INFO) << "Ctor";
}

FileAgent::~FileAgent()
{
    LOG(INFO) << "Dtor";
}

void FileAgent::start(const QString& channel_id)
{
    LOG(INFO) << "Starting (channel_id:" << channel_id << ")";

    ipc_channel_ = new base::IpcChannel(this);
    connect(ipc_channel_, &base::IpcChannel::sig_connected, this, &FileAgent::onIpcConnected);
    connect(ipc_channel_, &base::IpcChannel::sig_disconnected, this, &FileAgent::onIpcDisconnected);
    connect(ipc_channel_, &base::IpcChannel::sig_errorOccurred, this, &FileAgent::onIpcErrorOccurred);
    connect(ipc_channel_, &base::IpcChannel::sig_messageReceived, this, &FileAgent::onIpcMessageReceived);
    // From the event loop: the channel also reports what it wrote at the end of a read's
    // deliveries, before it reads on, and a channel resumed in there read its socket twice at once
    // (a service with many requests in flight got the agent's end closed as a garbled stream).
    connect(
        ipc_channel_, &base::IpcChannel::sig_bytesWritten, this, [this]() { reply_pressure_.onWritten(); },
        Qt::QueuedConnection);
    ipc_channel_->connectTo(channel_id);
}

void FileAgent::onIpcConnected()
{
    // Whoever else serves a socket of this name gets neither the user's files nor a shell.
    if (!isParentServiceAtOtherEnd(*ipc_channel_))
    {
        ipc_channel_->disconnect(this);
        ipc_channel_->disconnectFrom();
        QCoreApplication::exit(1);
        return;
    }
    // A download's reply carries a whole packet: it goes into the socket at once instead of in
    // two writes with a wait for the service between them.
    ipc_channel_->setSendBufferSize(kReplySendBuffer);
    ipc_channel_->setPaused(false);
}

void FileAgent::onIpcDisconnected()
{
    LOG(INFO) << "IPC connection is terminated";
    QCoreApplication::quit();
}

void FileAgent::onIpcErrorOccurred()
{
    LOG(INFO) << "Unable to connect to IPC server";
    QCoreApplication::quit();
}

void FileAgent::onIpcMessageReceived(uint32_t /* channel_id */, const QByteArray& buffer, bool /* reliable */)
{
    reply_.Clear();
    QByteArray ready_reply;
    if (!request_handler_->doSerializedRequest(
            std::string_view(buffer.constData(), static_cast<size_t>(buffer.size())), &reply_, &ready_reply))
    {
        LOG(ERROR) << "Unable to parse message";
        return;
    }
    if (!ready_reply.isEmpty())
    {
        sendReply(ready_reply);
        return;
    }

    QByteArray& output = buffers_[buffer_index_];
    buffer_index_ = (buffer_index_ + 1) % buffers_.size();

    // A buffer still shared with a queued write gets a fresh one, so the queued message stays as is.
    if (!output.isDetached())
        output = QByteArray();
    const size_t size = reply_.ByteSizeLong();
    output.resize(static_cast<qsizetype>(size));
    if (size > 0)
        reply_.SerializeWithCachedSizesToArray(reinterpret_cast<uint8_t*>(output.data()));

    sendReply(output);
}

void FileAgent::sendReply(const QByteArray& reply)
{
    ipc_channel_->send(0, reply, true, false);
    reply_pressure_.onQueued();

    // Posted, so the reply leaves first: the channel writes it once this handler returns. Without a
    // download under way it does nothing.
    QMetaObject::invokeMethod(
        this, [this]() { request_handler_->readAhead(); }, Qt::QueuedConnection);
}

} // namespace host
