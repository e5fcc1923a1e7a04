#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "base/back_pressure.h"
#include "base/net/tcp_channel_ng.h"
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

// After the threading helpers: it opens base::test, which their unqualified test:: would then find.
#include "base/system_info/system_tree_test_support.h"

namespace host {
namespace {

using namespace std::chrono_literals;
using proto::system_info::SystemInfo;

// A system-information worker on a thread of its own, collecting from |files|.
struct RunningSysInfoWorker
{
    explicit RunningSysInfoWorker(base::SystemFiles files = base::SystemFiles())
    {
        test::ensureCoreApplication();
        auto owned = std::make_unique<SysInfoWorker>(std::move(files));
        worker = owned.get();
        manager.add(std::move(owned));
        manager.start();
    }

    base::WorkerManager manager;
    SysInfoWorker* worker = nullptr;
};

// A console over loopback asks for every category, and one request that does not parse, of a
// running system-information worker; each parsed request gets exactly one valid reply, in order.
TEST(SystemInfoClientTest, EveryCategoryOnceThroughTheConsoleChannel)
{
    RunningSysInfoWorker running;
    SysInfoWorker* worker = running.worker;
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

// A console that sends 300 requests at once and reads nothing holds the service's queue at the
// bound, and the worker never has more than a few of its requests: the console is no longer read.
// Once it reads, every request gets its reply, in order.
TEST(SystemInfoClientTest, PipelinedRequestsWaitForAConsoleThatDoesNotRead)
{
    RunningSysInfoWorker running;
    SysInfoWorker* worker = running.worker;
    base::TestThread thread;
    thread.call([worker] {
        ConsoleLogins logins;
        ConsoleLogins::Login login = logins.login(proto::peer::SESSION_TYPE_SYSTEM_INFO);
        ASSERT_TRUE(login.channel);
        SystemInfoClient client(login.channel, worker, nullptr);
        client.start(QString(), 0);

        constexpr int kRequests = 300;
        login.console->setPaused(true);
        proto::system_info::SystemInfoRequest request;
        request.set_category(proto::system_info::kSystemInfo_Applications);
        const QByteArray serialized = QByteArray::fromStdString(request.SerializeAsString());
        for (int i = 0; i < kRequests; ++i)
            login.console->send(0, serialized);
        const int64_t most = mostQueuedFor(client, 5s);
        // The bound, and the replies to the requests the worker had then (lists of installed
        // packages, some 120 KB each).
        EXPECT_LE(most, base::BackPressure::kBound + SystemInfoClient::kMaxQueriesInFlight * 256 * 1024);
        // The console's stall did reach the service.
        EXPECT_GT(most, base::BackPressure::kBound / 2);

        login.console->setPaused(false);
        ASSERT_TRUE(login.console->waitMessages(kRequests, 120s));
        base::runFor(300ms);
        ASSERT_EQ(login.console->messages().size(), kRequests);
        for (const auto& message : login.console->messages())
        {
            SystemInfo reply;
            ASSERT_TRUE(
                reply.ParseFromArray(message.data.constData(), static_cast<int>(message.data.size())));
            ASSERT_EQ(reply.header().category(), proto::system_info::kSystemInfo_Applications);
        }
    });
}

// A package list of more than one reply, and more than a share of a console's budget.
void writeManyPackages(base::test::SystemTree* tree)
{
    QByteArray status;
    for (int i = 0; i < 60000; ++i)
    {
        status += "Package: package-number-" + QByteArray::number(i) +
                  "\nStatus: install ok installed\nVersion: 1.2.3-4\nMaintainer: Some Maintainer "
                  "<maintainer@example.org>\n\n";
    }
    tree->write("/var/lib/dpkg/status", status);
}

// A machine whose package list is more than one reply takes: a console that asks for it eight times
// and reads nothing holds the service to its budget in bytes, not to eight whole replies; once it
// reads it gets every list as whole as one reply carries, as a console asking once does.
TEST(SystemInfoClientTest, AConsoleThatDoesNotReadHoldsNoMoreThanItsByteBudget)
{
    base::test::SystemTree tree;
    writeManyPackages(&tree);
    RunningSysInfoWorker running(tree.files());
    SysInfoWorker* worker = running.worker;
    base::TestThread thread;
    thread.call([worker] {
        ConsoleLogins logins;
        ConsoleLogins::Login login = logins.login(proto::peer::SESSION_TYPE_SYSTEM_INFO);
        ASSERT_TRUE(login.channel);
        SystemInfoClient client(login.channel, worker, nullptr);
        client.start(QString(), 0);

        const int kRequests = SystemInfoClient::kMaxQueriesInFlight;
        login.console->setPaused(true);
        proto::system_info::SystemInfoRequest request;
        request.set_category(proto::system_info::kSystemInfo_Applications);
        const QByteArray serialized = QByteArray::fromStdString(request.SerializeAsString());
        for (int i = 0; i < kRequests; ++i)
            login.console->send(0, serialized);
        // What the kernel's buffers of the loopback connection do not take waits in the service:
        // the session's requests and replies, and the buffers of the console's channel beside them,
        // within the 8 MiB one console may make the service hold.
        const auto* channel = dynamic_cast<const base::TcpChannelNG*>(login.channel);
        ASSERT_TRUE(channel);
        int64_t most_held = 0;
        const int64_t most = mostQueuedFor(client, 5s, [&] {
            most_held = std::max<int64_t>(most_held, client.heldBytes() + channel->heldBufferBytes());
        });
        EXPECT_LE(most, SystemInfoClient::kMaxHeldBytes);
        EXPECT_LE(client.heldBytes(), SystemInfoClient::kMaxHeldBytes);
        EXPECT_LE(most_held, 8 * 1024 * 1024);

        login.console->setPaused(false);
        ASSERT_TRUE(login.console->waitMessages(kRequests, 120s));
        base::runFor(300ms);
        ASSERT_EQ(login.console->messages().size(), kRequests);
        for (const auto& message : login.console->messages())
        {
            SystemInfo reply;
            ASSERT_TRUE(
                reply.ParseFromArray(message.data.constData(), static_cast<int>(message.data.size())));
            // Cut only where one reply must be, not to a share of the budget.
            EXPECT_GT(message.data.size(), 3 * 1024 * 1024);
            EXPECT_LT(message.data.size(), base::TcpChannel::kMaxMessageSize);
        }
    });
}

// A console's own large requests may leave less room than a share beside a list that was cut at
// its share: the list is then asked again with what there is, and every request is still answered.
TEST(SystemInfoClientTest, ALargeListBehindTheConsolesOwnLargeRequestsIsStillAnswered)
{
    base::test::SystemTree tree;
    writeManyPackages(&tree);
    RunningSysInfoWorker running(tree.files());
    SysInfoWorker* worker = running.worker;
    base::TestThread thread;
    thread.call([worker] {
        ConsoleLogins logins;
        ConsoleLogins::Login login = logins.login(proto::peer::SESSION_TYPE_SYSTEM_INFO);
        ASSERT_TRUE(login.channel);
        SystemInfoClient client(login.channel, worker, nullptr);
        client.start(QString(), 0);

        const auto serialized = [](const char* category, int padding) {
            proto::system_info::SystemInfoRequest request;
            request.set_category(category);
            if (padding > 0)
                request.mutable_event_logs_data()->set_cursor(std::string(static_cast<size_t>(padding), 'c'));
            return QByteArray::fromStdString(request.SerializeAsString());
        };
        // The list is cut at its share; the two requests behind it take all but less than a share.
        login.console->send(0, serialized(proto::system_info::kSystemInfo_Applications, 0));
        login.console->send(0, serialized(proto::system_info::kSystemInfo_Licenses, 4200 * 1000));
        login.console->send(0, serialized(proto::system_info::kSystemInfo_Licenses, 3300 * 1000));
        ASSERT_TRUE(login.console->waitMessages(3, 60s));
        SystemInfo first;
        const QByteArray& data = login.console->messages().front().data;
        ASSERT_TRUE(first.ParseFromArray(data.constData(), static_cast<int>(data.size())));
        EXPECT_GT(first.applications().application_size(), 0);
    });
}

} // namespace
} // namespace host
