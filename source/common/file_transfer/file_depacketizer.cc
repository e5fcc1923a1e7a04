#include "common/file_transfer/file_depacketizer.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QRandomGenerator>

#include <cerrno>
#include <optional>

#include "base/logging/logging.h"
#include "common/file_transfer/file_packetizer.h"
#include "common/file_transfer/in_place_packet.h"

namespace common {

namespace {

constexpr int kTemporaryNameAttempts = 16;

// Creates a new, unique file beside |target| in |directory| for an overwriting upload, readable
// again for a copy into the target; |mode| goes through the umask like any new file's.
int createTemporaryBeside(int directory, const QByteArray& target, mode_t mode, QByteArray* temporary_name)
{
    for (int attempt = 0; attempt < kTemporaryNameAttempts; ++attempt)
    {
        const QByteArray candidate =
            '.' + target + ".upload-" + QByteArray::number(QRandomGenerator::global()->generate64(), 16);
        const int fd = ::openat(directory, candidate.constData(),
                                O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, mode);
        if (fd >= 0)
        {
            *temporary_name = candidate;
            return fd;
        }
        if (errno != EEXIST)
            return -1;
    }
    return -1;
}

// Gives the replacement |fd| the owner, group and permission bits of the file it replaces. False
// when the owner cannot be given (only root may give a file away): the target is then written in
// place.
bool takeOverIdentity(int fd, const struct stat& replaced)
{
    struct stat own;
    if (::fstat(fd, &own) != 0)
        return false;
    if ((own.st_uid != replaced.st_uid || own.st_gid != replaced.st_gid) &&
        ::fchown(fd, replaced.st_uid, replaced.st_gid) != 0)
    {
        return false;
    }
    // After the owner: a change of owner clears the set-id bits. The umask must not narrow them.
    return ::fchmod(fd, replaced.st_mode & 07777) == 0;
}

// Copies all of |source| over the start of |target| and cuts |target| to that size.
bool copyWhole(int source, int target)
{
    struct stat info;
    if (::fstat(source, &info) != 0)
        return false;
    const off_t size = info.st_size;
    // The space is taken before the first byte of the old content is overwritten, so a full disk
    // leaves the target as it was.
    const int reserved = size > 0 ? ::posix_fallocate(target, 0, size) : 0;
    if (reserved != 0 && reserved != EOPNOTSUPP && reserved != EINVAL)
        return false;

    off_t in = 0;
    off_t out = 0;
    while (in < size)
    {
        const ssize_t copied =
            ::copy_file_range(source, &in, target, &out, static_cast<size_t>(size - in), 0);
        if (copied < 0 && errno == EINTR)
            continue;
        if (copied <= 0)
            return false;
    }
    return ::ftruncate(target, size) == 0;
}

} // namespace

FileDepacketizer::FileDepacketizer(int fd, TrustedPath target, QByteArray write_name)
    : fd_(fd), target_(std::move(target)), write_name_(std::move(write_name))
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
    std::optional<TrustedPath> target = TrustedPath::walk(path.toUtf8(), TrustedPath::LastLink::KEEP);
    if (!target)
        return nullptr;

    if (!overwrite)
    {
        // O_EXCL claims the name in one step, so a file that appears meanwhile is never overwritten.
        const int fd = ::openat(target->directory(), target->name().constData(),
                                O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
        if (fd < 0)
            return nullptr;
        QByteArray name = target->name();
        return std::unique_ptr<FileDepacketizer>(
            new FileDepacketizer(fd, std::move(*target), std::move(name)));
    }

    // An existing target is replaced where it really lives, so an upload through the user's own
    // symbolic link still updates the file the link points to. A link that somebody else put there
    // (in a shared directory) is not followed: it would lead the console's bytes into any file of
    // the user's.
    std::optional<struct stat> replaced;
    struct stat entry;
    if (::fstatat(target->directory(), target->name().constData(), &entry, AT_SYMLINK_NOFOLLOW) == 0)
    {
        if (S_ISLNK(entry.st_mode))
        {
            if (entry.st_uid != ::geteuid())
            {
                LOG(WARNING) << "Refused to follow a link of another user:" << path;
                return nullptr;
            }
            std::optional<TrustedPath> linked =
                TrustedPath::walkFrom(target->directory(), target->name(), TrustedPath::LastLink::FOLLOW);
            if (!linked)
                return nullptr;
            struct stat info;
            // A dangling link is replaced by the upload itself.
            if (::fstatat(linked->directory(), linked->name().constData(), &info, AT_SYMLINK_NOFOLLOW) == 0)
            {
                if (!S_ISREG(info.st_mode))
                    return nullptr;
                target = std::move(linked);
                replaced = info;
            }
        }
        else if (!S_ISREG(entry.st_mode))
        {
            return nullptr;
        }
        else
        {
            replaced = entry;
        }
    }

    QByteArray temporary_name;
    const int fd = createTemporaryBeside(target->directory(), target->name(),
                                         replaced ? (replaced->st_mode & 07777) : 0666, &temporary_name);
    if (fd < 0)
        return nullptr;
    std::unique_ptr<FileDepacketizer> depacketizer(
        new FileDepacketizer(fd, std::move(*target), std::move(temporary_name)));
    if (replaced && !takeOverIdentity(fd, *replaced))
    {
        depacketizer->replaced_device_ = replaced->st_dev;
        depacketizer->replaced_inode_ = replaced->st_ino;
        depacketizer->in_place_ = true;
    }
    return depacketizer;
}

bool FileDepacketizer::writeNextPacket(const InPlacePacket& packet)
{
    const bool first = packet.flags & FilePacketizer::kFirstPacket;
    const bool last = packet.flags & FilePacketizer::kLastPacket;
    const std::string_view data = packet.data;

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
        if (packet.file_size > static_cast<uint64_t>(INT64_MAX))
        {
            LOG(ERROR) << "Packet data exceeds remaining file size";
            return false;
        }
        file_size_ = static_cast<int64_t>(packet.file_size);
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
    const bool copied = !in_place_ || copyIntoReplaced(fd);
    if (::close(fd) != 0 || !copied)
    {
        LOG(ERROR) << "Unable to write file";
        removeWrittenFile();
        return false;
    }
    if (in_place_)
    {
        removeWrittenFile();
        return true;
    }
    if (write_name_ != target_.name() && ::renameat(target_.directory(), write_name_.constData(),
                                                    target_.directory(), target_.name().constData()) != 0)
    {
        LOG(ERROR) << "Unable to write file";
        removeWrittenFile();
        return false;
    }
    return true;
}

bool FileDepacketizer::copyIntoReplaced(int written) const
{
    // The file the upload was started for, not whatever took its name since.
    const int target = ::openat(target_.directory(), target_.name().constData(),
                                O_WRONLY | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY);
    if (target < 0)
        return false;
    struct stat info;
    const bool same =
        ::fstat(target, &info) == 0 && info.st_dev == replaced_device_ && info.st_ino == replaced_inode_;
    const bool copied = same && copyWhole(written, target);
    return ::close(target) == 0 && copied;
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
    if (::fstatat(target_.directory(), write_name_.constData(), &info, AT_SYMLINK_NOFOLLOW) == 0 &&
        info.st_dev == written_device_ && info.st_ino == written_inode_)
    {
        ::unlinkat(target_.directory(), write_name_.constData(), 0);
    }
}

} // namespace common
