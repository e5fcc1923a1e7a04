#include "base/ipc/ipc_socket_directory.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "base/logging/logging.h"
#include "base/system_error.h"

namespace base {

namespace {

// The directory and the file name of a socket path; the directory keeps no trailing slash.
void splitPath(const QByteArray& path, QByteArray* directory, QByteArray* name)
{
    const qsizetype slash = path.lastIndexOf('/');
    *name = path.mid(slash + 1);
    *directory = slash > 0 ? path.left(slash) : QByteArray(slash == 0 ? "/" : ".");
    while (directory->size() > 1 && directory->endsWith('/'))
        directory->chop(1);
}

QString text(const QByteArray& path)
{
    return QString::fromLocal8Bit(path);
}

} // namespace

IpcSocketDirectory::IpcSocketDirectory(const QByteArray& socket_path) : socket_path_(socket_path)
{
    QByteArray directory;
    splitPath(socket_path, &directory, &socket_name_);
    if (socket_name_.isEmpty())
    {
        LOG(ERROR) << "The channel path names no socket (path:" << text(socket_path) << ")";
        return;
    }
    if (!openDirectory(directory) || !checkDirectory(directory))
    {
        if (descriptor_ >= 0)
            ::close(descriptor_);
        descriptor_ = -1;
    }
}

IpcSocketDirectory::~IpcSocketDirectory()
{
    if (descriptor_ >= 0)
        ::close(descriptor_);
}

bool IpcSocketDirectory::openDirectory(const QByteArray& directory)
{
    QByteArray parent;
    QByteArray leaf;
    splitPath(directory, &parent, &leaf);
    if (leaf.isEmpty() || leaf == "." || leaf == "..")
    {
        LOG(ERROR) << "Unusable socket directory (path:" << text(directory) << ")";
        return false;
    }

    // The parents (/run) belong to root; only the directory itself is ours to make and check.
    const int parent_descriptor = ::open(parent.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (parent_descriptor < 0)
    {
        PLOG(ERROR) << "Unable to open the parent of the socket directory (path:" << text(parent) << ")";
        return false;
    }

    // Made owner-only and opened up once it is known to be ours, whatever the umask.
    if (mkdirat(parent_descriptor, leaf.constData(), 0700) != 0 && errno != EEXIST)
    {
        PLOG(ERROR) << "Unable to create the socket directory (path:" << text(directory) << ")";
        ::close(parent_descriptor);
        return false;
    }

    descriptor_ =
        openat(parent_descriptor, leaf.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    const int open_error = errno;
    ::close(parent_descriptor);
    if (descriptor_ < 0)
    {
        const char* reason = (open_error == ELOOP || open_error == ENOTDIR)
                                 ? "is a symbolic link or no directory"
                                 : "cannot be opened";
        LOG(ERROR) << "The socket directory" << reason << "(path:" << text(directory)
                   << "error:" << SystemError::toString(open_error) << ")";
        return false;
    }
    return true;
}

bool IpcSocketDirectory::checkDirectory(const QByteArray& directory)
{
    struct stat info
    {
    };
    if (fstat(descriptor_, &info) != 0)
    {
        PLOG(ERROR) << "Unable to inspect the socket directory (path:" << text(directory) << ")";
        return false;
    }

    const uid_t own_user = geteuid();
    if (info.st_uid != own_user && info.st_uid != 0)
    {
        LOG(ERROR) << "The socket directory belongs to user" << info.st_uid
                   << "and is not used (path:" << text(directory) << ")";
        return false;
    }

    if (info.st_uid == own_user)
    {
        if ((info.st_mode & 07777) != kMode && fchmod(descriptor_, kMode) != 0)
        {
            PLOG(ERROR) << "Unable to set the mode of the socket directory (path:" << text(directory) << ")";
            return false;
        }
        return true;
    }

    if (info.st_mode & (S_IWGRP | S_IWOTH))
    {
        LOG(ERROR) << "Others may write to the socket directory of root, not used (path:" << text(directory)
                   << "mode:" << QString::number(info.st_mode & 07777, 8) << ")";
        return false;
    }
    return true;
}

bool IpcSocketDirectory::freeSocketName() const
{
    struct stat info
    {
    };
    if (fstatat(descriptor_, socket_name_.constData(), &info, AT_SYMLINK_NOFOLLOW) != 0)
    {
        if (errno == ENOENT)
            return true;
        PLOG(ERROR) << "Unable to inspect the channel path (path:" << text(socket_path_) << ")";
        return false;
    }

    if (!S_ISSOCK(info.st_mode))
    {
        LOG(ERROR) << "The channel path exists and is no socket, refused (path:" << text(socket_path_) << ")";
        return false;
    }
    if (info.st_uid != geteuid())
    {
        LOG(ERROR) << "The channel path is a socket of user" << info.st_uid
                   << ", refused (path:" << text(socket_path_) << ")";
        return false;
    }
    if (isListenedOn())
    {
        LOG(ERROR) << "Another server listens on the channel path, refused (path:" << text(socket_path_)
                   << ")";
        return false;
    }

    // Left behind by a run that ended without removing it.
    if (unlinkat(descriptor_, socket_name_.constData(), 0) != 0 && errno != ENOENT)
    {
        PLOG(ERROR) << "Unable to remove the stale socket (path:" << text(socket_path_) << ")";
        return false;
    }
    LOG(INFO) << "Removed the stale socket (path:" << text(socket_path_) << ")";
    return true;
}

bool IpcSocketDirectory::isListenedOn() const
{
    const QByteArray path = socketPathThroughDescriptor();
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    if (static_cast<size_t>(path.size()) >= sizeof(address.sun_path))
        return true;
    std::memcpy(address.sun_path, path.constData(), static_cast<size_t>(path.size()));

    const int probe = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (probe < 0)
        return true;
    const bool refused =
        ::connect(probe, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0 &&
        errno == ECONNREFUSED;
    ::close(probe);
    return !refused;
}

QByteArray IpcSocketDirectory::socketPathThroughDescriptor() const
{
    return "/proc/self/fd/" + QByteArray::number(descriptor_) + '/' + socket_name_;
}

bool IpcSocketDirectory::setSocketMode(mode_t mode) const
{
    if (fchmodat(descriptor_, socket_name_.constData(), mode, 0) != 0)
    {
        PLOG(ERROR) << "chmod failed (path:" << text(socket_path_) << "mode:" << QString::number(mode, 8)
                    << ")";
        return false;
    }
    return true;
}

std::optional<IpcSocketDirectory::SocketId> IpcSocketDirectory::socketId() const
{
    struct stat info
    {
    };
    if (fstatat(descriptor_, socket_name_.constData(), &info, AT_SYMLINK_NOFOLLOW) != 0 ||
        !S_ISSOCK(info.st_mode))
    {
        return std::nullopt;
    }
    return SocketId { info.st_dev, info.st_ino };
}

void IpcSocketDirectory::removeSocket(const SocketId& id) const
{
    const std::optional<SocketId> current = socketId();
    if (!current || current->device != id.device || current->inode != id.inode)
        return;
    if (unlinkat(descriptor_, socket_name_.constData(), 0) != 0 && errno != ENOENT)
        PLOG(WARNING) << "Unable to remove the socket (path:" << text(socket_path_) << ")";
}

} // namespace base
