#include "base/logging_file.h"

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
    file_.setFileName(path);
    return file_.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text);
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
