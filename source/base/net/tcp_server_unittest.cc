#include "base/net/tcp_server.h"

#include <QPointer>

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <unistd.h>

#include <atomic>
#include <memory>

#include "base/crypto/secure_string.h"
#include "base/logging/log_capture_test_support.h"
#include "base/net/tcp_channel_ng.h"
#include "base/net/tcp_channel_test_support.h"
#include "base/peer/client_authenticator.h"
#include "base/peer/server_authenticator.h"
#include "base/peer/user_list_test_support.h"
#include "base/threading/asio_event_dispatcher.h"
#include "base/threading/threading_test_support.h"
#include "base/threading/worker_test_support.h"
#include "testing/sanitizer_build.h"

namespace base {

namespace {

using namespace std::chrono_literals;
using ErrorCode = TcpChannel::ErrorCode;

constexpr uint32_t kDesktop = proto::peer::SESSION_TYPE_DESKTOP;
constexpr uint32_t kFileTransfer = proto::peer::SESSION_TYPE_FILE_TRANSFER;
constexpr uint32_t kSystemInfo = proto::peer::SESSION_TYPE_SYSTEM_INFO;
constexpr uint32_t kChat = proto::peer::SESSION_TYPE_CHAT;
constexpr uint32_t kTerminal = proto::peer::SESSION_TYPE_TERMINAL;
constexpr uint32_t kAllSessions = kDesktop | kFileTransfer | kSystemInfo | kChat | kTerminal;

struct Login
{
    QString user_name = "alice";
    SecureString password = SecureString(testPassword());
    uint32_t session_type = kDesktop;
    QString address = "127.0.0.1";
    bool probe = false;
};

// A console: a client NG channel with a client authenticator that logs in by SRP.
class Console
{
public:
    Console(uint16_t port, const Login& login)
    {
        authenticator_ = new ClientAuthenticator();
        authenticator_->setUserName(login.user_name);
        authenticator_->setPassword(login.password);
        authenticator_->setSessionType(login.session_type);
        authenticator_->setProbe(login.probe);
        channel_ = std::make_unique<TcpChannelNG>(authenticator_.data(), nullptr);
        log_ = std::make_unique<ChannelLog>(channel_.get());
        channel_->connectTo(login.address, port, 10s);
    }

    bool authenticated() const { return log_->authenticated == 1; }
    bool failed() const { return !log_->errors.isEmpty(); }
    bool done() const { return authenticated() || failed(); }

    TcpChannel* channel() const { return channel_.get(); }
    ClientAuthenticator* authenticator() const { return authenticator_.data(); }
    ChannelLog& log() { return *log_; }

private:
    QPointer<ClientAuthenticator> authenticator_;
    std::unique_ptr<TcpChannel> channel_;
    std::unique_ptr<ChannelLog> log_;
};

// A socket that connects and then says nothing.
class SilentConsole
{
public:
    explicit SilentConsole(uint16_t port, const char* from = "127.0.0.1")
        : socket_(AsioEventDispatcher::ioContext())
    {
        socket_.open(asio::ip::tcp::v4());
        socket_.bind(asio::ip::tcp::endpoint(asio::ip::make_address_v4(from), 0));
        socket_.connect(asio::ip::tcp::endpoint(asio::ip::make_address_v4("127.0.0.1"), port));
        socket_.non_blocking(true);
    }

    // True once the server has closed the connection.
    bool closed()
    {
        char byte;
        std::error_code error;
        socket_.read_some(asio::buffer(&byte, 1), error);
        return error && error != asio::error::would_block;
    }

private:
    asio::ip::tcp::socket socket_;
};

// The server under test with what it reported; it runs on the thread of the test's body.
class ServerHarness
{
public:
    ServerHarness()
    {
        users_ = new TestUserList();
        users_->add(makeTestUser("alice", testPassword(), "4096", kAllSessions));
        server_ = std::make_unique<TcpServer>();
        server_->setUserList(SharedPointer<UserList>(users_));
        QObject::connect(server_.get(), &TcpServer::sig_newConnection, [this]() { ++new_connections_; });
        QObject::connect(server_.get(), &TcpServer::sig_errorOccurred,
                         [this](const QString& address, const QString& user_name) {
                             errors_.append({ address, user_name });
                         });
    }

