#ifndef BASE_CRYPTO_KEY_PAIR_H
#define BASE_CRYPTO_KEY_PAIR_H

#include <QByteArray>

#include "base/crypto/openssl_util.h"

namespace base {

class SecureByteArray;

// An X25519 key pair with its private part.
class KeyPair
{
public:
    enum class Type
    {
        X25519 = 0
    };

    KeyPair() = default;
    KeyPair(KeyPair&& other) noexcept = default;
    KeyPair& operator=(KeyPair&& other) noexcept = default;
    ~KeyPair() = default;

    KeyPair(const KeyPair&) = delete;
    KeyPair& operator=(const KeyPair&) = delete;

    // A fresh random pair, X25519 whatever type is passed; invalid on failure.
    static KeyPair create(Type type);

    // The pair of a raw 32-byte private key (RFC 7748 encoding); invalid on failure.
    static KeyPair fromPrivateKey(const SecureByteArray& private_key);

    bool isValid() const { return static_cast<bool>(pkey_); }

    // The raw 32-byte public key; empty on failure.
    QByteArray publicKey() const;

    // The raw X25519 shared secret with the peer's raw public key, without any derivation; empty
    // on failure, also when the peer key is a low-order point.
    SecureByteArray sessionKey(const QByteArray& peer_public_key) const;

private:
    explicit KeyPair(EVP_PKEY_ptr pkey);

    EVP_PKEY_ptr pkey_;
};

} // namespace base

#endif // BASE_CRYPTO_KEY_PAIR_H
