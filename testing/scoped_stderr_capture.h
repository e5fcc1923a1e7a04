#ifndef TESTING_SCOPED_STDERR_CAPTURE_H
#define TESTING_SCOPED_STDERR_CAPTURE_H

#include <QByteArray>
#include <QString>

namespace testing_support {

// Sends the process's standard error stream (where ERROR log lines go) into a temporary file for
// the scope, so that a test can read the lines written meanwhile.
class ScopedStderrCapture
{
public:
    ScopedStderrCapture();
    ~ScopedStderrCapture();

    ScopedStderrCapture(const ScopedStderrCapture&) = delete;
    ScopedStderrCapture& operator=(const ScopedStderrCapture&) = delete;

    // Everything written since construction or the last clear().
    QByteArray text() const;
    // The number of lines written that contain |needle|.
    int count(const QString& needle) const;
    void clear();

private:
    int saved_fd_ = -1;
    int capture_fd_ = -1;
};

} // namespace testing_support

#endif // TESTING_SCOPED_STDERR_CAPTURE_H
