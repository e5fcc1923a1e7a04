#ifndef BASE_CRYPTO_PASSWORD_KDF_H
#define BASE_CRYPTO_PASSWORD_KDF_H

#include <QByteArray>

#include <cstdint>

namespace base {

class SecureByteArray;

// The memory-hard key derivations under PasswordHash, with every parameter open, so that they can
// also be checked against the published vectors. PasswordHash fixes the parameters of the product.

struct ScryptParameters
{
    uint64_t n = 0;
    uint64_t r = 0;
    uint64_t p = 0;
    uint64_t max_memory = 0; // Bytes.
    size_t output_size = 0;
};

// A failure inside OpenSSL is a failed check that stops the process.
QByteArray scryptDerive(const SecureByteArray& password, const QByteArray& salt,
                        const ScryptParameters& parameters);

struct Argon2idParameters
{
    uint32_t threads = 0;
    uint32_t lanes = 0;
    uint32_t memory_cost = 0; // KiB.
    uint32_t iterations = 0;
    QByteArray secret;
    QByteArray associated_data;
    uint32_t output_size = 0;
};

constexpr int kArgon2MinSaltSize = 8;

// OpenSSL's "ARGON2ID" method where the library has it (3.2 and later), libargon2 otherwise; the
// two compute the same RFC 9106 function. A salt shorter than kArgon2MinSaltSize gives an empty
// result and an ERROR line; a failure of the computation itself is a failed check.
QByteArray argon2idDerive(const SecureByteArray& password, const QByteArray& salt,
                          const Argon2idParameters& parameters);

} // namespace base

#endif // BASE_CRYPTO_PASSWORD_KDF_H
