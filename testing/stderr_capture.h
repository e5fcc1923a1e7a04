#ifndef TESTING_STDERR_CAPTURE_H
#define TESTING_STDERR_CAPTURE_H

#include <QString>

namespace test {

// Collects what the process writes to its standard error stream (where log lines of ERROR and
// above go) while it lives, then writes it through to the real stream.
class StderrCapture
{
public:
    StderrCapture();
    ~StderrCapture();

    StderrCapture(const StderrCapture&) = delete;
    StderrCapture& operator=(const StderrCapture&) = delete;

    // Everything captured so far.
    QString text() const;
    bool contains(const QString& text) const { return this->text().contains(text); }
    // The number of captured lines that contain |text|.
    int count(const QString& text) const;
    // Forgets what was captured so far.
    void clear();

private:
    int saved_fd_ = -1;
    int capture_fd_ = -1;
};

} // namespace test

#endif // TESTING_STDERR_CAPTURE_H
