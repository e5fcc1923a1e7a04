#include "base/process/core_service_posix.h"

#include <QProcess>

#include <gtest/gtest.h>

#include <signal.h>

#include "testing/child_process.h"
#include "testing/process_output.h"

namespace base {

namespace {

constexpr int kTimeoutMs = 60000;

// A child that runs a service with two workers.
class ServiceChild
{
public:
    ServiceChild() : output_(&process_)
    {
        process_.start(QString::fromStdString(testing_support::childProgramPath("core_service_child")), {});
        running_ = output_.waitForOutput("running\n");
    }

    ~ServiceChild()
    {
        if (process_.state() != QProcess::NotRunning)
        {
            process_.kill();
            process_.waitForFinished(kTimeoutMs);
        }
    }

    bool running() const { return running_; }
    void send(int signal) { ::kill(static_cast<pid_t>(process_.processId()), signal); }
    bool waitForLog(const QString& text) { return output_.waitForErrors(text); }

    bool waitForEnd()
    {
        const bool finished = process_.waitForFinished(kTimeoutMs);
        output_.read();
        return finished && process_.exitStatus() == QProcess::NormalExit;
    }

    bool isAlive() const { return process_.state() == QProcess::Running; }
    int exitCode() const { return process_.exitCode(); }
    const QString& log() const { return output_.errors(); }
    const QString& output() const { return output_.output(); }

private:
    QProcess process_;
    testing_support::ProcessOutput output_;
    bool running_ = false;
};

// |texts| appear in the log in this order.
void expectInOrder(const QString& log, const QStringList& texts)
{
    qsizetype position = 0;
    for (const QString& text : texts)
    {
        const qsizetype found = log.indexOf(text, position);
        ASSERT_GE(found, 0) << "\"" << text.toStdString() << "\" missing after position " << position
                            << " in:\n"
                            << log.toStdString();
        position = found + text.size();
    }
}

} // namespace

TEST(CoreServiceTest, EndingSignalsStopTheWorkersAndTheService)
{
    const struct
    {
        int signal;
        const char* name;
    } cases[] = { { SIGINT, "SIGINT" }, { SIGQUIT, "SIGQUIT" }, { SIGTERM, "SIGTERM" } };

    for (const auto& test_case : cases)
    {
        SCOPED_TRACE(test_case.name);
        ServiceChild child;
        ASSERT_TRUE(child.running()) << child.log().toStdString();

        child.send(test_case.signal);
        ASSERT_TRUE(child.waitForEnd()) << child.log().toStdString();
        EXPECT_EQ(child.exitCode(), 0);
        EXPECT_TRUE(child.output().endsWith("exit code 0\n")) << child.output().toStdString();
        const QString received =
            QString("] Signal received: \"%1\" (%2)\n").arg(test_case.name).arg(test_case.signal);
        expectInOrder(child.log(),
                      { "Begin", "Probe service started", received, "Probe service stopped", "End" });
        // Both workers ran, and stopped (in any order) before the service's onStop.
        for (const char* worker : { "Probe worker 1", "Probe worker 2" })
            expectInOrder(child.log(), { QString(worker) + " started", received, QString(worker) + " stopped",
                                         "Probe service stopped" });
    }
}

TEST(CoreServiceTest, HangUpAndAbortAreOnlyLogged)
{
    ServiceChild child;
    ASSERT_TRUE(child.running()) << child.log().toStdString();

    child.send(SIGHUP);
    ASSERT_TRUE(child.waitForLog("] Signal received: \"SIGHUP\" (1)\n")) << child.log().toStdString();
    child.send(SIGABRT);
    ASSERT_TRUE(child.waitForLog("] Signal received: \"SIGABRT\" (6)\n")) << child.log().toStdString();
    EXPECT_TRUE(child.isAlive());
    EXPECT_FALSE(child.log().contains("Probe worker 1 stopped"));

    child.send(SIGTERM);
    ASSERT_TRUE(child.waitForEnd()) << child.log().toStdString();
    EXPECT_EQ(child.exitCode(), 0);
    expectInOrder(child.log(), { "SIGHUP", "SIGABRT", "SIGTERM", "Probe service stopped", "End" });
}

} // namespace base
