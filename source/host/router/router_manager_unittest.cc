#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>

#include "base/logging/log_capture_test_support.h"
#include "base/net/tcp_channel_test_support.h"
#include "base/net/tcp_server.h"
#include "base/peer/authenticator.h"
#include "base/peer/relay_test_support.h"
#include "base/peer/router_test_support.h"
#include "base/system_info/sys_info.h"
#include "base/threading/threading_test_support.h"
#include "base/threading/tick_test_support.h"
#include "host/router/router_config_provider.h"
#include "host/router/router_manager.h"
#include "host/storage/host_storage.h"
#include "host/storage/settings_test_support.h"
#include "proto/router_peer.pb.h"

namespace host {
namespace {

using namespace std::chrono_literals;

constexpr base::HostId kHostId = 123456789;
constexpr char kHostKey[] = "host key issued by the router";
constexpr char kUser[] = "alice";
constexpr char kPassword[] = "correct horse battery";
constexpr uint32_t kDesktop = 1;

base::FakeConsole hostUser()
{
    return { kUser, base::SecureString(QString(kPassword)), kDesktop };
}

int occurrences(const std::string& text, std::string_view part)
{
    int count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++count;
    return count;
}

class PortableConfigProvider : public DatabaseConfigProvider
{
public:
    using DatabaseConfigProvider::DatabaseConfigProvider;
    bool isPortable() const override { return true; }
};

// One host with its router, its database and the owner's view of the link's signals; made on the
// test thread.
struct Host
{
    explicit Host(const QString& database_path)
    {
        EXPECT_TRUE(database.open(database_path));
        database.setRouterAddress(
            base::Address("127.0.0.1", router.port(), RouterManager::kDefaultRouterPort));
        database.setRouterPublicKey(router.publicKey());
        database.addUser(userWithPassword(kUser, kPassword));
    }

    static base::User userWithPassword(const QString& name, const QString& password)
    {
        base::User user = base::User::create(name, base::SecureString(password));
        user.sessions = 63;
        user.flags = base::User::ENABLED;
        return user;
    }

    void makeLink(bool portable = false)
    {
        std::unique_ptr<RouterManager::ConfigProvider> provider =
            portable ? std::make_unique<PortableConfigProvider>(database)
                     : std::make_unique<DatabaseConfigProvider>(database);
        link = std::make_unique<RouterManager>(std::move(provider), nullptr);
        link->setClockForTesting(ticker.clock());

        QObject::connect(link.get(), &RouterManager::sig_routerStateChanged,
                         [this](const proto::user::RouterState& state) {
                             states.append(state.state());
                             last_state = state;
                         });
        QObject::connect(link.get(), &RouterManager::sig_credentialsChanged,
                         [this](base::HostId host_id, const base::SecureString& password) {
                             credentials.append({ host_id, password.value() });
                         });
        QObject::connect(link.get(), &RouterManager::sig_removeHost, [this] { ++removed; });
        QObject::connect(link.get(), &RouterManager::sig_checkUpdates, [this] { ++update_checks; });
        QObject::connect(link.get(), &RouterManager::sig_clientConnected, [this] { ++clients_connected; });
    }

    // Starts the link and answers its first identifier request with |kHostId|.
    void registerWithRouter()
    {
        makeLink();
        link->start();
        ASSERT_TRUE(base::runUntilSettled([&] { return router.received().size() == 1; }));
        router.sendHostIdResponse("ok", kHostId, kHostKey);
        ASSERT_TRUE(base::runUntilSettled([&] { return router.telemetryIndex() >= 0; }));
    }

    QString oneTimeUserName() const { return "#" + base::hostIdToString(kHostId); }
    QString oneTimePassword() const { return credentials.isEmpty() ? QString() : credentials.last().second; }

    // Plays |console| through a relay that the router offers to the host; true when the console
    // logged in. The host's side of a successful login waits in the link's ready list.
    bool relayedLogin(
        const base::FakeConsole& console, bool legacy,
        proto::router::RelayKey_Encryption encryption = proto::router::RelayKey::ENCRYPTION_AES256_GCM)
    {
        base::FakeRelay relay(encryption);
        relay.setConsole(console);
        router.sendOffer(relay.offer("token " + std::to_string(++offers), legacy));

        const int connected_before = clients_connected;
        EXPECT_TRUE(base::runUntilSettled([&] {
            return !relay.connections().empty() &&
                   (relay.connections()[0]->authenticated || relay.connections()[0]->error);
        }));
        if (relay.connections().empty() || !relay.connections()[0]->authenticated)
            return false;

        // The console is done once it has sent its last message; the host then still reads it.
        return base::runUntilSettled([&] { return clients_connected > connected_before; });
    }

