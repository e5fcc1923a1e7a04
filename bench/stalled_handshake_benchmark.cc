// Logins against the TCP server while 8 addresses (127.0.0.2 to 127.0.0.9) each keep 4 sockets that
// send their ClientHello and then never answer, and reconnect 50 ms after the server drops them. The
// server has the service's limits (10 pending connections, 30 connections per minute from one
// address) and its 1 s tick. The legitimate consoles come one after another from addresses of their
// own (127.0.1.x), as independent consoles would: one address is held to 30 connections a minute,
// so 50 logins from one address in a row lose the same share with and without the flood.
//
// The baseline is the same logins without the stalling sockets. "success_ratio" is the share of
// logins that succeeded under the flood divided by that share in the baseline; the goal is at least
// 0.95.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTimer>

#include <chrono>
#include <memory>
#include <vector>

#include "base/crypto/random.h"
#include "base/crypto/secure_string.h"
#include "base/crypto/srp_math.h"
#include "base/net/tcp_channel_ng.h"
#include "base/net/tcp_server.h"
#include "base/peer/client_authenticator.h"
#include "base/peer/user.h"
#include "base/threading/asio_event_dispatcher.h"
#include "host/storage/database.h"
#include "host/storage/host_user_list.h"

namespace {

using namespace std::chrono_literals;

const base::SecureString kPassword(QString("correct horse 1"));
const char kUserName[] = "alice";
constexpr int kStallingAddresses = 8;
constexpr int kSocketsPerAddress = 4;
constexpr int kLogins = 50;
constexpr auto kLoginInterval = 250ms;
constexpr auto kReconnectDelay = 50ms;

void serveEventsFor(std::chrono::milliseconds duration)
{
    const auto end = std::chrono::steady_clock::now() + duration;
    while (std::chrono::steady_clock::now() < end)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
}

base::User makeUser()
{
    const std::optional<base::SrpMath::NgPair> pair = base::SrpMath::pairByGroup("4096");
    base::User user;
    user.name = kUserName;
    user.group = "4096";
    user.salt = base::Random::byteArray(64);
    user.verifier = base::SrpMath::calc_v(user.name, kPassword, base::BigNum::fromByteArray(user.salt),
                                          base::BigNum::fromStdString(pair->first),
                                          base::BigNum::fromStdString(pair->second))
                        .toByteArray();
    user.sessions = proto::peer::SESSION_TYPE_DESKTOP;
    user.flags = base::User::ENABLED;
    return user;
}

base::ClientAuthenticator* newAuthenticator()
{
    auto* authenticator = new base::ClientAuthenticator();
    authenticator->setUserName(kUserName);
    authenticator->setPassword(kPassword);
    authenticator->setSessionType(proto::peer::SESSION_TYPE_DESKTOP);
    return authenticator;
}

// A console's channel whose socket comes from |address|; a connection the server refuses at once
// reports its error once events run. Its owner calls doAuthentication().
std::unique_ptr<base::TcpChannel> consoleFrom(const QString& address, uint16_t port,
                                              base::ClientAuthenticator* authenticator)
{
    asio::ip::tcp::socket socket(base::AsioEventDispatcher::ioContext());
    std::error_code error;
    socket.open(asio::ip::tcp::v4(), error);
    socket.bind(asio::ip::tcp::endpoint(asio::ip::make_address_v4(address.toStdString()), 0), error);
    socket.connect(asio::ip::tcp::endpoint(asio::ip::address_v4::loopback(), port), error);
    return std::make_unique<base::TcpChannelNG>(base::TcpChannel::Type::DIRECT, std::move(socket),
                                                authenticator, nullptr);
}

// A socket from |address| that sends its ClientHello, never sends another message, and connects
// again once the server has dropped it.
class StallingSocket
{
public:
    StallingSocket(QString address, uint16_t port) : address_(std::move(address)), port_(port) { connect(); }
    ~StallingSocket() { *alive_ = false; }

private:
    void connect()
    {
        base::ClientAuthenticator* authenticator = newAuthenticator();
        channel_ = consoleFrom(address_, port_, authenticator);
        base::TcpChannel* channel = channel_.get();
        // Its own handler is connected first, so the ClientHello goes out; the later messages do not.
        QObject::connect(authenticator, &base::Authenticator::sig_outgoingMessage, channel,
                         [authenticator, channel]() {
                             QObject::disconnect(authenticator, &base::Authenticator::sig_outgoingMessage,
                                                 channel, nullptr);
                         });
        QObject::connect(channel, &base::TcpChannel::sig_errorOccurred, channel, [this]() {
            QTimer::singleShot(kReconnectDelay, [this, alive = alive_]() {
                if (*alive)
                    connect();
            });
        });
        channel->doAuthentication();
    }

