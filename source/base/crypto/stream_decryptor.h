#ifndef BASE_CRYPTO_STREAM_DECRYPTOR_H
#define BASE_CRYPTO_STREAM_DECRYPTOR_H

#include "base/crypto/stream_cipher.h"

namespace base {

// Opens, in order and once each, the messages that the StreamEncryptor of the other end sealed.
class StreamDecryptor : public StreamCipher<CipherMode::DECRYPT>
{
public:
    using StreamCipher::StreamCipher;

    static std::unique_ptr<StreamDecryptor> createForAes256Gcm(const SecureByteArray& key,
                                                               const QByteArray& iv, bool ratchet)
    {
        return create<StreamDecryptor>(CipherType::AES256_GCM, key, iv, ratchet);
    }

    static std::unique_ptr<StreamDecryptor> createForChaCha20Poly1305(const SecureByteArray& key,
                                                                      const QByteArray& iv, bool ratchet)
    {
        return create<StreamDecryptor>(CipherType::CHACHA20_POLY1305, key, iv, ratchet);
    }

    // No lower bound: below 16 input bytes it is negative and must not be used.
    static qint64 decryptedDataSize(qint64 in_size) { return in_size - kAeadTagSize; }

    // |out| has room for decryptedDataSize(in_size) bytes and does not overlap |in|. The plaintext
    // is written before the tag is checked: on false the caller discards |out|.
    bool decrypt(const void* in, qint64 in_size, const void* aad, qint64 aad_size, void* out)
    {
        return process(in, in_size, aad, aad_size, out);
    }

    bool decrypt(const void* in, qint64 in_size, void* out) { return process(in, in_size, nullptr, 0, out); }
};

} // namespace base

#endif // BASE_CRYPTO_STREAM_DECRYPTOR_H
