#ifndef BASE_NET_TCP_FRAME_HEADER_H
#define BASE_NET_TCP_FRAME_HEADER_H

#include <cstddef>
#include <cstdint>

namespace base {

// The 8-byte header that both framings use: the NG channel in front of every frame, the legacy
// channel in front of its service messages (where |param| holds the flags).
struct TcpFrameHeader
{
    static constexpr size_t kSize = 8;

    uint8_t type = 0;
    uint8_t param = 0;
    uint16_t reserved = 0;
    uint32_t length = 0; // Little-endian on the wire.

    void write(uint8_t* out) const;
    static TcpFrameHeader read(const uint8_t* in);
};

} // namespace base

#endif // BASE_NET_TCP_FRAME_HEADER_H
