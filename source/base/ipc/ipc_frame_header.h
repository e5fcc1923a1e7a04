#ifndef BASE_IPC_IPC_FRAME_HEADER_H
#define BASE_IPC_IPC_FRAME_HEADER_H

#include <QtGlobal>

#include <bit>
#include <cstdint>

namespace base {

// The 16 bytes in front of every message on a local channel. Both ends run on one machine, so
// every field is in host byte order.
struct IpcFrameHeader
{
    enum class Status
    {
        VALID,
        BAD_MAGIC,
        BAD_LENGTH
    };

    // The bytes "TLIC" read as one u32.
    static constexpr uint32_t kMagic = std::endian::native == std::endian::little ? 0x43494C54 : 0x544C4943;
    static constexpr uint32_t kMaxMessageSize = 16 * 1024 * 1024;
    static constexpr uint32_t kReliableFlag = 1;
    static constexpr uint32_t kWipeFlag = 2;

    // Messages whose fields all hold their defaults serialize to nothing, so an empty payload is a
    // message like any other.
    static constexpr bool isValidSize(qsizetype size) { return size >= 0 && size <= kMaxMessageSize; }

    // Both are here, not out of line, as every message passes them.
    static IpcFrameHeader make(uint32_t channel_id, uint32_t length, bool reliable, bool wipe)
    {
        return { kMagic, length, channel_id, (wipe ? kWipeFlag : 0) | (reliable ? kReliableFlag : 0) };
    }

    Status check() const
    {
        if (magic != kMagic)
            return Status::BAD_MAGIC;
        if (!isValidSize(length))
            return Status::BAD_LENGTH;
        return Status::VALID;
    }
    bool isReliable() const { return flags & kReliableFlag; }
    bool isWipe() const { return flags & kWipeFlag; }

    uint32_t magic = 0;
    uint32_t length = 0;
    uint32_t channel_id = 0;
    uint32_t flags = 0;
};

static_assert(sizeof(IpcFrameHeader) == 16, "the header is sent as it is laid out in memory");

} // namespace base

#endif // BASE_IPC_IPC_FRAME_HEADER_H