    bool start(const QString& listen_interface = "127.0.0.1") { return server_->start(0, listen_interface); }

    // Logs |login| in and waits until both ends are done with it.
    std::unique_ptr<Console> login(const Login& login = Login())
    {
        auto console = std::make_unique<Console>(server_->port(), login);
        EXPECT_TRUE(runUntil([&]() { return console->done() && server_->pendingCount() == 0; }));
        return console;
    }

    // The next ready channel, owned by the test.
    std::unique_ptr<TcpChannel> take() { return std::unique_ptr<TcpChannel>(server_->nextReadyConnection()); }

    TcpServer& server() { return *server_; }
    TestUserList& users() { return *users_; }
    int newConnections() const { return new_connections_; }
    const QList<std::pair<QString, QString>>& errors() const { return errors_; }

private:
    TestUserList* users_ = nullptr;
    std::unique_ptr<TcpServer> server_;
    int new_connections_ = 0;
    QList<std::pair<QString, QString>> errors_;
};

// The body of a test runs inside an event of its thread, so objects handed to deleteLater() go only
// when this is called.
void runDeferredDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Sends one message each way over an authenticated pair: it only arrives when both ends hold the
// same keys.
void expectTraffic(TcpChannel* client, TcpChannel* server)
{
    ChannelLog client_log(client);
    ChannelLog server_log(server);
    client->setPaused(false);
    server->setPaused(false);
    client->send(3, "ping");
    server->send(4, "pong");
    ASSERT_TRUE(runUntil([&]() { return !client_log.messages.isEmpty() && !server_log.messages.isEmpty(); }));
    EXPECT_EQ(server_log.messages.first().second, "ping");
    EXPECT_EQ(client_log.messages.first().second, "pong");
}

class TcpServerTest : public testing::Test
{
protected:
    TestThread thread_;
};

TEST_F(TcpServerTest, EveryGroupAndSessionTypeLogsIn)
{
    thread_.call([&]() {
        ServerHarness harness;
        harness.users().add(makeTestUser("carol", testPassword(), "6144", kFileTransfer));
        harness.users().add(makeTestUser("dave", testPassword(), "8192", kTerminal));
        ASSERT_TRUE(harness.start());

        struct Case
        {
            const char* user_name;
            uint32_t session_type;
        };
        const Case cases[] = {
            { "alice", kDesktop },  { "alice", kSystemInfo },   { "ALICE", kChat },
            { "alice", kTerminal }, { "alice", kFileTransfer }, { "carol", kFileTransfer },
            { "dave", kTerminal },
        };
        for (const Case& c : cases)
        {
            SCOPED_TRACE(std::string(c.user_name) + " " + std::to_string(c.session_type));
            Login login;
            login.user_name = c.user_name;
            login.session_type = c.session_type;
            std::unique_ptr<Console> console = harness.login(login);
            ASSERT_TRUE(console->authenticated());

            std::unique_ptr<TcpChannel> channel = harness.take();
            ASSERT_TRUE(channel);
            EXPECT_EQ(channel->sessionType(), c.session_type);
            EXPECT_EQ(channel->userName(), c.user_name);
            EXPECT_EQ(channel->userId(), 1);
            EXPECT_EQ(channel->peerAddress(), "127.0.0.1");
            EXPECT_EQ(channel->peerVersion(), QVersionNumber(3, 0, 36));
            EXPECT_TRUE(channel->isPaused());
            EXPECT_FALSE(console->channel()->peerComputerName().empty());
            expectTraffic(console->channel(), channel.get());
        }
        EXPECT_EQ(harness.newConnections(), 7);
        EXPECT_TRUE(harness.errors().isEmpty());
    });
}

TEST_F(TcpServerTest, RefusedLoginsEndAsFailedConnections)
{
    thread_.call([&]() {
        ServerHarness harness;
        harness.users().add(makeTestUser("bob", testPassword(), "4096", kAllSessions, /* flags */ 0));
        harness.users().add(makeTestUser("erin", testPassword(), "4096", kDesktop));
        ASSERT_TRUE(harness.start());

        struct Case
        {
            const char* name;
            Login login;
            ErrorCode console_error;
        };
        Login wrong_password;
        wrong_password.password = SecureString(QString("wrong password"));
        Login unknown;
        unknown.user_name = "ghost";
        Login disabled;
        disabled.user_name = "bob";
        Login refused_session;
        refused_session.user_name = "erin";
        refused_session.session_type = kTerminal;
        const Case cases[] = {
            { "wrong password", wrong_password, ErrorCode::ACCESS_DENIED },
            { "unknown user", unknown, ErrorCode::ACCESS_DENIED },
            { "disabled user", disabled, ErrorCode::ACCESS_DENIED },
            { "refused session type", refused_session, ErrorCode::SESSION_DENIED },
        };
        for (const Case& c : cases)
        {
            SCOPED_TRACE(c.name);
            const qsizetype errors = harness.errors().size();
            std::unique_ptr<Console> console = harness.login(c.login);
            EXPECT_EQ(console->log().errors, QList { c.console_error });
            ASSERT_TRUE(runUntil([&]() { return harness.errors().size() == errors + 1; }));
            EXPECT_EQ(harness.errors().last().first, "127.0.0.1");
            EXPECT_EQ(harness.errors().last().second, c.login.user_name);
            EXPECT_EQ(harness.server().pendingCount(), 0);
        }
        EXPECT_FALSE(harness.server().hasReadyConnections());
        EXPECT_EQ(harness.newConnections(), 0);
    });
}

TEST_F(TcpServerTest, ProbingConsoleIsDroppedAfterItsLogin)
{
    thread_.call([&]() {
        ServerHarness harness;
        ASSERT_TRUE(harness.start());
        Login login;
        login.probe = true;
        std::unique_ptr<Console> console = harness.login(login);
        EXPECT_TRUE(console->authenticated());
        runDeferredDeletes();
        EXPECT_TRUE(harness.server().findChildren<TcpChannel*>().isEmpty());
        EXPECT_EQ(harness.newConnections(), 0);
        EXPECT_FALSE(harness.server().hasReadyConnections());
        EXPECT_TRUE(harness.errors().isEmpty());
    });
}

TEST_F(TcpServerTest, ReadyChannelsAreHandedOutInOrder)
{
    thread_.call([&]() {
        ServerHarness harness;
        harness.users().add(makeTestUser("carol", testPassword(), "4096", kChat));
        ASSERT_TRUE(harness.start());

        Login carol;
        carol.user_name = "carol";
        carol.session_type = kChat;
        std::unique_ptr<Console> first = harness.login();
        std::unique_ptr<Console> second = harness.login(carol);
        EXPECT_EQ(harness.newConnections(), 2);

        std::unique_ptr<TcpChannel> alice_channel = harness.take();
        std::unique_ptr<TcpChannel> carol_channel = harness.take();
        ASSERT_TRUE(alice_channel && carol_channel);
        EXPECT_EQ(alice_channel->userName(), "alice");
        EXPECT_EQ(carol_channel->userName(), "carol");
        EXPECT_EQ(alice_channel->parent(), nullptr);
        EXPECT_FALSE(harness.server().hasReadyConnections());
        EXPECT_EQ(harness.server().nextReadyConnection(), nullptr);

        // A channel that the owner holds reports to the owner only.
        ChannelLog taken_log(alice_channel.get());
        alice_channel->setPaused(false);
        first.reset();
        ASSERT_TRUE(runUntil([&]() { return !taken_log.errors.isEmpty(); }));
        EXPECT_TRUE(harness.errors().isEmpty());
    });
}

TEST_F(TcpServerTest, ListensOnIpv4AndIpv6Loopback)
{
    thread_.call([&]() {
        ServerHarness harness;
        ASSERT_TRUE(harness.start(QString()));

        for (const char* address : { "127.0.0.1", "::1" })
        {
            SCOPED_TRACE(address);
            Login login;
            login.address = address;
            std::unique_ptr<Console> console = harness.login(login);
            ASSERT_TRUE(console->authenticated());
            std::unique_ptr<TcpChannel> channel = harness.take();
            ASSERT_TRUE(channel);
            EXPECT_EQ(channel->peerAddress(), address);
        }
    });
}

TEST_F(TcpServerTest, StartFailuresLeaveItStartable)
{
    thread_.call([&]() {
        ScopedLogCapture log(LOG_INFO);
        ServerHarness harness;
        TcpServer& server = harness.server();

        EXPECT_FALSE(server.start(0, "not-an-address"));
        std::string text = log.take();
        const size_t listen_line = text.find("] Listen interface: not-an-address : 0 \n");
        EXPECT_NE(listen_line, std::string::npos) << text;
        EXPECT_GT(text.find("Invalid listen address:"), listen_line) << text;
        EXPECT_EQ(server.port(), 0);

        // A port in use.
        LoopbackListener other;
        EXPECT_FALSE(server.start(other.port(), "127.0.0.1"));
        EXPECT_NE(log.take().find("acceptor::bind failed:"), std::string::npos);
        EXPECT_EQ(server.port(), 0);

        ASSERT_TRUE(harness.start());
        const uint16_t port = server.port();
        EXPECT_NE(port, 0);
        EXPECT_FALSE(server.start(0, "127.0.0.1"));
        EXPECT_NE(log.take().find("Tcp server is already started"), std::string::npos);
        EXPECT_EQ(server.port(), port);
        EXPECT_TRUE(harness.login()->authenticated());
    });
}

TEST_F(TcpServerTest, PendingCapAndStaleDrop)
{
    thread_.call([&]() {
        ServerHarness harness;
        TcpServer& server = harness.server();
        server.setMaxPendingConnections(2);
        ASSERT_TRUE(harness.start());

        const TcpServer::TimePoint start = std::chrono::steady_clock::now();
        SilentConsole first(server.port());
        SilentConsole second(server.port(), "127.0.0.2");
        ASSERT_TRUE(runUntil([&]() { return server.pendingCount() == 2; }));

        SilentConsole third(server.port(), "127.0.0.3");
        ASSERT_TRUE(runUntil([&]() { return third.closed(); }));
        EXPECT_EQ(server.pendingCount(), 2);
        EXPECT_FALSE(first.closed());

        // Silence past the deadline of the first message ends them well before the stale drop.
        ScopedLogCapture log(LOG_WARNING);
        server.onTimer(start + TcpServer::kMessageTimeout - 1s);
        EXPECT_EQ(server.pendingCount(), 2);

        server.onTimer(std::chrono::steady_clock::now() + TcpServer::kMessageTimeout);
        EXPECT_EQ(server.pendingCount(), 0);
        EXPECT_EQ(log.takeCount("Dropped stale pending connections: 2"), 1);
        runDeferredDeletes();
        ASSERT_TRUE(runUntil([&]() { return first.closed() && second.closed(); }));
        EXPECT_TRUE(harness.errors().isEmpty());
    });
}

// A console that stops reading once its Identify is out, so it never proves its password.
class StalledConsole
{
public:
    explicit StalledConsole(uint16_t port) : console_(port, Login())
    {
        QObject::connect(console_.authenticator(), &Authenticator::sig_outgoingMessage, console_.channel(),
                         [this]() {
                             if (++sent_ == 2)
                                 console_.channel()->setPaused(true);
                         });
    }

