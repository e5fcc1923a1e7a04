#include "base/peer/client_authenticator.h"

#include <gtest/gtest.h>

#include "base/crypto/key_pair.h"
#include "base/crypto/random.h"
#include "base/crypto/secure_string.h"
#include "base/crypto/srp_math.h"
#include "base/logging/log_capture_test_support.h"
#include "base/peer/handshake_test_support.h"
#include "base/peer/server_authenticator.h"
#include "base/peer/user_list_test_support.h"
#include "proto/key_exchange.h"
#include "testing/core_application.h"

namespace base {

namespace {

using ErrorCode = Authenticator::ErrorCode;
using Direction = Authenticator::Direction;

constexpr uint32_t kDesktop = proto::peer::SESSION_TYPE_DESKTOP;
constexpr uint32_t kHostSession = 4;

QByteArray serverHello(bool with_public_key, uint32_t encryption = 2)
{
    proto::key_exchange::ServerHello message;
    message.set_encryption(static_cast<proto::key_exchange::Encryption>(encryption));
    message.set_iv(Random::byteArray(12).toStdString());
    if (with_public_key)
        message.set_public_key(KeyPair::create(KeyPair::Type::X25519).publicKey().toStdString());
    return serialize(message);
}

std::string plusOne(std::string_view number)
{
    std::string result(number);
    for (auto it = result.rbegin(); it != result.rend(); ++it)
    {
        if (++*it != 0)
            break;
    }
    return result;
}

QByteArray serverKeyExchange(std::string_view number, std::string_view generator, std::string_view b,
                             std::string_view salt = "salt")
{
    proto::key_exchange::SrpServerKeyExchange message;
    message.set_number(std::string(number));
    message.set_generator(std::string(generator));
    message.set_salt(std::string(salt));
    message.set_b(std::string(b));
    message.set_iv(Random::byteArray(12).toStdString());
    return serialize(message);
}

QByteArray sessionChallenge(uint32_t session_types, const proto::peer::Version& version)
{
    auto message = describedMessage<proto::key_exchange::SessionChallenge>(version);
    message.set_session_types(session_types);
    return serialize(message);
}

class ClientAuthenticatorTest : public testing::Test
{
protected:
    void SetUp() override { test::ensureCoreApplication(); }

    // A fresh client of the router link's kind, started.
    void startAnonymous()
    {
        makeClient();
        client_->setIdentify(proto::key_exchange::IDENTIFY_ANONYMOUS);
        client_->setPeerPublicKey(KeyPair::create(KeyPair::Type::X25519).publicKey());
        client_->setSessionType(kHostSession);
        client_->start();
    }

    // A fresh SRP client that has read a ServerHello and sent its Identify.
    void startSrp()
    {
        makeClient();
        client_->setUserName("alice");
        client_->setPassword(testPassword());
        client_->setSessionType(kDesktop);
        client_->start();
        send(serverHello(true));
        ASSERT_EQ(log_->messages.size(), 2);
    }

    void makeClient()
    {
        client_ = std::make_unique<ClientAuthenticator>();
        log_ = std::make_unique<HandshakeLog>(client_.get());
    }

    void send(const QByteArray& message) { client_->onIncomingMessage(message); }

