#ifndef BASE_LOGGING_LOG_ESCAPED_H
#define BASE_LOGGING_LOG_ESCAPED_H

#include <QDebug>
#include <QString>

#include <string_view>

namespace base {

// Text from outside (a peer, the router, a file) for a log line: written without quotes, as the
// line's own words are, but with backslashes, quotes and control characters escaped as QDebug
// escapes them, so that no line break in it can forge a line.
class LogEscaped
{
public:
    explicit LogEscaped(const QString& text) : text_(text) {}
    explicit LogEscaped(std::string_view text)
        : text_(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())))
    {
    }

    const QString& text() const { return text_; }

private:
    QString text_;
};

} // namespace base

QDebug operator<<(QDebug stream, const base::LogEscaped& text);

#endif // BASE_LOGGING_LOG_ESCAPED_H
