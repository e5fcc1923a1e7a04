#include "common/file_transfer/file_packetizer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <utility>

#include "base/logging/logging.h"
#include "common/file_transfer/file_change_watch.h"
#include "common/file_transfer/trusted_path.h"

namespace common {

FilePacketizer::FilePacketizer(int fd, int64_t file_size, std::unique_ptr<FileChangeWatch> watch)
    : fd_(fd), file_size_(file_size), left_size_(file_size), watch_(std::move(watch))
{
}

FilePacketizer::~FilePacketizer()
{
    closeFile();
}

// static
std::unique_ptr<FilePacketizer> FilePacketizer::create(const QString& path)
{
    const std::optional<TrustedPath> source = TrustedPath::walk(path.toUtf8(), TrustedPath::LastLink::FOLLOW);
    if (!source)
        return nullptr;
    // O_NONBLOCK keeps a FIFO named by the console from stalling the agent at open; the regular-file
    // check below then refuses it, like devices and directories. O_NOFOLLOW: the walk followed the
    // links that may be followed.
    const int fd = ::openat(source->directory(), source->name().constData(),
                            O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW);
    if (fd < 0)
        return nullptr;

    struct stat info;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))
    {
        ::close(fd);
        return nullptr;
    }
    return std::unique_ptr<FilePacketizer>(new FilePacketizer(fd, info.st_size, FileChangeWatch::create(fd)));
}

std::unique_ptr<proto::file_transfer::Packet>
FilePacketizer::readNextPacket(const proto::file_transfer::PacketRequest& request)
{
    auto packet = std::make_unique<proto::file_transfer::Packet>();

    if (request.flags() & kCancel)
    {
        packet->set_flags(kLastPacket);
        return packet;
    }

    if (fd_ < 0)
    {
        LOG(ERROR) << "Unable to read file";
        return nullptr;
    }

    ahead_.reset();
    const int64_t chunk = std::min(left_size_, kMaxPacketSize);
    std::string* data = packet->mutable_data();
    data->resize(static_cast<size_t>(chunk));
    if (!readChunk(data->data(), chunk))
    {
        LOG(ERROR) << "Unable to read file";
        return nullptr;
    }

    if (left_size_ == file_size_)
    {
        packet->set_flags(packet->flags() | kFirstPacket);
        packet->set_file_size(static_cast<uint64_t>(file_size_));
    }
    if (left_size_ == chunk)
        packet->set_flags(packet->flags() | kLastPacket);
    advance(chunk);
    return packet;
}

void FilePacketizer::readAhead()
{
    if (ahead_ || !watch_ || fd_ < 0 || left_size_ == 0)
        return;
    // Only a change from here on can make the bytes read below differ from the file's.
    watch_->changedSinceLastLook();
    const int64_t chunk = std::min(left_size_, kMaxPacketSize);
    const bool first = left_size_ == file_size_;
    PacketReply reply((first ? kFirstPacket : 0) | (left_size_ == chunk ? kLastPacket : 0),
                      first ? static_cast<uint64_t>(file_size_) : 0, static_cast<qsizetype>(chunk));
    if (readChunk(reply.data(), chunk))
        ahead_ = std::move(reply);
}

std::optional<PacketReply> FilePacketizer::takeReadAhead(const proto::file_transfer::PacketRequest& request)
{
    // Whatever changed the file after the read ahead began leaves it unused.
    if ((request.flags() & kCancel) || !ahead_ || watch_->changedSinceLastLook())
        return std::nullopt;
    std::optional<PacketReply> reply = std::exchange(ahead_, std::nullopt);
    advance(reply->dataSize());
    return reply;
}

void FilePacketizer::advance(int64_t chunk)
{
    left_size_ -= chunk;
    if (left_size_ == 0)
    {
        closeFile();
        file_size_ = 0;
    }
}

bool FilePacketizer::readChunk(char* data, int64_t chunk) const
{
    const int64_t offset = file_size_ - left_size_;

    // Each packet is read at its own offset, so nothing depends on where an earlier read stopped.
    int64_t done = 0;
    while (done < chunk)
    {
        const ssize_t result = ::pread(fd_, data + done, static_cast<size_t>(chunk - done), offset + done);
        if (result < 0 && errno == EINTR)
            continue;
        if (result <= 0)
            break;
        done += result;
    }
    return done == chunk;
}

void FilePacketizer::closeFile()
{
    if (fd_ >= 0)
    {
        ::close(fd_);
        fd_ = -1;
    }
}

} // namespace common
