#include "base/crypto/openssl_util.h"

#include "base/crypto/secure_byte_array.h"
#include "base/logging/logging.h"

namespace base {

void EVP_CIPHER_CTX_Deleter::operator()(EVP_CIPHER_CTX* ctx) const
{
    EVP_CIPHER_CTX_reset(ctx);
    EVP_CIPHER_CTX_free(ctx);
}

void EVP_MD_CTX_Deleter::operator()(EVP_MD_CTX* ctx) const
{
    EVP_MD_CTX_free(ctx);
}

void EVP_PKEY_Deleter::operator()(EVP_PKEY* pkey) const
{
    EVP_PKEY_free(pkey);
}

void EVP_PKEY_CTX_Deleter::operator()(EVP_PKEY_CTX* ctx) const
{
    EVP_PKEY_CTX_free(ctx);
}

void BIGNUM_Deleter::operator()(BIGNUM* bn) const
{
    BN_clear_free(bn);
}

void BIGNUM_CTX_Deleter::operator()(BN_CTX* ctx) const
{
    BN_CTX_free(ctx);
}

EVP_CIPHER_CTX_ptr createCipher(CipherType type, CipherMode mode, const SecureByteArray& key, int iv_size)
{
    EVP_CIPHER_CTX_ptr ctx(EVP_CIPHER_CTX_new());
    if (!ctx)
    {
        LOG(ERROR) << "EVP_CIPHER_CTX_new failed";
        return nullptr;
    }

    const EVP_CIPHER* cipher = nullptr;
    switch (type)
    {
        case CipherType::AES256_GCM: cipher = EVP_aes_256_gcm(); break;
        case CipherType::CHACHA20_POLY1305: cipher = EVP_chacha20_poly1305(); break;
    }

    // -1 keeps OpenSSL's direction as it is.
    int enc = -1;
    switch (mode)
    {
        case CipherMode::ENCRYPT: enc = 1; break;
        case CipherMode::DECRYPT: enc = 0; break;
    }

    if (EVP_CipherInit_ex(ctx.get(), cipher, nullptr, nullptr, nullptr, enc) != 1)
    {
        LOG(ERROR) << "EVP_EncryptInit_ex failed";
        return nullptr;
    }

    if (EVP_CIPHER_CTX_set_key_length(ctx.get(), static_cast<int>(key.size())) != 1)
    {
        LOG(ERROR) << "EVP_CIPHER_CTX_set_key_length failed";
        return nullptr;
    }

    if (EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_AEAD_SET_IVLEN, iv_size, nullptr) != 1)
    {
        LOG(ERROR) << "EVP_CIPHER_CTX_ctrl failed";
        return nullptr;
    }

    if (EVP_CipherInit_ex(ctx.get(), nullptr, nullptr,
                          reinterpret_cast<const unsigned char*>(key.constData()), nullptr, enc) != 1)
    {
        LOG(ERROR) << "EVP_EncryptInit_ex failed";
        return nullptr;
    }

    return ctx;
}

} // namespace base
