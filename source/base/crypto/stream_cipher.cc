#include "base/crypto/stream_cipher.h"

namespace base {

template <CipherMode kMode>
StreamCipher<kMode>::StreamCipher(CipherType type, StreamKeySchedule schedule)
    : schedule_(std::move(schedule)), position_(schedule_.next()), cipher_(type, kMode)
{
}

template <CipherMode kMode> StreamCipher<kMode>::~StreamCipher() = default;

template <CipherMode kMode>
bool StreamCipher<kMode>::process(const void* in, qint64 in_size, const void* aad, qint64 aad_size, void* out)
{
    if (!cipher_.process(position_, in, in_size, aad, aad_size, out))
        return false;
    position_ = schedule_.next();
    return true;
}

template class StreamCipher<CipherMode::ENCRYPT>;
template class StreamCipher<CipherMode::DECRYPT>;

} // namespace base
