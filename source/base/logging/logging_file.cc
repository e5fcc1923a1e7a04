#include "base/logging/logging_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace base {

LoggingFile::~LoggingFile()
{
    close();
}

bool LoggingFile::open(const QString& path)
{
    QMutexLocker lock(&mutex_);
    if (file_.isOpen())
        file_.close();

    // Never through a link that somebody put at the name; the mode holds whatever the umask.
    const int descriptor = ::open(QFile::encodeName(path).constData(),
                                  O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, kFileMode);
    if (descriptor < 0)
        return false;
    if (fchmod(descriptor, kFileMode) != 0 ||
        !file_.open(descriptor, QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text,
                    QFileDevice::AutoCloseHandle))
    {
        ::close(descriptor);
        return false;
    }
    return true;
}

void LoggingFile::write(const char* data, qint64 size)
{
    QMutexLocker lock(&mutex_);
    if (!file_.isOpen())
        return;
    file_.write(data, size);
    file_.flush();
}

int LoggingFile::nativeHandle()
{
    QMutexLocker lock(&mutex_);
    return file_.isOpen() ? file_.handle() : -1;
}

void LoggingFile::close()
{
    QMutexLocker lock(&mutex_);
    if (file_.isOpen())
        file_.close();
}

} // namespace base
