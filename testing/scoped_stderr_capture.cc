#include "testing/scoped_stderr_capture.h"

#include <QList>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace testing_support {

ScopedStderrCapture::ScopedStderrCapture()
{
    fflush(stderr);
    FILE* file = tmpfile();
    if (!file)
        abort();
    capture_fd_ = dup(fileno(file));
    fclose(file);
    saved_fd_ = dup(STDERR_FILENO);
    if (capture_fd_ < 0 || saved_fd_ < 0 || dup2(capture_fd_, STDERR_FILENO) < 0)
        abort();
}

ScopedStderrCapture::~ScopedStderrCapture()
{
    fflush(stderr);
    dup2(saved_fd_, STDERR_FILENO);
    close(saved_fd_);
    close(capture_fd_);
}

QByteArray ScopedStderrCapture::text() const
{
    fflush(stderr);
    QByteArray result;
    char buffer[4096];
    off_t offset = 0;
    while (true)
    {
        const ssize_t count = pread(capture_fd_, buffer, sizeof(buffer), offset);
        if (count <= 0)
            break;
        result.append(buffer, count);
        offset += count;
    }
    return result;
}

int ScopedStderrCapture::count(const QString& needle) const
{
    int result = 0;
    const QList<QByteArray> lines = text().split('\n');
    for (const QByteArray& line : lines)
    {
        if (QString::fromUtf8(line).contains(needle))
            ++result;
    }
    return result;
}

void ScopedStderrCapture::clear()
{
    fflush(stderr);
    if (ftruncate(capture_fd_, 0) != 0)
        abort();
    lseek(STDERR_FILENO, 0, SEEK_SET);
}

} // namespace testing_support
