#include "base/files/file_head_reader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace base {

// static
std::optional<QByteArray> FileHeadReader::read(const char* path, qsizetype max_size)
{
    // O_NONBLOCK keeps open() itself from waiting for a writer when the path is a FIFO.
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
        return std::nullopt;

    struct stat info;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))
    {
        ::close(fd);
        return std::nullopt;
    }

    QByteArray buffer(max_size, Qt::Uninitialized);
    qsizetype total = 0;
    while (total < max_size)
    {
        const ssize_t count = ::read(fd, buffer.data() + total, static_cast<size_t>(max_size - total));
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            break;
        total += count;
    }

    ::close(fd);
    buffer.truncate(total);
    return buffer;
}

// static
std::optional<QByteArray> FileHeadReader::readFirstLine(const char* path, qsizetype max_size)
{
    std::optional<QByteArray> head = read(path, max_size);
    if (!head)
        return std::nullopt;

    const qsizetype end = head->indexOf('\n');
    if (end >= 0)
        head->truncate(end);
    return head;
}

} // namespace base
