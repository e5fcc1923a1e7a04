#include "host/file_client.h"

#include <gtest/gtest.h>

#include "base/net/tcp_channel_test_support.h"
#include "base/threading/threading_test_support.h"
#include "base/threading/tick_test_support.h"
#include "host/console_test_support.h"
#include "proto/file_transfer.pb.h"
#include "proto/peer.pb.h"
#include "testing/core_application.h"
#include "testing/login_sandbox.h"

namespace host {
namespace {

using namespace std::chrono_literals;

// Nobody is logged on at seat0: the session still starts, and the service itself answers each
// request with ERROR_CODE_NO_LOGGED_ON_USER and its id; a message that does not parse ends it.
TEST(FileClientTest, WithoutUserEveryRequestGetsNoLoggedOnUser)
{
    test::ensureCoreApplication();
    base::TestThread thread;
    thread.call([] {
        testing_support::LoginSandbox login;
        ASSERT_TRUE(login.ready()) << login.error();
        login.setActiveSession(QString(), 0);

        base::TestTicker ticker;
        ConsoleLogins logins;
        ConsoleLogins::Login console = logins.login(proto::peer::SESSION_TYPE_FILE_TRANSFER);
        ASSERT_TRUE(console.channel);
        FileClient client(console.channel, 1, nullptr);
        client.start(QString(), 0);

        for (int64_t id : { 7, 8 })
        {
            proto::file_transfer::Request request;
            request.set_request_id(id);
            request.mutable_file_list_request()->set_path("/");
            console.console->send(0, QByteArray::fromStdString(request.SerializeAsString()));
        }
        ASSERT_TRUE(console.console->waitMessages(2, 30s));
        for (int i = 0; i < 2; ++i)
        {
            proto::file_transfer::Reply reply;
            const QByteArray& data = console.console->messages()[i].data;
            ASSERT_TRUE(reply.ParseFromArray(data.constData(), static_cast<int>(data.size())));
            EXPECT_EQ(reply.error_code(), proto::file_transfer::ERROR_CODE_NO_LOGGED_ON_USER);
            EXPECT_EQ(reply.request_id(), 7 + i);
        }
        EXPECT_FALSE(client.isFinished());

        console.console->send(0, QByteArray("\xff\xff\xff", 3));
        // The service worker deletes a finished client, which closes the console's connection.
        for (int i = 0; i < 600 && !client.isFinished(); ++i)
            base::runFor(50ms);
        EXPECT_TRUE(client.isFinished());
    });
}

} // namespace
} // namespace host
