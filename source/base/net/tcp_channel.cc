#include "base/net/tcp_channel.h"

#include <asio/error.hpp>

#include <cerrno>

#include "base/crypto/stream_decryptor.h"
#include "base/crypto/stream_encryptor.h"
#include "base/logging/logging.h"
#include "base/net/peer_close_watch.h"
#include "base/peer/authenticator.h"
#include "base/threading/asio_event_dispatcher.h"

namespace base {

namespace {

uint32_t nextInstanceId()
{
    thread_local uint32_t counter = 0;
    return ++counter;
}

} // namespace

TcpChannel::TcpChannel(Type type, const Framing& framing, Authenticator* authenticator, QObject* parent)
    : QObject(parent),
      log_(LogContext::forClass<TcpChannel>("TcpChannel")),
      authenticator_(authenticator),
      framing_(framing),
      type_(type),
      instance_id_(nextInstanceId()),
      clock_([] { return std::chrono::steady_clock::now(); })
{
    if (!authenticator_)
        return;

    authenticator_->setParent(this);
    connect(authenticator_.get(), &Authenticator::sig_keyChanged, this, &TcpChannel::onKeyChanged);
    connect(authenticator_.get(), &Authenticator::sig_finished, this, &TcpChannel::onAuthenticatorFinished);
}

TcpChannel::~TcpChannel() = default;

void TcpChannel::setClockForTesting(Clock clock)
{
    clock_ = std::move(clock);
}

void TcpChannel::addTxBytes(quint64 bytes)
{
    total_tx_ += bytes;
    tx_bytes_ += bytes;
}

void TcpChannel::addRxBytes(quint64 bytes)
{
    total_rx_ += bytes;
    rx_bytes_ += bytes;
}

void TcpChannel::setPaused(bool paused)
{
    if (!connected_ || paused == paused_)
        return;

    paused_ = paused;
    onPausedChanged();
    if (paused)
    {
        // Not the pause at the handshake's end: the channel waits in a queue for its owner then.
        if (authenticated_)
            watchPeerClose();
        return;
    }
    if (close_watch_)
        close_watch_->stop();

    switch (read_state_)
    {
        case ReadState::IDLE: readNextFrame(); break;
        case ReadState::HELD: deliverAndReadOn(); break;
        case ReadState::READING: break; // Goes on by itself.
    }
}

void TcpChannel::watchPeerClose()
{
    const int socket = nativeSocket();
    if (socket < 0)
        return;
    if (!close_watch_)
        close_watch_ = std::make_unique<PeerCloseWatch>(AsioEventDispatcher::ioContext());
    close_watch_->start(socket, [this]() {
        if (connected_ && paused_ && isAlive())
            onErrorOccurred(FROM_HERE, ErrorCode::REMOTE_HOST_CLOSED);
    });
}

void TcpChannel::onMessageRead(size_t bytes)
{
    addRxBytes(bytes);
    if (paused_)
        read_state_ = ReadState::HELD;
    else
        deliverAndReadOn();
}

void TcpChannel::deliverAndReadOn()
{
    // The read state stays "busy" while the message is delivered: a receiver that pauses and resumes
    // inside its slot must neither get the message again nor start a second read.
    read_state_ = ReadState::READING;
    onMessageReceived();

    if (!isAlive())
        return;
    if (paused_)
        read_state_ = ReadState::IDLE;
    else
        readNextFrame();
}

void TcpChannel::onKeyChanged()
{
    if (!authenticator_)
    {
        onErrorOccurred(FROM_HERE, ErrorCode::UNKNOWN);
        return;
    }

    const SecureByteArray encrypt_key = authenticator_->sessionKey(Authenticator::Direction::ENCRYPT);
    const SecureByteArray decrypt_key = authenticator_->sessionKey(Authenticator::Direction::DECRYPT);
    const QByteArray& encrypt_iv = authenticator_->iv(Authenticator::Direction::ENCRYPT);
    const QByteArray& decrypt_iv = authenticator_->iv(Authenticator::Direction::DECRYPT);

    const CipherType type = !framing_.negotiated_cipher ||
                                    authenticator_->encryption() == proto::key_exchange::ENCRYPTION_AES256_GCM
                                ? CipherType::AES256_GCM
                                : CipherType::CHACHA20_POLY1305;

    if (!setSessionKeys({ type, encrypt_key, encrypt_iv, decrypt_key, decrypt_iv, framing_.ratchet }))
        onErrorOccurred(FROM_HERE, ErrorCode::INVALID_PROTOCOL);
}

bool TcpChannel::setSessionKeys(const SessionKeys& keys)
{
    if (keys.type == CipherType::AES256_GCM)
    {
        encryptor_ = StreamEncryptor::createForAes256Gcm(keys.encrypt_key, keys.encrypt_iv, keys.ratchet);
        decryptor_ = StreamDecryptor::createForAes256Gcm(keys.decrypt_key, keys.decrypt_iv, keys.ratchet);
    }
    else
    {
        encryptor_ =
            StreamEncryptor::createForChaCha20Poly1305(keys.encrypt_key, keys.encrypt_iv, keys.ratchet);
        decryptor_ =
            StreamDecryptor::createForChaCha20Poly1305(keys.decrypt_key, keys.decrypt_iv, keys.ratchet);
    }
    return encryptor_ && decryptor_;
}

void TcpChannel::onAuthenticatorFinished(Authenticator::ErrorCode error_code)
{
    setPaused(true);

    if (!authenticator_)
    {
        onErrorOccurred(FROM_HERE, ErrorCode::INVALID_PROTOCOL);
        return;
    }

    if (error_code != Authenticator::ErrorCode::SUCCESS)
    {
        onErrorOccurred(FROM_HERE, errorCodeFromAuthenticator(error_code));
        return;
    }

    onHandshakeSucceeded();
    copyPeerData(*authenticator_);
    QObject::disconnect(authenticator_.get(), nullptr, nullptr, nullptr);
    authenticated_ = true;

    // The owner may read the authenticator in its slot, so it is released only afterwards.
    emit sig_authenticated();
    authenticator_.reset();
}

void TcpChannel::abandonHandshake()
{
    if (!authenticator_)
        return;

    copyFailedLogin(*authenticator_);
    // Whoever listens to the authenticator learns that its handshake ended with the connection.
    QObject::disconnect(authenticator_.get(), nullptr, this, nullptr);
    authenticator_->abandon(FROM_HERE);
}

void TcpChannel::copyPeerData(const Authenticator& authenticator)
{
    peer_version_ = authenticator.peerVersion();
    peer_os_name_ = authenticator.peerOsName();
    peer_computer_name_ = authenticator.peerComputerName();
    peer_display_name_ = authenticator.peerDisplayName();
    peer_arch_ = authenticator.peerArch();
    session_type_ = authenticator.sessionType();
    account_name_ = authenticator.accountName();
    copyFailedLogin(authenticator);
}

void TcpChannel::copyFailedLogin(const Authenticator& authenticator)
{
    user_name_ = authenticator.userName();
    if (framing_.user_id == UserIdCopy::WITH_USER_ID)
        user_id_ = authenticator.userId();
}

void TcpChannel::readPeerAddress(const asio::ip::tcp::socket& socket)
{
    std::error_code error;
    asio::ip::tcp::endpoint endpoint = socket.remote_endpoint(error);
    if (error)
    {
        LOG(ERROR) << log_ << "Unable to get peer address:" << error;
        return;
    }

    asio::ip::address address = endpoint.address();
    if (address.is_v6() && address.to_v6().is_v4_mapped())
        address = asio::ip::make_address_v4(asio::ip::v4_mapped, address.to_v6());
    peer_address_ = address.to_string();
}

bool TcpChannel::setSocketBufferSize(asio::ip::tcp::socket& socket, SocketBuffer buffer, int size,
                                     BufferCheck check)
{
    const bool read = buffer == SocketBuffer::READ;
    const char* set_failed = read ? "Failed to set read buffer size:" : "Failed to set write buffer size:";
    const char* get_failed = read ? "Failed to get read buffer size:" : "Failed to get write buffer size:";
    const char* changed = read ? "Read buffer size is changed:" : "Write buffer size is changed:";
    const char* differs = read ? "Read buffer size set successfully, but actual size:"
                               : "Write buffer size set successfully, but actual size:";

    std::error_code error;
    if (read)
        socket.set_option(asio::socket_base::receive_buffer_size(size), error);
    else
        socket.set_option(asio::socket_base::send_buffer_size(size), error);
    if (error)
    {
        LOG(ERROR) << log_ << set_failed << error;
        return false;
    }

    if (check == BufferCheck::READ_BACK)
    {
        const int actual = socketBufferSize(socket, buffer, &error);
        if (error)
        {
            LOG(ERROR) << log_ << get_failed << error;
            return false;
        }
        if (actual != size)
        {
            LOG(WARNING) << log_ << differs << actual << "expected:" << size;
            return true;
        }
    }

    LOG(INFO) << log_ << changed << size;
    return true;
}

// static
int TcpChannel::socketBufferSize(const asio::ip::tcp::socket& socket, SocketBuffer buffer,
                                 std::error_code* error)
{
    // Linux reports twice the size that was set: halved, a size granted as asked reads back equal.
    if (buffer == SocketBuffer::READ)
    {
        asio::socket_base::receive_buffer_size option;
        socket.get_option(option, *error);
        return option.value() / 2;
    }
    asio::socket_base::send_buffer_size option;
    socket.get_option(option, *error);
    return option.value() / 2;
}

bool TcpChannel::completed(const std::error_code& error, const char* operation)
{
    if (error == asio::error::operation_aborted)
        return false;
    if (!error)
        return true;

    LOG(INFO) << log_ << "Socket" << operation << "failed:" << error;
    onErrorOccurred(FROM_HERE, errorCodeFromAsio(error));
    return false;
}

// static
TcpChannel::ErrorCode TcpChannel::errorCodeFromAsio(const std::error_code& error)
{
    if (error == asio::error::host_not_found)
        return ErrorCode::SPECIFIED_HOST_NOT_FOUND;
    if (error == asio::error::misc_errors::eof)
        return ErrorCode::REMOTE_HOST_CLOSED;
    // asio reports errno values in a category of its own.
    if (error.category() != asio::error::get_system_category() && error.category() != std::system_category())
        return ErrorCode::UNKNOWN;

    switch (error.value())
    {
        case ECONNREFUSED: return ErrorCode::CONNECTION_REFUSED;
        case EADDRINUSE: return ErrorCode::ADDRESS_IN_USE;
        case ETIMEDOUT: return ErrorCode::SOCKET_TIMEOUT;
        case EHOSTUNREACH: return ErrorCode::ADDRESS_NOT_AVAILABLE;
        case ECONNRESET: return ErrorCode::REMOTE_HOST_CLOSED;
        case ENETDOWN: return ErrorCode::NETWORK_ERROR;
        default: return ErrorCode::UNKNOWN;
    }
}

// static
TcpChannel::ErrorCode TcpChannel::errorCodeFromAuthenticator(Authenticator::ErrorCode error_code)
{
    switch (error_code)
    {
        case Authenticator::ErrorCode::PROTOCOL_ERROR: return ErrorCode::INVALID_PROTOCOL;
        case Authenticator::ErrorCode::VERSION_ERROR: return ErrorCode::VERSION_ERROR;
        case Authenticator::ErrorCode::ACCESS_DENIED: return ErrorCode::ACCESS_DENIED;
        case Authenticator::ErrorCode::SESSION_DENIED: return ErrorCode::SESSION_DENIED;
        default: return ErrorCode::UNKNOWN;
    }
}

// static
void TcpChannel::resizeBuffer(QByteArray* buffer, qint64 size)
{
    if (size < 0)
        size = 0;
    if (buffer->capacity() < size)
    {
        buffer->clear();
        buffer->reserve(size);
    }
    buffer->resize(size);
}

} // namespace base
