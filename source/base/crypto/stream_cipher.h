#ifndef BASE_CRYPTO_STREAM_CIPHER_H
#define BASE_CRYPTO_STREAM_CIPHER_H

#include <QByteArray>
#include <QtGlobal>

#include <cstdint>
#include <memory>

#include "base/crypto/aead_message.h"
#include "base/crypto/openssl_util.h"
#include "base/crypto/secure_byte_array.h"
#include "base/crypto/stream_key_schedule.h"

namespace base {

// One direction of an ordered, reliable stream sealed with an AEAD cipher; StreamEncryptor and
// StreamDecryptor are its two ends. The nonce starts at the IV and steps by one per message, so
// messages are opened exactly once and in the order they were sealed. With the ratchet on, the
// key is replaced by BLAKE2s-256(key, label) after every 256 messages; the IV keeps counting.
template <CipherMode kMode> class StreamCipher
{
public:
    static constexpr uint64_t kRatchetInterval = StreamKeySchedule::kRatchetInterval;

    StreamCipher(CipherType type, EVP_CIPHER_CTX_ptr ctx, const SecureByteArray& key, const QByteArray& iv,
                 bool ratchet);
    ~StreamCipher();

    StreamCipher(const StreamCipher&) = delete;
    StreamCipher& operator=(const StreamCipher&) = delete;

protected:
    // Null when the key is not 32 bytes, the IV not 12 bytes, or the cipher cannot be set up.
    template <typename End>
    static std::unique_ptr<End> create(CipherType type, const SecureByteArray& key, const QByteArray& iv,
                                       bool ratchet)
    {
        EVP_CIPHER_CTX_ptr ctx = createAeadContext(type, kMode, key, iv);
        if (!ctx)
            return nullptr;
        return std::make_unique<End>(type, std::move(ctx), key, iv, ratchet);
    }

    // Seals or opens one message by the mode. A failed message leaves the state as it was, except
    // when the ratchet cannot make the next key: it is then tried again after the next message.
    bool process(const void* in, qint64 in_size, const void* aad, qint64 aad_size, void* out);

private:
    bool ratchetStep();

    const CipherType type_;
    const bool ratchet_;
    EVP_CIPHER_CTX_ptr ctx_;
    SecureByteArray key_;
    QByteArray iv_;
    uint64_t counter_ = 0;
};

extern template class StreamCipher<CipherMode::ENCRYPT>;
extern template class StreamCipher<CipherMode::DECRYPT>;

} // namespace base

#endif // BASE_CRYPTO_STREAM_CIPHER_H
