#ifndef BASE_LOGGING_LOG_CONTEXT_H
#define BASE_LOGGING_LOG_CONTEXT_H

#include <QDebug>
#include <QString>

namespace base {

// The prefix "[Class#N]" that an object serving one connection puts before its log lines; N counts
// the objects of the class made on the current thread, from 1.
class LogContext
{
public:
    LogContext() = default;

    template <typename T> static LogContext forClass(const char* class_name)
    {
        thread_local uint32_t counter = 0;
        return LogContext(QString("[%1#%2]").arg(QString::fromLatin1(class_name)).arg(++counter));
    }

    const QString& prefix() const { return prefix_; }

private:
    explicit LogContext(QString prefix) : prefix_(std::move(prefix)) {}

    QString prefix_;
};

} // namespace base

// Written raw, so the line reads "[IpcChannel#1] Connected".
inline QDebug operator<<(QDebug stream, const base::LogContext& context)
{
    return stream << context.prefix().toUtf8().constData();
}

#endif // BASE_LOGGING_LOG_CONTEXT_H