    const QString address_;
    const uint16_t port_;
    std::unique_ptr<base::TcpChannel> channel_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

class LoginServer
{
public:
    LoginServer()
    {
        ok_ = dir_.isValid() && database_.open(dir_.filePath("host.db3")) && database_.addUser(makeUser());
        server_.setUserList(base::SharedPointer<base::UserList>(new host::HostUserList(database_)));
        server_.setMaxPendingConnections(10);
        server_.setMaxConnectionsPerMinute(30);
        ok_ = ok_ && server_.start(0, "127.0.0.1");
        QObject::connect(&server_, &base::TcpServer::sig_newConnection, [this]() {
            while (base::TcpChannel* channel = server_.nextReadyConnection())
                channel->deleteLater();
        });
        QObject::connect(&tick_, &QTimer::timeout,
                         [this]() { server_.onTimer(std::chrono::steady_clock::now()); });
        tick_.start(1000);
    }

    bool ok() const { return ok_; }
    uint16_t port() const { return server_.port(); }

private:
    QTemporaryDir dir_;
    host::Database database_;
    base::TcpServer server_;
    QTimer tick_;
    bool ok_ = false;
};

// One console from |address|; true when its login succeeded.
bool login(const QString& address, uint16_t port)
{
    std::unique_ptr<base::TcpChannel> console = consoleFrom(address, port, newAuthenticator());
    bool done = false;
    bool authenticated = false;
    QObject::connect(console.get(), &base::TcpChannel::sig_authenticated,
                     [&]() { done = authenticated = true; });
    QObject::connect(console.get(), &base::TcpChannel::sig_errorOccurred, [&]() { done = true; });
    console->doAuthentication();
    const auto deadline = std::chrono::steady_clock::now() + 15s;
    while (!done && std::chrono::steady_clock::now() < deadline)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    return authenticated;
}

double successShare(bool stalling)
{
    LoginServer server;
    if (!server.ok())
        return -1;

    std::vector<std::unique_ptr<StallingSocket>> stallers;
    if (stalling)
    {
        for (int address = 0; address < kStallingAddresses; ++address)
        {
            for (int socket = 0; socket < kSocketsPerAddress; ++socket)
            {
                stallers.push_back(
                    std::make_unique<StallingSocket>(QString("127.0.0.%1").arg(address + 2), server.port()));
            }
        }
        // Until they hold every slot.
        serveEventsFor(2s);
    }

    int succeeded = 0;
    for (int i = 0; i < kLogins; ++i)
    {
        if (login(QString("127.0.1.%1").arg(i + 1), server.port()))
            ++succeeded;
        serveEventsFor(kLoginInterval);
    }
    stallers.clear();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return static_cast<double>(succeeded) / kLogins;
}

void BM_LoginsWhileHandshakesStall(benchmark::State& state)
{
    double baseline = 0;
    double flooded = 0;
    for (auto _ : state)
    {
        baseline = successShare(false);
        flooded = successShare(true);
    }
    if (baseline <= 0 || flooded < 0)
    {
        state.SkipWithError("the server did not start or no baseline login succeeded");
        return;
    }
    state.counters["baseline_success"] = baseline;
    state.counters["stalled_success"] = flooded;
    state.counters["success_ratio"] = flooded / baseline;
}

BENCHMARK(BM_LoginsWhileHandshakesStall)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

} // namespace
