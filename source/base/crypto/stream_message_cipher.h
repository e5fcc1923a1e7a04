#ifndef BASE_CRYPTO_STREAM_MESSAGE_CIPHER_H
#define BASE_CRYPTO_STREAM_MESSAGE_CIPHER_H

#include <QtGlobal>

#include <memory>

#include "base/crypto/openssl_util.h"
#include "base/crypto/stream_key_schedule.h"

namespace base {

// Seals or opens single messages of a stream at the positions its StreamKeySchedule handed out, in
// whatever order they come; the bytes are those of StreamEncryptor and StreamDecryptor. One thread
// at a time; each thread that works on a stream has one of its own.
class StreamMessageCipher
{
public:
    StreamMessageCipher(CipherType type, CipherMode mode);
    ~StreamMessageCipher();

    StreamMessageCipher(const StreamMessageCipher&) = delete;
    StreamMessageCipher& operator=(const StreamMessageCipher&) = delete;

    // Sealing: |out| has room for in_size + 16 bytes. Opening: |out| has room for in_size - 16
    // bytes and is discarded on false. |out| does not overlap |in|.
    bool process(const StreamKeySchedule::Position& position, const void* in, qint64 in_size, const void* aad,
                 qint64 aad_size, void* out);

private:
    const CipherType type_;
    const CipherMode mode_;
    // The context holds the key it was made for, kept to tell when a message needs the next one.
    std::shared_ptr<const StreamKeySchedule::Key> key_;
    EVP_CIPHER_CTX_ptr ctx_;
};

} // namespace base

#endif // BASE_CRYPTO_STREAM_MESSAGE_CIPHER_H
