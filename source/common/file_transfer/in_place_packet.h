#ifndef COMMON_FILE_TRANSFER_IN_PLACE_PACKET_H
#define COMMON_FILE_TRANSFER_IN_PLACE_PACKET_H

#include <cstdint>
#include <optional>
#include <string_view>

#include "proto/file_transfer.pb.h"

namespace common {

// An upload's packet as the file is written from it: its data where the bytes already are. Read
// straight from a request's bytes, an upload's packets reach the file without a copy of each into
// a message of its own (a fresh allocation and a copy of the whole packet, per packet).
struct InPlacePacket
{
    // The packet of |request| when the request holds nothing but one packet and its id, each field
    // once and no unknown ones: what a console sends. Anything else is nothing, for the message's
    // own parser, so every request means what it does there.
    static std::optional<InPlacePacket> fromRequest(std::string_view request);

    // Points into |packet|, which must outlive the result.
    static InPlacePacket of(const proto::file_transfer::Packet& packet, int64_t request_id);

    int64_t request_id = 0;
    uint32_t flags = 0;
    uint64_t file_size = 0;
    std::string_view data;
};

} // namespace common

#endif // COMMON_FILE_TRANSFER_IN_PLACE_PACKET_H
