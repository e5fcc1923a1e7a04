#include "base/peer/user_list_test_support.h"

#include "base/crypto/big_num.h"
#include "base/crypto/random.h"
#include "base/crypto/secure_string.h"
#include "base/crypto/srp_math.h"

namespace base {

const SecureString& testPassword()
{
    static const SecureString password(QString("correct horse 1"));
    return password;
}

User TestUserList::find(const QString& name) const
{
    for (const User& user : users_)
    {
        if (user.hasLoginName(name))
            return user;
    }
    return User();
}

bool TestUserList::setSeedKey(const QByteArray& seed_key)
{
    if (refuse_seed_key_writes_)
        return false;
    seed_key_ = seed_key;
    ++seed_key_writes_;
    return true;
}

namespace {

QByteArray verifierFor(const QString& name, const SecureString& password, const SrpMath::NgPair& pair,
                       const QByteArray& salt)
{
    return SrpMath::calc_v(name, password, BigNum::fromByteArray(salt), BigNum::fromStdString(pair.first),
                           BigNum::fromStdString(pair.second))
        .toByteArray();
}

} // namespace

User makeTestUser(const QString& name, const SecureString& password, const QString& group, uint32_t sessions,
                  uint32_t flags)
{
    const std::optional<SrpMath::NgPair> pair = SrpMath::pairByGroup(group);
    if (!pair)
        return User();

    User user;
    user.id = 1;
    user.name = name;
    user.group = group;
    user.salt = Random::byteArray(64);
    user.verifier = verifierFor(name, password, *pair, user.salt);
    user.sessions = sessions;
    user.flags = flags;
    return user;
}

User withZeroLeadingSalt(User user, const SecureString& password)
{
    const std::optional<SrpMath::NgPair> pair = SrpMath::pairByGroup(user.group);
    if (!pair || user.salt.isEmpty())
        return User();
    user.salt[0] = '\0';
    user.verifier = verifierFor(user.name, password, *pair, user.salt);
    return user;
}

QByteArray saltOnTheWire(const QByteArray& salt)
{
    return BigNum::fromByteArray(salt).toByteArray();
}

} // namespace base
