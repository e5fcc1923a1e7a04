#include "base/crypto/aead_message.h"

#include <climits>

#include "base/crypto/secure_byte_array.h"
#include "base/logging/logging.h"

namespace base {

namespace {

// OpenSSL counts in int: a larger size would be cut silently.
bool isValidSize(qint64 in_size, qint64 aad_size)
{
    if (in_size < 0 || in_size > INT_MAX - kAeadTagSize || aad_size < 0 || aad_size > INT_MAX)
    {
        LOG(ERROR) << "Invalid message size:" << in_size << "AAD size:" << aad_size;
        return false;
    }
    return true;
}

bool hasAad(const void* aad, qint64 aad_size)
{
    return aad && aad_size > 0;
}

} // namespace

EVP_CIPHER_CTX_ptr createAeadContext(CipherType type, CipherMode mode, const SecureByteArray& key,
                                     const QByteArray& iv)
{
    if (key.size() != kAeadKeySize || iv.size() != kAeadIvSize)
    {
        LOG(ERROR) << "Key size:" << key.size() << "IV size:" << iv.size();
        return nullptr;
    }

    EVP_CIPHER_CTX_ptr ctx = createCipher(type, mode, key, kAeadIvSize);
    if (!ctx)
        LOG(ERROR) << "createCipher failed";
    return ctx;
}

void buildSequenceNonce(const uint8_t* iv, quint64 sequence_number, uint8_t* nonce)
{
    for (int i = 0; i < kAeadIvSize; ++i)
        nonce[i] = iv[i];
    for (int i = 0; i < 8; ++i)
        nonce[kAeadIvSize - 1 - i] ^= static_cast<uint8_t>(sequence_number >> (8 * i));
}

bool sealAeadMessage(EVP_CIPHER_CTX* ctx, const uint8_t* nonce, const void* in, qint64 in_size,
                     const void* aad, qint64 aad_size, void* out)
{
    if (!isValidSize(in_size, aad_size))
        return false;

    if (EVP_EncryptInit_ex(ctx, nullptr, nullptr, nullptr, nonce) != 1)
    {
        LOG(ERROR) << "EVP_EncryptInit_ex failed";
        return false;
    }

    int length = 0;
    if (hasAad(aad, aad_size) && EVP_EncryptUpdate(ctx, nullptr, &length, static_cast<const uint8_t*>(aad),
                                                   static_cast<int>(aad_size)) != 1)
    {
        LOG(ERROR) << "EVP_EncryptUpdate (AAD) failed";
        return false;
    }

    uint8_t* ciphertext = static_cast<uint8_t*>(out) + kAeadTagSize;
    length = 0;
    if (in_size > 0 && EVP_EncryptUpdate(ctx, ciphertext, &length, static_cast<const uint8_t*>(in),
                                         static_cast<int>(in_size)) != 1)
    {
        LOG(ERROR) << "EVP_EncryptUpdate failed";
        return false;
    }

    int final_length = 0;
    if (EVP_EncryptFinal_ex(ctx, ciphertext + length, &final_length) != 1)
    {
        LOG(ERROR) << "EVP_EncryptFinal_ex failed";
        return false;
    }

    if (EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_AEAD_GET_TAG, kAeadTagSize, out) != 1)
    {
        LOG(ERROR) << "EVP_CIPHER_CTX_ctrl failed";
        return false;
    }

    return true;
}

bool openAeadMessage(EVP_CIPHER_CTX* ctx, const uint8_t* nonce, const void* in, qint64 in_size,
                     const void* aad, qint64 aad_size, void* out, ForgeryLog forgery_log)
{
    if (in_size < kAeadTagSize)
    {
        LOG(ERROR) << "Ciphertext shorter than authentication tag:" << in_size;
        return false;
    }

    if (!isValidSize(in_size - kAeadTagSize, aad_size))
        return false;

    if (EVP_DecryptInit_ex(ctx, nullptr, nullptr, nullptr, nonce) != 1)
    {
        LOG(ERROR) << "EVP_DecryptInit_ex failed";
        return false;
    }

    int length = 0;
    if (hasAad(aad, aad_size) && EVP_DecryptUpdate(ctx, nullptr, &length, static_cast<const uint8_t*>(aad),
                                                   static_cast<int>(aad_size)) != 1)
    {
        LOG(ERROR) << "EVP_DecryptUpdate (AAD) failed";
        return false;
    }

    const uint8_t* tag = static_cast<const uint8_t*>(in);
    length = 0;
    if (in_size > kAeadTagSize &&
        EVP_DecryptUpdate(ctx, static_cast<uint8_t*>(out), &length, tag + kAeadTagSize,
                          static_cast<int>(in_size - kAeadTagSize)) != 1)
    {
        LOG(ERROR) << "EVP_DecryptUpdate failed";
        return false;
    }

    // OpenSSL takes the expected tag through a non-const pointer but only reads it.
    if (EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_AEAD_SET_TAG, kAeadTagSize, const_cast<uint8_t*>(tag)) != 1)
    {
        LOG(ERROR) << "EVP_CIPHER_CTX_ctrl failed";
        return false;
    }

    int final_length = 0;
    if (EVP_DecryptFinal_ex(ctx, static_cast<uint8_t*>(out) + length, &final_length) != 1)
    {
        if (forgery_log == ForgeryLog::LOGGED)
            LOG(ERROR) << "EVP_DecryptFinal_ex failed";
        return false;
    }

    return true;
}

} // namespace base
