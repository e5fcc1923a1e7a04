#include "common/file_transfer/file_depacketizer.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QRandomGenerator>

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "base/logging/logging.h"
#include "common/file_transfer/file_packetizer.h"

namespace common {

namespace {

constexpr int kTemporaryNameAttempts = 16;

// Creates a new, unique file beside |target| for an overwriting upload, with the target's
// permission bits when it has one.
int createTemporaryBeside(const QByteArray& target, mode_t mode, QByteArray* temporary_path)
{
    const qsizetype slash = target.lastIndexOf('/');
    const QByteArray directory = slash < 0 ? QByteArray() : target.left(slash + 1);
    const QByteArray name = slash < 0 ? target : target.mid(slash + 1);

    for (int attempt = 0; attempt < kTemporaryNameAttempts; ++attempt)
    {
        const QByteArray candidate = directory + '.' + name + ".upload-" +
                                     QByteArray::number(QRandomGenerator::global()->generate64(), 16);
        const int fd =
            ::open(candidate.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, mode);
        if (fd >= 0)
        {
            // The umask must not narrow a mode the replaced file had.
            ::fchmod(fd, mode);
            *temporary_path = candidate;
            return fd;
        }
        if (errno != EEXIST)
            return -1;
    }
    return -1;
}

} // namespace

FileDepacketizer::FileDepacketizer(int fd, QByteArray write_path, QByteArray target_path)
    : fd_(fd), write_path_(std::move(write_path)), target_path_(std::move(target_path))
{
    struct stat info;
    if (::fstat(fd_, &info) == 0)
    {
        written_device_ = info.st_dev;
        written_inode_ = info.st_ino;
    }
}

FileDepacketizer::~FileDepacketizer()
{
    discard();
}

// static
std::unique_ptr<FileDepacketizer> FileDepacketizer::create(const QString& path, bool overwrite)
{
    const QByteArray target = path.toUtf8();
    if (target.isEmpty())
        return nullptr;

    if (!overwrite)
    {
        // O_EXCL claims the name in one step, so a file that appears meanwhile is never overwritten.
        const int fd = ::open(target.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
        if (fd < 0)
            return nullptr;
        return std::unique_ptr<FileDepacketizer>(new FileDepacketizer(fd, target, QByteArray()));
    }

    // An existing target is replaced where it really lives, so an upload through a symbolic link
    // still updates the file the link points to.
    QByteArray final_path = target;
    mode_t mode = 0666;
    struct stat info;
    if (::stat(target.constData(), &info) == 0)
    {
        if (!S_ISREG(info.st_mode))
            return nullptr;
        char resolved[PATH_MAX];
        if (!::realpath(target.constData(), resolved))
            return nullptr;
        final_path = resolved;
        mode = info.st_mode & 07777;
    }

    QByteArray temporary_path;
    const int fd = createTemporaryBeside(final_path, mode, &temporary_path);
    if (fd < 0)
        return nullptr;
    return std::unique_ptr<FileDepacketizer>(new FileDepacketizer(fd, temporary_path, final_path));
}

bool FileDepacketizer::writeNextPacket(const proto::file_transfer::Packet& packet)
{
    const bool first = packet.flags() & FilePacketizer::kFirstPacket;
    const bool last = packet.flags() & FilePacketizer::kLastPacket;
    const std::string& data = packet.data();

    if (fd_ < 0)
    {
        LOG(ERROR) << "Unable to write file";
        return false;
    }

    if (first)
    {
        if (file_size_ != 0)
        {
            LOG(ERROR) << "Repeated first packet";
            return false;
        }
        if (data.empty())
        {
            if (last)
                return complete();
            LOG(ERROR) << "Wrong packet size";
            return false;
        }
        if (packet.file_size() > static_cast<uint64_t>(INT64_MAX))
        {
            LOG(ERROR) << "Packet data exceeds remaining file size";
            return false;
        }
        file_size_ = static_cast<int64_t>(packet.file_size());
        left_size_ = file_size_;
    }
    else if (data.empty())
    {
        // An empty last packet is how a console abandons an upload: the owner then drops this
        // object, which deletes the incomplete file.
        if (last)
            return true;
        LOG(ERROR) << "Wrong packet size";
        return false;
    }

    const int64_t size = static_cast<int64_t>(data.size());
    if (left_size_ < size)
    {
        LOG(ERROR) << "Packet data exceeds remaining file size";
        return false;
    }

    const int64_t offset = file_size_ - left_size_;
    int64_t done = 0;
    while (done < size)
    {
        const ssize_t result =
            ::pwrite(fd_, data.data() + done, static_cast<size_t>(size - done), offset + done);
        if (result < 0 && errno == EINTR)
            continue;
        if (result <= 0)
            break;
        done += result;
    }
    if (done != size)
    {
        LOG(ERROR) << "Unable to write file";
        return false;
    }

    left_size_ -= size;
    if (!last)
        return true;

    if (left_size_ != 0)
    {
        LOG(ERROR) << "Incomplete file:" << left_size_ << "bytes are missing";
        return false;
    }
    return complete();
}

bool FileDepacketizer::complete()
{
    file_size_ = 0;
    const int fd = fd_;
    fd_ = -1;

    // A full disk may only show at close; the target is replaced only by a file known to be whole.
    if (::close(fd) != 0)
    {
        LOG(ERROR) << "Unable to write file";
        removeWrittenFile();
        return false;
    }
    if (!target_path_.isEmpty() && ::rename(write_path_.constData(), target_path_.constData()) != 0)
    {
        LOG(ERROR) << "Unable to write file";
        removeWrittenFile();
        return false;
    }
    return true;
}

void FileDepacketizer::discard()
{
    if (fd_ < 0)
        return;
    ::close(fd_);
    fd_ = -1;
    removeWrittenFile();
}

void FileDepacketizer::removeWrittenFile() const
{
    struct stat info;
    if (::lstat(write_path_.constData(), &info) == 0 && info.st_dev == written_device_ &&
        info.st_ino == written_inode_)
    {
        ::unlink(write_path_.constData());
    }
}

} // namespace common
