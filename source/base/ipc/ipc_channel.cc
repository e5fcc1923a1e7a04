#include "base/ipc/ipc_channel.h"

#include <QTimer>

#include <asio/read.hpp>
#include <asio/write.hpp>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "base/crypto/secure_memory.h"
#include "base/ipc/close_on_exec_socket.h"
#include "base/ipc/ipc_frame_header.h"
#include "base/ipc/ipc_write_queue.h"
#include "base/linux/libsystemd.h"
#include "base/logging.h"
#include "base/threading/asio_event_dispatcher.h"

namespace base {

namespace {

constexpr int kMaxConnectAttempt = 30;
constexpr std::chrono::milliseconds kConnectRetryInterval(100);
constexpr qsizetype kAcceptedQueueReserve = 64;

QString g_name_prefix = QString::fromLatin1(IpcChannel::kNamePrefix);

// The virtual terminal of the login session that |process_id| belongs to.
uint32_t sessionIdOfProcess(uint32_t process_id)
{
    if (process_id == 0)
        return IpcChannel::kInvalidSessionId;

    char* session = nullptr;
    if (LibSystemd::pidGetSession(static_cast<pid_t>(process_id), &session) < 0 || !session)
        return IpcChannel::kInvalidSessionId;

    unsigned virtual_terminal = 0;
    const int result = LibSystemd::sessionGetVt(session, &virtual_terminal);
    free(session);
    if (result < 0 || virtual_terminal == 0)
        return IpcChannel::kInvalidSessionId;
    return virtual_terminal;
}

} // namespace

// Shared with every pending read and write, so the buffers they fill or send outlive the channel.
struct IpcChannel::IoState
{
    bool alive = true;
    IpcWriteQueue write_queue;
    IpcFrameHeader outgoing_header;
    IpcFrameHeader incoming_header;
    QByteArray read_buffer;
};

IpcChannel::IpcChannel(QObject* parent)
    : QObject(parent),
      socket_(AsioEventDispatcher::ioContext()),
      io_state_(SharedPointer<IoState>::make()),
      log_(LogContext::forClass<IpcChannel>("IpcChannel"))
{
    LOG(INFO) << log_ << "Ctor";
}

IpcChannel::IpcChannel(const QString& name, Socket&& socket, QObject* parent)
    : QObject(parent),
      channel_name_(name),
      socket_(std::move(socket)),
      io_state_(SharedPointer<IoState>::make()),
      connected_(true),
      log_(LogContext::forClass<IpcChannel>("IpcChannel"))
{
    LOG(INFO) << log_ << "Ctor (channel" << channel_name_ << ")";
    io_state_->write_queue.reserve(kAcceptedQueueReserve);
    readPeerIdentity();
}

IpcChannel::~IpcChannel()
{
    LOG(INFO) << log_ << "Dtor";
    io_state_->alive = false;
    disconnectFrom();
}

// static
QString IpcChannel::channelPath(const QString& name)
{
    return g_name_prefix + name;
}

// static
void IpcChannel::setNamePrefixForTesting(const QString& prefix)
{
    g_name_prefix = prefix;
}

void IpcChannel::connectTo(const QString& name)
{
    channel_name_ = name;
    scheduleConnectAttempt(std::chrono::milliseconds(0), 0);
}

void IpcChannel::disconnectFrom()
{
    if (!connected_)
        return;
    connected_ = false;

    std::error_code ignored;
    socket_.cancel(ignored);
    socket_.close(ignored);
}

void IpcChannel::send(uint32_t channel_id, QByteArray data, bool reliable, bool wipe)
{
    // Before the connection exists the message waits in the queue; connecting starts the writes.
    if (io_state_->write_queue.push({ channel_id, std::move(data), reliable, wipe }) && connected_)
        doWriteHeader();
}

void IpcChannel::setPaused(bool paused)
{
    if (!connected_ || paused == paused_)
        return;

    paused_ = paused;
    if (paused_)
        return; // A read under way completes and its message is held.

    switch (read_state_)
    {
        case ReadState::IDLE: doReadHeader(); break;
        case ReadState::HELD: deliverAndReadNext(); break;
        case ReadState::READING_HEADER:
        case ReadState::READING_DATA: break;
    }
}

void IpcChannel::scheduleConnectAttempt(std::chrono::milliseconds delay, int attempt)
{
    if (attempt > kMaxConnectAttempt)
    {
        LOG(ERROR) << log_ << "Connection timeout (channel" << channel_name_ << ")";
        emit sig_errorOccurred();
        return;
    }

    QTimer::singleShot(delay, Qt::PreciseTimer, this, [this, attempt]() {
        if (!connectAttempt())
        {
            scheduleConnectAttempt(kConnectRetryInterval, attempt + 1);
            return;
        }
        connected_ = true;
        if (!io_state_->write_queue.isEmpty())
            doWriteHeader();
        emit sig_connected();
    });
}

bool IpcChannel::connectAttempt()
{
    if (channel_name_.isEmpty())
    {
        LOG(ERROR) << log_ << "Empty channel name";
        return false;
    }

    const QByteArray path = channelPath(channel_name_).toLocal8Bit();
    if (path.size() > kMaxPathLength)
    {
        LOG(ERROR) << log_ << "Channel path too long:" << path.size() << "bytes";
        return false;
    }

    if (!socket_.is_open())
    {
        const std::error_code error = openCloseOnExec(&socket_);
        if (error)
        {
            LOG(ERROR) << log_ << "Unable to open socket:" << error;
            return false;
        }
    }

    const std::error_code error = connectWithoutWaiting(path);
    if (error)
    {
        LOG(ERROR) << log_ << "Unable to connect:" << error;
        return false;
    }

    if (!isTrustedServer(readPeerIdentity()))
    {
        // Nothing is sent to a listener that is neither root nor our own user, wherever its socket is.
        std::error_code ignored;
        socket_.close(ignored);
        return false;
    }
    return true;
}

std::error_code IpcChannel::connectWithoutWaiting(const QByteArray& path)
{
    // asio's connect would wait without a limit for a server whose backlog is full; a non-blocking
    // Unix socket connects at once or fails with EAGAIN, which the next attempt retries.
    std::error_code error;
    socket_.non_blocking(true, error);
    if (error)
        return error;

    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.constData(), static_cast<size_t>(path.size()));
    if (::connect(socket_.native_handle(), reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0)
        return std::error_code(errno, std::system_category());
    return std::error_code();
}

bool IpcChannel::isTrustedServer(const std::optional<PeerCredentials>& server) const
{
    if (!server)
    {
        LOG(ERROR) << log_ << "Unknown server user, refused (channel" << channel_name_ << ")";
        return false;
    }
    if (server->user_id != 0 && server->user_id != geteuid())
    {
        LOG(ERROR) << log_ << "Server of user" << server->user_id << "(process" << server->process_id
                   << ") refused (channel" << channel_name_ << ")";
        return false;
    }
    return true;
}

std::optional<PeerCredentials> IpcChannel::readPeerIdentity()
{
    const std::optional<PeerCredentials> peer = PeerCredentials::read(socket_.native_handle());
    peer_process_id_ = peer ? peer->process_id : 0;
    peer_user_id_ = peer ? peer->user_id : kUnknownUserId;
    peer_session_id_ = sessionIdOfProcess(peer_process_id_);
    return peer;
}

template <typename Continue> auto IpcChannel::completion(const Location& location, Continue next)
{
    return
        [this, io_state = io_state_, location, next](const std::error_code& error, size_t /* transferred */) {
            if (!io_state->alive)
                return;
            if (error)
            {
                if (error != asio::error::operation_aborted)
                    onErrorOccurred(location, error);
                return;
            }
            (this->*next)();
        };
}

void IpcChannel::doWriteHeader()
{
    const IpcWriteQueue::Task& task = io_state_->write_queue.front();
    if (!IpcFrameHeader::isValidSize(task.data.size()))
    {
        // The task stays at the head: the channel is finished and writes nothing more.
        onErrorOccurred(FROM_HERE, std::make_error_code(std::errc::message_size));
        return;
    }

    io_state_->outgoing_header = IpcFrameHeader::make(
        task.channel_id, static_cast<uint32_t>(task.data.size()), task.reliable, task.wipe);
    asio::async_write(socket_, asio::buffer(&io_state_->outgoing_header, sizeof(IpcFrameHeader)),
                      completion(FROM_HERE, &IpcChannel::doWriteData));
}

void IpcChannel::doWriteData()
{
    const QByteArray& data = io_state_->write_queue.front().data;
    if (data.isEmpty())
    {
        onDataWritten();
        return;
    }
    asio::async_write(socket_, asio::buffer(data.constData(), static_cast<size_t>(data.size())),
                      completion(FROM_HERE, &IpcChannel::onDataWritten));
}

void IpcChannel::onDataWritten()
{
    io_state_->write_queue.popFront();
    if (!io_state_->write_queue.isEmpty())
        doWriteHeader();
}

void IpcChannel::doReadHeader()
{
    read_state_ = ReadState::READING_HEADER;
    asio::async_read(socket_, asio::buffer(&io_state_->incoming_header, sizeof(IpcFrameHeader)),
                     completion(FROM_HERE, &IpcChannel::onHeaderRead));
}

void IpcChannel::onHeaderRead()
{
    const IpcFrameHeader& header = io_state_->incoming_header;
    switch (header.check())
    {
        case IpcFrameHeader::Status::VALID: doReadData(); return;

        case IpcFrameHeader::Status::BAD_MAGIC:
            LOG(ERROR) << log_ << "Invalid header magic:" << Qt::hex << Qt::showbase << header.magic;
            onErrorOccurred(FROM_HERE, std::make_error_code(std::errc::invalid_argument));
            return;

        case IpcFrameHeader::Status::BAD_LENGTH:
            onErrorOccurred(FROM_HERE, std::make_error_code(std::errc::message_size));
            return;
    }
}

void IpcChannel::doReadData()
{
    read_state_ = ReadState::READING_DATA;

    const qsizetype length = io_state_->incoming_header.length;
    QByteArray& buffer = io_state_->read_buffer;
    // A slot that kept the last message shares the buffer: a new one costs less than a copy of
    // bytes that are about to be overwritten.
    if (buffer.capacity() < length || !buffer.isDetached())
    {
        buffer.clear();
        buffer.reserve(length);
    }
    buffer.resize(length);

    if (length == 0)
    {
        onDataRead();
        return;
    }
    asio::async_read(socket_, asio::buffer(buffer.data(), static_cast<size_t>(length)),
                     completion(FROM_HERE, &IpcChannel::onDataRead));
}

void IpcChannel::onDataRead()
{
    if (paused_)
    {
        read_state_ = ReadState::HELD;
        return;
    }
    deliverAndReadNext();
}

void IpcChannel::deliverAndReadNext()
{
    // A slot may close, pause or even destroy the channel.
    const SharedPointer<IoState> io_state = io_state_;
    onMessageReceived();
    if (!io_state->alive)
        return;

    if (paused_ || !connected_)
    {
        read_state_ = ReadState::IDLE;
        return;
    }
    doReadHeader();
}

void IpcChannel::onMessageReceived()
{
    const SharedPointer<IoState> io_state = io_state_;
    const IpcFrameHeader header = io_state->incoming_header;

    emit sig_messageReceived(header.channel_id, io_state->read_buffer, header.isReliable());

    if (header.isWipe())
        memZero(&io_state->read_buffer);
    io_state->incoming_header = IpcFrameHeader();
}

void IpcChannel::onErrorOccurred(const Location& location, const std::error_code& error)
{
    LOG(ERROR) << log_ << "Error in IPC channel" << channel_name_ << ":" << error << "(from" << location
               << ")";
    disconnectFrom();
    emit sig_disconnected();
}

} // namespace base
