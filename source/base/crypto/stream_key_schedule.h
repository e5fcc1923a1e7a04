#ifndef BASE_CRYPTO_STREAM_KEY_SCHEDULE_H
#define BASE_CRYPTO_STREAM_KEY_SCHEDULE_H

#include <QByteArray>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "base/crypto/aead_message.h"
#include "base/crypto/secure_byte_array.h"

namespace base {

// The key and nonce of every message of one direction of a stream, as StreamCipher steps through
// them: the nonce starts at the IV and steps by one per message; with the ratchet on, the key is
// replaced by BLAKE2s-256(key, label) after every 256 messages. Handing each message its position
// when it is queued lets several threads seal or open messages of one stream at once.
class StreamKeySchedule
{
public:
    static constexpr uint64_t kRatchetInterval = 256;

    // One key of the ratchet, shared by the messages under it; wiped with its last holder.
    struct Key
    {
        SecureByteArray bytes;
    };

    struct Position
    {
        std::shared_ptr<const Key> key;
        std::array<uint8_t, kAeadIvSize> nonce {};
    };

    // Empty when the key is not 32 bytes or the IV not 12.
    static std::optional<StreamKeySchedule> create(const SecureByteArray& key, const QByteArray& iv,
                                                   bool ratchet);

    // The position of the next message; the schedule steps on.
    Position next();

    // The key that follows |key| in the ratchet.
    static SecureByteArray ratchetedKey(const SecureByteArray& key);

private:
    StreamKeySchedule(const SecureByteArray& key, const QByteArray& iv, bool ratchet);

    bool ratchet_;
    std::shared_ptr<const Key> key_;
    std::array<uint8_t, kAeadIvSize> nonce_ {};
    uint64_t counter_ = 0;
};

} // namespace base

#endif // BASE_CRYPTO_STREAM_KEY_SCHEDULE_H
