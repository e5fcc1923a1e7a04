#ifndef BASE_NET_TCP_CHANNEL_H
#define BASE_NET_TCP_CHANNEL_H

#include <QByteArray>
#include <QObject>
#include <QVersionNumber>

#include <asio/ip/tcp.hpp>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <system_error>

#include "base/crypto/openssl_util.h"
#include "base/crypto/secure_byte_array.h"
#include "base/logging/location.h"
#include "base/logging/log_context.h"
#include "base/peer/authenticator.h"
#include "base/scoped_qpointer.h"

namespace base {

class PeerCloseWatch;
class StreamDecryptor;
class StreamEncryptor;

// An encrypted, message-oriented channel to one remote peer over TCP. Owners work only through
// this interface; the framings live in the implementations.
class TcpChannel : public QObject
{
    Q_OBJECT

public:
    enum class Type
    {
        DIRECT = 0, // A direct TCP connection to the peer.
        RELAY = 1   // A connection to a relay that forwards the real peer's traffic.
    };
    Q_ENUM(Type)

    enum class ErrorCode
    {
        UNKNOWN = 0,
        SUCCESS = 1,
        INVALID_PROTOCOL = 2,
        ACCESS_DENIED = 3,
        CRYPTO_ERROR = 4,
        SESSION_DENIED = 5,
        VERSION_ERROR = 6,
        NETWORK_ERROR = 7,
        CONNECTION_REFUSED = 8,
        REMOTE_HOST_CLOSED = 9,
        SPECIFIED_HOST_NOT_FOUND = 10,
        SOCKET_TIMEOUT = 11,
        ADDRESS_IN_USE = 12,
        ADDRESS_NOT_AVAILABLE = 13
    };
    Q_ENUM(ErrorCode)

    using TimePoint = std::chrono::steady_clock::time_point;
    using Clock = std::function<TimePoint()>;

    // Traffic before authentication has finished, and afterwards.
    static constexpr uint32_t kMaxAuthMessageSize = 16384;
    static constexpr uint32_t kMaxMessageSize = 5 * 1024 * 1024;

    static constexpr std::chrono::seconds kKeepAliveInterval { 30 };
    static constexpr std::chrono::seconds kKeepAliveTimeout { 30 };

    ~TcpChannel() override;

    virtual void connectTo(const QString& address, quint16 port, std::chrono::seconds timeout) = 0;
    bool isConnected() const { return connected_; }
    bool isAuthenticated() const { return authenticated_; }
    bool isPaused() const { return paused_; }
    // A paused channel reads nothing; a message read meanwhile waits for the resume. An
    // authenticated channel that its owner pauses still ends when the peer closes
    // (REMOTE_HOST_CLOSED), answers a keep-alive request with a reset, or stops acknowledging
    // (SOCKET_TIMEOUT): a held console that has gone is not held for ever.
    void setPaused(bool paused);
    // The same for a channel still held in the pause its handshake ended in, whose owner keeps it
    // waiting (for the user's confirmation, say): its peer's close is told as REMOTE_HOST_CLOSED.
    void watchPeerClose();
    virtual void send(quint8 channel_id, const QByteArray& buffer) = 0;
    virtual bool setReadBufferSize(int size) = 0;
    virtual bool setWriteBufferSize(int size) = 0;
    virtual qint64 pendingBytes() const = 0;
    virtual void tick(TimePoint now) = 0;
    virtual void doAuthentication() = 0;

    Type type() const { return type_; }
    uint32_t instanceId() const { return instance_id_; }
    const std::string& peerAddress() const { return peer_address_; }
    const QVersionNumber& peerVersion() const { return peer_version_; }
    const std::string& peerOsName() const { return peer_os_name_; }
    const std::string& peerComputerName() const { return peer_computer_name_; }
    const std::string& peerDisplayName() const { return peer_display_name_; }
    const std::string& peerArch() const { return peer_arch_; }
    const std::string& userName() const { return user_name_; }
    // The stored account the login found for userName(); empty before a successful login.
    const std::string& accountName() const { return account_name_; }
    int64_t userId() const { return user_id_; }
    uint32_t sessionType() const { return session_type_; }

    quint64 totalTx() const { return total_tx_; }
    quint64 totalRx() const { return total_rx_; }

    // The keep-alive reads its deadlines from this clock; tests give it synthetic time.
    void setClockForTesting(Clock clock);
    // For a channel over a socket that has no peer address of its own (a fuzzer's socket pair).
    void setPeerAddressForTesting(const std::string& address) { peer_address_ = address; }

signals:
    void sig_connected();
    void sig_authenticated();
    void sig_errorOccurred(base::TcpChannel::ErrorCode error_code);
    void sig_messageReceived(quint8 channel_id, const QByteArray& buffer);
    // Some of the queue has been written, so pendingBytes() shrank; the slot may send or pause.
    void sig_bytesWritten();

protected:
    // The outcome of a successful handshake; the legacy framing never takes the user id.
    enum class UserIdCopy
    {
        WITH_USER_ID,
        WITHOUT_USER_ID
    };

