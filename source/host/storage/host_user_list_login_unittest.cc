#include <gtest/gtest.h>

#include <memory>

#include "base/crypto/secure_string.h"
#include "base/peer/client_authenticator.h"
#include "base/peer/server_authenticator.h"
#include "base/peer/user_list_test_support.h"
#include "host/storage/database_test_support.h"
#include "host/storage/host_user_list.h"
#include "proto/key_exchange.h"
#include "testing/core_application.h"

namespace host {

namespace {

using base::Authenticator;
using base::SecureString;
using base::User;

const SecureString kPassword(QString("correct horse 1"));
constexpr uint32_t kDesktop = proto::peer::SESSION_TYPE_DESKTOP;

// Logins against the host's users in the database: a client and a server authenticator in memory.
// The messages between them are not sealed, so a login only counts as one when both sides hold the
// same session keys: a wrong proof shows only there.
class HostUserListLoginTest : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        test::ensureCoreApplication();
        user_list_ = base::SharedPointer<base::UserList>(new HostUserList(db_));
    }

    struct Attempt
    {
        proto::key_exchange::SrpServerKeyExchange key_exchange;
        QList<Authenticator::ErrorCode> client_results;
        QList<Authenticator::ErrorCode> server_results;
        bool same_keys = false;
    };

    // One login, after which the server learns that the connection has gone, as its channel would
    // tell it; the server's answer to the client's Identify is what the attempt shows.
    Attempt attempt(const QString& user_name, const SecureString& password = kPassword)
    {
        Attempt result;
        base::ClientAuthenticator client;
        auto owned_server = std::make_unique<base::ServerAuthenticator>();
        base::ServerAuthenticator& server = *owned_server;
        client.setUserName(user_name);
        client.setPassword(password);
        client.setSessionType(kDesktop);
        server.setUserList(user_list_);

        QList<QByteArray> server_messages;
        QObject::connect(&client, &Authenticator::sig_outgoingMessage, &server,
                         &Authenticator::onIncomingMessage, Qt::QueuedConnection);
        QObject::connect(&server, &Authenticator::sig_outgoingMessage, &client,
                         &Authenticator::onIncomingMessage, Qt::QueuedConnection);
        QObject::connect(&server, &Authenticator::sig_outgoingMessage,
                         [&](const QByteArray& data) { server_messages.append(data); });
        QObject::connect(&client, &Authenticator::sig_finished,
                         [&](Authenticator::ErrorCode code) { result.client_results.append(code); });
        QObject::connect(&server, &Authenticator::sig_finished,
                         [&](Authenticator::ErrorCode code) { result.server_results.append(code); });

        server.start();
        client.start();
        EXPECT_TRUE(test::processEventsUntil([&]() { return !result.client_results.isEmpty(); }));
        // A client that went on to a session type has its response on the way.
        if (result.client_results.first() == Authenticator::ErrorCode::SUCCESS)
        {
            EXPECT_TRUE(test::processEventsUntil([&]() { return !result.server_results.isEmpty(); }));
        }
        using Direction = Authenticator::Direction;
        result.same_keys = !client.sessionKey(Direction::ENCRYPT).isEmpty() &&
                           client.sessionKey(Direction::ENCRYPT) == server.sessionKey(Direction::DECRYPT) &&
                           client.sessionKey(Direction::DECRYPT) == server.sessionKey(Direction::ENCRYPT);
        server.abandon(FROM_HERE);
        owned_server.reset();

        EXPECT_GE(server_messages.size(), 2);
        if (server_messages.size() >= 2)
            result.key_exchange.ParseFromString(server_messages.at(1).toStdString());
        return result;
    }

    base::SharedPointer<base::UserList> user_list_;
};

TEST_F(HostUserListLoginTest, AStoredUserIsFoundByExactlyTheSpellingsThatLogIn)
{
    // A salt that begins with a zero byte goes on the wire shorter than it is stored, and the login
    // must hold all the same.
    User user = base::withZeroLeadingSalt(User::create(QString::fromUtf8("Straße"), kPassword), kPassword);
    user.sessions = kDesktop;
    user.flags = User::ENABLED;
    ASSERT_TRUE(db_.addUser(user));

    for (const char* name : { "Straße", "STRAßE", "straße" })
    {
        SCOPED_TRACE(name);
        const Attempt result = attempt(QString::fromUtf8(name));
        EXPECT_EQ(QByteArray::fromStdString(result.key_exchange.salt()), base::saltOnTheWire(user.salt));
        EXPECT_EQ(result.server_results, QList { Authenticator::ErrorCode::SUCCESS });
        EXPECT_TRUE(result.same_keys);
    }

    // Folded alike, but lower-cased to another identity: not the user, so answered with the decoy.
    for (const char* name : { "STRASSE", "strasse" })
    {
        SCOPED_TRACE(name);
        const Attempt result = attempt(QString::fromUtf8(name));
        EXPECT_NE(QByteArray::fromStdString(result.key_exchange.salt()), base::saltOnTheWire(user.salt));
        EXPECT_NE(result.server_results, QList { Authenticator::ErrorCode::SUCCESS });
        EXPECT_FALSE(result.same_keys);
    }

    EXPECT_FALSE(attempt(QString::fromUtf8("Straße"), SecureString(QString("wrong horse 1"))).same_keys);
}

TEST_F(HostUserListLoginTest, SeedKeyIsMadeOnceAndTheDecoyStaysTheSame)
{
    ASSERT_TRUE(db_.seedKey().isEmpty());
    ASSERT_TRUE(db_.addUser([] {
        User user = User::create("disabled", kPassword);
        user.sessions = kDesktop;
        return user;
    }()));

    const std::string decoy_salt = attempt(QString::fromUtf8("Gäst")).key_exchange.salt();
    const QByteArray seed_key = db_.seedKey();
    EXPECT_EQ(seed_key.size(), 64);
    EXPECT_FALSE(decoy_salt.empty());

    // The stored seed is what later attempts use, also through another connection to the file.
    Database other;
    ASSERT_TRUE(other.open(path()));
    EXPECT_EQ(other.seedKey(), seed_key);
    for (const char* name : { "Gäst", "GÄST", "gäst" })
        EXPECT_EQ(attempt(QString::fromUtf8(name)).key_exchange.salt(), decoy_salt) << name;
    EXPECT_EQ(db_.seedKey(), seed_key);

    // A disabled user and a name nobody has get answers of the same form, stable per name. The client
    // finds no session offered and stops; the server counts that as a refused login.
    const Attempt disabled = attempt("disabled");
    EXPECT_EQ(disabled.key_exchange.number().size(), 1024u);
    EXPECT_NE(QByteArray::fromStdString(disabled.key_exchange.salt()),
              base::saltOnTheWire(db_.findUser("disabled").salt));
    EXPECT_EQ(disabled.key_exchange.salt(), attempt("DISABLED").key_exchange.salt());
    EXPECT_EQ(disabled.client_results, QList { Authenticator::ErrorCode::SESSION_DENIED });
    EXPECT_EQ(disabled.server_results, QList { Authenticator::ErrorCode::ACCESS_DENIED });
}

} // namespace

} // namespace host
