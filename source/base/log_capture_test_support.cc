#include "base/log_capture_test_support.h"

#include <gtest/gtest.h>

#include <sstream>

namespace base {

ScopedLogCapture::ScopedLogCapture(LoggingSeverity min_severity)
{
    testing::internal::CaptureStderr();
    capturing_ = true;

    LoggingSettings settings;
    settings.destination = LOG_TO_STDOUT;
    settings.min_log_level = min_severity;
    initLogging(settings);
    take(); // The start-up lines of the logging itself.
}

ScopedLogCapture::~ScopedLogCapture()
{
    if (capturing_)
        testing::internal::GetCapturedStderr();

    LoggingSettings settings;
    settings.destination = LOG_NONE;
    settings.min_log_level = LOG_ERROR;
    initLogging(settings);
}

std::string ScopedLogCapture::take()
{
    std::string text = testing::internal::GetCapturedStderr();
    testing::internal::CaptureStderr();
    return text;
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
