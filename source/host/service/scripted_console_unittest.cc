#include "testing/console/scripted_console.h"

#include <gtest/gtest.h>

#include "base/peer/relay_test_support.h"
#include "base/peer/user_list_test_support.h"
#include "base/threading/threading_test_support.h"
#include "host/service/console_test_support.h"
#include "proto/peer.pb.h"
#include "testing/console/console_script.h"

namespace host {
namespace {

using namespace std::chrono_literals;

// A script typed ahead of the login runs inside the login's own signal; a "close" there must not
// take the channel away under it.
TEST(ScriptedConsoleTest, CloseTypedAheadEndsTheConnectionRightAfterTheLogin)
{
    base::TestThread thread;
    thread.call([] {
        ConsoleLogins logins;
        testing_support::ScriptedConsole console;
        testing_support::ConsoleScript script(&console);
        bool done = false;
        QObject::connect(&script, &testing_support::ConsoleScript::sig_done, [&done] { done = true; });
        script.post("close");
        ASSERT_TRUE(base::runUntilSettled([] { return true; }));

        testing_support::ScriptedConsole::Login login;
        login.user_name = "alice";
        login.password = base::SecureString(base::testPassword());
        login.session_type = proto::peer::SESSION_TYPE_CHAT;
        console.connectTo("127.0.0.1", logins.port(), login);

        ASSERT_TRUE(base::runUntilSettled([&] { return done; }, 30s));
        EXPECT_TRUE(console.isAuthenticated());
        EXPECT_EQ(console.error(), base::TcpChannel::ErrorCode::SUCCESS);
        // The closed channel is gone once the loop has run.
        base::runSettledFor(100ms);
    });
}

} // namespace
} // namespace host
