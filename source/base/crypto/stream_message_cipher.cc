#include "base/crypto/stream_message_cipher.h"

#include "base/crypto/aead_message.h"
#include "base/logging/logging.h"

namespace base {

StreamMessageCipher::StreamMessageCipher(CipherType type, CipherMode mode) : type_(type), mode_(mode) {}

StreamMessageCipher::~StreamMessageCipher() = default;

bool StreamMessageCipher::process(const StreamKeySchedule::Position& position, const void* in, qint64 in_size,
                                  const void* aad, qint64 aad_size, void* out)
{
    if (!position.key)
        return false;

    if (position.key != key_)
    {
        // The old context goes first: it is freed (and wiped by OpenSSL) before the next is made.
        ctx_.reset();
        key_.reset();
        ctx_ = createCipher(type_, mode_, position.key->bytes, kAeadIvSize);
        if (!ctx_)
        {
            LOG(ERROR) << "createCipher failed";
            return false;
        }
        key_ = position.key;
    }

    return mode_ == CipherMode::ENCRYPT
               ? sealAeadMessage(ctx_.get(), position.nonce.data(), in, in_size, aad, aad_size, out)
               : openAeadMessage(ctx_.get(), position.nonce.data(), in, in_size, aad, aad_size, out);
}

} // namespace base
