#ifndef BASE_PEER_AUTHENTICATOR_H
#define BASE_PEER_AUTHENTICATOR_H

#include <QByteArray>
#include <QObject>
#include <QTimer>
#include <QVersionNumber>

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/crypto/generic_hash.h"
#include "base/crypto/secure_byte_array.h"
#include "base/logging/location.h"
#include "base/logging/log_context.h"
#include "proto/key_exchange.pb.h"
#include "proto/peer.pb.h"

namespace base {

// Runs one authentication handshake for one channel. The channel feeds it the payloads of received
// handshake frames, sends what it emits, rebuilds its ciphers on every key change and, when it has
// finished, takes the outcome and deletes it. The roles implement the message sequence.
class Authenticator : public QObject
{
    Q_OBJECT

public:
    enum class Protocol
    {
        LEGACY = 0,
        NG = 1
    };
    Q_ENUM(Protocol)

    enum class State
    {
        STOPPED = 0,
        PENDING = 1,
        FAILED = 2,
        SUCCESS = 3
    };
    Q_ENUM(State)

    enum class ErrorCode
    {
        SUCCESS = 0,
        UNKNOWN_ERROR = 1,
        PROTOCOL_ERROR = 2,
        VERSION_ERROR = 3,
        ACCESS_DENIED = 4,
        SESSION_DENIED = 5
    };
    Q_ENUM(ErrorCode)

    enum class Direction
    {
        ENCRYPT = 0,
        DECRYPT = 1
    };
    Q_ENUM(Direction)

    static constexpr int kTimeoutMs = 60000;

    Authenticator(Protocol protocol, QObject* parent);
    ~Authenticator() override;

    void start();
    // The connection under a running handshake has gone: the handshake ends with abandonedError(),
    // so that whoever listens to sig_finished learns how it ended. Nothing happens once it has ended.
    void abandon(const Location& location);

    // The key of one direction, derived from the transcript so far; empty until the first key is ready.
    SecureByteArray sessionKey(Direction direction) const;
    const QByteArray& iv(Direction direction) const;

    State state() const { return state_; }
    proto::key_exchange::Encryption encryption() const { return encryption_; }
    proto::key_exchange::Identify identify() const { return identify_; }
    uint32_t sessionType() const { return session_type_; }
    const std::string& userName() const { return user_name_; }
    // The name of the stored account that userName() logs in as (names are matched without
    // regard to case); empty while none was found.
    const std::string& accountName() const { return account_name_; }
    int64_t userId() const { return user_id_; }
    bool probe() const { return probe_; }
    // A message of the peer has arrived since start().
    bool hasReceived() const { return received_; }
    // When the peer's latest message arrived; the clock's epoch before the first.
    std::chrono::steady_clock::time_point lastReceived() const { return last_received_; }
    const QVersionNumber& peerVersion() const { return peer_version_; }
    const std::string& peerOsName() const { return peer_os_name_; }
    const std::string& peerComputerName() const { return peer_computer_name_; }
    const std::string& peerArch() const { return peer_arch_; }
    const std::string& peerDisplayName() const { return peer_display_name_; }

public slots:
    void onIncomingMessage(const QByteArray& data);

signals:
    void sig_outgoingMessage(const QByteArray& data, bool encrypted);
    void sig_keyChanged();
    void sig_finished(base::Authenticator::ErrorCode error_code);

protected:
    // False when the role could not start; it has called finish() by then.
    virtual bool onStarted() = 0;
    virtual void onReceived(const QByteArray& data) = 0;
    // Client and server swap the labels, so that each direction has its own key at both ends.
    virtual QByteArray keyLabel(Direction direction) const = 0;
    // The code with which a handshake ends that the peer abandoned: it ran out of time or its
    // connection went away.
    virtual ErrorCode abandonedError() const { return ErrorCode::UNKNOWN_ERROR; }

    void finish(const Location& location, ErrorCode error_code);
    void appendTranscript(const QByteArray& data);
    void setSessionKeyReady();

    enum class Transcript
    {
        APPEND,
        SKIP
    };
    // Serializes and emits one handshake message, logging "Sending: <name> (<size>)". A message that
    // serializes to nothing ends the handshake with UNKNOWN_ERROR and gives false.
    bool sendMessage(const google::protobuf::MessageLite& message, const char* name, Transcript transcript,
                     bool encrypted);
    // Logs "Received: <name> (<size>)" and reads the payload as |message|; with APPEND the payload
    // enters the transcript before it is parsed. An empty payload ends the handshake with
    // UNKNOWN_ERROR, one that does not parse with PROTOCOL_ERROR; both give false.
    template <typename Message>
    bool readMessage(const QByteArray& data, const char* name, Transcript transcript, Message* message)
    {
        if (!acceptPayload(data, name, transcript))
            return false;
        if (message->ParseFromArray(data.constData(), static_cast<int>(data.size())))
            return true;
        finish(FROM_HERE, ErrorCode::PROTOCOL_ERROR);
        return false;
    }

    // Each checks one value that the peer announced about itself; on false the old value stays.
    bool setPeerVersion(const proto::peer::Version& version);
    bool setPeerOsName(std::string_view value);
    bool setPeerComputerName(std::string_view value);
    bool setPeerArch(std::string_view value);
    bool setPeerDisplayName(std::string_view value);

    // The description of a SessionChallenge or SessionResponse, checked in the order both roles use:
    // OS name, computer name, architecture, display name, version (absent reads as 0.0.0).
    template <typename Message> bool setPeerDescription(const Message& message)
    {
        return setPeerOsName(message.os_name()) && setPeerComputerName(message.computer_name()) &&
               setPeerArch(message.arch()) && setPeerDisplayName(message.display_name()) &&
               setPeerVersion(message.version());
    }

    const LogContext log_;

    proto::key_exchange::Encryption encryption_ = proto::key_exchange::ENCRYPTION_UNKNOWN;
    proto::key_exchange::Identify identify_ = proto::key_exchange::IDENTIFY_SRP;
    QByteArray encrypt_iv_;
    QByteArray decrypt_iv_;
    uint32_t session_type_ = 0;
    std::string user_name_;
    std::string account_name_;
    int64_t user_id_ = 0;
    bool probe_ = false;

private:
    bool acceptPayload(const QByteArray& data, const char* name, Transcript transcript);
    void onTimeout();

    GenericHash transcript_;
    bool key_ready_ = false;
    bool received_ = false;
    std::chrono::steady_clock::time_point last_received_;
    QTimer timer_;
    State state_ = State::STOPPED;

    QVersionNumber peer_version_;
    std::string peer_os_name_;
    std::string peer_computer_name_;
    std::string peer_arch_;
    std::string peer_display_name_;
};

} // namespace base

#endif // BASE_PEER_AUTHENTICATOR_H
