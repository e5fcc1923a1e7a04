#include "base/crypto/password_hash.h"

#include "base/crypto/password_kdf.h"
#include "base/crypto/secure_byte_array.h"
#include "base/crypto/secure_string.h"

namespace base {

namespace {

// scrypt takes 128 * r * N = 16 MiB here; the limit leaves room for OpenSSL's own accounting.
QByteArray hashScrypt(const SecureByteArray& password, const QByteArray& salt)
{
    ScryptParameters parameters;
    parameters.n = 16384;
    parameters.r = 8;
    parameters.p = 2;
    parameters.max_memory = 32 * 1024 * 1024;
    parameters.output_size = PasswordHash::kHashSize;
    return scryptDerive(password, salt, parameters);
}

QByteArray hashArgon2id(const SecureByteArray& password, const QByteArray& salt)
{
    Argon2idParameters parameters;
    parameters.threads = 1;
    parameters.lanes = 1;
    parameters.memory_cost = 128 * 1024;
    parameters.iterations = 4;
    parameters.output_size = PasswordHash::kHashSize;
    return argon2idDerive(password, salt, parameters);
}

} // namespace

// static
QByteArray PasswordHash::hash(Type type, const SecureString& password, const QByteArray& salt)
{
    const SecureByteArray password_bytes(password.value().toUtf8());

    switch (type)
    {
        case SCRYPT: return hashScrypt(password_bytes, salt);
        case ARGON2ID: return hashArgon2id(password_bytes, salt);
    }
    return QByteArray();
}

} // namespace base
