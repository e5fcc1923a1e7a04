#ifndef HOST_SERVICE_SERVICE_CHILD_TEST_SUPPORT_H
#define HOST_SERVICE_SERVICE_CHILD_TEST_SUPPORT_H

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <chrono>
#include <cstdint>
#include <optional>

#include "testing/process_output.h"

namespace host {

// The service's database (inside the test's sandbox) with "alice", who may open every session type
// with |password|, the TCP port |port| and no connect confirmation. False when it could not be made.
bool writeServiceDatabase(const QString& password, uint16_t port);

// telvo_host --service as a child of the test, its log on the standard error stream. Meant to run
// inside the test's sandboxes, which it shares.
class ServiceChild
{
public:
    // |program| empty: the build's telvo_host.
    explicit ServiceChild(const QProcessEnvironment& extra = QProcessEnvironment(),
                          const QString& program = QString());
    ~ServiceChild();

    // The TCP server listens and the tray link is up.
    bool waitStarted();
    bool waitForLog(const QString& text, std::chrono::milliseconds timeout = std::chrono::seconds(60));
    // |text| has appeared at least |count| times.
    bool waitForLogCount(const QString& text, int count,
                         std::chrono::milliseconds timeout = std::chrono::seconds(60));
    int logCount(const QString& text) { return static_cast<int>(log().count(text)); }
    // Ends it with SIGTERM; true for a clean exit.
    bool stop();
    // The exit code once it has ended by itself; none when it runs on or crashed.
    std::optional<int> waitForExit(std::chrono::milliseconds timeout = std::chrono::seconds(60));
    const QString& log();
    qint64 processId() const { return process_.processId(); }

private:
    QProcess process_;
    testing_support::ProcessOutput output_;
};

// The telvo_console program logged in to 127.0.0.1:|port| as "alice" with |password|.
class ConsoleProgram
{
public:
    ConsoleProgram(uint16_t port, const QString& session, const QString& password,
                   const QStringList& extra_arguments = {});
    ~ConsoleProgram();

    void write(const QString& script_line);
    bool waitForLine(const QString& text, std::chrono::milliseconds timeout = std::chrono::seconds(60));
    bool waitForEnd(std::chrono::milliseconds timeout = std::chrono::seconds(60));
    const QString& output();
    qint64 processId() const { return process_.processId(); }

private:
    QProcess process_;
    testing_support::ProcessOutput output_;
};

} // namespace host

#endif // HOST_SERVICE_SERVICE_CHILD_TEST_SUPPORT_H
