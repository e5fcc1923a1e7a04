#ifndef BASE_LOGGING_LOGGING_FILE_H
#define BASE_LOGGING_LOGGING_FILE_H

#include <QFile>
#include <QMutex>

namespace base {

// The open log file of the process. Every operation holds the mutex, so lines written from
// different threads never interleave.
class LoggingFile
{
public:
    // Readable by the owner's group too, so that administrators of the group can read the logs.
    static constexpr int kFileMode = 0640;

    LoggingFile() = default;
    ~LoggingFile();

    bool open(const QString& path);
    void write(const char* data, qint64 size);
    int nativeHandle();
    void close();

private:
    QMutex mutex_;
    QFile file_;
};

} // namespace base

#endif // BASE_LOGGING_LOGGING_FILE_H
