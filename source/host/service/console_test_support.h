#ifndef HOST_SERVICE_CONSOLE_TEST_SUPPORT_H
#define HOST_SERVICE_CONSOLE_TEST_SUPPORT_H

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QVersionNumber>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>

#include "base/net/tcp_server.h"
#include "testing/console/scripted_console.h"

namespace host {

class Client;

// Serves the thread's events for |duration|, and on until |client| has queued at least half the
// back-pressure bound towards its console (a loaded machine may take longer to fill it; at most two
// minutes in all), and tells the most it had queued meanwhile; |sample| runs at every look.
int64_t mostQueuedFor(const Client& client, std::chrono::milliseconds duration,
                      const std::function<void()>& sample = {});

// A TCP server on 127.0.0.1 whose user "alice" may open every session type, and the scripted
// consoles that log in to it; the host's side of each login is the server's authenticated channel.
// Lives on the calling thread, which must run the asio-based dispatcher.
class ConsoleLogins
{
public:
    static constexpr std::chrono::seconds kTimeout { 30 };

    ConsoleLogins();
    ~ConsoleLogins();

    struct Login
    {
        std::unique_ptr<testing_support::ScriptedConsole> console;
        // Owned by the caller; paused, as the server hands it out.
        base::TcpChannel* channel = nullptr;
    };

    // One console logged in with |session_type|; no channel when the login failed.
    Login login(uint32_t session_type, const QVersionNumber& version = QVersionNumber(),
                const QString& display_name = "Bob's laptop");

    uint16_t port() const { return server_->port(); }

private:
    std::unique_ptr<base::TcpServer> server_;
};

} // namespace host

#endif // HOST_SERVICE_CONSOLE_TEST_SUPPORT_H