    // Declared first, so that it outlives the authenticator whose signals it records.
    std::unique_ptr<HandshakeLog> log_;
    std::unique_ptr<ClientAuthenticator> client_;
};

TEST_F(ClientAuthenticatorTest, IdentifyModeAndServerKeyMustAgree)
{
    makeClient();
    client_->setIdentify(proto::key_exchange::IDENTIFY_ANONYMOUS);
    client_->start();
    EXPECT_TRUE(log_->finishedWith(ErrorCode::UNKNOWN_ERROR));
    EXPECT_TRUE(log_->messages.isEmpty());

    makeClient();
    client_->setPeerPublicKey(KeyPair::create(KeyPair::Type::X25519).publicKey());
    client_->start();
    EXPECT_TRUE(log_->finishedWith(ErrorCode::UNKNOWN_ERROR));
    EXPECT_TRUE(log_->messages.isEmpty());
}

TEST_F(ClientAuthenticatorTest, ServerHelloChecks)
{
    startAnonymous();
    const auto hello = log_->fromEnd<proto::key_exchange::ClientHello>();
    EXPECT_EQ(hello.encryption(), 2u);
    EXPECT_EQ(hello.public_key().size(), 32u);
    EXPECT_EQ(hello.iv().size(), 12u);
    EXPECT_EQ(hello.version().major(), 3u);
    EXPECT_EQ(hello.version().patch(), 36u);
    EXPECT_EQ(hello.version().revision(), 0u);
    EXPECT_FALSE(log_->encrypted.first());

    send(serverHello(false, 1));
    EXPECT_TRUE(log_->finishedWith(ErrorCode::PROTOCOL_ERROR));
    EXPECT_EQ(client_->encryption(), proto::key_exchange::ENCRYPTION_CHACHA20_POLY1305);

    startAnonymous();
    send(serverHello(true));
    EXPECT_TRUE(log_->finishedWith(ErrorCode::PROTOCOL_ERROR));

    makeClient();
    client_->setUserName("alice");
    client_->start();
    send(serverHello(false));
    EXPECT_TRUE(log_->finishedWith(ErrorCode::PROTOCOL_ERROR));

    startAnonymous();
    send(QByteArray());
    EXPECT_TRUE(log_->finishedWith(ErrorCode::UNKNOWN_ERROR));
}

TEST_F(ClientAuthenticatorTest, ServerKeyExchangeChecks)
{
    const std::string_view n_4096 = SrpMath::kNgPair_4096.first;
    const std::string_view n_8192 = SrpMath::kNgPair_8192.first;
    std::string altered_8192(n_8192);
    altered_8192[500] = static_cast<char>(altered_8192[500] ^ 0x01);
    const std::string g_5("\x05", 1);
    const std::string g_19("\x13", 1);
    const std::string b("\x02\x03", 2);

    // SUCCESS: answered with a ClientKeyExchange.
    const MessageCase cases[] = {
        { "empty", QByteArray(), ErrorCode::UNKNOWN_ERROR },
        { "garbage", QByteArray("\xff\xff", 2), ErrorCode::PROTOCOL_ERROR },
        { "2048-bit prime", serverKeyExchange(n_4096.substr(0, 256), g_5, b), ErrorCode::PROTOCOL_ERROR },
        { "4096 with g = 2", serverKeyExchange(n_4096, "\x02", b), ErrorCode::PROTOCOL_ERROR },
        { "g as 00 05", serverKeyExchange(n_4096, std::string("\x00\x05", 2), b), ErrorCode::PROTOCOL_ERROR },
        { "8192 with g = 5", serverKeyExchange(n_8192, g_5, b), ErrorCode::PROTOCOL_ERROR },
        { "8192 prime altered", serverKeyExchange(altered_8192, g_19, b), ErrorCode::PROTOCOL_ERROR },
        { "B = N", serverKeyExchange(n_4096, g_5, n_4096), ErrorCode::PROTOCOL_ERROR },
        { "B = 00", serverKeyExchange(n_4096, g_5, std::string("\x00", 1)), ErrorCode::PROTOCOL_ERROR },
        { "B missing", serverKeyExchange(n_4096, g_5, ""), ErrorCode::PROTOCOL_ERROR },
        { "salt missing", serverKeyExchange(n_4096, g_5, b, ""), ErrorCode::PROTOCOL_ERROR },
        { "B = N + 1", serverKeyExchange(n_4096, g_5, plusOne(n_4096)), ErrorCode::PROTOCOL_ERROR },
        { "4096", serverKeyExchange(n_4096, g_5, b), ErrorCode::SUCCESS },
        { "6144", serverKeyExchange(SrpMath::kNgPair_6144.first, g_5, b), ErrorCode::SUCCESS },
        { "8192", serverKeyExchange(n_8192, g_19, b), ErrorCode::SUCCESS },
    };
    for (const MessageCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        startSrp();
        ScopedLogCapture log(LOG_ERROR);
        send(c.message);
        if (c.expected != ErrorCode::SUCCESS)
        {
            EXPECT_TRUE(log_->finishedWith(c.expected));
            EXPECT_EQ(log_->messages.size(), 2);
            continue;
        }

        EXPECT_TRUE(log_->results.isEmpty());
        ASSERT_EQ(log_->messages.size(), 3);
        EXPECT_TRUE(log_->encrypted.last());
        EXPECT_EQ(log_->key_changes, 2);
        const auto key_exchange = log_->fromEnd<proto::key_exchange::SrpClientKeyExchange>();
        EXPECT_FALSE(key_exchange.a().empty());
        EXPECT_EQ(key_exchange.iv().size(), 12u);
    }

    startSrp();
    ScopedLogCapture log(LOG_ERROR);
    send(serverKeyExchange(n_4096, g_5, ""));
    const std::string text = log.take();
    EXPECT_NE(text.find("Salt size: 4"), std::string::npos) << text;
    EXPECT_NE(text.find("B size: 0"), std::string::npos) << text;
}

TEST_F(ClientAuthenticatorTest, SessionChallengeChecks)
{
    proto::key_exchange::SessionChallenge no_version;
    no_version.set_session_types(kHostSession);
    no_version.set_os_name("Router OS");
    no_version.set_computer_name("router");
    no_version.set_arch("x86_64");

    const MessageCase cases[] = {
        { "empty", QByteArray(), ErrorCode::UNKNOWN_ERROR },
        { "garbage", QByteArray("\xff\xff", 2), ErrorCode::PROTOCOL_ERROR },
        { "type not offered", sessionChallenge(kDesktop, makeVersion(3, 0, 36)), ErrorCode::SESSION_DENIED },
        { "no version", serialize(no_version), ErrorCode::PROTOCOL_ERROR },
        { "version 2.5.9", sessionChallenge(kHostSession, makeVersion(2, 5, 9)), ErrorCode::VERSION_ERROR },
        { "version 2.6.0", sessionChallenge(kHostSession, makeVersion(2, 6, 0)), ErrorCode::SUCCESS },
    };
    for (const MessageCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        startAnonymous();
        send(serverHello(false));
        send(c.message);
        EXPECT_TRUE(log_->finishedWith(c.expected));
    }

    // The anonymous exchange: two messages, one key change, and the router link's response.
    EXPECT_EQ(log_->messages.size(), 2);
    EXPECT_EQ(log_->key_changes, 1);
    EXPECT_TRUE(log_->encrypted.last());
    const auto response = log_->fromEnd<proto::key_exchange::SessionResponse>();
    EXPECT_EQ(response.session_type(), kHostSession);
    EXPECT_EQ(response.version().major(), 3u);
    EXPECT_EQ(response.version().minor(), 0u);
    EXPECT_EQ(response.version().patch(), 36u);
    EXPECT_EQ(response.version().revision(), 8371u);
    EXPECT_TRUE(response.display_name().empty());
    EXPECT_FALSE(response.probe());
    EXPECT_FALSE(response.os_name().empty());
    EXPECT_FALSE(response.computer_name().empty());
    EXPECT_EQ(client_->peerVersion(), QVersionNumber(2, 6, 0));
}

// Both roles in memory, each message passed on through the event loop.
class BackToBackTest : public testing::Test
{
protected:
    void SetUp() override
    {
        test::ensureCoreApplication();
        users_ = new TestUserList();
        user_list_ = SharedPointer<UserList>(users_);
    }

