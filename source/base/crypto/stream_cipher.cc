#include "base/crypto/stream_cipher.h"

#include "base/crypto/big_num.h"
#include "base/crypto/stream_key_schedule.h"
#include "base/logging/logging.h"

namespace base {

template <CipherMode kMode>
StreamCipher<kMode>::StreamCipher(CipherType type, EVP_CIPHER_CTX_ptr ctx, const SecureByteArray& key,
                                  const QByteArray& iv, bool ratchet)
    : type_(type), ratchet_(ratchet), ctx_(std::move(ctx)), key_(key), iv_(iv)
{
}

template <CipherMode kMode> StreamCipher<kMode>::~StreamCipher() = default;

template <CipherMode kMode>
bool StreamCipher<kMode>::process(const void* in, qint64 in_size, const void* aad, qint64 aad_size, void* out)
{
    // The non-const access detaches the IV from the caller's array before it is ever changed.
    const uint8_t* nonce = reinterpret_cast<const uint8_t*>(iv_.data());

    const bool done = kMode == CipherMode::ENCRYPT
                          ? sealAeadMessage(ctx_.get(), nonce, in, in_size, aad, aad_size, out)
                          : openAeadMessage(ctx_.get(), nonce, in, in_size, aad, aad_size, out);
    if (!done)
        return false;

    largeNumberIncrement(&iv_);

    if (!ratchet_)
        return true;

    ++counter_;
    if (counter_ < kRatchetInterval)
        return true;

    return ratchetStep();
}

template <CipherMode kMode> bool StreamCipher<kMode>::ratchetStep()
{
    SecureByteArray next_key = StreamKeySchedule::ratchetedKey(key_);

    EVP_CIPHER_CTX_ptr next_ctx = createCipher(type_, kMode, next_key, kAeadIvSize);
    if (!next_ctx)
    {
        LOG(ERROR) << "ratchet: createCipher failed";
        return false;
    }

    key_ = std::move(next_key);
    ctx_ = std::move(next_ctx);
    counter_ = 0;
    return true;
}

template class StreamCipher<CipherMode::ENCRYPT>;
template class StreamCipher<CipherMode::DECRYPT>;

} // namespace base
