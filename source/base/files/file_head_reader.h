#ifndef BASE_FILES_FILE_HEAD_READER_H
#define BASE_FILES_FILE_HEAD_READER_H

#include <QByteArray>

#include <optional>

namespace base {

// Reads the first bytes of a small system file (os-release, machine-id and the like). Only regular
// files are read, so a FIFO or a device put in place of one can neither block the caller nor feed
// it without end; the read stops after |max_size| bytes.
class FileHeadReader
{
public:
    // No value when the file does not open or is not a regular file.
    static std::optional<QByteArray> read(const char* path, qsizetype max_size);

    // The first line of the first |max_size| bytes, without its line end.
    static std::optional<QByteArray> readFirstLine(const char* path, qsizetype max_size);

private:
    FileHeadReader() = delete;
};

} // namespace base

#endif // BASE_FILES_FILE_HEAD_READER_H
