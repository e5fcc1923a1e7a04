#ifndef COMMON_FILE_TRANSFER_FILE_PACKETIZER_H
#define COMMON_FILE_TRANSFER_FILE_PACKETIZER_H

#include <QString>

#include <cstdint>
#include <memory>

#include "proto/file_transfer.pb.h"

namespace common {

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

    // The next packet of the file, or nothing when it could not be read.
    std::unique_ptr<proto::file_transfer::Packet>
    readNextPacket(const proto::file_transfer::PacketRequest& request);

private:
    FilePacketizer(int fd, int64_t file_size);
    void closeFile();

    int fd_;
    int64_t file_size_;
    int64_t left_size_;
};

} // namespace common

#endif // COMMON_FILE_TRANSFER_FILE_PACKETIZER_H
