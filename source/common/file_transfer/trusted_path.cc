#include "common/file_transfer/trusted_path.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <deque>
#include <utility>

#include "base/logging/logging.h"

namespace common {

namespace {

// As many links as the kernel follows in one path.
constexpr int kMaxLinks = 40;

constexpr int kDirectoryFlags = O_PATH | O_DIRECTORY | O_CLOEXEC;

bool isTrustedLinkOwner(uid_t owner)
{
    // Root's links are the system's own (/var/run -> /run, /lib -> usr/lib).
    return owner == ::geteuid() || owner == 0;
}

// The names of |path| in order, without the empty ones and ".".
void prependComponents(const QByteArray& path, std::deque<QByteArray>* pending)
{
    const QList<QByteArray> parts = path.split('/');
    for (auto part = parts.rbegin(); part != parts.rend(); ++part)
    {
        if (!part->isEmpty() && *part != ".")
            pending->push_front(*part);
    }
}

// Replaces |*directory| by |next|; false (errno kept) when |next| failed to open.
bool moveTo(int* directory, int next)
{
    const int saved = errno;
    ::close(*directory);
    *directory = next;
    errno = saved;
    return next >= 0;
}

} // namespace

TrustedPath::TrustedPath(int directory, QByteArray name) : directory_(directory), name_(std::move(name)) {}

TrustedPath::~TrustedPath()
{
    if (directory_ >= 0)
        ::close(directory_);
}

TrustedPath::TrustedPath(TrustedPath&& other) noexcept
    : directory_(std::exchange(other.directory_, -1)), name_(std::move(other.name_))
{
}

TrustedPath& TrustedPath::operator=(TrustedPath&& other) noexcept
{
    if (this != &other)
    {
        if (directory_ >= 0)
            ::close(directory_);
        directory_ = std::exchange(other.directory_, -1);
        name_ = std::move(other.name_);
    }
    return *this;
}

// static
std::optional<TrustedPath> TrustedPath::walk(const QByteArray& path, LastLink last_link)
{
    return walkFrom(AT_FDCWD, path, last_link);
}

// static
std::optional<TrustedPath> TrustedPath::walkFrom(int start, const QByteArray& path, LastLink last_link)
{
    return walkFrom(start, path, last_link, nullptr);
}

// static
int TrustedPath::openDirectory(const QByteArray& path)
{
    constexpr int kListFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;
    int unnamed = -1;
    const std::optional<TrustedPath> entry = walkFrom(AT_FDCWD, path, LastLink::FOLLOW, &unnamed);
    if (!entry)
    {
        if (unnamed < 0)
            return -1;
        const int fd = ::openat(unnamed, ".", kListFlags);
        moveTo(&unnamed, -1);
        return fd;
    }
    // O_NOFOLLOW: the walk followed the links that may be followed.
    return ::openat(entry->directory(), entry->name().constData(), kListFlags | O_NOFOLLOW);
}

// static
std::optional<TrustedPath> TrustedPath::walkFrom(int start, const QByteArray& path, LastLink last_link,
                                                 int* unnamed_directory)
{
    if (path.isEmpty())
    {
        errno = ENOENT;
        return std::nullopt;
    }
    int directory = ::openat(start, path.startsWith('/') ? "/" : ".", kDirectoryFlags);
    if (directory < 0)
        return std::nullopt;
    const auto fail = [&directory](int error) -> std::optional<TrustedPath> {
        ::close(directory);
        errno = error;
        return std::nullopt;
    };

    std::deque<QByteArray> pending;
    prependComponents(path, &pending);
    int links = 0;
    while (!pending.empty())
    {
        const QByteArray name = pending.front();
        pending.pop_front();
        const bool last = pending.empty();

        // A path that ends in ".." names no entry: the loop's end says so.
        if (name == "..")
        {
            if (!moveTo(&directory, ::openat(directory, "..", kDirectoryFlags)))
                return std::nullopt;
            continue;
        }

        struct stat info;
        if (::fstatat(directory, name.constData(), &info, AT_SYMLINK_NOFOLLOW) != 0)
        {
            if (last && errno == ENOENT)
                return TrustedPath(directory, name);
            return fail(errno);
        }

        if (S_ISLNK(info.st_mode) && (!last || last_link == LastLink::FOLLOW))
        {
            if (!isTrustedLinkOwner(info.st_uid))
            {
                LOG(WARNING) << "Refused to follow a link of another user:" << QString::fromUtf8(path);
                return fail(EACCES);
            }
            if (++links > kMaxLinks)
                return fail(ELOOP);
            QByteArray target(PATH_MAX, Qt::Uninitialized);
            const ssize_t size = ::readlinkat(directory, name.constData(), target.data(), PATH_MAX);
            if (size < 0)
                return fail(errno);
            if (size >= PATH_MAX)
                return fail(ENAMETOOLONG);
            target.truncate(size);
            if (target.startsWith('/') && !moveTo(&directory, ::openat(directory, "/", kDirectoryFlags)))
                return std::nullopt;
            prependComponents(target, &pending);
            continue;
        }

        if (last)
        {
            // "name/" names a directory, as it does for the kernel.
            if (path.endsWith('/') && !S_ISDIR(info.st_mode))
                return fail(ENOTDIR);
            return TrustedPath(directory, name);
        }
        if (!S_ISDIR(info.st_mode))
            return fail(ENOTDIR);
        // O_NOFOLLOW: a link put in the directory's place since the look above is not entered.
        if (!moveTo(&directory, ::openat(directory, name.constData(), kDirectoryFlags | O_NOFOLLOW)))
            return std::nullopt;
    }
    // The path ends in a directory without a name of its own ("/", "a/..").
    if (unnamed_directory)
    {
        *unnamed_directory = directory;
        errno = EINVAL;
        return std::nullopt;
    }
    return fail(EINVAL);
}

} // namespace common
