#ifndef BASE_NET_TCP_CHANNEL_H
#define BASE_NET_TCP_CHANNEL_H

#include <QByteArray>
#include <QObject>
#include <QVersionNumber>

#include <asio/ip/tcp.hpp>

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <system_error>

#include "base/location.h"
#include "base/log_context.h"
#include "base/peer/authenticator.h"

namespace base {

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
    virtual bool isConnected() const = 0;
    virtual bool isAuthenticated() const = 0;
    virtual bool isPaused() const = 0;
    virtual void setPaused(bool paused) = 0;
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
    int64_t userId() const { return user_id_; }
    uint32_t sessionType() const { return session_type_; }

    quint64 totalTx() const { return total_tx_; }
    quint64 totalRx() const { return total_rx_; }

    // The keep-alive reads its deadlines from this clock; tests give it synthetic time.
    void setClockForTesting(Clock clock);

signals:
    void sig_connected();
    void sig_authenticated();
    void sig_errorOccurred(base::TcpChannel::ErrorCode error_code);
    void sig_messageReceived(quint8 channel_id, const QByteArray& buffer);

protected:
    TcpChannel(Type type, QObject* parent);

    void addTxBytes(quint64 bytes);
    void addRxBytes(quint64 bytes);

    TimePoint now() const { return clock_(); }

    // The outcome of a successful handshake; the legacy framing never takes the user id.
    enum class UserIdCopy
    {
        WITH_USER_ID,
        WITHOUT_USER_ID
    };
    void copyPeerData(const Authenticator& authenticator, UserIdCopy user_id);
    // What a failed handshake leaves for the owner: the name the peer sent (and its user id).
    void copyFailedLogin(const Authenticator& authenticator, UserIdCopy user_id);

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

    const LogContext log_;

private:
    const Type type_;
    const uint32_t instance_id_;

    std::string peer_address_;
    QVersionNumber peer_version_;
    std::string peer_os_name_;
    std::string peer_computer_name_;
    std::string peer_display_name_;
    std::string peer_arch_;
    std::string user_name_;
    int64_t user_id_ = 0;
    uint32_t session_type_ = 0;

    quint64 total_tx_ = 0;
    quint64 total_rx_ = 0;
    quint64 tx_bytes_ = 0;
    quint64 rx_bytes_ = 0;

    Clock clock_;
};

} // namespace base

#endif // BASE_NET_TCP_CHANNEL_H
