#ifndef BASE_CRYPTO_STREAM_CIPHER_H
#define BASE_CRYPTO_STREAM_CIPHER_H

#include <QByteArray>
#include <QtGlobal>

#include <cstdint>
#include <memory>
#include <optional>

#include "base/crypto/aead_message.h"
#include "base/crypto/openssl_util.h"
#include "base/crypto/secure_byte_array.h"
#include "base/crypto/stream_key_schedule.h"
#include "base/crypto/stream_message_cipher.h"

namespace base {

// One direction of an ordered, reliable stream sealed with an AEAD cipher; StreamEncryptor and
// StreamDecryptor are its two ends. The messages take their keys and nonces from a
// StreamKeySchedule one after the other, so they are opened exactly once and in the order they
// were sealed.
template <CipherMode kMode> class StreamCipher
{
public:
    static constexpr uint64_t kRatchetInterval = StreamKeySchedule::kRatchetInterval;

    StreamCipher(CipherType type, StreamKeySchedule schedule);
    ~StreamCipher();

    StreamCipher(const StreamCipher&) = delete;
    StreamCipher& operator=(const StreamCipher&) = delete;

protected:
    // Null when the key is not 32 bytes, the IV not 12 bytes, or the cipher cannot be set up.
    template <typename End>
    static std::unique_ptr<End> create(CipherType type, const SecureByteArray& key, const QByteArray& iv,
                                       bool ratchet)
    {
        // Wrong sizes are logged, and a cipher that cannot be set up shows, here rather than at the
        // first message.
        if (!createAeadContext(type, kMode, key, iv))
            return nullptr;
        std::optional<StreamKeySchedule> schedule = StreamKeySchedule::create(key, iv, ratchet);
        if (!schedule)
            return nullptr;
        return std::make_unique<End>(type, std::move(*schedule));
    }

    // Seals or opens the next message by the mode; a failed message leaves the state as it was.
    bool process(const void* in, qint64 in_size, const void* aad, qint64 aad_size, void* out);

private:
    StreamKeySchedule schedule_;
    StreamKeySchedule::Position position_;
    StreamMessageCipher cipher_;
};

extern template class StreamCipher<CipherMode::ENCRYPT>;
extern template class StreamCipher<CipherMode::DECRYPT>;

} // namespace base

#endif // BASE_CRYPTO_STREAM_CIPHER_H
