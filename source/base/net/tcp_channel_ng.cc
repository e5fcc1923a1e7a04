#include "base/net/tcp_channel_ng.h"

#include <asio/read.hpp>
#include <asio/write.hpp>

#include <cstring>

#include "base/crypto/big_num.h"
#include "base/crypto/stream_decryptor.h"
#include "base/crypto/stream_encryptor.h"
#include "base/enum_name.h"
#include "base/logging/logging.h"
#include "base/net/connect_in_order.h"
#include "base/threading/asio_event_dispatcher.h"

namespace base {

namespace {

constexpr qsizetype kWriteQueueReserve = 128;
constexpr qsizetype kBufferPoolSize = 32;
constexpr qsizetype kKeepAliveCounterSize = 4;
// One gathered write takes at most this many frames (asio hands 64 buffers to one system call),
// and more than one only while they stay below this size.
constexpr size_t kMaxGatheredFrames = 64;
constexpr size_t kMaxGatheredBytes = 4 * 1024 * 1024;
// Messages from this size on are sealed and opened on the cipher threads; a smaller one costs less
// to seal or open than to hand over (measured: 64 KiB messages move faster on the channel's own
// thread), unless messages before it are still there, whose order it must keep.
constexpr qsizetype kSmallestOffThreadSeal = 256 * 1024;
// Bodies read ahead while earlier ones are being opened: enough to keep the socket and the open
// thread busy at once, few enough that a paused channel holds little.
constexpr int kMaxOpensAhead = 2;
constexpr qsizetype kOpenPoolSize = 2 * (kMaxOpensAhead + 1);

// asio's own conditions cut a transfer into 64 KiB system calls, each with its own wait for the
// socket; this one asks for everything still due, so a frame takes as few calls as the socket allows.
std::size_t wholeTransfer(const std::error_code& error, std::size_t transferred, std::size_t size)
{
    return error ? 0 : size - transferred;
}

// now + timeout without overflowing the clock.
TcpChannel::TimePoint saturatedDeadline(TcpChannel::TimePoint now, std::chrono::seconds timeout)
{
    const auto room = TcpChannel::TimePoint::max() - now;
    if (timeout >= room)
        return TcpChannel::TimePoint::max();
    return now + timeout;
}

} // namespace

TcpChannelNG::TcpChannelNG(Authenticator* authenticator, QObject* parent)
    : TcpChannel(Type::DIRECT, kFraming, authenticator, parent),
      io_state_(SharedPointer<IoState>::make()),
      io_context_(AsioEventDispatcher::ioContext()),
      socket_(io_context_),
      resolver_(std::make_unique<asio::ip::tcp::resolver>(io_context_)),
      seal_thread_(io_context_),
      open_thread_(io_context_)
{
    init();
}

TcpChannelNG::TcpChannelNG(Type type, asio::ip::tcp::socket&& socket, Authenticator* authenticator,
                           QObject* parent)
    : TcpChannel(type, kFraming, authenticator, parent),
      io_state_(SharedPointer<IoState>::make()),
      io_context_(AsioEventDispatcher::ioContext()),
      socket_(std::move(socket)),
      seal_thread_(io_context_),
      open_thread_(io_context_)
{
    init();
    setConnected(true);
}

TcpChannelNG::~TcpChannelNG()
{
    io_state_->alive = false;
    setConnected(false);
}

void TcpChannelNG::init()
{
    CHECK(authenticator_);

    buffer_pool_.reserve(kBufferPoolSize);
    io_state_->write_queue.reserve(kWriteQueueReserve);
    keep_alive_counter_ = QByteArray(kKeepAliveCounterSize, 0);

    connect(
        authenticator_.get(), &Authenticator::sig_outgoingMessage, this,
        [this](const QByteArray& data, bool encrypted) { addWriteTask(AUTHENTICATION, 0, data, encrypted); });
}

void TcpChannelNG::connectTo(const QString& address, quint16 port, std::chrono::seconds timeout)
{
    if (connected_ || !resolver_)
        return;

    const std::string host = address.toLocal8Bit().toStdString();
    const std::string service = std::to_string(port);

    connect_timer_ = SharedPointer<asio::steady_timer>::make(io_context_);
    connect_timer_->expires_at(saturatedDeadline(asio::steady_timer::clock_type::now(), timeout));
    connect_timer_->async_wait([this, io_state = io_state_](const std::error_code& error) {
        if (!io_state->alive || error == asio::error::operation_aborted || connected_)
            return;
        onErrorOccurred(FROM_HERE, ErrorCode::SOCKET_TIMEOUT);
    });

    // Completions of the resolve and of the connect, checked alike.
    auto failed = [this](const SharedPointer<IoState>& io_state, const std::error_code& error,
                         const char* operation) {
        if (!io_state->alive)
            return true;
        if (error && error != asio::error::operation_aborted)
            connect_timer_->cancel();
        return !completed(error, operation);
    };

    std::error_code parse_error;
    const asio::ip::address ip_address = asio::ip::make_address(host, parse_error);
    if (!parse_error)
    {
        LOG(TRACE) << log_ << "Address is an IP, skipping resolve for" << address << ":" << port;
        const asio::ip::tcp::endpoint endpoint(ip_address, port);
        socket_.async_connect(endpoint,
                              [this, failed, endpoint, io_state = io_state_](const std::error_code& error) {
                                  if (!failed(io_state, error, "connect"))
                                      onConnected(endpoint);
                              });
        return;
    }

    LOG(TRACE) << log_ << "Start resolving for" << address << ":" << port;
    resolver_->async_resolve(
        host, service,
        [this, failed, io_state = io_state_](const std::error_code& error,
                                             const asio::ip::tcp::resolver::results_type& endpoints) {
            if (failed(io_state, error, "resolve"))
                return;

            QStringList resolved;
            for (const auto& entry : endpoints)
                resolved.append(QString::fromStdString(entry.endpoint().address().to_string()));
            LOG(TRACE) << log_ << "Resolved:" << resolved;

            connectInOrder(
                socket_, endpoints, [io_state] { return io_state->alive; },
                [this, failed, io_state](const std::error_code& error,
                                         const asio::ip::tcp::endpoint& endpoint) {
                    if (!failed(io_state, error, "connect"))
                        onConnected(endpoint);
                });
        });
}

void TcpChannelNG::onConnected(const asio::ip::tcp::endpoint& endpoint)
{
    LOG(TRACE) << log_ << "Connected to:" << QString::fromStdString(endpoint.address().to_string()) << ":"
               << endpoint.port();
    connect_timer_->cancel();
    setConnected(true);
    emit sig_connected();
    doAuthentication();
}

void TcpChannelNG::setConnected(bool connected)
{
    connected_ = connected;

    if (connected)
    {
        std::error_code error;
        socket_.set_option(asio::ip::tcp::no_delay(true), error);
        if (!error)
            LOG(TRACE) << log_ << "Nagle's algorithm is disabled";

        const int read_buffer_size = socketBufferSize(socket_, SocketBuffer::READ, &error);
        if (!error)
            LOG(TRACE) << log_ << "Read buffer size:" << read_buffer_size;

        const int write_buffer_size = socketBufferSize(socket_, SocketBuffer::WRITE, &error);
        if (!error)
            LOG(TRACE) << log_ << "Write buffer size:" << write_buffer_size;

        readPeerAddress(socket_);
        return;
    }

    if (resolver_)
    {
        resolver_->cancel();
        resolver_.reset();
    }
    if (connect_timer_)
        connect_timer_->cancel();
    if (socket_.is_open())
    {
        std::error_code ignored;
        socket_.close(ignored);
    }
    keep_alive_state_ = KEEP_ALIVE_OFF;
}

void TcpChannelNG::doAuthentication()
{
    if (!authenticator_)
    {
        onErrorOccurred(FROM_HERE, ErrorCode::UNKNOWN);
        return;
    }

    LOG(TRACE) << log_ << "Start authentication";
    authenticator_->start();
    setPaused(false);
}

void TcpChannelNG::send(quint8 channel_id, const QByteArray& buffer)
{
    if (!io_state_->alive)
        return;

    if (!authenticated_)
    {
        LOG(ERROR) << log_ << "Sending message before authentication completed";
        return;
    }

    addWriteTask(USER_DATA, channel_id, buffer, true);
}

void TcpChannelNG::addWriteTask(uint8_t type, uint8_t param, const QByteArray& data, bool encrypt)
{
    if (!io_state_->alive)
        return;

    if (data.isEmpty())
    {
        onErrorOccurred(FROM_HERE, ErrorCode::INVALID_PROTOCOL);
        return;
    }

    if (type != AUTHENTICATION && !authenticated_)
    {
        onErrorOccurred(FROM_HERE, ErrorCode::INVALID_PROTOCOL);
        return;
    }

    qint64 body_size = data.size();
    if (encrypt)
    {
        if (!encryptor_)
        {
            onErrorOccurred(FROM_HERE, ErrorCode::CRYPTO_ERROR);
            return;
        }
        body_size = encryptor_->encryptedDataSize(data.size());
    }

    if (type == KEEP_ALIVE && queued_keep_alives_ >= kMaxQueuedKeepAlives)
    {
        LOG(ERROR) << log_ << "Too many queued keep-alive messages";
        onErrorOccurred(FROM_HERE, ErrorCode::INVALID_PROTOCOL);
        return;
    }

    const qint64 frame_size = body_size + static_cast<qint64>(FrameHeader::kSize);
    const qint64 limit = (type == AUTHENTICATION && !authenticated_) ? kMaxAuthMessageSize : kMaxMessageSize;
    if (frame_size > limit)
    {
        LOG(ERROR) << log_ << "Too big outgoing message:" << frame_size << "(limit:" << limit << ")";
        onErrorOccurred(FROM_HERE, ErrorCode::INVALID_PROTOCOL);
        return;
    }

    QByteArray frame;
    if (!buffer_pool_.isEmpty())
        frame = buffer_pool_.takeFirst();
    resizeBuffer(&frame, frame_size);

    FrameHeader header;
    header.type = type;
    header.param = param;
    header.length = static_cast<uint32_t>(body_size);

    uint8_t* out = reinterpret_cast<uint8_t*>(frame.data());
    header.write(out);

    if (type == KEEP_ALIVE)
        ++queued_keep_alives_;
    pending_bytes_ += frame.size();

    if (encrypt && (seal_thread_.pending() > 0 || data.size() >= kSmallestOffThreadSeal))
    {
        sealOffThread(std::move(frame), data);
        return;
    }

    if (encrypt)
    {
        if (!encryptor_->encrypt(data.constData(), data.size(), out, FrameHeader::kSize,
                                 out + FrameHeader::kSize))
        {
            onErrorOccurred(FROM_HERE, ErrorCode::CRYPTO_ERROR);
            return;
        }
    }
    else
    {
        memcpy(out + FrameHeader::kSize, data.constData(), static_cast<size_t>(data.size()));
    }
    queueFrame(std::move(frame));
}

void TcpChannelNG::sealOffThread(QByteArray frame, const QByteArray& data)
{
    // The encryptor is the cipher thread's while any seal is pending there: frames sealed on this
    // thread wait for those before them, so the nonces stay in the order of the frames.
    struct Seal
    {
        QByteArray frame;
        QByteArray data;
        bool sealed = false;
    };
    auto seal = std::make_shared<Seal>(Seal { std::move(frame), data });
    StreamEncryptor* encryptor = encryptor_.get();
    seal_thread_.post(
        [seal, encryptor]() {
            uint8_t* out = reinterpret_cast<uint8_t*>(seal->frame.data());
            seal->sealed = encryptor->encrypt(seal->data.constData(), seal->data.size(), out,
                                              FrameHeader::kSize, out + FrameHeader::kSize);
            seal->data = QByteArray();
        },
        [this, seal]() {
            if (!io_state_->alive)
                return;
            if (!seal->sealed)
            {
                onErrorOccurred(FROM_HERE, ErrorCode::CRYPTO_ERROR);
                return;
            }
            queueFrame(std::move(seal->frame));
        });
}

void TcpChannelNG::queueFrame(QByteArray frame)
{
    QList<QByteArray>& queue = io_state_->write_queue;
    const bool idle = queue.isEmpty();
    queue.append(std::move(frame));
    if (idle)
        doWrite();
}

void TcpChannelNG::doWrite()
{
    // The frames queued so far go out in one gathered write: one system call for many small frames.
    QList<QByteArray>& queue = io_state_->write_queue;
    std::vector<asio::const_buffer>& buffers = io_state_->outgoing;
    buffers.clear();
    size_t total = 0;
    for (const QByteArray& frame : queue)
    {
        const size_t size = static_cast<size_t>(frame.size());
        if (buffers.size() == kMaxGatheredFrames || (total > 0 && total + size > kMaxGatheredBytes))
            break;
        buffers.push_back(asio::buffer(frame.constData(), size));
        total += size;
    }

    asio::async_write(
        socket_, buffers,
        [total](const std::error_code& error, size_t transferred) {
            return wholeTransfer(error, transferred, total);
        },
        [this, io_state = io_state_, count = buffers.size()](const std::error_code& error,
                                                             size_t bytes_transferred) {
            if (!io_state->alive || !completed(error, "write"))
                return;

            addTxBytes(bytes_transferred);

            QList<QByteArray>& queue = io_state->write_queue;
            for (size_t i = 0; i < count; ++i)
            {
                QByteArray written = queue.takeFirst();
                pending_bytes_ -= written.size();
                if (static_cast<uint8_t>(written.front()) == KEEP_ALIVE)
                    --queued_keep_alives_;
                if (buffer_pool_.size() < kBufferPoolSize)
                    buffer_pool_.append(std::move(written));
            }

            if (!queue.isEmpty())
                doWrite();
            emit sig_bytesWritten();
        });
}

qint64 TcpChannelNG::pendingBytes() const
{
    return pending_bytes_;
}

void TcpChannelNG::doReadHeader()
{
    read_state_ = ReadState::READING;
    asio::async_read(socket_, asio::buffer(io_state_->read_header, FrameHeader::kSize),
                     [this, io_state = io_state_](const std::error_code& error, size_t bytes_transferred) {
                         if (!io_state->alive || !completed(error, "read"))
                             return;

                         addRxBytes(bytes_transferred);

                         const FrameHeader header = FrameHeader::read(io_state->read_header);
                         const uint32_t limit = authenticated_ ? kMaxMessageSize : kMaxAuthMessageSize;
                         if (header.length > limit)
                         {
                             LOG(ERROR) << log_ << "Too big incoming message:" << header.length
                                        << "(limit:" << limit << ")";
                             onErrorOccurred(FROM_HERE, ErrorCode::INVALID_PROTOCOL);
                             return;
                         }

                         if (header.length == 0)
                         {
                             doReadHeader();
                             return;
                         }

                         doReadData(header.length);
                     });
}

void TcpChannelNG::doReadData(uint32_t length)
{
    QByteArray& buffer = io_state_->read_buffer;
    resizeBuffer(&buffer, length);
    read_state_ = ReadState::READING;

    asio::async_read(
        socket_, asio::buffer(buffer.data(), static_cast<size_t>(length)),
        [length](const std::error_code& error, size_t transferred) {
            return wholeTransfer(error, transferred, length);
        },
        [this, io_state = io_state_](const std::error_code& error, size_t bytes_transferred) {
            if (!io_state->alive || !completed(error, "read"))
                return;

            const FrameHeader header = FrameHeader::read(io_state->read_header);
            if (!opensOffThread(header))
            {
                onMessageRead(bytes_transferred);
                return;
            }
            addRxBytes(bytes_transferred);
            openOffThread(header);
        });
}

bool TcpChannelNG::opensOffThread(const FrameHeader& header) const
{
    if (!authenticated_ || !decryptor_ || header.type == AUTHENTICATION)
        return false;
    return open_thread_.pending() > 0 || !opened_.empty() || header.length >= kSmallestOffThreadSeal;
}

void TcpChannelNG::openOffThread(const FrameHeader& header)
{
    // The decryptor is the open thread's while any body is pending there; bodies behind one go
    // there too, so they are opened and delivered in the order they came.
    struct Open
    {
        QByteArray body;
        QByteArray message;
        uint8_t header[FrameHeader::kSize];
        bool opened = false;
    };
    auto open = std::make_shared<Open>();
    open->body = std::move(io_state_->read_buffer);
    if (!open_pool_.isEmpty())
        open->message = open_pool_.takeLast();
    resizeBuffer(&open->message, decryptor_->decryptedDataSize(open->body.size()));
    std::memcpy(open->header, io_state_->read_header, FrameHeader::kSize);
    if (!open_pool_.isEmpty())
        io_state_->read_buffer = open_pool_.takeLast();

    StreamDecryptor* decryptor = decryptor_.get();
    open_thread_.post(
        [open, decryptor]() {
            open->opened = decryptor->decrypt(open->body.constData(), open->body.size(), open->header,
                                              FrameHeader::kSize, open->message.data());
        },
        [this, open, header]() {
            if (!io_state_->alive)
                return;
            if (open_pool_.size() < kOpenPoolSize && open->body.isDetached())
                open_pool_.append(std::move(open->body));
            opened_.push_back({ header, std::move(open->message), open->opened });
            deliverOpened();
        });

    read_state_ = ReadState::IDLE;
    if (!paused_ && open_thread_.pending() <= kMaxOpensAhead)
        doReadHeader();
}

void TcpChannelNG::deliverOpened()
{
    // A slot may pause and resume the channel, which comes back here: the outer call goes on.
    if (delivering_opened_)
        return;
    delivering_opened_ = true;
    const SharedPointer<IoState> io_state = io_state_;
    while (!paused_ && !opened_.empty())
    {
        Opened next = std::move(opened_.front());
        opened_.pop_front();
        if (!next.opened)
        {
            onErrorOccurred(FROM_HERE, ErrorCode::CRYPTO_ERROR);
            return;
        }
        onSealedMessage(next.header, next.message);
        if (!io_state->alive)
            return;
        // A message the slot kept stays the slot's.
        if (open_pool_.size() < kOpenPoolSize && next.message.isDetached())
            open_pool_.append(std::move(next.message));
    }
    delivering_opened_ = false;
    if (!paused_ && read_state_ == ReadState::IDLE && open_thread_.pending() <= kMaxOpensAhead)
        doReadHeader();
}

void TcpChannelNG::onPausedChanged()
{
    if (paused_)
        keep_alive_state_ = KEEP_ALIVE_OFF;
    else if (authenticated_)
        startKeepAliveInterval();
    // Messages opened while the channel was paused come before anything read from now on.
    if (!paused_ && !opened_.empty())
        deliverOpened();
}

bool TcpChannelNG::openBody()
{
    const QByteArray& body = io_state_->read_buffer;
    resizeBuffer(&message_buffer_, decryptor_->decryptedDataSize(body.size()));
    return decryptor_->decrypt(body.constData(), body.size(), io_state_->read_header, FrameHeader::kSize,
                               message_buffer_.data());
}

void TcpChannelNG::onMessageReceived()
{
    const QByteArray& body = io_state_->read_buffer;
    const FrameHeader header = FrameHeader::read(io_state_->read_header);

    if (body.isEmpty())
    {
        onErrorOccurred(FROM_HERE, ErrorCode::INVALID_PROTOCOL);
        return;
    }
    if (body.size() > kMaxMessageSize || body.size() != static_cast<qsizetype>(header.length))
    {
        LOG(INFO) << log_ << "Invalid message length:" << header.length;
        onErrorOccurred(FROM_HERE, ErrorCode::INVALID_PROTOCOL);
        return;
    }

    if (header.type == AUTHENTICATION)
    {
        if (!authenticator_ || authenticated_)
        {
            onErrorOccurred(FROM_HERE, ErrorCode::INVALID_PROTOCOL);
            return;
        }

        if (!decryptor_)
        {
            authenticator_->onIncomingMessage(body);
            return;
        }

        if (!openBody())
        {
            onErrorOccurred(FROM_HERE, ErrorCode::ACCESS_DENIED);
            return;
        }
        authenticator_->onIncomingMessage(message_buffer_);
        return;
    }

    if (!authenticated_)
    {
        onErrorOccurred(FROM_HERE, ErrorCode::INVALID_PROTOCOL);
        return;
    }
    if (!decryptor_ || !openBody())
    {
        onErrorOccurred(FROM_HERE, ErrorCode::CRYPTO_ERROR);
        return;
    }

    onSealedMessage(header, message_buffer_);
}

void TcpChannelNG::onSealedMessage(const FrameHeader& header, const QByteArray& message)
{
    received_ = true;

    switch (header.type)
    {
        case USER_DATA: emit sig_messageReceived(header.param, message); break;
        case KEEP_ALIVE: onKeepAlive(header, message); break;
        default: break; // Unknown frame types are skipped; they still count as traffic.
    }
}

void TcpChannelNG::onKeepAlive(const FrameHeader& header, const QByteArray& message)
{
    if (header.param & kKeepAliveRequest)
    {
        addWriteTask(KEEP_ALIVE, 0, message, true);
        return;
    }

    if (message != keep_alive_counter_)
    {
        onErrorOccurred(FROM_HERE, ErrorCode::INVALID_PROTOCOL);
        return;
    }

    largeNumberIncrement(&keep_alive_counter_);
    startKeepAliveInterval();
}

void TcpChannelNG::startKeepAliveInterval()
{
    received_ = false;
    keep_alive_state_ = KEEP_ALIVE_INTERVAL;
    keep_alive_deadline_ = now() + kKeepAliveInterval;
}

void TcpChannelNG::tick(TimePoint now)
{
    if (keep_alive_state_ == KEEP_ALIVE_OFF || now < keep_alive_deadline_)
        return;

    if (keep_alive_state_ == KEEP_ALIVE_WAIT_REPLY)
    {
        onErrorOccurred(FROM_HERE, ErrorCode::SOCKET_TIMEOUT);
        return;
    }

    if (received_ || !io_state_->write_queue.isEmpty() || seal_thread_.pending() > 0)
    {
        startKeepAliveInterval();
        return;
    }

    keep_alive_state_ = KEEP_ALIVE_WAIT_REPLY;
    keep_alive_deadline_ = now + kKeepAliveTimeout;
    addWriteTask(KEEP_ALIVE, kKeepAliveRequest, keep_alive_counter_, true);
}

bool TcpChannelNG::setReadBufferSize(int size)
{
    return setSocketBufferSize(socket_, SocketBuffer::READ, size, BufferCheck::NONE);
}

bool TcpChannelNG::setWriteBufferSize(int size)
{
    return setSocketBufferSize(socket_, SocketBuffer::WRITE, size, BufferCheck::NONE);
}

void TcpChannelNG::onErrorOccurred(const Location& location, ErrorCode error_code)
{
    LOG(TRACE) << log_ << "Connection finished:" << enumName(error_code) << "from" << location;

    if (!io_state_->alive)
        return;

    abandonHandshake();

    setConnected(false);
    io_state_->alive = false;
    emit sig_errorOccurred(error_code);
}

} // namespace base
