#ifndef BASE_LOGGING_SECURITY_LOG_MESSAGE_H
#define BASE_LOGGING_SECURITY_LOG_MESSAGE_H

#include <QDate>
#include <QDebug>
#include <QString>

namespace base {

enum class SecurityLogType
{
    CONNECT = 0,
    DISCONNECT = 1,
    ERROR = 2,
    WARNING = 3,
    INFO = 4
};

// "/var/log/telvo/security": one file per ISO week, files older than 180 days are removed by the
// first line of each process.
QString securityLogDirectory();
// Tests write into a temporary directory; an empty path restores the real one.
void setSecurityLogDirectoryForTesting(const QString& path);
// "<directory>/<ISO week year>-W<ISO week, two digits>.log" of |date|.
QString securityLogFilePath(const QString& directory, const QDate& date);

// One line of the security log, read back by the security-log dialog:
//   "<UTC time, ISO 8601 with milliseconds>" <TYPE> <items, each followed by a space>
// The destructor appends the line to the file of the current week.
class SecurityLogMessage
{
public:
    explicit SecurityLogMessage(int type);
    explicit SecurityLogMessage(SecurityLogType type) : SecurityLogMessage(static_cast<int>(type)) {}
    ~SecurityLogMessage();

    SecurityLogMessage(const SecurityLogMessage&) = delete;
    SecurityLogMessage& operator=(const SecurityLogMessage&) = delete;

    QDebug& stream() { return stream_; }

private:
    const int type_;
    QString buffer_;
    QDebug stream_;
};

} // namespace base

#endif // BASE_LOGGING_SECURITY_LOG_MESSAGE_H
