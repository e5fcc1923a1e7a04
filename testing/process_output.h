#ifndef TESTING_PROCESS_OUTPUT_H
#define TESTING_PROCESS_OUTPUT_H

#include <QProcess>
#include <QString>

namespace testing_support {

// Collects what a child started with QProcess writes to its two output streams.
class ProcessOutput
{
public:
    explicit ProcessOutput(QProcess* process) : process_(process) {}

    // Reads until |text| has appeared, the process has ended or |timeout_ms| have passed.
    bool waitForOutput(const QString& text, int timeout_ms = 60000)
    {
        return waitFor(&output_, text, timeout_ms);
    }
    bool waitForErrors(const QString& text, int timeout_ms = 60000)
    {
        return waitFor(&errors_, text, timeout_ms);
    }
    // Takes what is there now (after the end, everything).
    void read();

    const QString& output() const { return output_; }
    const QString& errors() const { return errors_; }

private:
    bool waitFor(const QString* sink, const QString& text, int timeout_ms);

    QProcess* process_;
    QString output_;
    QString errors_;
};

} // namespace testing_support

#endif // TESTING_PROCESS_OUTPUT_H
