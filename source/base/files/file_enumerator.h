#ifndef BASE_FILES_FILE_ENUMERATOR_H
#define BASE_FILES_FILE_ENUMERATOR_H

#include <QFileInfoList>
#include <QString>

#include <cstdint>

namespace base {

// Lists a directory once (regular files and directories, hidden ones included; symbolic links,
// FIFOs, sockets, devices, "." and ".." left out) and walks the entries.
class FileEnumerator
{
public:
    class FileInfo
    {
    public:
        QString name() const;
        bool isDirectory() const;
        int64_t size() const;
        int64_t lastWriteTime() const;

    private:
        friend class FileEnumerator;
        const QFileInfo& current() const { return entries_[index_]; }

        QFileInfoList entries_;
        int index_ = 0;
    };

    explicit FileEnumerator(const QString& path);

    bool isAtEnd() const;
    void advance();
    const FileInfo& fileInfo() const { return file_info_; }

private:
    FileInfo file_info_;
};

} // namespace base

#endif // BASE_FILES_FILE_ENUMERATOR_H
