#ifndef COMMON_FILE_TRANSFER_PACKET_REPLY_H
#define COMMON_FILE_TRANSFER_PACKET_REPLY_H

#include <QByteArray>

#include <cstdint>

namespace common {

// The reply to a download's packet request as the bytes that go to the service, laid out before the
// file is read: the file's bytes are read straight into their place in it, instead of into a message
// that is then copied into its serialized form. The bytes are those the Reply message with
// ERROR_CODE_SUCCESS and this packet serializes to.
class PacketReply final
{
public:
    PacketReply(uint32_t flags, uint64_t file_size, qsizetype data_size);

    // Where the packet's |dataSize()| bytes go.
    char* data() { return bytes_.data() + data_offset_; }
    qsizetype dataSize() const { return data_size_; }
    uint32_t flags() const { return flags_; }

    // The whole reply, answering request |request_id|; this object is empty afterwards.
    QByteArray take(int64_t request_id);

private:
    QByteArray bytes_;
    qsizetype data_offset_ = 0;
    qsizetype data_size_ = 0;
    uint32_t flags_ = 0;
};

} // namespace common

#endif // COMMON_FILE_TRANSFER_PACKET_REPLY_H