    base::TestTicker ticker;
    base::FakeRouter router;
    Database database;
    std::unique_ptr<RouterManager> link;
    int offers = 0;

    QList<proto::user::RouterState_State> states;
    proto::user::RouterState last_state;
    QList<std::pair<base::HostId, QString>> credentials;
    int removed = 0;
    int update_checks = 0;
    int clients_connected = 0;
};

class RouterManagerTest : public SettingsTest
{
protected:
    QString databasePath() const { return database_dir_.filePath("host.db3"); }

    QTemporaryDir database_dir_;
    base::TestThread thread_;
};

TEST_F(RouterManagerTest, NewHostObtainsAndStoresItsIdentifierAndReportsTelemetry)
{
    thread_.call([this] {
        Host host(databasePath());
        base::ScopedLogCapture log(base::LOG_INFO);
        host.makeLink();
        host.link->start();

        ASSERT_TRUE(base::runUntilSettled([&] { return host.router.received().size() == 1; }));
        const proto::router::HostIdRequest& request = host.router.received()[0].host_id_request();
        EXPECT_EQ(request.type(), proto::router::NEW_ID);
        EXPECT_TRUE(request.host_key().empty());
        EXPECT_FALSE(request.portable());
        EXPECT_EQ(request.hardware_id(), base::SysInfo::hardwareId().toStdString());
        EXPECT_THAT(host.states, testing::ElementsAre(proto::user::RouterState::CONNECTING,
                                                      proto::user::RouterState::CONNECTED));

        // Without an identifier the router is told nothing.
        host.router.sendCommand("telemetry");
        base::runSettledFor(200ms);
        EXPECT_EQ(host.router.telemetryIndex(), -1);

        host.router.sendHostIdResponse("ok", kHostId, kHostKey);
        ASSERT_TRUE(base::runUntilSettled([&] { return host.router.telemetryIndex() >= 0; }));
        EXPECT_EQ(host.database.hostKey().toStdString(), kHostKey);
        EXPECT_EQ(HostStorage().lastHostId(), kHostId);
        ASSERT_FALSE(host.credentials.isEmpty());
        EXPECT_EQ(host.credentials.last().first, kHostId);
        EXPECT_EQ(host.oneTimePassword().size(), 8);

        const QJsonObject telemetry =
            QJsonDocument::fromJson(
                QByteArray::fromStdString(
                    host.router.received()[host.router.telemetryIndex()].host_telemetry().json()))
                .object();
        EXPECT_EQ(telemetry["version"].toInt(), 1);
        EXPECT_EQ(telemetry["router"].toObject()["connects"].toInt(), 1);
        EXPECT_EQ(telemetry["users"].toObject()["total"].toInt(), 1);
        EXPECT_EQ(telemetry["users"].toObject()["enabled"].toInt(), 1);

        EXPECT_EQ(host.last_state.host_name(), "127.0.0.1");
        EXPECT_EQ(host.last_state.host_port(), host.router.port());

        // A tray interface that attaches now learns both.
        host.states.clear();
        host.credentials.clear();
        host.link->onUserSessionAttached();
        EXPECT_THAT(host.states, testing::ElementsAre(proto::user::RouterState::CONNECTED));
        ASSERT_EQ(host.credentials.size(), 1);
        EXPECT_EQ(host.credentials.front().first, kHostId);

        // One connection, and no false alarm about a second one.
        EXPECT_EQ(host.router.connectionCount(), 1);
        const std::string lines = log.take();
        EXPECT_EQ(occurrences(lines, "Connecting to router..."), 1);
        EXPECT_EQ(occurrences(lines, "TCP channel is already connected"), 0);
    });
}

TEST_F(RouterManagerTest, TelemetryFollowsChangesAtMostOnceAMinuteAndTheCommandAtOnce)
{
    thread_.call([this] {
        Host host(databasePath());
        host.registerWithRouter();
        const int first = host.router.telemetryIndex();

        host.link->onTelemetryChanged();
        host.ticker.advance(10s);
        host.link->onTelemetryChanged();
        host.ticker.advance(49s);
        base::runSettledFor(200ms);
        EXPECT_EQ(host.router.telemetryIndex(first + 1), -1);

        host.ticker.advance(1s);
        ASSERT_TRUE(base::runUntilSettled([&] { return host.router.telemetryIndex(first + 1) >= 0; }));
        const int second = host.router.telemetryIndex(first + 1);

        host.router.sendCommand("telemetry");
        ASSERT_TRUE(base::runUntilSettled([&] { return host.router.telemetryIndex(second + 1) >= 0; }));
    });
}

TEST_F(RouterManagerTest, HostWithKeyAsksForItsIdentifierAndAsksAnewWhenNotFound)
{
    thread_.call([this] {
        Host host(databasePath());
        host.database.setHostKey(kHostKey);
        host.makeLink();
        host.link->start();

        ASSERT_TRUE(base::runUntilSettled([&] { return host.router.received().size() == 1; }));
        const proto::router::HostIdRequest& existing = host.router.received()[0].host_id_request();
        EXPECT_EQ(existing.type(), proto::router::EXISTING_ID);
        EXPECT_EQ(existing.host_key(), kHostKey);

        host.router.sendHostIdResponse("not_found", 0);
        ASSERT_TRUE(base::runUntilSettled([&] { return host.router.received().size() == 2; }));
        const proto::router::HostIdRequest& fresh = host.router.received()[1].host_id_request();
        EXPECT_EQ(fresh.type(), proto::router::NEW_ID);
        EXPECT_TRUE(fresh.host_key().empty());
        EXPECT_EQ(fresh.hardware_id(), base::SysInfo::hardwareId().toStdString());
        EXPECT_EQ(host.database.hostKey().toStdString(), kHostKey);

        // An "ok" without a key keeps the stored one.
        host.router.sendHostIdResponse("ok", kHostId);
        ASSERT_TRUE(base::runUntilSettled([&] { return host.router.telemetryIndex() >= 0; }));
        EXPECT_EQ(host.database.hostKey().toStdString(), kHostKey);
    });
}

TEST_F(RouterManagerTest, LostRouterIsRedialledTenSecondsLater)
{
    thread_.call([this] {
        Host host(databasePath());
        host.registerWithRouter();
        const QString password = host.oneTimePassword();
        host.states.clear();

        host.router.dropHost();
        ASSERT_TRUE(base::runUntilSettled([&] { return !host.states.isEmpty(); }));
        EXPECT_THAT(host.states, testing::ElementsAre(proto::user::RouterState::FAILED));
        EXPECT_EQ(host.credentials.last().first, base::kInvalidHostId);
        EXPECT_EQ(host.credentials.last().second, password);

        host.ticker.advance(10s - 1ns);
        base::runSettledFor(200ms);
        EXPECT_EQ(host.router.connectionCount(), 1);

        host.ticker.advance(1ns);
        ASSERT_TRUE(base::runUntilSettled([&] { return host.router.received().size() >= 3; }));
        EXPECT_EQ(host.router.connectionCount(), 2);
        EXPECT_THAT(host.states, testing::ElementsAre(proto::user::RouterState::FAILED,
                                                      proto::user::RouterState::CONNECTING,
                                                      proto::user::RouterState::CONNECTED));
        EXPECT_EQ(host.router.received().back().host_id_request().type(), proto::router::EXISTING_ID);
    });
}

TEST_F(RouterManagerTest, NewRouterSettingsReplaceAPendingRedial)
{
    thread_.call([this] {
        Host host(databasePath());
        host.registerWithRouter();
        host.router.dropHost();
        ASSERT_TRUE(
            base::runUntilSettled([&] { return host.states.endsWith(proto::user::RouterState::FAILED); }));

        base::FakeRouter other;
        host.database.setRouterAddress(
            base::Address("127.0.0.1", other.port(), RouterManager::kDefaultRouterPort));
        host.database.setRouterPublicKey(other.publicKey());
        base::ScopedLogCapture log(base::LOG_ERROR);
        host.link->onSettingsChanged();
        // The redial that was due for the old router does not come on top of the new connection.
        host.ticker.advance(10s);
        ASSERT_TRUE(base::runUntilSettled([&] { return other.received().size() == 1; }));
        base::runSettledFor(200ms);
        EXPECT_EQ(occurrences(log.take(), "TCP channel is already connected"), 0);
        EXPECT_EQ(other.connectionCount(), 1);
        EXPECT_EQ(host.router.connectionCount(), 1);
    });
}

TEST_F(RouterManagerTest, HostCommandsAreObeyedByExactName)
{
    thread_.call([this] {
        Host host(databasePath());
        host.registerWithRouter();

        // What the owner does on "remove".
        QObject::connect(host.link.get(), &RouterManager::sig_removeHost, [&] {
            host.database.setRouterEnabled(false);
            host.database.setRouterAddress(base::Address(RouterManager::kDefaultRouterPort));
            host.database.setRouterPublicKey(QByteArray());
            host.database.setHostKey(QByteArray());
        });

        base::ScopedLogCapture log(base::LOG_ERROR);
        host.router.sendCommand("Remove");
        host.router.sendBytes(QByteArray::fromHex("7801")); // Only a field the host does not know.
        host.router.sendBytes(QByteArray::fromHex("ffff"));
        host.router.sendCommand("update"); // Handled last: the ones before are done by then.
        ASSERT_TRUE(base::runUntilSettled([&] { return host.update_checks == 1; }));
        EXPECT_EQ(host.removed, 0);
        const std::string lines = log.take();
        EXPECT_THAT(lines, testing::HasSubstr("Unknown host command: Remove"));
        EXPECT_THAT(lines, testing::HasSubstr("Unhandled message from router"));
        EXPECT_THAT(lines, testing::HasSubstr("Invalid message from router"));

        host.router.sendCommand("remove");
        ASSERT_TRUE(base::runUntilSettled([&] { return host.removed == 1; }));
        EXPECT_FALSE(host.database.isRouterEnabled());
        EXPECT_TRUE(host.database.routerPublicKey().isEmpty());
        EXPECT_TRUE(host.database.hostKey().isEmpty());
    });
}

struct RelayCase
{
    bool legacy;
    proto::router::RelayKey_Encryption encryption;
};

class RouterManagerRelayTest : public RouterManagerTest, public testing::WithParamInterface<RelayCase>
{
};

TEST_P(RouterManagerRelayTest, OfferedConsoleLogsInAsHostUserAndAsOneTimeUser)
{
    thread_.call([this] {
        Host host(databasePath());
        host.registerWithRouter();
        host.link->onOneTimeSessionsChanged(kDesktop);

        ASSERT_TRUE(host.relayedLogin(hostUser(), GetParam().legacy, GetParam().encryption));
        ASSERT_TRUE(host.relayedLogin(
            { host.oneTimeUserName(), base::SecureString(host.oneTimePassword()), kDesktop },
            GetParam().legacy, GetParam().encryption));
        EXPECT_EQ(host.clients_connected, 2);

        std::optional<RouterManager::ReadyConnection> first = host.link->nextReadyConnection();
        std::optional<RouterManager::ReadyConnection> second = host.link->nextReadyConnection();
        ASSERT_TRUE(first && second);
        std::unique_ptr<base::TcpChannel> user_channel(first->channel);
        std::unique_ptr<base::TcpChannel> one_time_channel(second->channel);
        EXPECT_EQ(user_channel->userName(), kUser);
        EXPECT_EQ(QString::fromStdString(one_time_channel->userName()), host.oneTimeUserName());
        EXPECT_EQ(user_channel->type(), base::TcpChannel::Type::RELAY);
        EXPECT_TRUE(one_time_channel->isAuthenticated());
        EXPECT_EQ(user_channel->parent(), nullptr);
        EXPECT_FALSE(host.link->nextReadyConnection().has_value());

        EXPECT_EQ(HostStorage().successfulLoginCount(), 2);
        EXPECT_EQ(HostStorage().failedLoginCount(), 0);
    });
}

INSTANTIATE_TEST_SUITE_P(
    FramingsAndCiphers, RouterManagerRelayTest,
    testing::Values(RelayCase { false, proto::router::RelayKey::ENCRYPTION_AES256_GCM },
                    RelayCase { false, proto::router::RelayKey::ENCRYPTION_CHACHA20_POLY1305 },
                    RelayCase { true, proto::router::RelayKey::ENCRYPTION_AES256_GCM },
                    RelayCase { true, proto::router::RelayKey::ENCRYPTION_CHACHA20_POLY1305 }));

TEST_F(RouterManagerTest, FailedRelayedLoginsAreCountedOnceTheConsoleNamedAUser)
{
    thread_.call([this] {
        Host host(databasePath());
        host.registerWithRouter();
        host.link->onOneTimeSessionsChanged(kDesktop);

        struct Case
        {
            const char* name;
            base::FakeConsole console;
            int failed_logins;
        } const cases[] = {
            { "wrong password", { kUser, base::SecureString(QString("wrong password")), kDesktop }, 1 },
            { "unknown user", { "bob", base::SecureString(QString(kPassword)), kDesktop }, 2 },
            { "session type refused",
              { host.oneTimeUserName(), base::SecureString(host.oneTimePassword()), 4 },
              3 },
            { "name refused before the login", { "#", base::SecureString(QString(kPassword)), kDesktop }, 3 },
        };

        for (const Case& c : cases)
        {
            EXPECT_FALSE(host.relayedLogin(c.console, false)) << c.name;
            ASSERT_TRUE(base::runUntilSettled([&] {
                return HostStorage().failedLoginCount() == c.failed_logins;
            })) << c.name;
        }
        EXPECT_EQ(HostStorage().successfulLoginCount(), 0);
        EXPECT_FALSE(host.link->hasReadyConnections());
    });
}

// Stalling after naming a user must not let a guess through the relay go uncounted.
TEST_F(RouterManagerTest, RelayedConsoleThatNamedAUserAndStalledIsAFailedLogin)
{
    thread_.call([this] {
        Host host(databasePath());
        host.registerWithRouter();

        base::FakeRelay relay;
        relay.setConsole({ kUser, base::SecureString(QString("a guess")), kDesktop });
        // The console stops reading once its Identify is out, so it never proves its password.
        int sent = 0;
        QObject::connect(&relay, &base::FakeRelay::sig_consoleStarted, [&sent](base::TcpChannel* channel) {
            base::Authenticator* authenticator = channel->findChild<base::Authenticator*>();
            ASSERT_NE(authenticator, nullptr);
            QObject::connect(authenticator, &base::Authenticator::sig_outgoingMessage, channel,
                             [&sent, channel] {
                                 if (++sent == 2)
                                     channel->setPaused(true);
                             });
        });
        host.router.sendOffer(relay.offer("stalls", false));
        ASSERT_TRUE(base::runUntilSettled([&] { return sent == 2; }));
        base::runSettledFor(200ms);
        const auto identified = std::chrono::steady_clock::now();

        base::ScopedLogCapture log(base::LOG_WARNING);
        host.ticker.advance(identified + base::TcpServer::kMessageTimeout - host.ticker.now());
        EXPECT_EQ(log.takeCount("Dropped relayed console whose handshake stalled"), 1);
        ASSERT_TRUE(base::runUntilSettled([&] { return HostStorage().failedLoginCount() == 1; }));
        EXPECT_EQ(HostStorage().successfulLoginCount(), 0);
        EXPECT_FALSE(host.link->hasReadyConnections());
    });
}

TEST_F(RouterManagerTest, PortableHostSaysItAndRecordsNothing)
{
    thread_.call([this] {
        Host host(databasePath());
        host.makeLink(/* portable= */ true);
        host.link->start();

        ASSERT_TRUE(base::runUntilSettled([&] { return host.router.received().size() == 1; }));
        EXPECT_TRUE(host.router.received()[0].host_id_request().portable());

        host.router.sendHostIdResponse("ok", kHostId, kHostKey);
        host.router.sendCommand("telemetry");
        ASSERT_TRUE(base::runUntilSettled(
            [&] { return !host.credentials.isEmpty() && host.credentials.last().first == kHostId; }));
        ASSERT_TRUE(host.relayedLogin(hostUser(), false));
        host.ticker.advance(61s);
        base::runSettledFor(200ms);

        EXPECT_EQ(host.router.telemetryIndex(), -1);
        HostStorage storage;
        EXPECT_EQ(storage.lastHostId(), 0u);
        EXPECT_EQ(storage.routerConnectCount(), 0);
        EXPECT_EQ(storage.successfulLoginCount(), 0);
    });
}

TEST_F(RouterManagerTest, OfferWithAPortBeyondSixteenBitsIsRefusedAndTheStunServerTravelsWithAnother)
{
    thread_.call([this] {
        Host host(databasePath());
        host.registerWithRouter();

        base::FakeRelay relay;
        relay.setConsole(hostUser());
        proto::router::ConnectionOffer offer = relay.offer("token", false);
        offer.mutable_stun()->set_stun_version(1);
        offer.mutable_stun()->set_port(3478);

        // Cut to 16 bits this port would name the relay.
        proto::router::ConnectionOffer wide_port = offer;
        wide_port.mutable_relay()->set_port(65536 + relay.port());
        base::ScopedLogCapture log(base::LOG_WARNING);
        host.router.sendOffer(wide_port);
        ASSERT_TRUE(base::runUntilSettled(
            [&] { return log.takeCount("Invalid relay port in connection offer:") == 1; }));
        base::runSettledFor(200ms);
        EXPECT_TRUE(relay.connections().empty());

        host.router.sendOffer(offer);
        ASSERT_TRUE(base::runUntilSettled([&] { return host.link->hasReadyConnections(); }));
        std::optional<RouterManager::ReadyConnection> connection = host.link->nextReadyConnection();
        std::unique_ptr<base::TcpChannel> channel(connection->channel);
        EXPECT_EQ(connection->stun_host, "127.0.0.1"); // The router's own host.
        EXPECT_EQ(connection->stun_port, 3478);
    });
}

TEST_F(RouterManagerTest, OneTimePasswordRenewsOnExpiryAndGoesWhenDisabled)
{
    thread_.call([this] {
        Host host(databasePath());
        host.database.setOneTimePasswordExpire(300000ms);
        host.registerWithRouter();
        host.link->onOneTimeSessionsChanged(kDesktop);
        const QString first = host.oneTimePassword();
        const int emitted = host.credentials.size();

        host.ticker.advance(300s - 1ns);
        EXPECT_EQ(host.credentials.size(), emitted);
        host.ticker.advance(1ns);
        ASSERT_EQ(host.credentials.size(), emitted + 1);
        const QString second = host.oneTimePassword();
        EXPECT_NE(second, first);
        EXPECT_EQ(host.credentials.last().first, kHostId);

        // The old password no longer logs in, the new one does.
        EXPECT_FALSE(
            host.relayedLogin({ host.oneTimeUserName(), base::SecureString(first), kDesktop }, false));
        EXPECT_TRUE(
            host.relayedLogin({ host.oneTimeUserName(), base::SecureString(second), kDesktop }, false));

        host.database.setOneTimePassword(false);
        host.link->onSettingsChanged();
        EXPECT_TRUE(host.oneTimePassword().isEmpty());
        EXPECT_FALSE(
            host.relayedLogin({ host.oneTimeUserName(), base::SecureString(second), kDesktop }, false));

        // Enabled again: a new password, and no session type until the tray passes its choice.
        host.database.setOneTimePassword(true);
        host.link->onSettingsChanged();
        const QString third = host.oneTimePassword();
        EXPECT_FALSE(third.isEmpty());
        EXPECT_FALSE(
            host.relayedLogin({ host.oneTimeUserName(), base::SecureString(third), kDesktop }, false));
        host.link->onOneTimeSessionsChanged(kDesktop);
        EXPECT_EQ(host.oneTimePassword(), third);
        EXPECT_TRUE(
            host.relayedLogin({ host.oneTimeUserName(), base::SecureString(third), kDesktop }, false));
    });
}

TEST_F(RouterManagerTest, PasswordSwitchedOffBehindTheLinksBackIsReportedOnce)
{
    thread_.call([this] {
        Host host(databasePath());
        host.database.setOneTimePasswordExpire(60000ms);
        // No router: the ticks below run far ahead of any network reply.
        host.database.setRouterAddress(base::Address(RouterManager::kDefaultRouterPort));
        host.database.setRouterPublicKey(QByteArray());
        host.makeLink();
        host.link->onSettingsChanged();
        ASSERT_FALSE(host.oneTimePassword().isEmpty());
        const int emitted = host.credentials.size();

        host.database.setOneTimePassword(false);
        base::ScopedLogCapture log(base::LOG_INFO);
        for (int i = 0; i < 5; ++i)
            host.ticker.advance(60s);
        EXPECT_EQ(log.takeCount("One-time password is disabled"), 1);
        EXPECT_EQ(host.credentials.size(), emitted);
    });
}

} // namespace
} // namespace host