    void run()
    {
        connectBackToBack(&client_, &server_);
        server_.setUserList(user_list_);
        server_.start();
        client_.start();
        ASSERT_TRUE(test::processEventsUntil(
            [this]() { return !client_log_.results.isEmpty() && !server_log_.results.isEmpty(); }));
    }

    bool keysMatch() const
    {
        return client_.sessionKey(Direction::ENCRYPT) == server_.sessionKey(Direction::DECRYPT) &&
               client_.sessionKey(Direction::DECRYPT) == server_.sessionKey(Direction::ENCRYPT) &&
               client_.iv(Direction::ENCRYPT) == server_.iv(Direction::DECRYPT) &&
               client_.iv(Direction::DECRYPT) == server_.iv(Direction::ENCRYPT);
    }

    TestUserList* users_ = nullptr;
    SharedPointer<UserList> user_list_;
    ClientAuthenticator client_;
    ServerAuthenticator server_;
    HandshakeLog client_log_ { &client_ };
    HandshakeLog server_log_ { &server_ };
};

TEST_F(BackToBackTest, SrpLoginAgreesOnKeys)
{
    users_->add(makeTestUser("alice", testPassword(), "6144", kDesktop));
    client_.setUserName("ALICE");
    client_.setPassword(testPassword());
    client_.setSessionType(kDesktop);
    client_.setDisplayName("Console");
    run();

    EXPECT_TRUE(client_log_.finishedWith(ErrorCode::SUCCESS));
    EXPECT_TRUE(server_log_.finishedWith(ErrorCode::SUCCESS));
    EXPECT_EQ(client_log_.messages.size(), 4);
    EXPECT_EQ(client_log_.key_changes, 2);
    EXPECT_EQ(client_.sessionKey(Direction::ENCRYPT).size(), 32);
    EXPECT_NE(client_.sessionKey(Direction::ENCRYPT), client_.sessionKey(Direction::DECRYPT));
    EXPECT_TRUE(keysMatch());
    EXPECT_EQ(server_.userName(), "ALICE");
    EXPECT_EQ(server_.sessionType(), kDesktop);
    EXPECT_EQ(server_.peerDisplayName(), "Console");
}

TEST_F(BackToBackTest, WrongPasswordGivesOtherKeys)
{
    users_->add(makeTestUser("alice", testPassword(), "4096", kDesktop));
    client_.setUserName("alice");
    client_.setPassword(SecureString(QString("wrong password")));
    client_.setSessionType(kDesktop);
    run();

    // Without channels the client reads the challenge in the clear; its keys are what fails.
    EXPECT_FALSE(keysMatch());
}

TEST_F(BackToBackTest, AnonymousLoginAgainstTheServerKey)
{
    const SecureByteArray private_key(Random::byteArray(32));
    ASSERT_TRUE(server_.setPrivateKey(private_key));
    ASSERT_TRUE(server_.setAnonymousAccess(ServerAuthenticator::AnonymousAccess::ENABLE, kHostSession));
    client_.setIdentify(proto::key_exchange::IDENTIFY_ANONYMOUS);
    client_.setPeerPublicKey(KeyPair::fromPrivateKey(private_key).publicKey());
    client_.setSessionType(kHostSession);
    run();

    EXPECT_TRUE(client_log_.finishedWith(ErrorCode::SUCCESS));
    EXPECT_TRUE(server_log_.finishedWith(ErrorCode::SUCCESS));
    EXPECT_TRUE(server_log_.fromEnd<proto::key_exchange::ServerHello>(1).public_key().empty());
    EXPECT_TRUE(keysMatch());
    EXPECT_TRUE(server_.userName().empty());
    EXPECT_EQ(server_.sessionType(), kHostSession);
}

} // namespace

} // namespace base
