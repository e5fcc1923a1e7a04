#include "common/file_transfer/in_place_packet.h"

#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/wire_format_lite.h>

#include <climits>

namespace common {

namespace {

using google::protobuf::internal::WireFormatLite;
using google::protobuf::io::CodedInputStream;

constexpr int kPacketField = proto::file_transfer::Request::kPacketFieldNumber;
constexpr int kRequestIdField = proto::file_transfer::Request::kRequestIdFieldNumber;
constexpr int kFlagsField = proto::file_transfer::Packet::kFlagsFieldNumber;
constexpr int kFileSizeField = proto::file_transfer::Packet::kFileSizeFieldNumber;
constexpr int kDataField = proto::file_transfer::Packet::kDataFieldNumber;

constexpr uint32_t tag(int field, WireFormatLite::WireType type)
{
    return static_cast<uint32_t>(WireFormatLite::MakeTag(field, type));
}

// The packet's own fields, from |input| (limited to the packet) to its end.
bool readPacket(CodedInputStream* input, const char* begin, InPlacePacket* packet)
{
    bool seen_flags = false;
    bool seen_file_size = false;
    bool seen_data = false;
    for (;;)
    {
        const uint32_t field = input->ReadTag();
        if (field == 0)
            return input->ConsumedEntireMessage();
        if (field == tag(kFlagsField, WireFormatLite::WIRETYPE_VARINT) && !seen_flags)
        {
            seen_flags = true;
            // As the message's parser does, a wider number is cut to the field's 32 bits.
            uint64_t flags = 0;
            if (!input->ReadVarint64(&flags))
                return false;
            packet->flags = static_cast<uint32_t>(flags);
        }
        else if (field == tag(kFileSizeField, WireFormatLite::WIRETYPE_VARINT) && !seen_file_size)
        {
            seen_file_size = true;
            if (!input->ReadVarint64(&packet->file_size))
                return false;
        }
        else if (field == tag(kDataField, WireFormatLite::WIRETYPE_LENGTH_DELIMITED) && !seen_data)
        {
            seen_data = true;
            uint32_t size = 0;
            if (!input->ReadVarint32(&size) || size > static_cast<uint32_t>(INT_MAX))
                return false;
            const int at = input->CurrentPosition();
            if (!input->Skip(static_cast<int>(size)))
                return false;
            packet->data = std::string_view(begin + at, size);
        }
        else
        {
            return false;
        }
    }
}

} // namespace

// static
std::optional<InPlacePacket> InPlacePacket::fromRequest(std::string_view request)
{
    if (request.size() > static_cast<size_t>(INT_MAX))
        return std::nullopt;
    CodedInputStream input(reinterpret_cast<const uint8_t*>(request.data()),
                           static_cast<int>(request.size()));
    InPlacePacket packet;
    bool seen_packet = false;
    bool seen_request_id = false;
    for (;;)
    {
        const uint32_t field = input.ReadTag();
        if (field == 0)
        {
            if (!seen_packet || !input.ConsumedEntireMessage())
                return std::nullopt;
            return packet;
        }
        if (field == tag(kPacketField, WireFormatLite::WIRETYPE_LENGTH_DELIMITED) && !seen_packet)
        {
            seen_packet = true;
            uint32_t size = 0;
            if (!input.ReadVarint32(&size) || size > static_cast<uint32_t>(INT_MAX))
                return std::nullopt;
            const CodedInputStream::Limit limit = input.PushLimit(static_cast<int>(size));
            if (!readPacket(&input, request.data(), &packet))
                return std::nullopt;
            input.PopLimit(limit);
        }
        else if (field == tag(kRequestIdField, WireFormatLite::WIRETYPE_VARINT) && !seen_request_id)
        {
            seen_request_id = true;
            uint64_t id = 0;
            if (!input.ReadVarint64(&id))
                return std::nullopt;
            packet.request_id = static_cast<int64_t>(id);
        }
        else
        {
            return std::nullopt;
        }
    }
}

// static
InPlacePacket InPlacePacket::of(const proto::file_transfer::Packet& packet, int64_t request_id)
{
    InPlacePacket in_place;
    in_place.request_id = request_id;
    in_place.flags = packet.flags();
    in_place.file_size = packet.file_size();
    in_place.data = packet.data();
    return in_place;
}

} // namespace common
