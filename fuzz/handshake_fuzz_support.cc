#include "fuzz/handshake_fuzz_support.h"

#include <QCoreApplication>

#include <memory>

#include "base/crypto/key_pair.h"
#include "base/crypto/random.h"
#include "base/crypto/secure_byte_array.h"
#include "base/crypto/secure_string.h"
#include "base/logging.h"
#include "base/peer/client_authenticator.h"
#include "base/peer/server_authenticator.h"
#include "base/peer/user_list_test_support.h"
#include "fuzz/fuzz_support.h"
#include "proto/peer.pb.h"
#include "proto/router.pb.h"

namespace fuzz {

namespace {

using base::Authenticator;

constexpr char kUserName[] = "alice";
constexpr uint32_t kUserSessions =
    proto::peer::SESSION_TYPE_DESKTOP | proto::peer::SESSION_TYPE_FILE_TRANSFER;
constexpr size_t kLengthSize = 2;

// What stays the same from input to input: the host's user list and its key, made once.
struct Host
{
    // KeyPair hands out no private key, so the host's key is made from fixed bytes.
    Host() : private_key(QByteArray(32, '\x5a')), key(base::KeyPair::fromPrivateKey(private_key))
    {
        CHECK(key.isValid());
        auto* users = new base::TestUserList();
        users->setSeedKey(base::Random::byteArray(64));
        users->add(base::makeTestUser(kUserName, base::testPassword(), "4096", kUserSessions));
        users->add(base::makeTestUser("bob", base::testPassword(), "4096", kUserSessions, /* flags */ 0));
        user_list = base::SharedPointer<base::UserList>(users);
    }

    base::SecureByteArray private_key;
    base::KeyPair key;
    base::SharedPointer<base::UserList> user_list;
};

const Host& host()
{
    static const Host instance;
    return instance;
}

std::unique_ptr<base::ServerAuthenticator> makeServer(bool anonymous)
{
    auto server = std::make_unique<base::ServerAuthenticator>();
    server->setUserList(host().user_list);
    if (anonymous)
    {
        CHECK(server->setPrivateKey(host().private_key));
        CHECK(server->setAnonymousAccess(base::ServerAuthenticator::AnonymousAccess::ENABLE, kUserSessions));
    }
    return server;
}

std::unique_ptr<base::ClientAuthenticator> makeClient(bool anonymous)
{
    auto client = std::make_unique<base::ClientAuthenticator>();
    if (anonymous)
    {
        client->setIdentify(proto::key_exchange::IDENTIFY_ANONYMOUS);
        client->setPeerPublicKey(host().key.publicKey());
        client->setSessionType(proto::router::SESSION_TYPE_HOST);
    }
    else
    {
        client->setIdentify(proto::key_exchange::IDENTIFY_SRP);
        client->setUserName(kUserName);
        client->setPassword(base::testPassword());
        client->setSessionType(proto::peer::SESSION_TYPE_DESKTOP);
    }
    return client;
}

// Starts |authenticator| and hands it the messages of the input while it has not finished.
void feed(Authenticator* authenticator, const uint8_t* data, size_t size)
{
    authenticator->start();
    size_t pos = 1;
    while (authenticator->state() == Authenticator::State::PENDING && pos + kLengthSize <= size)
    {
        const size_t length = std::min<size_t>(data[pos] | data[pos + 1] << 8, size - pos - kLengthSize);
        authenticator->onIncomingMessage(QByteArray(reinterpret_cast<const char*>(data + pos + kLengthSize),
                                                    static_cast<qsizetype>(length)));
        pos += kLengthSize + length;
    }
}

} // namespace

void runServerAuthenticator(const uint8_t* data, size_t size)
{
    ensureApplication();
    feed(makeServer(size > 0 && (data[0] & 1)).get(), data, size);
}

void runClientAuthenticator(const uint8_t* data, size_t size)
{
    ensureApplication();
    feed(makeClient(size > 0 && (data[0] & 1)).get(), data, size);
}

QByteArray handshakeInput(uint8_t flags, const QList<QByteArray>& messages)
{
    QByteArray input(1, static_cast<char>(flags));
    for (const QByteArray& message : messages)
    {
        CHECK(message.size() <= 0xFFFF);
        input += static_cast<char>(message.size() & 0xFF);
        input += static_cast<char>(message.size() >> 8);
        input += message;
    }
    return input;
}

HandshakeMessages recordHandshake(bool anonymous)
{
    ensureApplication();
    const auto client = makeClient(anonymous);
    const auto server = makeServer(anonymous);

    HandshakeMessages messages;
    int finished = 0;
    // Each side's messages reach the other queued, as the channels deliver them: a reply never
    // arrives inside the call that provoked it.
    auto wire = [&](Authenticator* from, Authenticator* to, QList<QByteArray>* sent) {
        QObject::connect(
            from, &Authenticator::sig_outgoingMessage, to,
            [to, sent](const QByteArray& data) {
                sent->append(data);
                to->onIncomingMessage(data);
            },
            Qt::QueuedConnection);
        QObject::connect(from, &Authenticator::sig_finished, [&finished] { ++finished; });
    };
    wire(client.get(), server.get(), &messages.client);
    wire(server.get(), client.get(), &messages.server);

    client->start();
    server->start();
    while (finished < 2)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    CHECK(client->state() == Authenticator::State::SUCCESS);
    CHECK(server->state() == Authenticator::State::SUCCESS);
    return messages;
}

} // namespace fuzz
