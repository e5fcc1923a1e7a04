#include "base/files/file_enumerator.h"

#include <QDir>

namespace base {

FileEnumerator::FileEnumerator(const QString& path)
{
    // Without QDir::System: a FIFO or device listed here and opened later would block or worse.
    file_info_.entries_ = QDir(path).entryInfoList(
        QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoSymLinks | QDir::NoDotAndDotDot, QDir::NoSort);
}

bool FileEnumerator::isAtEnd() const
{
    return file_info_.index_ >= file_info_.entries_.size();
}

void FileEnumerator::advance()
{
    ++file_info_.index_;
}

QString FileEnumerator::FileInfo::name() const
{
    return current().fileName();
}

bool FileEnumerator::FileInfo::isDirectory() const
{
    return current().isDir();
}

int64_t FileEnumerator::FileInfo::size() const
{
    return current().size();
}

int64_t FileEnumerator::FileInfo::lastWriteTime() const
{
    return current().lastModified().toSecsSinceEpoch();
}

} // namespace base
