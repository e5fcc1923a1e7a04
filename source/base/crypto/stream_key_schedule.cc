#include "base/crypto/stream_key_schedule.h"

#include <cstring>
#include <string_view>

#include "base/crypto/big_num.h"
#include "base/crypto/generic_hash.h"

namespace base {

namespace {

constexpr std::string_view kRatchetLabel = "bjwmb/x9/jfqgrvx";

} // namespace

// static
std::optional<StreamKeySchedule> StreamKeySchedule::create(const SecureByteArray& key, const QByteArray& iv,
                                                           bool ratchet)
{
    if (key.size() != kAeadKeySize || iv.size() != kAeadIvSize)
        return std::nullopt;
    return StreamKeySchedule(key, iv, ratchet);
}

StreamKeySchedule::StreamKeySchedule(const SecureByteArray& key, const QByteArray& iv, bool ratchet)
    : ratchet_(ratchet), key_(std::make_shared<const Key>(Key { key }))
{
    std::memcpy(nonce_.data(), iv.constData(), nonce_.size());
}

StreamKeySchedule::Position StreamKeySchedule::next()
{
    Position position { key_, nonce_ };
    largeNumberIncrement(nonce_.data(), nonce_.size());
    if (ratchet_ && ++counter_ == kRatchetInterval)
    {
        key_ = std::make_shared<const Key>(Key { ratchetedKey(key_->bytes) });
        counter_ = 0;
    }
    return position;
}

// static
SecureByteArray StreamKeySchedule::ratchetedKey(const SecureByteArray& key)
{
    GenericHash hash(GenericHash::BLAKE2s256);
    hash.addData(key);
    hash.addData(kRatchetLabel);
    return SecureByteArray(hash.result());
}

} // namespace base
