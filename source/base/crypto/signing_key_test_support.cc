#include "base/crypto/signing_key_test_support.h"

#include <gtest/gtest.h>

#include "base/crypto/signature.h"

namespace base::crypto_test {

SigningKey::SigningKey()
{
    EVP_PKEY_CTX_ptr ctx(EVP_PKEY_CTX_new_id(EVP_PKEY_ED25519, nullptr));
    EVP_PKEY* key = nullptr;
    if (!ctx || EVP_PKEY_keygen_init(ctx.get()) != 1 || EVP_PKEY_keygen(ctx.get(), &key) != 1)
        ADD_FAILURE() << "OpenSSL could not generate an Ed25519 key";
    key_.reset(key);
}

QByteArray SigningKey::publicKey() const
{
    QByteArray result(32, '\0');
    size_t size = static_cast<size_t>(result.size());
    if (!key_ ||
        EVP_PKEY_get_raw_public_key(key_.get(), reinterpret_cast<unsigned char*>(result.data()), &size) != 1)
    {
        ADD_FAILURE() << "EVP_PKEY_get_raw_public_key failed";
        return QByteArray();
    }
    result.resize(static_cast<qsizetype>(size));
    return result;
}

QByteArray SigningKey::sign(const QByteArray& data) const
{
    EVP_MD_CTX_ptr ctx(EVP_MD_CTX_new());
    QByteArray result(64, '\0');
    size_t size = static_cast<size_t>(result.size());
    if (!key_ || !ctx || EVP_DigestSignInit(ctx.get(), nullptr, nullptr, nullptr, key_.get()) != 1 ||
        EVP_DigestSign(ctx.get(), reinterpret_cast<unsigned char*>(result.data()), &size,
                       reinterpret_cast<const unsigned char*>(data.constData()),
                       static_cast<size_t>(data.size())) != 1)
    {
        ADD_FAILURE() << "OpenSSL could not sign with the test key";
        return QByteArray();
    }
    result.resize(static_cast<qsizetype>(size));
    return result;
}

QByteArray SigningKey::signatureFile(const QByteArray& data) const
{
    return QByteArray(Signature::kFormat) + ':' + sign(data).toBase64() + '\n';
}

} // namespace base::crypto_test
