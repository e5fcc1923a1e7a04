#include "host/service/service_child_test_support.h"

#include <QDeadlineTimer>
#include <QDir>

#include <signal.h>

#include "base/crypto/secure_string.h"
#include "base/peer/user.h"
#include "host/storage/database.h"
#include "proto/peer.pb.h"
#include "testing/child_process.h"

namespace host {

namespace {

int milliseconds(std::chrono::milliseconds timeout)
{
    return static_cast<int>(timeout.count());
}

} // namespace

bool writeServiceDatabase(const QString& password, uint16_t port)
{
    if (!QDir().mkpath(Database::directoryPath()))
        return false;
    Database database;
    if (!database.open(Database::filePath()))
        return false;
    base::User user = base::User::create("alice", base::SecureString(password));
    user.sessions = proto::peer::SESSION_TYPE_ALL;
    user.flags = base::User::ENABLED;
    return database.addUser(user) && database.setTcpPort(port) && database.setConnectConfirmation(false);
}

ServiceChild::ServiceChild(const QProcessEnvironment& extra, const QString& program) : output_(&process_)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("TELVO_LOG_TO_STDOUT", "1");
    environment.insert("TELVO_LOG_TO_FILE", "0");
    environment.insert(extra);
    process_.setProcessEnvironment(environment);
    process_.start(program.isEmpty() ? QString::fromStdString(testing_support::hostExecutablePath())
                                     : program,
                   { "--service" });
}

ServiceChild::~ServiceChild()
{
    if (process_.state() != QProcess::NotRunning)
    {
        process_.kill();
        process_.waitForFinished(60000);
    }
}

bool ServiceChild::waitStarted()
{
    return output_.waitForErrors("Host server is started successfully", 60000);
}

bool ServiceChild::waitForLog(const QString& text, std::chrono::milliseconds timeout)
{
    return output_.waitForErrors(text, milliseconds(timeout));
}

bool ServiceChild::waitForLogCount(const QString& text, int count, std::chrono::milliseconds timeout)
{
    QDeadlineTimer deadline(timeout);
    while (logCount(text) < count && !deadline.hasExpired() && process_.state() == QProcess::Running)
        process_.waitForReadyRead(100);
    return logCount(text) >= count;
}

bool ServiceChild::stop()
{
    // Never to pid 0, which would be the test's own process group once the service has ended.
    if (process_.processId() > 0)
        ::kill(static_cast<pid_t>(process_.processId()), SIGTERM);
    const bool finished = process_.state() == QProcess::NotRunning || process_.waitForFinished(60000);
    output_.read();
    return finished && process_.exitStatus() == QProcess::NormalExit && process_.exitCode() == 0;
}

std::optional<int> ServiceChild::waitForExit(std::chrono::milliseconds timeout)
{
    const bool finished = process_.state() == QProcess::NotRunning ||
                          process_.waitForFinished(static_cast<int>(timeout.count()));
    output_.read();
    if (!finished || process_.exitStatus() != QProcess::NormalExit)
        return std::nullopt;
    return process_.exitCode();
}

const QString& ServiceChild::log()
{
    output_.read();
    return output_.errors();
}

ConsoleProgram::ConsoleProgram(uint16_t port, const QString& session, const QString& password,
                               const QStringList& extra_arguments)
    : output_(&process_)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("TELVO_CONSOLE_PASSWORD", password);
    process_.setProcessEnvironment(environment);
    QStringList arguments = { "--port", QString::number(port), "--user", "alice", "--session", session };
    arguments += extra_arguments;
    process_.start(QString::fromStdString(testing_support::childProgramPath("telvo_console")), arguments);
}

ConsoleProgram::~ConsoleProgram()
{
    if (process_.state() != QProcess::NotRunning)
    {
        process_.kill();
        process_.waitForFinished(60000);
    }
}

void ConsoleProgram::write(const QString& script_line)
{
    process_.write((script_line + "\n").toUtf8());
    process_.waitForBytesWritten(60000);
}

bool ConsoleProgram::waitForLine(const QString& text, std::chrono::milliseconds timeout)
{
    return output_.waitForOutput(text, milliseconds(timeout));
}

bool ConsoleProgram::waitForEnd(std::chrono::milliseconds timeout)
{
    const bool finished =
        process_.state() == QProcess::NotRunning || process_.waitForFinished(milliseconds(timeout));
    output_.read();
    return finished;
}

const QString& ConsoleProgram::output()
{
    output_.read();
    return output_.output();
}

} // namespace host
