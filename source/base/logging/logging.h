#ifndef BASE_LOGGING_LOGGING_H
#define BASE_LOGGING_LOGGING_H

#include <QDebug>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <string_view>
#include <system_error>
#include <type_traits>
#include <utility>

#include "base/logging/location.h"
#include "base/scoped_clear_last_error.h"
#include "base/system_error.h"

namespace base {

using LoggingSeverity = int;
constexpr LoggingSeverity LOG_TRACE = 0;
constexpr LoggingSeverity LOG_INFO = 1;
constexpr LoggingSeverity LOG_WARNING = 2;
constexpr LoggingSeverity LOG_ERROR = 3;
constexpr LoggingSeverity LOG_FATAL = 4;

enum LoggingDestination : uint32_t
{
    LOG_NONE = 0,
    LOG_TO_FILE = 1,
    // Despite its name every line then goes to the standard error stream: nothing of the host
    // is ever written to standard output.
    LOG_TO_STDOUT = 2
};

// Filled from the TELVO_LOG_* environment variables by its constructor.
struct LoggingSettings
{
    LoggingSettings();

    uint32_t destination = LOG_TO_FILE;
    LoggingSeverity min_log_level = LOG_INFO;
    QString log_dir;               // Empty: the default directory of this executable.
    int64_t max_log_file_age = 14; // Days; 0 or negative: old files are kept.
};

const char* severityName(LoggingSeverity severity);

bool initLogging(const LoggingSettings& settings = LoggingSettings());
void shutdownLogging();

QString loggingFile();
QString loggingDirectory();
QString logFilePrefix();
QString applicationFilePath();
QString defaultLogFileDir(const QString& prefix);

// The directory rule with its inputs given, so that it can be checked for any user.
QString defaultLogFileDir(const QString& prefix, uint32_t effective_uid, const QString& xdg_state_home,
                          const QString& home, const QString& temp_path);

bool shouldCreateLogMessage(LoggingSeverity severity);

// One log line in the making: the head is written by the constructor, the line is finished and
// written out by the destructor.
class LogMessage
{
public:
    LogMessage(std::string_view file, int line, std::string_view function, LoggingSeverity severity);
    // A failed check.
    LogMessage(std::string_view file, int line, std::string_view function, const char* condition);
    // A failed comparison check; takes ownership of |result|.
    LogMessage(std::string_view file, int line, std::string_view function, QString* result);
    ~LogMessage();

    LogMessage(const LogMessage&) = delete;
    LogMessage& operator=(const LogMessage&) = delete;

    QDebug& stream() { return stream_; }
    LoggingSeverity severity() const { return severity_; }

private:
    void writeHead(std::string_view function, int line);

    ScopedClearLastErrorBase errno_guard_;
    const LoggingSeverity severity_;
    QString buffer_;
    QDebug stream_;
};

// A log line that ends with the text of a system error captured at the statement.
class ErrorLogMessage
{
public:
    ErrorLogMessage(std::string_view file, int line, std::string_view function, LoggingSeverity severity,
                    SystemError error);
    ~ErrorLogMessage();

    QDebug& stream() { return message_.stream(); }

private:
    const SystemError error_;
    LogMessage message_;
};

// Turns the stream expression of a log statement into void, so it can stand in a conditional.
class LogMessageVoidify
{
public:
    void operator&(const QDebug&) {}
};

template <typename A, typename B> QString* makeCheckOpString(const A& a, const B& b, const char* names)
{
    QString* result = new QString();
    {
        QDebug stream(result);
        stream << names << " (" << a << " vs. " << b << ")";
    }
    return result;
}

template <typename A, typename B> constexpr bool checkOpCompare(const A& a, const B& b, int op)
{
    if constexpr (std::is_integral_v<A> && std::is_integral_v<B> && !std::is_same_v<A, bool> &&
                  !std::is_same_v<B, bool>)
    {
        switch (op)
        {
            case 0: return std::cmp_equal(a, b);
            case 1: return std::cmp_not_equal(a, b);
            case 2: return std::cmp_less(a, b);
            case 3: return std::cmp_less_equal(a, b);
            case 4: return std::cmp_greater(a, b);
            default: return std::cmp_greater_equal(a, b);
        }
    }
    else
    {
        switch (op)
        {
            case 0: return a == b;
            case 1: return a != b;
            case 2: return a < b;
            case 3: return a <= b;
            case 4: return a > b;
            default: return a >= b;
        }
    }
}

template <typename A, typename B> QString* checkOpImpl(const A& a, const B& b, int op, const char* names)
{
    if (checkOpCompare(a, b, op))
        return nullptr;
    return makeCheckOpString(a, b, names);
}

} // namespace base

QDebug operator<<(QDebug stream, const base::Location& location);
QDebug operator<<(QDebug stream, void* pointer);
QDebug operator<<(QDebug stream, const QList<QString>& list);
QDebug operator<<(QDebug stream, const std::error_code& error_code);

#define TELVO_LAZY_STREAM(stream, condition) !(condition) ? (void)0 : ::base::LogMessageVoidify() & (stream)

#define LOG(severity)                                                                                        \
    TELVO_LAZY_STREAM(::base::LogMessage(__FILE__, __LINE__, __func__, ::base::LOG_##severity).stream(),     \
                      ::base::shouldCreateLogMessage(::base::LOG_##severity))

#define LOG_IF(severity, condition)                                                                          \
    TELVO_LAZY_STREAM(::base::LogMessage(__FILE__, __LINE__, __func__, ::base::LOG_##severity).stream(),     \
                      ::base::shouldCreateLogMessage(::base::LOG_##severity) && (condition))

// Like LOG, and the line ends with the text of the current errno.
#define PLOG(severity)                                                                                       \
    TELVO_LAZY_STREAM(::base::ErrorLogMessage(__FILE__, __LINE__, __func__, ::base::LOG_##severity,          \
                                              ::base::SystemError::last())                                   \
                          .stream(),                                                                         \
                      ::base::shouldCreateLogMessage(::base::LOG_##severity))

#define CHECK(condition)                                                                                     \
    TELVO_LAZY_STREAM(::base::LogMessage(__FILE__, __LINE__, __func__, #condition).stream(), !(condition))

#define TELVO_CHECK_OP(op_index, op, val1, val2)                                                             \
    switch (0)                                                                                               \
    case 0:                                                                                                  \
    default:                                                                                                 \
        if (QString* telvo_check_result =                                                                    \
                ::base::checkOpImpl((val1), (val2), op_index, #val1 " " #op " " #val2);                      \
            !telvo_check_result)                                                                             \
        {                                                                                                    \
        }                                                                                                    \
        else                                                                                                 \
            ::base::LogMessage(__FILE__, __LINE__, __func__, telvo_check_result).stream()

#define CHECK_EQ(val1, val2) TELVO_CHECK_OP(0, ==, val1, val2)
#define CHECK_NE(val1, val2) TELVO_CHECK_OP(1, !=, val1, val2)
#define CHECK_LT(val1, val2) TELVO_CHECK_OP(2, <, val1, val2)
#define CHECK_LE(val1, val2) TELVO_CHECK_OP(3, <=, val1, val2)
#define CHECK_GT(val1, val2) TELVO_CHECK_OP(4, >, val1, val2)
#define CHECK_GE(val1, val2) TELVO_CHECK_OP(5, >=, val1, val2)

#define NOTREACHED() CHECK(false)

#endif // BASE_LOGGING_LOGGING_H
