#ifndef BASE_PEER_SERVER_AUTHENTICATOR_H
#define BASE_PEER_SERVER_AUTHENTICATOR_H

#include <cstdint>

#include "base/crypto/big_num.h"
#include "base/crypto/key_pair.h"
#include "base/peer/authenticator.h"
#include "base/shared_pointer.h"

namespace base {

class SecureByteArray;
class User;
class UserList;

// The host's side of the handshake: answers ClientHello, logs the console in by SRP against a user
// list (or anonymously against a long-term key when enabled), describes the host and accepts or
// refuses the session type that the console asks for.
class ServerAuthenticator final : public Authenticator
{
    Q_OBJECT

public:
    enum class AnonymousAccess
    {
        ENABLE = 0,
        DISABLE = 1
    };

    explicit ServerAuthenticator(QObject* parent = nullptr);
    ~ServerAuthenticator() override;

    // Identify looks users up in this list and takes its seed key from it.
    void setUserList(SharedPointer<UserList> user_list);

    // Both must be called before start(); the private key comes first.
    bool setPrivateKey(const SecureByteArray& private_key);
    bool setAnonymousAccess(AnonymousAccess anonymous_access, uint32_t session_types);

protected:
    bool onStarted() override;
    void onReceived(const QByteArray& data) override;
    QByteArray keyLabel(Direction direction) const override;
    // A console that named a user and then went silent or away has failed that login.
    ErrorCode abandonedError() const override;

private:
    enum class InternalState
    {
        READ_CLIENT_HELLO = 0,
        READ_IDENTIFY = 1,
        READ_CLIENT_KEY_EXCHANGE = 2,
        READ_SESSION_RESPONSE = 3
    };

    void onClientHello(const QByteArray& data);
    void onIdentify(const QByteArray& data);
    void onClientKeyExchange(const QByteArray& data);
    void doSessionChallenge();
    void onSessionResponse(const QByteArray& data);

    // The SRP premaster S; empty on failure.
    SecureByteArray createSrpKey();
    // The list's seed key; made and stored once when the list has none yet.
    SecureByteArray seedKey();
    // Loads N, g, s and v: the user's own, or for a name that may not log in a decoy derived from the
    // seed key and the name as the list folds it, so that the answer does not tell the two apart.
    void loadSrpValues(const User& user, const QString& user_name);

    SharedPointer<UserList> user_list_;
    AnonymousAccess anonymous_access_ = AnonymousAccess::DISABLE;
    InternalState internal_state_ = InternalState::READ_CLIENT_HELLO;
    // SrpServerKeyExchange has gone out: from here on the console is trying a password.
    bool identified_ = false;
    uint32_t session_types_ = 0;
    KeyPair key_pair_;

    BigNum N_;
    BigNum g_;
    BigNum v_;
    BigNum s_;
    BigNum b_;
    BigNum B_;
    BigNum A_;
};

} // namespace base

#endif // BASE_PEER_SERVER_AUTHENTICATOR_H
