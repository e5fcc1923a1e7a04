#include "base/logging/log_capture_test_support.h"

#include <sstream>

namespace base {

ScopedLogCapture::ScopedLogCapture(LoggingSeverity min_severity)
{
    LoggingSettings settings;
    settings.destination = LOG_TO_STDOUT;
    settings.min_log_level = min_severity;
    initLogging(settings);
    take(); // The start-up lines of the logging itself.
}

ScopedLogCapture::~ScopedLogCapture()
{
    LoggingSettings settings;
    settings.destination = LOG_NONE;
    settings.min_log_level = LOG_ERROR;
    initLogging(settings);
}

std::string ScopedLogCapture::take()
{
    const QByteArray text = capture_.text().toUtf8();
    const std::string result = text.mid(taken_).toStdString();
    taken_ = text.size();
    return result;
}

int ScopedLogCapture::takeCount(std::string_view text)
{
    std::istringstream lines(take());
    int count = 0;
    for (std::string line; std::getline(lines, line);)
    {
        if (line.find(text) != std::string::npos)
            ++count;
    }
    return count;
}

} // namespace base
