#include "base/peer/server_authenticator.h"

#include <QTimer>

#include <gtest/gtest.h>

#include "base/crypto/key_pair.h"
#include "base/crypto/random.h"
#include "base/crypto/secure_string.h"
#include "base/crypto/srp_math.h"
#include "base/crypto/stream_encryptor.h"
#include "base/logging/log_capture_test_support.h"
#include "base/peer/handshake_test_support.h"
#include "base/peer/user_list_test_support.h"
#include "proto/key_exchange.h"
#include "testing/core_application.h"

namespace base {

namespace {

using ErrorCode = Authenticator::ErrorCode;
using AnonymousAccess = ServerAuthenticator::AnonymousAccess;

constexpr uint32_t kDesktop = proto::peer::SESSION_TYPE_DESKTOP;
constexpr uint32_t kFileTransfer = proto::peer::SESSION_TYPE_FILE_TRANSFER;

QByteArray clientHello(uint32_t encryption = 2,
                       proto::key_exchange::Identify identify = proto::key_exchange::IDENTIFY_SRP,
                       bool with_key = true, bool with_iv = true)
{
    proto::key_exchange::ClientHello message;
    message.set_encryption(encryption);
    message.set_identify(identify);
    if (with_key)
        message.set_public_key(KeyPair::create(KeyPair::Type::X25519).publicKey().toStdString());
    if (with_iv)
        message.set_iv(Random::byteArray(12).toStdString());
    return serialize(message);
}

QByteArray identifyMessage(const std::string& user_name)
{
    proto::key_exchange::SrpIdentify message;
    message.set_username(user_name);
    return serialize(message);
}

QByteArray clientKeyExchange(const std::string& a, bool with_iv = true)
{
    proto::key_exchange::SrpClientKeyExchange message;
    message.set_a(a);
    if (with_iv)
        message.set_iv(Random::byteArray(12).toStdString());
    return serialize(message);
}

QByteArray sessionResponse(uint32_t session_type, const proto::peer::Version& version = makeVersion(3, 0, 36))
{
    auto message = describedMessage<proto::key_exchange::SessionResponse>(version);
    message.set_session_type(session_type);
    return serialize(message);
}

// One server authenticator over an in-memory user list, driven message by message.
class ServerAuthenticatorTest : public testing::Test
{
protected:
    void SetUp() override
    {
        test::ensureCoreApplication();
        users_ = new TestUserList();
        user_list_ = SharedPointer<UserList>(users_);
        users_->setSeedKey(Random::byteArray(64));
        users_->add(makeTestUser("alice", testPassword(), "4096", kDesktop | kFileTransfer));
        users_->add(makeTestUser("bob", testPassword(), "4096", kDesktop, /* flags */ 0));
        restart();
    }

    void restart()
    {
        server_ = std::make_unique<ServerAuthenticator>();
        log_ = std::make_unique<HandshakeLog>(server_.get());
        server_->setUserList(user_list_);
        server_->start();
    }

    void send(const QByteArray& message) { server_->onIncomingMessage(message); }

    // The server's answer to |user_name| after a fresh ClientHello.
    proto::key_exchange::SrpServerKeyExchange keyExchangeFor(const std::string& user_name)
    {
        restart();
        send(clientHello());
        send(identifyMessage(user_name));
        EXPECT_TRUE(log_->results.isEmpty());
        return log_->fromEnd<proto::key_exchange::SrpServerKeyExchange>();
    }

    // Runs the SRP steps for |user_name| with a client value A = 2, up to the SessionChallenge.
    proto::key_exchange::SessionChallenge challengeFor(const std::string& user_name)
    {
        keyExchangeFor(user_name);
        send(clientKeyExchange(std::string("\x02", 1)));
        EXPECT_TRUE(log_->results.isEmpty());
        return log_->fromEnd<proto::key_exchange::SessionChallenge>();
    }

