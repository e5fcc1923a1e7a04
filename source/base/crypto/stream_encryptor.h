#ifndef BASE_CRYPTO_STREAM_ENCRYPTOR_H
#define BASE_CRYPTO_STREAM_ENCRYPTOR_H

#include "base/crypto/stream_cipher.h"

namespace base {

// Seals the messages of one direction of a stream; its StreamDecryptor opens them.
class StreamEncryptor : public StreamCipher<CipherMode::ENCRYPT>
{
public:
    using StreamCipher::StreamCipher;

    static std::unique_ptr<StreamEncryptor> createForAes256Gcm(const SecureByteArray& key,
                                                               const QByteArray& iv, bool ratchet)
    {
        return create<StreamEncryptor>(CipherType::AES256_GCM, key, iv, ratchet);
    }

    static std::unique_ptr<StreamEncryptor> createForChaCha20Poly1305(const SecureByteArray& key,
                                                                      const QByteArray& iv, bool ratchet)
    {
        return create<StreamEncryptor>(CipherType::CHACHA20_POLY1305, key, iv, ratchet);
    }

    static qint64 encryptedDataSize(qint64 in_size) { return in_size + kAeadTagSize; }

    // |out| has room for encryptedDataSize(in_size) bytes and does not overlap |in|.
    bool encrypt(const void* in, qint64 in_size, const void* aad, qint64 aad_size, void* out)
    {
        return process(in, in_size, aad, aad_size, out);
    }

    bool encrypt(const void* in, qint64 in_size, void* out) { return process(in, in_size, nullptr, 0, out); }
};

} // namespace base

#endif // BASE_CRYPTO_STREAM_ENCRYPTOR_H
