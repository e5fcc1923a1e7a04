#include "host/service/console_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "base/back_pressure.h"
#include "base/net/tcp_channel.h"
#include "base/peer/user_list_test_support.h"
#include "host/service/client.h"
#include "host/service/workers/service_worker.h"
#include "proto/peer.pb.h"
#include "testing/core_application.h"

namespace host {

int64_t mostQueuedFor(const Client& client, std::chrono::milliseconds duration,
                      const std::function<void()>& sample)
{
    int64_t most = 0;
    const QDeadlineTimer window(duration);
    test::processEventsUntil(
        [&] {
            most = std::max(most, client.pendingBytes());
            if (sample)
                sample();
            return window.hasExpired() && most > base::BackPressure::kBound / 2;
        },
        std::max<std::chrono::milliseconds>(duration, std::chrono::minutes(2)));
    return most;
}

ConsoleLogins::ConsoleLogins() : server_(std::make_unique<base::TcpServer>())
{
    auto* users = new base::TestUserList();
    users->add(base::makeTestUser("alice", base::testPassword(), "4096", proto::peer::SESSION_TYPE_ALL));
    server_->setUserList(base::SharedPointer<base::UserList>(users));
    EXPECT_TRUE(server_->start(0, "127.0.0.1"));
}

ConsoleLogins::~ConsoleLogins() = default;

ConsoleLogins::Login ConsoleLogins::login(uint32_t session_type, const QVersionNumber& version,
                                          const QString& display_name)
{
    Login result;
    result.console = std::make_unique<testing_support::ScriptedConsole>();

    testing_support::ScriptedConsole::Login login;
    login.user_name = "alice";
    login.password = base::SecureString(base::testPassword());
    login.session_type = session_type;
    login.display_name = display_name;
    login.version = version;
    result.console->connectTo("127.0.0.1", server_->port(), login);

    if (!result.console->waitAuthenticated(kTimeout))
        return result;
    QDeadlineTimer deadline(kTimeout);
    while (!server_->hasReadyConnections() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    result.channel = server_->nextReadyConnection();
    // The socket's buffers as the service sets them for a console: left to the kernel's tuning, the
    // receiving side may grow to tens of megabytes and take in what the host holds back.
    if (result.channel)
    {
        result.channel->setReadBufferSize(ServiceWorker::kSocketBufferSize);
        result.channel->setWriteBufferSize(ServiceWorker::kSocketBufferSize);
    }
    return result;
}

} // namespace host