    TestUserList* users_ = nullptr;
    SharedPointer<UserList> user_list_;
    // Declared first, so that it outlives the authenticator whose signals it records.
    std::unique_ptr<HandshakeLog> log_;
    std::unique_ptr<ServerAuthenticator> server_;
};

TEST_F(ServerAuthenticatorTest, ClientHelloChecks)
{
    struct Case
    {
        const char* name;
        QByteArray message;
        ErrorCode expected; // SUCCESS: answered with a ServerHello.
    };
    const Case cases[] = {
        { "empty", QByteArray(), ErrorCode::UNKNOWN_ERROR },
        { "garbage", QByteArray("\xff\xff\xff", 3), ErrorCode::PROTOCOL_ERROR },
        { "ChaCha20 only", clientHello(1), ErrorCode::PROTOCOL_ERROR },
        { "both ciphers", clientHello(3), ErrorCode::SUCCESS },
        { "anonymous refused", clientHello(2, proto::key_exchange::IDENTIFY_ANONYMOUS),
          ErrorCode::ACCESS_DENIED },
        { "unknown identify", clientHello(2, static_cast<proto::key_exchange::Identify>(2)),
          ErrorCode::PROTOCOL_ERROR },
        { "no public key", clientHello(2, proto::key_exchange::IDENTIFY_SRP, false),
          ErrorCode::PROTOCOL_ERROR },
        { "no iv", clientHello(2, proto::key_exchange::IDENTIFY_SRP, true, false),
          ErrorCode::PROTOCOL_ERROR },
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        restart();
        send(c.message);
        if (c.expected != ErrorCode::SUCCESS)
        {
            EXPECT_TRUE(log_->finishedWith(c.expected));
            EXPECT_TRUE(log_->messages.isEmpty());
            continue;
        }

        ASSERT_EQ(log_->messages.size(), 1);
        EXPECT_FALSE(log_->encrypted.first());
        EXPECT_EQ(log_->key_changes, 1);
        const auto hello = log_->fromEnd<proto::key_exchange::ServerHello>();
        EXPECT_EQ(hello.encryption(), proto::key_exchange::ENCRYPTION_AES256_GCM);
        EXPECT_EQ(hello.iv().size(), 12u);
        EXPECT_EQ(hello.public_key().size(), 32u);
        EXPECT_TRUE(log_->results.isEmpty());
    }
}

TEST_F(ServerAuthenticatorTest, IdentifyChecks)
{
    for (const std::string& name : { std::string("#"), std::string(65, 'a'), std::string("a b") })
    {
        SCOPED_TRACE(name);
        restart();
        send(clientHello());
        send(identifyMessage(name));
        EXPECT_TRUE(log_->finishedWith(ErrorCode::PROTOCOL_ERROR));
    }

    restart();
    send(clientHello());
    send(QByteArray());
    EXPECT_TRUE(log_->finishedWith(ErrorCode::UNKNOWN_ERROR));

    server_ = std::make_unique<ServerAuthenticator>();
    log_ = std::make_unique<HandshakeLog>(server_.get());
    server_->start();
    send(clientHello());
    send(identifyMessage("alice"));
    EXPECT_TRUE(log_->finishedWith(ErrorCode::ACCESS_DENIED));
    EXPECT_EQ(server_->userName(), "alice");
}

TEST_F(ServerAuthenticatorTest, RealUserGetsItsOwnGroupAndSalt)
{
    const User alice = users_->find("alice");
    for (const char* name : { "alice", "ALICE" })
    {
        const auto key_exchange = keyExchangeFor(name);
        EXPECT_EQ(key_exchange.number(), SrpMath::kNgPair_4096.first);
        EXPECT_EQ(key_exchange.generator(), SrpMath::kNgPair_4096.second);
        EXPECT_EQ(QByteArray::fromStdString(key_exchange.salt()), saltOnTheWire(alice.salt));
        EXPECT_EQ(key_exchange.iv().size(), 12u);
        EXPECT_TRUE(log_->encrypted.last());
        EXPECT_EQ(server_->userName(), name);
        EXPECT_EQ(server_->userId(), alice.id);
    }
}

TEST_F(ServerAuthenticatorTest, UnknownAndDisabledUsersGetAStableDecoy)
{
    // The decoy has the form of an answer for a user of the default group.
    const auto ghost = keyExchangeFor("ghost");
    EXPECT_EQ(ghost.number(), SrpMath::kNgPair_8192.first);
    EXPECT_EQ(ghost.generator(), std::string("\x13", 1));
    EXPECT_GE(ghost.salt().size(), 60u);
    EXPECT_LE(ghost.salt().size(), 64u);
    EXPECT_FALSE(ghost.b().empty());
    EXPECT_EQ(server_->userId(), 0);

    // Identical for every attempt and every spelling of the name, as a real user's answer is.
    for (const char* name : { "ghost", "GHOST", "Ghost" })
        EXPECT_EQ(keyExchangeFor(name).salt(), ghost.salt()) << name;
    EXPECT_NE(keyExchangeFor("ghost2").salt(), ghost.salt());
    EXPECT_NE(keyExchangeFor("ghost").b(), ghost.b());

    // A disabled user is answered exactly like a name that is not there.
    const auto bob = keyExchangeFor("bob");
    EXPECT_EQ(bob.number(), SrpMath::kNgPair_8192.first);
    EXPECT_NE(QByteArray::fromStdString(bob.salt()), saltOnTheWire(users_->find("bob").salt));
    EXPECT_EQ(keyExchangeFor("BOB").salt(), bob.salt());
    EXPECT_EQ(server_->userId(), 0);

    TestUserList* without_bob = new TestUserList();
    without_bob->setSeedKey(users_->seedKey());
    user_list_ = SharedPointer<UserList>(without_bob);
    EXPECT_EQ(keyExchangeFor("bob").salt(), bob.salt());
}

TEST_F(ServerAuthenticatorTest, RefusedNamesGetAChallengeOfARealUsersSizeAndNoSession)
{
    users_->add(makeTestUser("carol", testPassword(), "4096", /* sessions */ 0));

    // The challenge travels sealed, its length in the clear: it must not tell the names apart.
    auto sealedChallengeSize = [this](const std::string& user_name) {
        challengeFor(user_name);
        const std::unique_ptr<StreamEncryptor> encryptor =
            StreamEncryptor::createForAes256Gcm(server_->sessionKey(Authenticator::Direction::ENCRYPT),
                                                server_->iv(Authenticator::Direction::ENCRYPT), true);
        const QByteArray& challenge = log_->messages.last();
        QByteArray sealed(StreamEncryptor::encryptedDataSize(challenge.size()), 0);
        EXPECT_TRUE(encryptor->encrypt(challenge.constData(), challenge.size(),
                                       reinterpret_cast<uint8_t*>(sealed.data())));
        return sealed.size();
    };

    const qsizetype real_size = sealedChallengeSize("alice");
    for (const std::string name : { "ghost", "bob", "carol" })
    {
        SCOPED_TRACE(name);
        EXPECT_EQ(sealedChallengeSize(name), real_size);
        for (const uint32_t session_type :
             { kDesktop, kFileTransfer, uint32_t(proto::peer::SESSION_TYPE_TERMINAL),
               uint32_t(challengeFor(name).session_types()) })
        {
            challengeFor(name);
            send(sessionResponse(session_type));
            EXPECT_TRUE(log_->finishedWith(ErrorCode::SESSION_DENIED)) << session_type;
        }
    }
}

TEST_F(ServerAuthenticatorTest, ASeedKeyThatCannotBeStoredIsKeptForTheProcess)
{
    TestUserList* read_only = new TestUserList();
    read_only->refuseSeedKeyWrites();
    user_list_ = SharedPointer<UserList>(read_only);

    ScopedLogCapture log(LOG_ERROR);
    const auto first = keyExchangeFor("ghost");
    restart();
    const auto second = keyExchangeFor("ghost");
    EXPECT_EQ(first.salt(), second.salt());
    EXPECT_EQ(log.takeCount("Unable to store the new seed key"), 2);
}

TEST_F(ServerAuthenticatorTest, MissingSeedKeyIsMadeOnceAndKept)
{
    TestUserList* fresh = new TestUserList();
    user_list_ = SharedPointer<UserList>(fresh);

    ScopedLogCapture log(LOG_INFO);
    const auto first = keyExchangeFor("ghost");
    const auto second = keyExchangeFor("ghost");
    EXPECT_EQ(first.salt(), second.salt());
    EXPECT_EQ(fresh->seedKeyWrites(), 1);
    EXPECT_EQ(fresh->seedKey().size(), 64);
    EXPECT_EQ(log.takeCount("Seed key created"), 1);
}

TEST_F(ServerAuthenticatorTest, ClientKeyExchangeChecks)
{
    const std::string n_4096(SrpMath::kNgPair_4096.first);
    const MessageCase cases[] = {
        { "empty", QByteArray(), ErrorCode::UNKNOWN_ERROR },
        { "garbage", QByteArray("\xff\xff", 2), ErrorCode::PROTOCOL_ERROR },
        { "no A", clientKeyExchange(std::string()), ErrorCode::PROTOCOL_ERROR },
        { "no iv", clientKeyExchange(std::string("\x02", 1), false), ErrorCode::PROTOCOL_ERROR },
        { "A = N", clientKeyExchange(n_4096), ErrorCode::UNKNOWN_ERROR },
        { "A = 0", clientKeyExchange(std::string("\x00", 1)), ErrorCode::UNKNOWN_ERROR },
    };
    for (const MessageCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        keyExchangeFor("alice");
        ScopedLogCapture log(LOG_ERROR);
        send(c.message);
        EXPECT_TRUE(log_->finishedWith(c.expected));
        if (c.expected == ErrorCode::UNKNOWN_ERROR && !c.message.isEmpty())
        {
            EXPECT_EQ(log.takeCount("SrpMath::verify_A_mod_N failed"), 1);
        }
    }

    // An acceptable A: keys change and the session types of the user are offered.
    const auto challenge = challengeFor("alice");
    EXPECT_EQ(log_->key_changes, 2);
    EXPECT_EQ(challenge.session_types(), kDesktop | kFileTransfer);
    EXPECT_EQ(challenge.version().major(), 3u);
    EXPECT_EQ(challenge.version().patch(), 36u);
    EXPECT_EQ(challenge.version().revision(), 8371u);
    EXPECT_FALSE(challenge.os_name().empty());
    EXPECT_FALSE(challenge.computer_name().empty());
    EXPECT_TRUE(challenge.display_name().empty());
    EXPECT_GE(challenge.cpu_cores(), 1u);
}

TEST_F(ServerAuthenticatorTest, SessionResponseChecks)
{
    proto::key_exchange::SessionResponse no_version;
    no_version.set_os_name("Test OS");
    no_version.set_computer_name("console");
    no_version.set_arch("x86_64");
    no_version.set_session_type(kDesktop);

    auto blank_os = describedMessage<proto::key_exchange::SessionResponse>(makeVersion(3, 0, 36));
    blank_os.set_os_name("   ");
    blank_os.set_session_type(kDesktop);

    const MessageCase cases[] = {
        { "empty", QByteArray(), ErrorCode::UNKNOWN_ERROR },
        { "no session type", sessionResponse(0), ErrorCode::PROTOCOL_ERROR },
        { "two session types", sessionResponse(kDesktop | kFileTransfer), ErrorCode::PROTOCOL_ERROR },
        { "type not allowed", sessionResponse(proto::peer::SESSION_TYPE_TERMINAL),
          ErrorCode::SESSION_DENIED },
        { "version 2.5.9", sessionResponse(kDesktop, makeVersion(2, 5, 9)), ErrorCode::VERSION_ERROR },
        { "version 2.6.0", sessionResponse(kDesktop, makeVersion(2, 6, 0)), ErrorCode::SUCCESS },
        { "no version", serialize(no_version), ErrorCode::PROTOCOL_ERROR },
        { "blank OS name", serialize(blank_os), ErrorCode::PROTOCOL_ERROR },
        { "file transfer", sessionResponse(kFileTransfer), ErrorCode::SUCCESS },
    };
    for (const MessageCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        challengeFor("alice");
        send(c.message);
        EXPECT_TRUE(log_->finishedWith(c.expected));
    }
    EXPECT_EQ(server_->sessionType(), kFileTransfer);
    EXPECT_EQ(server_->peerComputerName(), "test-host");
    EXPECT_EQ(server_->peerVersion(), QVersionNumber(3, 0, 36));
    EXPECT_FALSE(server_->probe());

    // Messages after the end are ignored.
    send(sessionResponse(kDesktop));
    EXPECT_EQ(log_->results.size(), 1);
}

TEST_F(ServerAuthenticatorTest, TheOutcomeIsLoggedByItsName)
{
    challengeFor("alice");
    ScopedLogCapture log(LOG_TRACE);
    send(sessionResponse(kDesktop));
    EXPECT_EQ(log.takeCount("Authenticator finished: SUCCESS"), 1);
}

TEST_F(ServerAuthenticatorTest, DisabledUserCannotOpenASessionEvenWithTheRightProof)
{
    challengeFor("bob");
    send(sessionResponse(kDesktop));
    EXPECT_TRUE(log_->finishedWith(ErrorCode::SESSION_DENIED));
}

TEST_F(ServerAuthenticatorTest, ALoginAbandonedAfterIdentifyIsAccessDenied)
{
    // Time-out while waiting for the password proof.
    keyExchangeFor("alice");
    server_->findChild<QTimer*>()->start(0);
    ASSERT_TRUE(test::processEventsUntil([&]() { return !log_->results.isEmpty(); }));
    EXPECT_TRUE(log_->finishedWith(ErrorCode::ACCESS_DENIED));

    // The connection goes away after the SessionChallenge.
    challengeFor("alice");
    server_->abandon(FROM_HERE);
    EXPECT_TRUE(log_->finishedWith(ErrorCode::ACCESS_DENIED));
    server_->abandon(FROM_HERE);
    EXPECT_EQ(log_->results.size(), 1);

    // Before Identify nothing was tried: a time-out or a lost connection is only that.
    restart();
    send(clientHello());
    server_->findChild<QTimer*>()->start(0);
    ASSERT_TRUE(test::processEventsUntil([&]() { return !log_->results.isEmpty(); }));
    EXPECT_TRUE(log_->finishedWith(ErrorCode::UNKNOWN_ERROR));

    restart();
    send(clientHello());
    server_->abandon(FROM_HERE);
    EXPECT_TRUE(log_->finishedWith(ErrorCode::UNKNOWN_ERROR));
}

TEST_F(ServerAuthenticatorTest, Configuration)
{
    ServerAuthenticator server;
    EXPECT_FALSE(server.setAnonymousAccess(AnonymousAccess::ENABLE, kDesktop));
    EXPECT_FALSE(server.setPrivateKey(SecureByteArray()));
    EXPECT_FALSE(server.setPrivateKey(SecureByteArray(QByteArray(31, 'k'))));
    EXPECT_TRUE(server.setPrivateKey(SecureByteArray(Random::byteArray(32))));
    EXPECT_FALSE(server.setAnonymousAccess(AnonymousAccess::ENABLE, 0));
    EXPECT_TRUE(server.setAnonymousAccess(AnonymousAccess::DISABLE, 63));
    EXPECT_TRUE(server.setAnonymousAccess(AnonymousAccess::ENABLE, kDesktop));

    server.start();
    ScopedLogCapture log(LOG_ERROR);
    EXPECT_FALSE(server.setPrivateKey(SecureByteArray(Random::byteArray(32))));
    EXPECT_FALSE(server.setAnonymousAccess(AnonymousAccess::DISABLE, 0));
    EXPECT_EQ(log.takeCount("Authenticator not in stopped state"), 2);
}

} // namespace

} // namespace base
