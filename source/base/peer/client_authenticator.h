#ifndef BASE_PEER_CLIENT_AUTHENTICATOR_H
#define BASE_PEER_CLIENT_AUTHENTICATOR_H

#include <QString>
#include <QVersionNumber>

#include <cstdint>

#include "base/crypto/big_num.h"
#include "base/crypto/key_pair.h"
#include "base/crypto/secure_string.h"
#include "base/peer/authenticator.h"

namespace base {

// The connecting side of the handshake: identifies anonymously against a server key known
// beforehand, or logs in by SRP with a user name and a password, and asks for one session type.
class ClientAuthenticator final : public Authenticator
{
    Q_OBJECT

public:
    explicit ClientAuthenticator(QObject* parent = nullptr);
    ~ClientAuthenticator() override;

    // The setters are meant for before start().
    void setSessionType(uint32_t session_type);
    // Anonymous identification needs the server's long-term public key; SRP must have none.
    void setPeerPublicKey(const QByteArray& public_key);
    void setIdentify(proto::key_exchange::Identify identify);
    void setUserName(const QString& user_name) { user_name_text_ = user_name; }
    void setPassword(const SecureString& password) { password_ = SecureString(password); }
    void setDisplayName(const QString& display_name) { display_name_ = display_name; }
    void setProbe(bool probe) { probe_ = probe; }
    // The version announced in the session response; by default this build's. Consoles of other
    // releases are played this way.
    void setVersion(const QVersionNumber& version) { version_ = version; }

protected:
    bool onStarted() override;
    void onReceived(const QByteArray& data) override;
    QByteArray keyLabel(Direction direction) const override;

private:
    enum class InternalState
    {
        READ_SERVER_HELLO = 0,
        READ_SERVER_KEY_EXCHANGE = 1,
        READ_SESSION_CHALLENGE = 2
    };

    void sendClientHello();
    bool readServerHello(const QByteArray& data);
    void sendIdentify();
    bool readServerKeyExchange(const QByteArray& data);
    void sendClientKeyExchange();
    bool readSessionChallenge(const QByteArray& data);
    void sendSessionResponse();

    // Queues one message; false when it serializes to nothing (the handshake has then finished).
    bool send(const google::protobuf::MessageLite& message, const char* name, bool encrypted,
              bool add_to_transcript);

    InternalState internal_state_ = InternalState::READ_SERVER_HELLO;
    QByteArray peer_public_key_;
    QString user_name_text_;
    SecureString password_;
    QString display_name_;
    QVersionNumber version_;
    KeyPair key_pair_;

    BigNum N_;
    BigNum g_;
    BigNum s_;
    BigNum B_;
    BigNum a_;
    BigNum A_;
};

} // namespace base

#endif // BASE_PEER_CLIENT_AUTHENTICATOR_H
