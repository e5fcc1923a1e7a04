#ifndef BASE_PEER_SCRIPTED_AUTHENTICATOR_TEST_SUPPORT_H
#define BASE_PEER_SCRIPTED_AUTHENTICATOR_TEST_SUPPORT_H

#include <string>

#include "base/peer/authenticator.h"

namespace base {

// A fixed handshake of five messages that switches keys twice, as the real handshake does:
//   client -> server  "client-hello" (plain)
//   server -> client  "server-hello" (plain); both switch to the first keys
//   client -> server  "identify:<name>" (sealed); both switch to the second keys
//   server -> client  "challenge" (sealed)
//   client -> server  "response" (sealed); the client has finished, the server finishes on it
// The transcript is the concatenation of the plain messages in that order, so a peer written by hand
// can derive the same keys. Anything unexpected ends the handshake with PROTOCOL_ERROR.
class ScriptedAuthenticator final : public Authenticator
{
    Q_OBJECT

public:
    enum class Role
    {
        CLIENT,
        SERVER
    };

    static const char kClientHello[];
    static const char kServerHello[];
    static const char kIdentifyPrefix[];
    static const char kChallenge[];
    static const char kResponse[];
    static const char kClientToServerLabel[];
    static const char kServerToClientLabel[];
    static const QByteArray& clientIv();
    static const QByteArray& serverIv();

    static constexpr int64_t kUserId = 7;
    static constexpr uint32_t kSessionType = 1;

    explicit ScriptedAuthenticator(Role role, QObject* parent = nullptr);

    // Client: the name sent in "identify:".
    void setIdentity(const std::string& name) { identity_ = name; }
    // Client: derive the second keys from a different transcript, as a wrong password does.
    void setWrongPassword(bool wrong) { wrong_password_ = wrong; }
    // Server: finish with this code on "identify:" instead of going on.
    void setFailure(ErrorCode code) { failure_ = code; }
    // Both: the cipher that the handshake agrees on.
    void setAgreedEncryption(proto::key_exchange::Encryption encryption) { agreed_encryption_ = encryption; }

protected:
    bool onStarted() override;
    void onReceived(const QByteArray& data) override;
    QByteArray keyLabel(Direction direction) const override;

private:
    void onClientReceived(const QByteArray& data);
    void onServerReceived(const QByteArray& data);
    bool takePeerData();

    const Role role_;
    int step_ = 0;
    std::string identity_ = "alice";
    bool wrong_password_ = false;
    ErrorCode failure_ = ErrorCode::SUCCESS;
    proto::key_exchange::Encryption agreed_encryption_ = proto::key_exchange::ENCRYPTION_AES256_GCM;
};

} // namespace base

#endif // BASE_PEER_SCRIPTED_AUTHENTICATOR_TEST_SUPPORT_H
