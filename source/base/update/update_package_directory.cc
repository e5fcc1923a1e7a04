#include "base/update/update_package_directory.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>

#include "base/logging/logging.h"

namespace base {

namespace {

constexpr mode_t kPrivateMode = 0700;

// One opened file descriptor.
class Descriptor
{
public:
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    ~Descriptor()
    {
        if (fd_ >= 0)
            close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int get() const { return fd_; }
    bool isValid() const { return fd_ >= 0; }

private:
    const int fd_;
};

int openDirectoryAt(int parent_fd, const char* name)
{
    return openat(parent_fd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

// The names in the directory |fd|, without "." and "..".
QList<QByteArray> entryNames(int fd)
{
    QList<QByteArray> names;
    const int copy = fcntl(fd, F_DUPFD_CLOEXEC, 0);
    if (copy < 0)
        return names;
    DIR* dir = fdopendir(copy);
    if (!dir)
    {
        close(copy);
        return names;
    }
    rewinddir(dir);
    while (const dirent* entry = readdir(dir))
    {
        const QByteArray name(entry->d_name);
        if (name != "." && name != "..")
            names.append(name);
    }
    closedir(dir);
    return names;
}

bool ownedByUs(const struct stat& info)
{
    return info.st_uid == geteuid();
}

// Makes |path| a directory of ours with mode 0700, creating it when missing.
bool preparePrivateDirectory(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    if (mkdir(name.constData(), kPrivateMode) != 0 && errno != EEXIST)
    {
        PLOG(ERROR) << "Unable to create directory:" << path;
        return false;
    }

    const Descriptor fd(open(name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    struct stat info;
    if (!fd.isValid() || fstat(fd.get(), &info) != 0)
    {
        PLOG(ERROR) << "Unable to open directory:" << path;
        return false;
    }
    if (!ownedByUs(info))
    {
        LOG(ERROR) << "Directory belongs to another user:" << path;
        return false;
    }
    if ((info.st_mode & 07777) != kPrivateMode && fchmod(fd.get(), kPrivateMode) != 0)
    {
        PLOG(ERROR) << "Unable to set permissions:" << path;
        return false;
    }
    return true;
}

// Removes the entries of ours inside the package directory |name| of |parent_fd|, then the
// directory itself. Only plain files and links are expected inside; a link is removed, never
// followed.
bool removePackageDirectoryAt(int parent_fd, const QByteArray& name)
{
    const Descriptor fd(openDirectoryAt(parent_fd, name.constData()));
    if (fd.isValid())
    {
        for (const QByteArray& entry : entryNames(fd.get()))
        {
            struct stat info;
            if (fstatat(fd.get(), entry.constData(), &info, AT_SYMLINK_NOFOLLOW) != 0 || !ownedByUs(info))
                continue;
            unlinkat(fd.get(), entry.constData(), S_ISDIR(info.st_mode) ? AT_REMOVEDIR : 0);
        }
    }
    return unlinkat(parent_fd, name.constData(), AT_REMOVEDIR) == 0;
}

} // namespace

UpdatePackageDirectory::UpdatePackageDirectory(const QString& path) : path_(QDir::cleanPath(path)) {}

bool UpdatePackageDirectory::prepare() const
{
    return preparePrivateDirectory(QFileInfo(path_).path()) && preparePrivateDirectory(path_);
}

QString UpdatePackageDirectory::createPackageDirectory() const
{
    QByteArray name_template = QFile::encodeName(path_ + "/" + kPackagePrefix + "XXXXXX");
    if (!mkdtemp(name_template.data()))
    {
        PLOG(ERROR) << "mkdtemp failed";
        return QString();
    }
    return QFile::decodeName(name_template);
}

bool UpdatePackageDirectory::removePackage(const QString& dir_path, const QString& file_name) const
{
    const QFileInfo dir_info(dir_path);
    if (QDir::cleanPath(dir_info.path()) != path_)
    {
        LOG(ERROR) << "Package directory outside of" << path_ << ":" << dir_path;
        return false;
    }

    const Descriptor root(
        open(QFile::encodeName(path_).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    const QByteArray dir_name = QFile::encodeName(dir_info.fileName());
    bool removed = true;
    if (!file_name.isEmpty())
    {
        const Descriptor dir(root.isValid() ? openDirectoryAt(root.get(), dir_name.constData()) : -1);
        if (!dir.isValid() || unlinkat(dir.get(), QFile::encodeName(file_name).constData(), 0) != 0)
        {
            LOG(ERROR) << "Unable to remove file:" << dir_path + "/" + file_name;
            removed = false;
        }
    }
    if (!root.isValid() || unlinkat(root.get(), dir_name.constData(), AT_REMOVEDIR) != 0)
    {
        LOG(ERROR) << "Unable to remove directory:" << dir_path;
        removed = false;
    }
    return removed;
}

void UpdatePackageDirectory::removeLeftovers() const
{
    const Descriptor root(
        open(QFile::encodeName(path_).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!root.isValid())
        return;

    const time_t now = time(nullptr);
    for (const QByteArray& name : entryNames(root.get()))
    {
        struct stat info;
        if (!name.startsWith(kPackagePrefix) ||
            fstatat(root.get(), name.constData(), &info, AT_SYMLINK_NOFOLLOW) != 0 ||
            !S_ISDIR(info.st_mode) || !ownedByUs(info))
        {
            continue;
        }

        time_t newest = info.st_mtime;
        const Descriptor dir(openDirectoryAt(root.get(), name.constData()));
        if (!dir.isValid())
            continue;
        for (const QByteArray& entry : entryNames(dir.get()))
        {
            struct stat entry_info;
            if (fstatat(dir.get(), entry.constData(), &entry_info, AT_SYMLINK_NOFOLLOW) == 0 &&
                S_ISREG(entry_info.st_mode) && entry_info.st_mtime > newest)
            {
                newest = entry_info.st_mtime;
            }
        }

        if (now - newest < kLeftoverAgeSeconds)
            continue;
        LOG(INFO) << "Removing the package of a previous update:" << QFile::decodeName(name);
        if (!removePackageDirectoryAt(root.get(), name))
            PLOG(ERROR) << "Unable to remove directory:" << QFile::decodeName(name);
    }
}

} // namespace base
