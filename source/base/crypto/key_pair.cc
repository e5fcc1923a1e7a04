#include "base/crypto/key_pair.h"

#include <openssl/crypto.h>

#include "base/crypto/secure_byte_array.h"
#include "base/crypto/secure_memory.h"
#include "base/logging/logging.h"

namespace base {

namespace {

constexpr size_t kX25519KeySize = 32;

bool deriveSecret(EVP_PKEY_CTX* ctx, QByteArray* secret)
{
    size_t length = static_cast<size_t>(secret->size());
    unsigned char* data = reinterpret_cast<unsigned char*>(secret->data());

    if (EVP_PKEY_derive(ctx, data, &length) <= 0)
    {
        LOG(ERROR) << "EVP_PKEY_derive failed";
        return false;
    }
    if (length != static_cast<size_t>(secret->size()) || length < kX25519KeySize)
    {
        LOG(ERROR) << "Invalid session key size";
        return false;
    }

    static const unsigned char kZeros[kX25519KeySize] = {};
    if (CRYPTO_memcmp(data, kZeros, kX25519KeySize) == 0)
    {
        LOG(ERROR) << "All-zero shared secret (low-order peer public key)";
        return false;
    }

    return true;
}

} // namespace

KeyPair::KeyPair(EVP_PKEY_ptr pkey) : pkey_(std::move(pkey)) {}

// static
KeyPair KeyPair::create(Type /* type */)
{
    EVP_PKEY_CTX_ptr ctx(EVP_PKEY_CTX_new_id(EVP_PKEY_X25519, nullptr));
    if (!ctx)
    {
        LOG(ERROR) << "EVP_PKEY_CTX_new_id failed";
        return KeyPair();
    }

    if (EVP_PKEY_keygen_init(ctx.get()) <= 0)
    {
        LOG(ERROR) << "EVP_PKEY_keygen_init failed";
        return KeyPair();
    }

    EVP_PKEY* pkey = nullptr;
    if (EVP_PKEY_keygen(ctx.get(), &pkey) <= 0)
    {
        LOG(ERROR) << "EVP_PKEY_keygen failed";
        return KeyPair();
    }

    return KeyPair(EVP_PKEY_ptr(pkey));
}

// static
KeyPair KeyPair::fromPrivateKey(const SecureByteArray& private_key)
{
    if (private_key.isEmpty())
    {
        LOG(ERROR) << "Empty private key";
        return KeyPair();
    }

    return KeyPair(EVP_PKEY_ptr(EVP_PKEY_new_raw_private_key(
        EVP_PKEY_X25519, nullptr, reinterpret_cast<const unsigned char*>(private_key.constData()),
        static_cast<size_t>(private_key.size()))));
}

QByteArray KeyPair::publicKey() const
{
    if (!pkey_)
    {
        LOG(ERROR) << "Invalid key pair";
        return QByteArray();
    }

    size_t length = 0;
    if (EVP_PKEY_get_raw_public_key(pkey_.get(), nullptr, &length) != 1)
    {
        LOG(ERROR) << "EVP_PKEY_get_raw_public_key failed";
        return QByteArray();
    }
    if (!length)
    {
        LOG(ERROR) << "Invalid public key size";
        return QByteArray();
    }

    QByteArray public_key(static_cast<qsizetype>(length), Qt::Uninitialized);
    if (EVP_PKEY_get_raw_public_key(pkey_.get(), reinterpret_cast<unsigned char*>(public_key.data()),
                                    &length) != 1)
    {
        LOG(ERROR) << "EVP_PKEY_get_raw_public_key failed";
        return QByteArray();
    }
    if (length != static_cast<size_t>(public_key.size()))
    {
        LOG(ERROR) << "Invalid public key size";
        return QByteArray();
    }

    return public_key;
}

SecureByteArray KeyPair::sessionKey(const QByteArray& peer_public_key) const
{
    if (!pkey_)
    {
        LOG(ERROR) << "Invalid key pair";
        return SecureByteArray();
    }

    if (peer_public_key.isEmpty())
    {
        LOG(ERROR) << "Empty peer public key";
        return SecureByteArray();
    }

    EVP_PKEY_ptr peer_key(EVP_PKEY_new_raw_public_key(
        EVP_PKEY_X25519, nullptr, reinterpret_cast<const unsigned char*>(peer_public_key.constData()),
        static_cast<size_t>(peer_public_key.size())));
    if (!peer_key)
    {
        LOG(ERROR) << "EVP_PKEY_new_raw_public_key failed";
        return SecureByteArray();
    }

    EVP_PKEY_CTX_ptr ctx(EVP_PKEY_CTX_new(pkey_.get(), nullptr));
    if (!ctx)
    {
        LOG(ERROR) << "EVP_PKEY_CTX_new failed";
        return SecureByteArray();
    }

    if (EVP_PKEY_derive_init(ctx.get()) <= 0)
    {
        LOG(ERROR) << "EVP_PKEY_derive_init failed";
        return SecureByteArray();
    }

    if (EVP_PKEY_derive_set_peer(ctx.get(), peer_key.get()) <= 0)
    {
        LOG(ERROR) << "EVP_PKEY_derive_set_pee failed";
        return SecureByteArray();
    }

    size_t length = 0;
    if (EVP_PKEY_derive(ctx.get(), nullptr, &length) <= 0)
    {
        LOG(ERROR) << "EVP_PKEY_derive failed";
        return SecureByteArray();
    }
    if (!length)
    {
        LOG(ERROR) << "Invalid session key size";
        return SecureByteArray();
    }

    QByteArray secret(static_cast<qsizetype>(length), Qt::Uninitialized);
    if (!deriveSecret(ctx.get(), &secret))
    {
        memZero(&secret);
        return SecureByteArray();
    }

    return SecureByteArray(std::move(secret));
}

} // namespace base
