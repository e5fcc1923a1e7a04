#include <gtest/gtest.h>

#include <memory>

#include "base/net/tcp_channel_test_support.h"
#include "base/threading/threading_test_support.h"
#include "base/threading/tick_test_support.h"
#include "base/threading/worker_manager.h"
#include "host/service/console_test_support.h"
#include "host/service/workers/sys_info_worker.h"
#include "host/sessions/system_info_client.h"
#include "proto/peer.pb.h"
#include "proto/system_info.pb.h"
#include "proto/system_info_constants.h"
#include "testing/core_application.h"

namespace host {
namespace {

using namespace std::chrono_literals;
using proto::system_info::SystemInfo;

// A console over loopback asks for every category, and one request that does not parse, of a
// running system-information worker; each parsed request gets exactly one valid reply, in order.
TEST(SystemInfoClientTest, EveryCategoryOnceThroughTheConsoleChannel)
{
    test::ensureCoreApplication();
    base::WorkerManager manager;
    auto owned = std::make_unique<SysInfoWorker>();
    SysInfoWorker* worker = owned.get();
    manager.add(std::move(owned));
    manager.start();

    base::TestThread thread;
    thread.call([worker] {
        base::TestTicker ticker;
        ConsoleLogins logins;
        ConsoleLogins::Login login = logins.login(proto::peer::SESSION_TYPE_SYSTEM_INFO);
        ASSERT_TRUE(login.channel);
        SystemInfoClient client(login.channel, worker, nullptr);
        // Another session's replies never reach this console.
        ConsoleLogins::Login other_login = logins.login(proto::peer::SESSION_TYPE_SYSTEM_INFO);
        ASSERT_TRUE(other_login.channel);
        SystemInfoClient other(other_login.channel, worker, nullptr);
        client.start(QString(), 0);
        other.start(QString(), 0);

        int sent = 0;
        for (const char* category : proto::system_info::kSystemInfoCategories)
        {
            proto::system_info::SystemInfoRequest request;
            request.set_category(category);
            login.console->send(0, QByteArray::fromStdString(request.SerializeAsString()));
            if (++sent == 3)
                login.console->send(7, QByteArray("\xff\xff", 2));
        }
        const int expected = static_cast<int>(std::size(proto::system_info::kSystemInfoCategories));
        ASSERT_TRUE(login.console->waitMessages(expected, 60s));
        base::runFor(300ms);
        ASSERT_EQ(login.console->messages().size(), expected);
        EXPECT_TRUE(other_login.console->messages().isEmpty());
        for (int i = 0; i < expected; ++i)
        {
            const auto& message = login.console->messages()[i];
            EXPECT_EQ(message.channel_id, 0);
            SystemInfo reply;
            ASSERT_TRUE(
                reply.ParseFromArray(message.data.constData(), static_cast<int>(message.data.size())));
            EXPECT_EQ(reply.header().category(), proto::system_info::kSystemInfoCategories[i]);
        }
    });
}

} // namespace
} // namespace host
