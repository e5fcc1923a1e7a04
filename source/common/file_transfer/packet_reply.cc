#include "common/file_transfer/packet_reply.h"

#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/wire_format_lite.h>

#include <utility>

#include "proto/file_transfer.pb.h"

namespace common {

namespace {

using google::protobuf::internal::WireFormatLite;
using google::protobuf::io::CodedOutputStream;
using proto::file_transfer::Packet;
using proto::file_transfer::Reply;

// A tag of a field numbered below 16 takes one byte.
constexpr size_t kTagSize = 1;
// The request id's tag and the longest varint.
constexpr qsizetype kLargestRequestId = kTagSize + 10;

} // namespace

PacketReply::PacketReply(uint32_t flags, uint64_t file_size, qsizetype data_size)
    : data_size_(data_size), flags_(flags)
{
    // The fields in the order of their numbers and those at their defaults left out, as the
    // message's serializer writes them.
    const size_t data_length = static_cast<size_t>(data_size);
    size_t packet_size = 0;
    if (flags != 0)
        packet_size += kTagSize + CodedOutputStream::VarintSize32(flags);
    if (file_size != 0)
        packet_size += kTagSize + CodedOutputStream::VarintSize64(file_size);
    if (data_length != 0)
        packet_size +=
            kTagSize + CodedOutputStream::VarintSize32(static_cast<uint32_t>(data_length)) + data_length;
    const size_t header_size = kTagSize + 1 + kTagSize +
                               CodedOutputStream::VarintSize32(static_cast<uint32_t>(packet_size)) +
                               (packet_size - data_length);

    bytes_ =
        QByteArray(static_cast<qsizetype>(header_size) + data_size + kLargestRequestId, Qt::Uninitialized);
    uint8_t* target = reinterpret_cast<uint8_t*>(bytes_.data());
    target = WireFormatLite::WriteEnumToArray(Reply::kErrorCodeFieldNumber,
                                              proto::file_transfer::ERROR_CODE_SUCCESS, target);
    target = WireFormatLite::WriteTagToArray(Reply::kPacketFieldNumber,
                                             WireFormatLite::WIRETYPE_LENGTH_DELIMITED, target);
    target = CodedOutputStream::WriteVarint32ToArray(static_cast<uint32_t>(packet_size), target);
    if (flags != 0)
        target = WireFormatLite::WriteUInt32ToArray(Packet::kFlagsFieldNumber, flags, target);
    if (file_size != 0)
        target = WireFormatLite::WriteUInt64ToArray(Packet::kFileSizeFieldNumber, file_size, target);
    if (data_length != 0)
    {
        target = WireFormatLite::WriteTagToArray(Packet::kDataFieldNumber,
                                                 WireFormatLite::WIRETYPE_LENGTH_DELIMITED, target);
        target = CodedOutputStream::WriteVarint32ToArray(static_cast<uint32_t>(data_length), target);
    }
    data_offset_ = reinterpret_cast<char*>(target) - bytes_.data();
}

QByteArray PacketReply::take(int64_t request_id)
{
    uint8_t* const begin = reinterpret_cast<uint8_t*>(bytes_.data() + data_offset_ + data_size_);
    uint8_t* end = begin;
    if (request_id != 0)
        end = WireFormatLite::WriteInt64ToArray(Reply::kRequestIdFieldNumber, request_id, end);
    bytes_.truncate(data_offset_ + data_size_ + (end - begin));
    data_offset_ = data_size_ = 0;
    return std::exchange(bytes_, QByteArray());
}

} // namespace common
