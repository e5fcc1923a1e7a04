#include "host/storage/secure_directory.h"

#include <QDir>
#include <QFile>

#include <dirent.h>
#include <fcntl.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/logging/logging.h"
#include "base/system_error.h"

namespace host {

namespace {

constexpr mode_t kDirectoryMode = 0700;
constexpr mode_t kFileMode = 0600;
constexpr int kOpenDirectoryFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

class ScopedFd
{
public:
    explicit ScopedFd(int fd) : fd_(fd) {}
    ~ScopedFd()
    {
        if (fd_ >= 0)
            close(fd_);
    }
    ScopedFd(const ScopedFd&) = delete;
    ScopedFd& operator=(const ScopedFd&) = delete;

    int get() const { return fd_; }
    bool isValid() const { return fd_ >= 0; }

private:
    const int fd_;
};

bool logFailure(const char* what, const QString& path)
{
    const base::SystemError error = base::SystemError::last();
    LOG(ERROR) << what << path << error.toString();
    return false;
}

// The directory itself, through its own descriptor.
bool secureOpenedDirectory(int fd, const QString& path, mode_t mode = kDirectoryMode)
{
    if (fchown(fd, 0, 0) != 0)
        return logFailure("chown failed for", path);
    if (fchmod(fd, mode) != 0)
        return logFailure("chmod failed for", path);
    return true;
}

// An entry that is neither a directory nor a symbolic link. Both calls refuse to follow a link: if
// one has been swapped in since the entry was looked at, chown changes the link itself and chmod
// fails.
bool secureEntry(int parent_fd, const char* name, const QString& path)
{
    if (fchownat(parent_fd, name, 0, 0, AT_SYMLINK_NOFOLLOW) != 0)
        return logFailure("chown failed for", path);
    if (fchmodat(parent_fd, name, kFileMode, AT_SYMLINK_NOFOLLOW) != 0)
        return logFailure("chmod failed for", path);
    return true;
}

bool secureTree(int dir_fd, const QString& path)
{
    bool result = secureOpenedDirectory(dir_fd, path);

    // fdopendir takes the descriptor it is given; the caller keeps its own.
    const int listing_fd = dup(dir_fd);
    DIR* listing = listing_fd >= 0 ? fdopendir(listing_fd) : nullptr;
    if (!listing)
    {
        if (listing_fd >= 0)
            close(listing_fd);
        return logFailure("Unable to list directory:", path);
    }

    while (const dirent* entry = readdir(listing))
    {
        const char* name = entry->d_name;
        if (strcmp(name, ".") == 0 || strcmp(name, "..") == 0)
            continue;

        const QString entry_path = path + '/' + QFile::decodeName(name);
        struct stat status;
        if (fstatat(dir_fd, name, &status, AT_SYMLINK_NOFOLLOW) != 0)
        {
            result = logFailure("stat failed for", entry_path);
            continue;
        }
        if (S_ISLNK(status.st_mode))
            continue;

        if (!S_ISDIR(status.st_mode))
        {
            result = secureEntry(dir_fd, name, entry_path) && result;
            continue;
        }

        const ScopedFd child(openat(dir_fd, name, kOpenDirectoryFlags));
        if (!child.isValid())
        {
            result = logFailure("Unable to open directory:", entry_path);
            continue;
        }
        result = secureTree(child.get(), entry_path) && result;
    }

    closedir(listing);
    return result;
}

// Creates |path| and opens it without following a link in its place; -1 after a logged error.
int createAndOpen(const QString& path)
{
    if (path.isEmpty())
    {
        LOG(ERROR) << "Invalid directory path";
        return -1;
    }

    if (!QDir().mkpath(path))
    {
        LOG(ERROR) << "Unable to create directory:" << path;
        return -1;
    }

    // The parents are the system's own directories; the directory itself may not be a link.
    const int fd = open(QFile::encodeName(path).constData(), kOpenDirectoryFlags);
    if (fd < 0)
        logFailure("Unable to open directory:", path);
    return fd;
}

} // namespace

// static
bool SecureDirectory::apply(const QString& path)
{
    const ScopedFd dir(createAndOpen(path));
    return dir.isValid() && secureTree(dir.get(), path);
}

// static
bool SecureDirectory::applyToDirectoryOnly(const QString& path, mode_t mode)
{
    const ScopedFd dir(createAndOpen(path));
    return dir.isValid() && secureOpenedDirectory(dir.get(), path, mode);
}

} // namespace host
