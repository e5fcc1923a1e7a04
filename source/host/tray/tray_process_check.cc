#include "host/tray/tray_process_check.h"

#include <QFileInfo>

#include <sys/stat.h>

#include "base/logging/logging.h"
#include "base/process/process_util.h"

namespace host {

namespace {

struct FileIdentity
{
    dev_t device = 0;
    ino_t inode = 0;

    bool operator==(const FileIdentity&) const = default;
};

std::optional<FileIdentity> identityOf(const QByteArray& path)
{
    struct stat info;
    if (::stat(path.constData(), &info) != 0)
        return std::nullopt;
    return FileIdentity { info.st_dev, info.st_ino };
}

} // namespace

TrayProcessCheck::TrayProcessCheck(QString expected_executable, std::optional<uint32_t> active_uid)
    : expected_(std::move(expected_executable)), active_uid_(active_uid)
{
}

TrayProcessCheck::Result TrayProcessCheck::check(uint32_t pid, uint32_t peer_uid) const
{
    actual_.clear();
    if (!active_uid_ || *active_uid_ != peer_uid)
        return Result::WRONG_USER;

    actual_ = stableExecutable(pid);
    if (actual_.isEmpty() || expected_.isEmpty() || actual_ != expected_)
        return Result::WRONG_EXECUTABLE;
    return Result::ACCEPTED;
}

// static
QString TrayProcessCheck::stableExecutable(uint32_t pid)
{
    const QByteArray link = QString("/proc/%1/exe").arg(pid).toLocal8Bit();
    const std::optional<FileIdentity> before = identityOf(link);
    const QString path = base::ProcessUtil::filePath(pid);
    const std::optional<FileIdentity> after = identityOf(link);
    if (!before || !after || *before != *after || path.isEmpty())
        return QString();

    return QFileInfo(path).canonicalFilePath();
}

} // namespace host
