#include "base/power/power_controller.h"

#include <QDBusObjectPath>

#include <gtest/gtest.h>

#include <memory>

#include "testing/logind_mock.h"
#include "testing/stderr_capture.h"

namespace base {

namespace {

// One mock for the suite: the process's system bus connection, once made, stays with its address.
class PowerControllerTest : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        logind_ = new testing_support::LogindMock();
        if (logind_->ready())
            qputenv("DBUS_SYSTEM_BUS_ADDRESS", logind_->address().toUtf8());
    }

    static void TearDownTestSuite()
    {
        delete logind_;
        logind_ = nullptr;
    }

    void SetUp() override
    {
        ASSERT_TRUE(logind_->ready()) << logind_->error();
        logind_->takeCalls();
    }

    static testing_support::LogindMock* logind_;
};

testing_support::LogindMock* PowerControllerTest::logind_ = nullptr;

} // namespace

TEST_F(PowerControllerTest, CommandsReachLogind)
{
    EXPECT_TRUE(PowerController::shutdown());
    EXPECT_TRUE(PowerController::reboot());
    EXPECT_TRUE(PowerController::lock());
    EXPECT_EQ(logind_->takeCalls().join('|').toStdString(), "PowerOff False|Reboot False|LockSessions");
}

TEST_F(PowerControllerTest, RefusalIsAFailure)
{
    ASSERT_TRUE(logind_->control("AddMethod", { "org.freedesktop.login1.Manager", "PowerOff", "b", "",
                                                "raise dbus.exceptions.DBusException('Access denied', "
                                                "name='org.freedesktop.DBus.Error.AccessDenied')" }));

    test::StderrCapture log;
    EXPECT_FALSE(PowerController::shutdown());
    EXPECT_EQ(log.count("logind call \"PowerOff\" failed: \"Access denied\""), 1) << log.text().toStdString();
}

TEST_F(PowerControllerTest, LogoffEndsTheActiveSessionOfSeat0)
{
    test::StderrCapture log;
    // No seat at all, then a seat without an active session.
    EXPECT_FALSE(PowerController::logoff());
    ASSERT_TRUE(logind_->control("AddSeat", { "seat0" }));
    EXPECT_FALSE(PowerController::logoff());
    EXPECT_EQ(log.count("No active session to log off"), 2) << log.text().toStdString();
    EXPECT_EQ(logind_->takeCalls().filter("TerminateSession").size(), 0);

    ASSERT_TRUE(logind_->control("AddSession", { "c3", "seat0", 1000u, "telvo", true }));
    logind_->takeCalls();
    EXPECT_TRUE(PowerController::logoff());
    EXPECT_EQ(logind_->takeCalls().filter("TerminateSession").join('|').toStdString(),
              "TerminateSession \"c3\"");
}

} // namespace base