    bool identified() const { return sent_ == 2; }

private:
    Console console_;
    int sent_ = 0;
};

TEST_F(TcpServerTest, ConsoleThatNamedAUserAndStalledIsAFailedLogin)
{
    thread_.call([&]() {
        ServerHarness harness;
        ASSERT_TRUE(harness.start());

        // Silent until the stale drop.
        auto silent = std::make_unique<StalledConsole>(harness.server().port());
        ASSERT_TRUE(runUntil([&]() { return silent->identified() && harness.server().pendingCount() == 1; }));
        runFor(200ms);
        // Its messages came in time, but the next one is late: the slot goes well before the limit
        // for the whole handshake.
        const TcpServer::TimePoint identified = std::chrono::steady_clock::now();
        harness.server().onTimer(identified + TcpServer::kMessageTimeout - 1s);
        EXPECT_EQ(harness.server().pendingCount(), 1);
        harness.server().onTimer(identified + TcpServer::kMessageTimeout);
        ASSERT_EQ(harness.errors().size(), 1);
        EXPECT_EQ(harness.errors().first().first, "127.0.0.1");
        EXPECT_EQ(harness.errors().first().second, "alice");
        runDeferredDeletes();

        // Gone before the drop: the server's handshake ends as a refused login.
        auto leaving = std::make_unique<StalledConsole>(harness.server().port());
        ASSERT_TRUE(
            runUntil([&]() { return leaving->identified() && harness.server().pendingCount() == 1; }));
        runFor(200ms);
        const QList<ServerAuthenticator*> authenticators =
            harness.server().findChildren<ServerAuthenticator*>();
        ASSERT_EQ(authenticators.size(), 1);
        QList<Authenticator::ErrorCode> results;
        QObject::connect(authenticators.first(), &Authenticator::sig_finished,
                         [&results](Authenticator::ErrorCode code) { results.append(code); });
        leaving.reset();
        ASSERT_TRUE(runUntil([&]() { return harness.errors().size() == 2; }));
        EXPECT_EQ(harness.errors().last().second, "alice");
        EXPECT_EQ(results, QList { Authenticator::ErrorCode::ACCESS_DENIED });
    });
}

TEST_F(TcpServerTest, OneAddressCannotHoldEveryPendingSlot)
{
    thread_.call([&]() {
        ServerHarness harness;
        TcpServer& server = harness.server();
        server.setMaxPendingConnections(4);
        ASSERT_TRUE(harness.start());

        std::vector<std::unique_ptr<SilentConsole>> silent;
        for (int i = 0; i < FloodGuard::kMaxPendingPerAddress; ++i)
            silent.push_back(std::make_unique<SilentConsole>(server.port(), "127.0.0.2"));
        ASSERT_TRUE(runUntil([&]() { return server.pendingCount() == FloodGuard::kMaxPendingPerAddress; }));

        // More from it wait their turn, as many as the pending cap, and the next one is closed.
        for (int i = 0; i < 4; ++i)
            silent.push_back(std::make_unique<SilentConsole>(server.port(), "127.0.0.2"));
        ASSERT_TRUE(runUntil([&]() { return server.waitingCount() == 4; }));
        ScopedLogCapture log(LOG_WARNING);
        SilentConsole one_more(server.port(), "127.0.0.2");
        ASSERT_TRUE(runUntil([&]() { return one_more.closed(); }));
        EXPECT_EQ(log.takeCount("Pending connection limit per address reached for 127.0.0.2 (3)"), 1);
        EXPECT_FALSE(silent.front()->closed());
        EXPECT_FALSE(silent.back()->closed());
        EXPECT_EQ(server.pendingCount(), FloodGuard::kMaxPendingPerAddress);

        // Another address still gets in and logs in.
        Console console(server.port(), Login());
        ASSERT_TRUE(runUntil([&]() { return console.done(); }));
        EXPECT_TRUE(console.authenticated());

        // What waits goes at the deadline of a whole handshake, as what is pending does.
        server.onTimer(std::chrono::steady_clock::now() + TcpServer::kPendingTimeout);
        EXPECT_EQ(log.takeCount("Dropped stale pending connections: 7"), 1);
        EXPECT_EQ(server.waitingCount(), 0);
        runDeferredDeletes();
        ASSERT_TRUE(runUntil([&]() { return silent.back()->closed() && silent.front()->closed(); }));
    });
}

// Several consoles behind one address (an office's NAT, a console opening several sessions) that
// connect at the same moment all log in: those beyond the address's handshakes under way wait for
// one of them to end rather than being closed, and no more than the cap run at once. Silent sockets
// of a neighbour holding the address's slots only delay them until those are dropped.
TEST_F(TcpServerTest, ConsolesBeyondTheirAddresssHandshakesWaitAndLogIn)
{
    thread_.call([&]() {
        ServerHarness harness;
        TcpServer& server = harness.server();
        server.setMaxPendingConnections(10);
        ASSERT_TRUE(harness.start());

        std::vector<std::unique_ptr<Console>> consoles;
        const auto waitLoggedIn = [&]() {
            int most_pending = 0;
            EXPECT_TRUE(runUntil([&]() {
                most_pending = std::max(most_pending, server.pendingCount());
                return std::all_of(consoles.cbegin(), consoles.cend(),
                                   [](const auto& console) { return console->done(); });
            }));
            for (const auto& console : consoles)
                EXPECT_TRUE(console->authenticated());
            EXPECT_LE(most_pending, FloodGuard::kMaxPendingPerAddress);
        };
        for (int i = 0; i < 6; ++i)
            consoles.push_back(std::make_unique<Console>(server.port(), Login()));
        waitLoggedIn();
        EXPECT_EQ(harness.newConnections(), 6);
        consoles.clear();

        std::vector<std::unique_ptr<SilentConsole>> silent;
        for (int i = 0; i < FloodGuard::kMaxPendingPerAddress; ++i)
            silent.push_back(std::make_unique<SilentConsole>(server.port()));
        ASSERT_TRUE(runUntil([&]() { return server.pendingCount() == FloodGuard::kMaxPendingPerAddress; }));
        for (int i = 0; i < 3; ++i)
            consoles.push_back(std::make_unique<Console>(server.port(), Login()));
        ASSERT_TRUE(runUntil([&]() { return server.waitingCount() == 3; }));
        runFor(200ms);
        for (const auto& console : consoles)
            EXPECT_FALSE(console->done());
        server.onTimer(std::chrono::steady_clock::now() + TcpServer::kMessageTimeout);
        waitLoggedIn();
        EXPECT_EQ(harness.newConnections(), 9);
        runDeferredDeletes();
        ASSERT_TRUE(runUntil([&]() { return silent.front()->closed(); }));
    });
}

TEST_F(TcpServerTest, BusiestAddressGivesUpASlotWhenTheCapIsFull)
{
    thread_.call([&]() {
        ServerHarness harness;
        TcpServer& server = harness.server();
        server.setMaxPendingConnections(4);
        ASSERT_TRUE(harness.start());

        std::vector<std::unique_ptr<SilentConsole>> busy;
        for (int i = 0; i < FloodGuard::kMaxPendingPerAddress; ++i)
        {
            busy.push_back(std::make_unique<SilentConsole>(server.port(), "127.0.0.2"));
            ASSERT_TRUE(runUntil([&]() { return server.pendingCount() == i + 1; }));
        }
        SilentConsole other(server.port(), "127.0.0.3");
        ASSERT_TRUE(runUntil([&]() { return server.pendingCount() == 4; }));

        // A console from an address with nothing pending takes the oldest slot of 127.0.0.2.
        Console console(server.port(), Login());
        ASSERT_TRUE(runUntil([&]() { return console.done(); }));
        EXPECT_TRUE(console.authenticated());
        runDeferredDeletes();
        ASSERT_TRUE(runUntil([&]() { return busy.front()->closed(); }));
        EXPECT_FALSE(busy.back()->closed());
        EXPECT_FALSE(other.closed());
        EXPECT_EQ(server.pendingCount(), 3);

        // Full again; 127.0.0.3 would only trade places with 127.0.0.2, so it is refused.
        SilentConsole refill(server.port(), "127.0.0.4");
        ASSERT_TRUE(runUntil([&]() { return server.pendingCount() == 4; }));
        SilentConsole refused(server.port(), "127.0.0.3");
        ASSERT_TRUE(runUntil([&]() { return refused.closed(); }));
        EXPECT_EQ(server.pendingCount(), 4);
        EXPECT_FALSE(other.closed());
        EXPECT_TRUE(harness.errors().isEmpty());
    });
}

TEST_F(TcpServerTest, InvalidLimitsAreRefused)
{
    thread_.call([&]() {
        ServerHarness harness;
        TcpServer& server = harness.server();
        ScopedLogCapture log(LOG_ERROR);
        server.setMaxPendingConnections(0);
        server.setMaxConnectionsPerMinute(-1);
        const std::string text = log.take();
        EXPECT_NE(text.find("Invalid max pending connections: 0"), std::string::npos) << text;
        EXPECT_NE(text.find("Invalid max connections per minute: -1"), std::string::npos) << text;
        EXPECT_EQ(server.floodGuard().maxPending(), 32);
        EXPECT_EQ(server.floodGuard().increment(), 1s);

        server.setMaxPendingConnections(10);
        server.setMaxConnectionsPerMinute(30);
        EXPECT_EQ(server.floodGuard().maxPending(), 10);
        EXPECT_EQ(server.floodGuard().increment(), 2s);
    });
}

TEST_F(TcpServerTest, DestructionTakesItsChannelsSilently)
{
    thread_.call([&]() {
        auto harness = std::make_unique<ServerHarness>();
        ASSERT_TRUE(harness->start());
        std::unique_ptr<Console> ready = harness->login();
        SilentConsole pending(harness->server().port());
        ASSERT_TRUE(runUntil([&]() { return harness->server().pendingCount() == 1; }));

        QList<QPointer<TcpChannel>> channels;
        for (TcpChannel* channel : harness->server().findChildren<TcpChannel*>())
            channels.append(channel);
        ASSERT_EQ(channels.size(), 2);

        int reports = 0;
        QObject::connect(&harness->server(), &TcpServer::sig_newConnection, [&reports]() { ++reports; });
        QObject::connect(&harness->server(), &TcpServer::sig_errorOccurred, [&reports]() { ++reports; });
        harness.reset();
        EXPECT_EQ(reports, 0);
        for (const QPointer<TcpChannel>& channel : channels)
            EXPECT_TRUE(channel.isNull());
        ASSERT_TRUE(runUntil([&]() { return pending.closed(); }));
    });
}

TEST(TcpServerWorkerTest, TheWorkersTickDropsStaleChannels)
{
    test::ensureCoreApplication();
    std::atomic<uint16_t> port { 0 };
    std::atomic<int> pending { -1 };
    TcpServer* server = nullptr; // Used on the worker's thread only.

    WorkerManager manager;
    auto owned_worker = std::make_unique<FirstWorker>(nullptr);
    FirstWorker* worker = owned_worker.get();
    worker->on_start = [&](RecordingWorker* self) {
        server = new TcpServer(self);
        if (server->start(0, "127.0.0.1"))
            port = server->port();
    };
    worker->on_stop = [&](RecordingWorker*) { delete server; };
    manager.add(std::move(owned_worker));
    manager.start();
    ASSERT_TRUE(test::waitUntil([&]() { return port != 0; }));

    asio::io_context io_context;
    asio::ip::tcp::socket console(io_context);
    console.connect(asio::ip::tcp::endpoint(asio::ip::make_address_v4("127.0.0.1"), port));
    ASSERT_TRUE(test::waitUntil([&]() {
        worker->post([&]() { pending = server->pendingCount(); });
        return pending == 1;
    }));

    worker->post([&]() {
        emit worker->sig_tick(std::chrono::steady_clock::now() + TcpServer::kPendingTimeout);
        pending = server->pendingCount();
    });
    ASSERT_TRUE(test::waitUntil([&]() { return pending == 0; }));

    char byte;
    std::error_code error;
    console.read_some(asio::buffer(&byte, 1), error);
    EXPECT_EQ(error, asio::error::eof);
}

// The lowest descriptor number that is free: with the limit set to it no descriptor can be opened.
rlim_t lowestFreeDescriptor()
{
    const int descriptor = dup(STDIN_FILENO);
    close(descriptor);
    return static_cast<rlim_t>(descriptor);
}

TEST_F(TcpServerTest, AcceptErrorsAreRetried)
{
#if defined(TELVO_SANITIZER_BUILD)
    GTEST_SKIP() << "the sanitizer's runtime needs descriptors of its own";
#endif
    thread_.call([&]() {
        ServerHarness harness;
        ASSERT_TRUE(harness.start());

        rlimit saved;
        ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &saved), 0);
        ScopedLogCapture log(LOG_ERROR);
        asio::ip::tcp::socket client(AsioEventDispatcher::ioContext());
        client.open(asio::ip::tcp::v4());

        // No descriptor is left for the accepted socket.
        rlimit lowered = saved;
        lowered.rlim_cur = lowestFreeDescriptor();
        ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &lowered), 0);
        client.connect(
            asio::ip::tcp::endpoint(asio::ip::make_address_v4("127.0.0.1"), harness.server().port()));
        const bool failed =
            runUntil([&]() { return log.takeCount("Error while accepting connection:") > 0; });
        ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &saved), 0);
        ASSERT_TRUE(failed);
        EXPECT_EQ(harness.server().pendingCount(), 0);

        // Accepting resumes by itself and takes the waiting connection.
        ASSERT_TRUE(runUntil([&]() { return harness.server().pendingCount() == 1; }));
    });
}

} // namespace

} // namespace base
