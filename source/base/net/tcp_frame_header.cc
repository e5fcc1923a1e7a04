#include "base/net/tcp_frame_header.h"

namespace base {

void TcpFrameHeader::write(uint8_t* out) const
{
    out[0] = type;
    out[1] = param;
    out[2] = static_cast<uint8_t>(reserved & 0xFF);
    out[3] = static_cast<uint8_t>(reserved >> 8);
    for (int i = 0; i < 4; ++i)
        out[4 + i] = static_cast<uint8_t>(length >> (8 * i));
}

// static
TcpFrameHeader TcpFrameHeader::read(const uint8_t* in)
{
    TcpFrameHeader header;
    header.type = in[0];
    header.param = in[1];
    header.reserved = static_cast<uint16_t>(in[2] | (in[3] << 8));
    for (int i = 0; i < 4; ++i)
        header.length |= static_cast<uint32_t>(in[4 + i]) << (8 * i);
    return header;
}

} // namespace base
