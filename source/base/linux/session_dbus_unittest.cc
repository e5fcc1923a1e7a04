#include "base/linux/session_dbus.h"

#include <gtest/gtest.h>

#include "testing/child_process.h"
#include "testing/login_sandbox.h"
#include "testing/user_process.h"

namespace base {

namespace {

class SessionDBusTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(sandbox_.ready()) << sandbox_.error();
        runtime_dir_ = sandbox_.runtimeDir();
    }

    // A session bus of the sandbox user at |path|, as the user's session would have one.
    std::unique_ptr<testing_support::UserProcess> startBus(const QString& path)
    {
        auto bus = std::make_unique<testing_support::UserProcess>(
            sandbox_.uid(), "/usr/bin/dbus-daemon",
            QStringList { "--session", "--nofork", "--print-address=1", "--address=unix:path=" + path },
            std::map<QString, QString> { { "HOME", "/nonexistent" } });
        EXPECT_TRUE(bus->ready()) << "dbus-daemon did not start (Debian package dbus-daemon)";
        return bus;
    }

    // The connection is made in a child: the switch of ids acts on the whole process.
    testing_support::ChildResult connect()
    {
        const testing_support::ChildResult result = testing_support::runChild(
            testing_support::childProgramPath("session_dbus_probe"), { std::to_string(sandbox_.uid()) });
        EXPECT_TRUE(result.exited && result.exit_code == 0) << result.standard_error;
        return result;
    }

    std::string connectedLine() const
    {
        return "connected as " + std::to_string(sandbox_.uid()) + ", uid 0 euid 0\n";
    }

    testing_support::LoginSandbox sandbox_;
    QString runtime_dir_;
};

} // namespace

TEST_F(SessionDBusTest, ConnectsToTheDefaultBusOfTheUserAsTheUser)
{
    auto bus = startBus(runtime_dir_ + "/bus");
    EXPECT_EQ(connect().standard_output, connectedLine());
}

TEST_F(SessionDBusTest, TakesTheAddressOfTheUsersProcesses)
{
    auto bus = startBus(runtime_dir_ + "/other-bus");
    testing_support::UserProcess session(
        sandbox_.uid(), {},
        { { "DISPLAY", ":0" }, { "DBUS_SESSION_BUS_ADDRESS", "unix:path=" + runtime_dir_ + "/other-bus" } });
    ASSERT_TRUE(session.ready());
    EXPECT_EQ(connect().standard_output, connectedLine());
}

TEST_F(SessionDBusTest, NoBusGivesADisconnectedConnectionAndRoot)
{
    const testing_support::ChildResult result = connect();
    EXPECT_EQ(result.standard_output, "not connected, uid 0 euid 0\n");
    EXPECT_NE(result.standard_error.find("Unable to connect to session bus"), std::string::npos)
        << result.standard_error;
}

} // namespace base
