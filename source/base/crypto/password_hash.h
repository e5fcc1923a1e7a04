#ifndef BASE_CRYPTO_PASSWORD_HASH_H
#define BASE_CRYPTO_PASSWORD_HASH_H

#include <QByteArray>

namespace base {

class SecureString;

// The stored hash of a password: 32 bytes of scrypt or Argon2id over the password's UTF-8 bytes.
class PasswordHash
{
public:
    enum Type : int
    {
        SCRYPT = 0,
        ARGON2ID = 1
    };

    static constexpr int kHashSize = 32;

    // Empty for an unknown type. Argon2id also gives an empty result (and an ERROR line) for a
    // salt shorter than 8 bytes.
    static QByteArray hash(Type type, const SecureString& password, const QByteArray& salt);

private:
    PasswordHash() = delete;
};

} // namespace base

#endif // BASE_CRYPTO_PASSWORD_HASH_H
