#include "base/ipc/ipc_frame_header.h"

namespace base {

// static
IpcFrameHeader IpcFrameHeader::make(uint32_t channel_id, uint32_t length, bool reliable, bool wipe)
{
    IpcFrameHeader header;
    header.magic = kMagic;
    header.length = length;
    header.channel_id = channel_id;
    header.flags = (wipe ? kWipeFlag : 0) | (reliable ? kReliableFlag : 0);
    return header;
}

IpcFrameHeader::Status IpcFrameHeader::check() const
{
    if (magic != kMagic)
        return Status::BAD_MAGIC;
    if (!isValidSize(length))
        return Status::BAD_LENGTH;
    return Status::VALID;
}

} // namespace base
