#ifndef BASE_LOGGING_LOG_CAPTURE_TEST_SUPPORT_H
#define BASE_LOGGING_LOG_CAPTURE_TEST_SUPPORT_H

#include <string>
#include <string_view>

#include "base/logging/logging.h"
#include "testing/stderr_capture.h"

namespace base {

// Sends every log line of at least |min_severity| to the standard error stream and collects that
// stream, so that a test can look at the lines the code under test wrote.
class ScopedLogCapture
{
public:
    explicit ScopedLogCapture(LoggingSeverity min_severity = LOG_TRACE);
    ~ScopedLogCapture();

    ScopedLogCapture(const ScopedLogCapture&) = delete;
    ScopedLogCapture& operator=(const ScopedLogCapture&) = delete;

    // Everything written since the start or the previous call.
    std::string take();

    // The number of lines written since the previous take() that contain |text|; they are consumed.
    int takeCount(std::string_view text);

private:
    test::StderrCapture capture_;
    qsizetype taken_ = 0;
};

} // namespace base

#endif // BASE_LOGGING_LOG_CAPTURE_TEST_SUPPORT_H
