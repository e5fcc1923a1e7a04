#include "base/application/core_application.h"

#include <QProcess>

#include <gtest/gtest.h>

#include "testing/child_process.h"
#include "testing/core_application.h"
#include "testing/login_sandbox.h"
#include "testing/process_output.h"

namespace base {

namespace {

// The monitor wakes on changes of session files only. The session exists before the seat names it,
// and is written again afterwards to wake the monitor, so no wake-up can see a half-made change.
void seatOnSession(testing_support::LoginSandbox* sandbox, const QString& id, const QString& vt)
{
    const std::map<QString, QString> fields = { { "CLASS", "user" }, { "VTNR", vt }, { "SEAT", "seat0" } };
    sandbox->addSession(id, fields);
    sandbox->setActiveSession(id, sandbox->uid());
    sandbox->addSession(id, fields);
}

} // namespace

TEST(CoreApplicationTest, ReportsChangesOfTheActiveConsoleSession)
{
    testing_support::LoginSandbox sandbox;
    ASSERT_TRUE(sandbox.ready()) << sandbox.error();
    seatOnSession(&sandbox, "2", "2");

    // Its own process: the application object is one per process.
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QString::fromStdString(testing_support::childProgramPath("core_application_child")), {});
    testing_support::ProcessOutput output(&child);
    ASSERT_TRUE(output.waitForOutput("ready\n"));

    // A change of another session wakes the monitor but changes nothing.
    sandbox.addSession("9", { { "CLASS", "user" }, { "VTNR", "9" } });
    seatOnSession(&sandbox, "5", "5");
    ASSERT_TRUE(output.waitForOutput("event 0 5\n")) << output.output().toStdString();
    EXPECT_EQ(output.output().toStdString(), "ready\nevent 0 5\n");

    // No active session arrives as all bits set.
    sandbox.setActiveSession(QString(), 0);
    sandbox.addSession("5", { { "CLASS", "user" }, { "VTNR", "5" }, { "STATE", "closing" } });
    ASSERT_TRUE(output.waitForOutput("event 0 4294967295\n")) << output.output().toStdString();
    EXPECT_EQ(output.output().toStdString(), "ready\nevent 0 5\nevent 0 4294967295\n");

    child.kill();
    child.waitForFinished(60000);
}

TEST(CoreApplicationTest, InstanceIsNullForOtherApplications)
{
    ASSERT_NE(test::ensureCoreApplication(), nullptr);
    EXPECT_EQ(CoreApplication::instance(), nullptr);
}

} // namespace base
