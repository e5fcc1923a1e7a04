#ifndef BASE_PEER_USER_LIST_TEST_SUPPORT_H
#define BASE_PEER_USER_LIST_TEST_SUPPORT_H

#include <QList>

#include "base/peer/user_list.h"

namespace base {

class SecureString;

// A user list in memory. Unlike the host's list it also hands out disabled and invalid records, so
// that tests see the authenticator turn them away itself.
class TestUserList : public UserList
{
public:
    void add(const User& user) { users_.append(user); }

    User find(const QString& name) const override;
    QByteArray seedKey() const override { return seed_key_; }
    bool setSeedKey(const QByteArray& seed_key) override;

    int seedKeyWrites() const { return seed_key_writes_; }
    // setSeedKey() fails from now on, as for a database that cannot be written.
    void refuseSeedKeyWrites() { refuse_seed_key_writes_ = true; }

private:
    QList<User> users_;
    QByteArray seed_key_;
    int seed_key_writes_ = 0;
    bool refuse_seed_key_writes_ = false;
};

// The password of the users that the tests make.
const SecureString& testPassword();

// A user of the given SRP group ("4096", "6144" or "8192") with id 1.
User makeTestUser(const QString& name, const SecureString& password, const QString& group, uint32_t sessions,
                  uint32_t flags = User::ENABLED);

// |user| with the first byte of its salt zero and its verifier made again for |password|. One random
// salt in 256 is such a salt, and the key exchange carries it a byte shorter than it is stored.
User withZeroLeadingSalt(User user, const SecureString& password);

// The salt as the server's key exchange carries it: a big number, without leading zero bytes.
QByteArray saltOnTheWire(const QByteArray& salt);

} // namespace base

#endif // BASE_PEER_USER_LIST_TEST_SUPPORT_H
