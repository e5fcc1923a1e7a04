#include "base/net/tcp_channel_legacy.h"

#include <asio/read.hpp>
#include <asio/write.hpp>

#include <cstring>

#include "base/crypto/big_num.h"
#include "base/crypto/stream_decryptor.h"
#include "base/crypto/stream_encryptor.h"
#include "base/enum_name.h"
#include "base/logging/logging.h"
#include "base/threading/asio_event_dispatcher.h"

namespace base {

namespace {

constexpr qsizetype kWriteQueueReserve = 128;
constexpr qsizetype kKeepAliveCounterSize = 4;
constexpr size_t kChannelIdSize = 2;

} // namespace

size_t TcpChannelLegacy::VariableSizeWriter::variableSize(size_t size)
{
    if (size < 0x80)
    {
        buffer_[0] = static_cast<uint8_t>(size);
        return 1;
    }

    buffer_[0] = static_cast<uint8_t>((size & 0x7F) | 0x80);
    if (size < 0x4000)
    {
        buffer_[1] = static_cast<uint8_t>((size >> 7) & 0x7F);
        return 2;
    }

    buffer_[1] = static_cast<uint8_t>(((size >> 7) & 0x7F) | 0x80);
    if (size < 0x20000)
    {
        buffer_[2] = static_cast<uint8_t>((size >> 14) & 0x7F);
        return 3;
    }

    buffer_[2] = static_cast<uint8_t>(((size >> 14) & 0x7F) | 0x80);
    buffer_[3] = static_cast<uint8_t>(size >> 21);
    return 4;
}

std::optional<uint32_t> TcpChannelLegacy::VariableSizeReader::messageSize()
{
    uint32_t size = 0;
    if (pos_ == 3)
    {
        // The fourth byte is taken whole: it has no continuation bit.
        size = (buffer_[0] & 0x7Fu) + ((buffer_[1] & 0x7Fu) << 7) + ((buffer_[2] & 0x7Fu) << 14) +
               (static_cast<uint32_t>(buffer_[3]) << 21);
    }
    else if (buffer_[pos_] & 0x80)
    {
        ++pos_;
        return std::nullopt;
    }
    else
    {
        for (size_t i = 0; i <= pos_; ++i)
            size += static_cast<uint32_t>(buffer_[i] & 0x7F) << (7 * i);
    }

    memset(buffer_, 0, sizeof(buffer_));
    pos_ = 0;
    return size;
}

TcpChannelLegacy::TcpChannelLegacy(Type type, asio::ip::tcp::socket&& socket, Authenticator* authenticator,
                                   QObject* parent)
    : TcpChannel(type, kFraming, authenticator, parent),
      io_state_(SharedPointer<IoState>::make()),
      io_context_(AsioEventDispatcher::ioContext()),
      socket_(std::move(socket)),
      buffer_release_([this] { releaseBuffers(); })
{
    init();
    setConnected(true);
}

TcpChannelLegacy::~TcpChannelLegacy()
{
    io_state_->alive = false;
    disconnectFrom();
}

void TcpChannelLegacy::releaseBuffers()
{
    // A buffer that a read or write under way fills or sends stays, and is asked about again.
    IoState& io = *io_state_;
    if (!write_queue_.isEmpty() || !io.reading_size)
    {
        buffer_release_.touch();
        return;
    }
    io.read_buffer = QByteArray();
    io.write_buffer = QByteArray();
    decrypted_buffer_ = QByteArray();
}

qint64 TcpChannelLegacy::heldBufferBytes() const
{
    return io_state_->read_buffer.capacity() + io_state_->write_buffer.capacity() +
           decrypted_buffer_.capacity();
}

void TcpChannelLegacy::init()
{
    write_queue_.reserve(kWriteQueueReserve);
    if (!authenticator_)
        return;

    connect(authenticator_.get(), &Authenticator::sig_outgoingMessage, this,
            &TcpChannelLegacy::onAuthenticatorMessage);
}

void TcpChannelLegacy::setConnected(bool connected)
{
    connected_ = connected;
    if (!connected)
        return;

    std::error_code error;
    socket_.set_option(asio::ip::tcp::no_delay(true), error);
    if (error)
        LOG(ERROR) << log_ << "Failed to disable Nagle's algorithm:" << error;
    else
        LOG(INFO) << log_ << "Nagle's algorithm is disabled";

    const int read_buffer_size = socketBufferSize(socket_, SocketBuffer::READ, &error);
    if (error)
        LOG(ERROR) << log_ << "Failed to get read buffer size:" << error;
    else
        LOG(INFO) << log_ << "Read buffer size:" << read_buffer_size;

    const int write_buffer_size = socketBufferSize(socket_, SocketBuffer::WRITE, &error);
    if (error)
        LOG(ERROR) << log_ << "Failed to get write buffer size:" << error;
    else
        LOG(INFO) << log_ << "Write buffer size:" << write_buffer_size;

    keep_alive_counter_ = QByteArray(kKeepAliveCounterSize, 0);
    LOG(INFO) << log_ << "Starting keep alive";
    keep_alive_state_ = KeepAliveState::WAIT_INTERVAL;
    keep_alive_deadline_ = now() + kKeepAliveInterval;

    readPeerAddress(socket_);
}

void TcpChannelLegacy::disconnectFrom()
{
    setConnected(false);
    if (resolver_)
    {
        resolver_->cancel();
        resolver_.reset();
    }
    if (socket_.is_open())
    {
        std::error_code ignored;
        socket_.cancel(ignored);
        socket_.close(ignored);
    }
    keep_alive_state_ = KeepAliveState::OFF;
}

void TcpChannelLegacy::connectTo(const QString& /* address */, quint16 /* port */,
                                 std::chrono::seconds /* timeout */)
{
}

void TcpChannelLegacy::doAuthentication()
{
    if (!authenticator_)
    {
        onErrorOccurred(FROM_HERE, ErrorCode::UNKNOWN);
        return;
    }

    LOG(INFO) << log_ << "Start authentication";
    authenticator_->start();
    setPaused(false);
}

void TcpChannelLegacy::onAuthenticatorMessage(const QByteArray& data, bool encrypted)
{
    addWriteTask(WriteTask::Type::USER_DATA, 0, data, encrypted);
}

void TcpChannelLegacy::onHandshakeSucceeded()
{
    channel_id_support_ = true;
    LOG(INFO) << log_ << "Support for channel id is enabled";
}

void TcpChannelLegacy::send(quint8 channel_id, const QByteArray& buffer)
{
    addWriteTask(WriteTask::Type::USER_DATA, channel_id, buffer, true);
}

void TcpChannelLegacy::sendKeepAlive(uint8_t flags, const void* data, size_t size)
{
    ServiceHeader header;
    header.type = kServiceKeepAlive;
    header.param = flags;
    header.length = static_cast<uint32_t>(size);

    QByteArray message(static_cast<qsizetype>(1 + ServiceHeader::kSize + size), 0);
    uint8_t* out = reinterpret_cast<uint8_t*>(message.data());
    header.write(out + 1);
    memcpy(out + 1 + ServiceHeader::kSize, data, size);

    addWriteTask(WriteTask::Type::SERVICE_DATA, 0, message, false);
}

void TcpChannelLegacy::addWriteTask(WriteTask::Type type, uint8_t channel_id, const QByteArray& data,
                                    bool encrypt)
{
    if (!io_state_->alive)
        return;

    if (type == WriteTask::Type::SERVICE_DATA)
    {
        if (queued_service_messages_ >= kMaxQueuedServiceMessages)
        {
            LOG(ERROR) << log_ << "Too many queued service messages";
            onErrorOccurred(FROM_HERE, ErrorCode::INVALID_PROTOCOL);
            return;
        }
        ++queued_service_messages_;
    }

    const bool idle = write_queue_.isEmpty();
    write_queue_.append(WriteTask { type, channel_id, data, encrypt });
    if (idle)
        doWrite();
}

qint64 TcpChannelLegacy::pendingBytes() const
{
    qint64 bytes = 0;
    for (const WriteTask& task : write_queue_)
        bytes += task.data.size();
    return bytes;
}

bool TcpChannelLegacy::buildUserFrame(const WriteTask& task)
{
    qint64 body_size = task.data.size();
    if (task.encrypt)
    {
        if (!encryptor_)
        {
            onErrorOccurred(FROM_HERE, ErrorCode::CRYPTO_ERROR);
            return false;
        }
        body_size = encryptor_->encryptedDataSize(task.data.size());
    }
    if (channel_id_support_)
        body_size += kChannelIdSize;

    if (body_size > kMaxMessageSize)
    {
        LOG(ERROR) << log_ << "Too big outgoing message:" << body_size;
        onErrorOccurred(FROM_HERE, ErrorCode::INVALID_PROTOCOL);
        return false;
    }

    const size_t prefix_size = size_writer_.variableSize(static_cast<size_t>(body_size));
    QByteArray& buffer = io_state_->write_buffer;
    resizeBuffer(&buffer, static_cast<qint64>(prefix_size) + body_size);

    uint8_t* out = reinterpret_cast<uint8_t*>(buffer.data());
    memcpy(out, size_writer_.data(), prefix_size);
    out += prefix_size;

    if (channel_id_support_)
    {
        out[0] = task.channel_id;
        out[1] = 0;
        out += kChannelIdSize;
    }

    if (!task.encrypt)
    {
        memcpy(out, task.data.constData(), static_cast<size_t>(task.data.size()));
        return true;
    }

    if (!encryptor_->encrypt(task.data.constData(), task.data.size(), out))
    {
        onErrorOccurred(FROM_HERE, ErrorCode::CRYPTO_ERROR);
        return false;
    }
    return true;
}

void TcpChannelLegacy::doWrite()
{
    const WriteTask& task = write_queue_.constFirst();
    if (task.data.isEmpty())
    {
        onErrorOccurred(FROM_HERE, ErrorCode::INVALID_PROTOCOL);
        return;
    }

    if (task.type == WriteTask::Type::SERVICE_DATA)
        io_state_->write_buffer = task.data;
    else if (!buildUserFrame(task))
        return;

    const QByteArray& buffer = io_state_->write_buffer;
    asio::async_write(socket_, asio::buffer(buffer.constData(), static_cast<size_t>(buffer.size())),
                      [this, io_state = io_state_](const std::error_code& error, size_t bytes_transferred) {
                          if (!io_state->alive || !completed(error, "write"))
                              return;

                          addTxBytes(bytes_transferred);
                          buffer_release_.touch();
                          if (write_queue_.constFirst().type == WriteTask::Type::SERVICE_DATA)
                              --queued_service_messages_;
                          write_queue_.removeFirst();

                          if (!write_queue_.isEmpty())
                              doWrite();
                          if (io_state->alive)
                              emit sig_bytesWritten();
                      });
}

void TcpChannelLegacy::doReadSize()
{
    read_state_ = ReadState::READING;
    io_state_->reading_size = true;
    asio::async_read(socket_, asio::buffer(io_state_->reader.buffer(), 1),
                     [this, io_state = io_state_](const std::error_code& error, size_t bytes_transferred) {
                         if (!io_state->alive || !completed(error, "read"))
                             return;
                         io_state->reading_size = false;
                         buffer_release_.touch();
                         addRxBytes(bytes_transferred);

                         const std::optional<uint32_t> size = io_state->reader.messageSize();
                         if (!size)
                         {
                             doReadSize();
                             return;
                         }

                         const uint32_t limit = authenticated_ ? kMaxMessageSize : kMaxAuthMessageSize;
                         if (*size > limit)
                         {
                             LOG(ERROR)
                                 << log_ << "Too big incoming message:" << *size << "(limit:" << limit << ")";
                             onErrorOccurred(FROM_HERE, ErrorCode::INVALID_PROTOCOL);
                             return;
                         }

                         if (*size == 0)
                             doReadServiceHeader();
                         else
                             doReadUserData(*size);
                     });
}

void TcpChannelLegacy::doReadServiceHeader()
{
    QByteArray& buffer = io_state_->read_buffer;
    resizeBuffer(&buffer, ServiceHeader::kSize);
    read_state_ = ReadState::READING;

    asio::async_read(socket_, asio::buffer(buffer.data(), ServiceHeader::kSize),
                     [this, io_state = io_state_](const std::error_code& error, size_t bytes_transferred) {
                         if (!io_state->alive || !completed(error, "read"))
                             return;
                         addRxBytes(bytes_transferred);

                         const ServiceHeader header = ServiceHeader::read(
                             reinterpret_cast<const uint8_t*>(io_state->read_buffer.constData()));
                         const uint32_t limit = authenticated_ ? kMaxMessageSize : kMaxAuthMessageSize;

                         if (header.length > limit)
                         {
                             LOG(INFO) << log_ << "Too big service message:" << header.length
                                       << "(limit:" << limit << ")";
                             onErrorOccurred(FROM_HERE, ErrorCode::INVALID_PROTOCOL);
                             return;
                         }
                         if (header.type != kServiceKeepAlive || header.length == 0)
                         {
                             onErrorOccurred(FROM_HERE, ErrorCode::INVALID_PROTOCOL);
                             return;
                         }
                         if (header.length != kKeepAliveCounterSize)
                         {
                             LOG(ERROR) << log_ << "Unexpected keep alive payload size:" << header.length;
                             onErrorOccurred(FROM_HERE, ErrorCode::INVALID_PROTOCOL);
                             return;
                         }

                         doReadServiceData(header.length);
                     });
}

void TcpChannelLegacy::doReadServiceData(size_t length)
{
    QByteArray& buffer = io_state_->read_buffer;
    buffer.resize(static_cast<qsizetype>(ServiceHeader::kSize + length)); // Keeps the header.
    read_state_ = ReadState::READING;

    asio::async_read(socket_, asio::buffer(buffer.data() + ServiceHeader::kSize, length),
                     [this, io_state = io_state_](const std::error_code& error, size_t bytes_transferred) {
                         if (!io_state->alive || !completed(error, "read"))
                             return;
                         addRxBytes(bytes_transferred);

                         const QByteArray& message = io_state->read_buffer;
                         const ServiceHeader header =
                             ServiceHeader::read(reinterpret_cast<const uint8_t*>(message.constData()));
                         if (header.type != kServiceKeepAlive)
                         {
                             onErrorOccurred(FROM_HERE, ErrorCode::INVALID_PROTOCOL);
                             return;
                         }

                         // Service messages are answered whether or not delivery is paused.
                         if (header.param & kServiceRequest)
                             sendKeepAlive(0, message.constData() + ServiceHeader::kSize, header.length);
                         else
                             onKeepAliveReply();

                         if (io_state->alive)
                             doReadSize();
                     });
}

void TcpChannelLegacy::onKeepAliveReply()
{
    const QByteArray& message = io_state_->read_buffer;
    const ServiceHeader header = ServiceHeader::read(reinterpret_cast<const uint8_t*>(message.constData()));

    if (message.size() < static_cast<qsizetype>(ServiceHeader::kSize + header.length) ||
        header.length != static_cast<uint32_t>(keep_alive_counter_.size()) ||
        memcmp(message.constData() + ServiceHeader::kSize, keep_alive_counter_.constData(), header.length) !=
            0)
    {
        onErrorOccurred(FROM_HERE, ErrorCode::INVALID_PROTOCOL);
        return;
    }

    if (keep_alive_state_ == KeepAliveState::OFF)
        return;

    largeNumberIncrement(&keep_alive_counter_);
    keep_alive_state_ = KeepAliveState::WAIT_INTERVAL;
    keep_alive_deadline_ = now() + kKeepAliveInterval;
}

void TcpChannelLegacy::doReadUserData(size_t size)
{
    QByteArray& buffer = io_state_->read_buffer;
    resizeBuffer(&buffer, static_cast<qint64>(size));
    read_state_ = ReadState::READING;

    asio::async_read(socket_, asio::buffer(buffer.data(), size),
                     [this, io_state = io_state_](const std::error_code& error, size_t bytes_transferred) {
                         if (!io_state->alive || !completed(error, "read"))
                             return;
                         onMessageRead(bytes_transferred);
                     });
}

void TcpChannelLegacy::onMessageReceived()
{
    const QByteArray& frame = io_state_->read_buffer;
    const char* data = frame.constData();
    qint64 size = frame.size();
    uint8_t channel_id = 0;

    if (channel_id_support_)
    {
        if (size < static_cast<qint64>(kChannelIdSize))
        {
            onErrorOccurred(FROM_HERE, ErrorCode::INVALID_PROTOCOL);
            return;
        }
        // A 16-bit little-endian id of which only the low byte is in use.
        channel_id = static_cast<uint8_t>(data[0]);
        data += kChannelIdSize;
        size -= static_cast<qint64>(kChannelIdSize);
    }

    if (size <= 0)
    {
        onErrorOccurred(FROM_HERE, ErrorCode::INVALID_PROTOCOL);
        return;
    }

    if (!decryptor_)
    {
        if (!authenticator_)
        {
            onErrorOccurred(FROM_HERE, ErrorCode::UNKNOWN);
            return;
        }
        authenticator_->onIncomingMessage(frame);
        return;
    }

    resizeBuffer(&decrypted_buffer_, decryptor_->decryptedDataSize(size));
    if (!decryptor_->decrypt(data, size, decrypted_buffer_.data()))
    {
        onErrorOccurred(FROM_HERE, ErrorCode::CRYPTO_ERROR);
        return;
    }

    if (authenticated_)
    {
        emit sig_messageReceived(channel_id, decrypted_buffer_);
        return;
    }

    if (!authenticator_)
    {
        onErrorOccurred(FROM_HERE, ErrorCode::UNKNOWN);
        return;
    }
    authenticator_->onIncomingMessage(decrypted_buffer_);
}

void TcpChannelLegacy::tick(TimePoint now)
{
    if (keep_alive_state_ == KeepAliveState::OFF || now < keep_alive_deadline_)
        return;

    if (keep_alive_state_ == KeepAliveState::WAIT_REPLY)
    {
        onErrorOccurred(FROM_HERE, ErrorCode::SOCKET_TIMEOUT);
        return;
    }

    keep_alive_state_ = KeepAliveState::WAIT_REPLY;
    keep_alive_deadline_ = now + kKeepAliveTimeout;
    sendKeepAlive(kServiceRequest, keep_alive_counter_.constData(),
                  static_cast<size_t>(keep_alive_counter_.size()));
}

bool TcpChannelLegacy::setReadBufferSize(int size)
{
    return setSocketBufferSize(socket_, SocketBuffer::READ, size, BufferCheck::READ_BACK);
}

bool TcpChannelLegacy::setWriteBufferSize(int size)
{
    return setSocketBufferSize(socket_, SocketBuffer::WRITE, size, BufferCheck::READ_BACK);
}

void TcpChannelLegacy::onErrorOccurred(const Location& location, ErrorCode error_code)
{
    // A peer that closes its end is how a connection normally finishes.
    if (error_code == ErrorCode::REMOTE_HOST_CLOSED)
        LOG(INFO) << log_ << "Connection closed by the peer (from" << location << ")";
    else
        LOG(ERROR) << log_ << "Connection finished with error" << enumName(error_code) << "from" << location;

    if (authenticator_ && error_code == ErrorCode::CRYPTO_ERROR)
    {
        // A handshake message that cannot be opened means a wrong password or key.
        LOG(ERROR) << log_ << "Invalid key or username/password";
        error_code = ErrorCode::ACCESS_DENIED;
    }
    abandonHandshake();

    disconnectFrom();

    if (io_state_->alive)
    {
        io_state_->alive = false;
        emit sig_errorOccurred(error_code);
    }
}

} // namespace base
