#include "testing/stderr_capture.h"

#include <QByteArray>
#include <QDir>
#include <QFile>

#include <cstdio>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace test {

StderrCapture::StderrCapture()
{
    QByteArray path = QFile::encodeName(QDir::tempPath() + "/telvo_stderr_XXXXXX");
    capture_fd_ = mkstemp(path.data());
    if (capture_fd_ == -1)
        return;
    unlink(path.constData());

    fflush(stderr);
    saved_fd_ = dup(STDERR_FILENO);
    dup2(capture_fd_, STDERR_FILENO);
}

StderrCapture::~StderrCapture()
{
    if (capture_fd_ == -1)
        return;

    fflush(stderr);
    dup2(saved_fd_, STDERR_FILENO);
    close(saved_fd_);

    const QByteArray captured = text().toUtf8();
    if (!captured.isEmpty())
    {
        ssize_t unused = write(STDERR_FILENO, captured.constData(), static_cast<size_t>(captured.size()));
        (void)unused;
    }
    close(capture_fd_);
}

QString StderrCapture::text() const
{
    if (capture_fd_ == -1)
        return QString();

    fflush(stderr);
    struct stat info;
    if (fstat(capture_fd_, &info) != 0 || info.st_size <= 0)
        return QString();

    QByteArray buffer(static_cast<qsizetype>(info.st_size), Qt::Uninitialized);
    const ssize_t count = pread(capture_fd_, buffer.data(), static_cast<size_t>(buffer.size()), 0);
    if (count <= 0)
        return QString();
    buffer.truncate(static_cast<qsizetype>(count));
    return QString::fromUtf8(buffer);
}

int StderrCapture::count(const QString& text) const
{
    int result = 0;
    for (const QString& line : this->text().split('\n'))
    {
        if (line.contains(text))
            ++result;
    }
    return result;
}

void StderrCapture::clear()
{
    if (capture_fd_ == -1)
        return;
    fflush(stderr);
    if (ftruncate(capture_fd_, 0) == 0)
        lseek(capture_fd_, 0, SEEK_SET);
}

} // namespace test
