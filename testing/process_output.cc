#include "testing/process_output.h"

#include <QElapsedTimer>

namespace testing_support {

void ProcessOutput::read()
{
    output_ += QString::fromUtf8(process_->readAllStandardOutput());
    errors_ += QString::fromUtf8(process_->readAllStandardError());
}

bool ProcessOutput::waitFor(const QString* sink, const QString& text, int timeout_ms)
{
    process_->waitForStarted(timeout_ms);
    QElapsedTimer waited;
    waited.start();
    read();
    while (!sink->contains(text) && waited.elapsed() < timeout_ms && process_->state() == QProcess::Running)
    {
        process_->waitForReadyRead(100);
        read();
    }
    read();
    return sink->contains(text);
}

} // namespace testing_support