    // What sets the framings apart in the handshake.
    struct Framing
    {
        UserIdCopy user_id;
        // The cipher the handshake agreed on; otherwise always AES-256-GCM.
        bool negotiated_cipher;
        // Whether the session keys ratchet forward.
        bool ratchet;
    };

    // Takes |authenticator| (may be null) as a child and follows its keys and its end.
    TcpChannel(Type type, const Framing& framing, Authenticator* authenticator, QObject* parent);

    void addTxBytes(quint64 bytes);
    void addRxBytes(quint64 bytes);

    TimePoint now() const { return clock_(); }

    // Ends a handshake that is still under way together with the connection; the name the peer
    // sent (and its user id) stays for the owner.
    void abandonHandshake();

    // Reads the peer's address into peerAddress(); IPv4-mapped IPv6 addresses become dotted IPv4.
    void readPeerAddress(const asio::ip::tcp::socket& socket);

    enum class SocketBuffer
    {
        READ,
        WRITE
    };
    enum class BufferCheck
    {
        NONE,
        READ_BACK // Read the size back and warn when the kernel settled on another one.
    };
    bool setSocketBufferSize(asio::ip::tcp::socket& socket, SocketBuffer buffer, int size, BufferCheck check);

    // The size as set; |error| tells whether it could be read.
    static int socketBufferSize(const asio::ip::tcp::socket& socket, SocketBuffer buffer,
                                std::error_code* error);

    // The checks of a completion whose channel is alive (handlers test the alive flag first: the
    // channel may be gone); true when the handler should go on. A failure ends the channel, its
    // line naming the socket |operation| that failed.
    bool completed(const std::error_code& error, const char* operation);
    // Ends the channel once with |error_code|; later calls do nothing.
    virtual void onErrorOccurred(const Location& location, ErrorCode error_code) = 0;

    static ErrorCode errorCodeFromAsio(const std::error_code& error);
    // The code of a handshake that ended with a failure.
    static ErrorCode errorCodeFromAuthenticator(Authenticator::ErrorCode error_code);

    // Sets |buffer| to |size| bytes; grows the capacity only when needed and keeps no old content.
    static void resizeBuffer(QByteArray* buffer, qint64 size);

    // The framing's side of the read loop.
    enum class ReadState
    {
        IDLE,
        READING, // A read is in flight or a message is being delivered.
        HELD     // A message has been read and waits for the channel to be resumed.
    };
    // The I/O state is still the channel's (an error ends it).
    virtual bool isAlive() const = 0;
    // Starts reading the next frame.
    virtual void readNextFrame() = 0;
    // Takes the message just read.
    virtual void onMessageReceived() = 0;
    // After paused_ changed and before reading goes on.
    virtual void onPausedChanged() {}
    // After a successful handshake, before the peer's data is copied and the owner told.
    virtual void onHandshakeSucceeded() {}
    // The connected socket, for the watch on the peer's close while paused; -1 when there is none.
    virtual int nativeSocket() { return -1; }

    // The keys of both directions, as the handshake made them.
    struct SessionKeys
    {
        CipherType type;
        const SecureByteArray& encrypt_key;
        const QByteArray& encrypt_iv;
        const SecureByteArray& decrypt_key;
        const QByteArray& decrypt_iv;
        bool ratchet;
    };
    // Sets up the ciphers of the session; false when they cannot be. By default encryptor_ and
    // decryptor_, which a framing that seals otherwise leaves empty.
    virtual bool setSessionKeys(const SessionKeys& keys);

    // A message of |bytes| has been read: delivered now, or held while the channel is paused.
    void onMessageRead(size_t bytes);
    // Hands the message just read to onMessageReceived(), then reads on unless the channel got paused.
    void deliverAndReadOn();

    const LogContext log_;

    bool connected_ = false;
    bool authenticated_ = false;
    bool paused_ = true;
    ReadState read_state_ = ReadState::IDLE;

    ScopedQPointer<Authenticator> authenticator_;
    std::unique_ptr<StreamEncryptor> encryptor_;
    std::unique_ptr<StreamDecryptor> decryptor_;

private:
    void copyPeerData(const Authenticator& authenticator);
    void copyFailedLogin(const Authenticator& authenticator);
    void onKeyChanged();
    void onAuthenticatorFinished(Authenticator::ErrorCode error_code);

    const Framing framing_;
    const Type type_;
    const uint32_t instance_id_;

    std::string peer_address_;
    QVersionNumber peer_version_;
    std::string peer_os_name_;
    std::string peer_computer_name_;
    std::string peer_display_name_;
    std::string peer_arch_;
    std::string user_name_;
    std::string account_name_;
    int64_t user_id_ = 0;
    uint32_t session_type_ = 0;

    quint64 total_tx_ = 0;
    quint64 total_rx_ = 0;
    quint64 tx_bytes_ = 0;
    quint64 rx_bytes_ = 0;

    Clock clock_;
    // Made at the owner's first pause.
    std::unique_ptr<PeerCloseWatch> close_watch_;
};

} // namespace base

#endif // BASE_NET_TCP_CHANNEL_H
