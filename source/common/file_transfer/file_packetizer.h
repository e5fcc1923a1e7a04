#ifndef COMMON_FILE_TRANSFER_FILE_PACKETIZER_H
#define COMMON_FILE_TRANSFER_FILE_PACKETIZER_H

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "common/file_transfer/packet_reply.h"
#include "proto/file_transfer.pb.h"

namespace common {

class FileChangeWatch;

// Hands out one file of a download as packets of at most kMaxPacketSize bytes, one per request.
class FilePacketizer final
{
public:
    static constexpr int64_t kMaxPacketSize = 262144;

    // Packet flags.
    static constexpr uint32_t kFirstPacket = 1;
    static constexpr uint32_t kLastPacket = 2;
    // Packet request flag.
    static constexpr uint32_t kCancel = 1;

    ~FilePacketizer();

    // Opens the regular file |path| read-only; nothing when it cannot be opened.
    static std::unique_ptr<FilePacketizer> create(const QString& path);

    // The next packet of the file, or nothing when it could not be read. Read now: a packet read
    // ahead is dropped.
    std::unique_ptr<proto::file_transfer::Packet>
    readNextPacket(const proto::file_transfer::PacketRequest& request);

    // Reads the packet the next request will ask for, while that request is on its way, into the
    // reply that will carry it. A failed read is left to that request.
    void readAhead();
    // The reply to |request| read ahead, when the file has not changed since it was read; nothing
    // otherwise (readNextPacket() then reads the packet).
    std::optional<PacketReply> takeReadAhead(const proto::file_transfer::PacketRequest& request);

private:
    FilePacketizer(int fd, int64_t file_size, std::unique_ptr<FileChangeWatch> watch);
    // Reads the next packet's |chunk| bytes into |data|; false when fewer could be read.
    bool readChunk(char* data, int64_t chunk) const;
    // Counts the next packet's bytes as served; the file is closed after the last.
    void advance(int64_t chunk);
    void closeFile();

    int fd_;
    int64_t file_size_;
    int64_t left_size_;
    // Without it nothing is read ahead.
    std::unique_ptr<FileChangeWatch> watch_;
    std::optional<PacketReply> ahead_;
};

} // namespace common

#endif // COMMON_FILE_TRANSFER_FILE_PACKETIZER_H
