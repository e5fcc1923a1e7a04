// SRP logins against the TCP server on loopback, with the host's user list over a database file,
// and the handshake's CPU time split into its parts: the SRP arithmetic of each side, the X25519
// agreement, and (the rest of a login) the channels, messages and the user lookup.
//
// Console and server run on one thread, so a login's time is the work of both ends; the server's
// share, which is what an online guess costs the host, is the server-side SRP line plus about half
// of the rest. Every guess at the host also passes the flood guard, which the service sets to 30
// attempts per minute from one address; the benchmark lifts that limit.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include <memory>

#include "base/crypto/big_num.h"
#include "base/crypto/generic_hash.h"
#include "base/crypto/key_pair.h"
#include "base/crypto/random.h"
#include "base/crypto/secure_byte_array.h"
#include "base/crypto/secure_string.h"
#include "base/crypto/srp_math.h"
#include "base/net/tcp_channel_ng.h"
#include "base/net/tcp_server.h"
#include "base/peer/client_authenticator.h"
#include "base/peer/handshake.h"
#include "base/peer/user.h"
#include "host/storage/database.h"
#include "host/storage/host_user_list.h"

namespace {

const base::SecureString kPassword(QString("correct horse 1"));
const char kUserName[] = "alice";

void serveEventsUntil(const std::function<bool()>& done)
{
    while (!done())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

base::BigNum number(std::string_view bytes)
{
    return base::BigNum::fromStdString(bytes);
}

// A user of |group| whose password is kPassword.
base::User makeUser(const QString& group)
{
    const std::optional<base::SrpMath::NgPair> pair = base::SrpMath::pairByGroup(group);
    base::User user;
    user.name = kUserName;
    user.group = group;
    user.salt = base::Random::byteArray(64);
    user.verifier = base::SrpMath::calc_v(user.name, kPassword, base::BigNum::fromByteArray(user.salt),
                                          number(pair->first), number(pair->second))
                        .toByteArray();
    user.sessions = proto::peer::SESSION_TYPE_DESKTOP;
    user.flags = base::User::ENABLED;
    return user;
}

// The TCP server on 127.0.0.1 over a fresh host database with one user.
class LoginServer
{
public:
    explicit LoginServer(const QString& group)
    {
        ok_ =
            dir_.isValid() && database_.open(dir_.filePath("host.db3")) && database_.addUser(makeUser(group));
        server_.setUserList(base::SharedPointer<base::UserList>(new host::HostUserList(database_)));
        server_.setMaxPendingConnections(1000);
        server_.setMaxConnectionsPerMinute(1 << 30);
        ok_ = ok_ && server_.start(0, "127.0.0.1");
        QObject::connect(&server_, &base::TcpServer::sig_newConnection, [this]() { ++ready_; });
        QObject::connect(&server_, &base::TcpServer::sig_errorOccurred, [this]() { ++failed_; });
    }

    bool ok() const { return ok_; }

    // One console logs in; true when the server handed out its channel.
    bool login()
    {
        auto* authenticator = new base::ClientAuthenticator();
        authenticator->setUserName(kUserName);
        authenticator->setPassword(kPassword);
        authenticator->setSessionType(proto::peer::SESSION_TYPE_DESKTOP);
        base::TcpChannelNG console(authenticator, nullptr);
        bool console_failed = false;
        QObject::connect(&console, &base::TcpChannel::sig_errorOccurred, [&]() { console_failed = true; });

        const int ready = ready_;
        const int failed = failed_;
        console.connectTo("127.0.0.1", server_.port(), std::chrono::seconds(10));
        serveEventsUntil([&]() { return ready_ > ready || failed_ > failed || console_failed; });

        std::unique_ptr<base::TcpChannel> channel(server_.nextReadyConnection());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return channel != nullptr;
    }

private:
    QTemporaryDir dir_;
    host::Database database_;
    base::TcpServer server_;
    bool ok_ = false;
    int ready_ = 0;
    int failed_ = 0;
};

void BM_SrpLoginThroughTcpServer(benchmark::State& state)
{
    LoginServer server(QString::number(state.range(0)));
    if (!server.ok())
    {
        state.SkipWithError("the server did not start");
        return;
    }

    for (auto _ : state)
    {
        if (!server.login())
        {
            state.SkipWithError("the login failed");
            return;
        }
    }
    state.SetItemsProcessed(state.iterations());
}

// The server's SRP work for one login: the decoy, which is made for every name, B, and S from the
// console's A.
void BM_SrpServerSide(benchmark::State& state)
{
    const base::User user = makeUser(QString::number(state.range(0)));
    const std::optional<base::SrpMath::NgPair> pair = base::SrpMath::pairByGroup(user.group);
    const base::BigNum N = number(pair->first);
    const base::BigNum g = number(pair->second);
    const base::BigNum N_8192 = number(base::SrpMath::kNgPair_8192.first);
    const base::BigNum g_8192 = number(base::SrpMath::kNgPair_8192.second);
    const base::BigNum A = base::SrpMath::calc_A(base::Handshake::newSrpExponent(), N, g);
    const base::BigNum v = base::BigNum::fromByteArray(user.verifier);
    const base::SecureByteArray seed(base::Random::byteArray(64));

    for (auto _ : state)
    {
        const base::BigNum s = base::BigNum::fromByteArray(
            base::GenericHash::hash(base::GenericHash::BLAKE2b512, seed.value() + QByteArray(kUserName)));
        const base::BigNum decoy = base::SrpMath::calc_v(kUserName, seed, s, N_8192, g_8192);
        const base::BigNum b = base::Handshake::newSrpExponent();
        const base::BigNum B = base::SrpMath::calc_B(b, N, g, v);
        const bool a_ok = base::SrpMath::verify_A_mod_N(A, N);
        const base::BigNum u = base::SrpMath::calc_u(A, B, N);
        const base::BigNum S = base::SrpMath::calcServerKey(A, v, u, b, N);
        if (!decoy.isValid() || !a_ok || !S.isValid())
        {
            state.SkipWithError("SRP failed");
            return;
        }
    }
}

// The console's SRP work for one login: A, x and S.
void BM_SrpClientSide(benchmark::State& state)
{
    const base::User user = makeUser(QString::number(state.range(0)));
    const std::optional<base::SrpMath::NgPair> pair = base::SrpMath::pairByGroup(user.group);
    const base::BigNum N = number(pair->first);
    const base::BigNum g = number(pair->second);
    const base::BigNum s = base::BigNum::fromByteArray(user.salt);
    const base::BigNum B = base::SrpMath::calc_B(base::Handshake::newSrpExponent(), N, g,
                                                 base::BigNum::fromByteArray(user.verifier));

    for (auto _ : state)
    {
        const base::BigNum a = base::Handshake::newSrpExponent();
        const base::BigNum A = base::SrpMath::calc_A(a, N, g);
        const base::BigNum u = base::SrpMath::calc_u(A, B, N);
        const base::BigNum x = base::SrpMath::calc_x(s, kUserName, kPassword);
        const base::BigNum S = base::SrpMath::calcClientKey(N, B, g, x, a, u);
        if (!S.isValid())
        {
            state.SkipWithError("SRP failed");
            return;
        }
    }
}

// Both ends' X25519 work for one login: two ephemeral pairs and two agreements.
void BM_X25519BothSides(benchmark::State& state)
{
    for (auto _ : state)
    {
        const base::KeyPair client = base::KeyPair::create(base::KeyPair::Type::X25519);
        const base::KeyPair server = base::KeyPair::create(base::KeyPair::Type::X25519);
        const base::SecureByteArray client_secret = client.sessionKey(server.publicKey());
        const base::SecureByteArray server_secret = server.sessionKey(client.publicKey());
        if (client_secret.isEmpty() || !(client_secret == server_secret))
        {
            state.SkipWithError("X25519 failed");
            return;
        }
    }
}

BENCHMARK(BM_SrpLoginThroughTcpServer)->Arg(8192)->Arg(4096)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SrpServerSide)->Arg(8192)->Arg(4096)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SrpClientSide)->Arg(8192)->Arg(4096)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_X25519BothSides)->Unit(benchmark::kMicrosecond);

} // namespace
