#include "base/crypto/crypto_test_support.h"

namespace base::crypto_test {

QByteArray referenceSeal(CipherType type, const QByteArray& key, const QByteArray& nonce,
                         const QByteArray& plaintext, const QByteArray& aad)
{
    const EVP_CIPHER* cipher = type == CipherType::AES256_GCM ? EVP_aes_256_gcm() : EVP_chacha20_poly1305();
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    QByteArray sealed(16 + plaintext.size(), '\0');
    auto* out = reinterpret_cast<unsigned char*>(sealed.data());
    int length = 0;

    bool ok =
        EVP_EncryptInit_ex(ctx, cipher, nullptr, nullptr, nullptr) == 1 &&
        EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_AEAD_SET_IVLEN, nonce.size(), nullptr) == 1 &&
        EVP_EncryptInit_ex(ctx, nullptr, nullptr, reinterpret_cast<const unsigned char*>(key.constData()),
                           reinterpret_cast<const unsigned char*>(nonce.constData())) == 1;
    if (ok && !aad.isEmpty())
    {
        ok = EVP_EncryptUpdate(ctx, nullptr, &length, reinterpret_cast<const unsigned char*>(aad.constData()),
                               aad.size()) == 1;
    }
    if (ok && !plaintext.isEmpty())
    {
        ok = EVP_EncryptUpdate(ctx, out + 16, &length,
                               reinterpret_cast<const unsigned char*>(plaintext.constData()),
                               plaintext.size()) == 1;
    }
    ok = ok && EVP_EncryptFinal_ex(ctx, out + 16 + length, &length) == 1 &&
         EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_AEAD_GET_TAG, 16, out) == 1;

    EVP_CIPHER_CTX_free(ctx);
    EXPECT_TRUE(ok) << "reference AEAD failed";
    return ok ? sealed : QByteArray();
}

} // namespace base::crypto_test
