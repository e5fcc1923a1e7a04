#include "fuzz/handshake_fuzz_support.h"

#include <QCoreApplication>

#include <fuzzer/FuzzedDataProvider.h>

#include <memory>

#include "base/crypto/key_pair.h"
#include "base/crypto/random.h"
#include "base/crypto/secure_byte_array.h"
#include "base/crypto/secure_string.h"
#include "base/logging/logging.h"
#include "base/peer/client_authenticator.h"
#include "base/peer/server_authenticator.h"
#include "base/peer/user_list_test_support.h"
#include "fuzz/fuzz_support.h"
#include "proto/key_exchange.pb.h"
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
    return makeHostAuthenticator(anonymous);
}

std::unique_ptr<base::ClientAuthenticator> makeClient(bool anonymous)
{
    // Anonymously the host identifies itself to the router; with a password it logs in as a console.
    const uint32_t session_type = anonymous ? static_cast<uint32_t>(proto::router::SESSION_TYPE_HOST)
                                            : static_cast<uint32_t>(proto::peer::SESSION_TYPE_DESKTOP);
    return makeConsoleAuthenticator(anonymous, kUserName, base::testPassword(), session_type);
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

// Field changes for the structured inputs: a real message whose fields are kept, dropped, cut,
// lengthened or replaced by the input, so that every field can have a wrong length while the rest
// of the message still leads the authenticator on.
void change(FuzzedDataProvider& input, std::string* field)
{
    switch (input.ConsumeIntegralInRange(0, 5))
    {
        case 0: break;
        case 1: field->clear(); break;
        case 2: field->resize(input.ConsumeIntegralInRange<size_t>(0, field->size())); break;
        case 3: *field += input.ConsumeBytesAsString(input.ConsumeIntegralInRange<size_t>(0, 64)); break;
        case 4:
            if (!field->empty())
                (*field)[input.ConsumeIntegralInRange<size_t>(0, field->size() - 1)] ^=
                    input.ConsumeIntegral<char>();
            break;
        default: *field = input.ConsumeBytesAsString(input.ConsumeIntegralInRange<size_t>(0, 1100)); break;
    }
}

void change(FuzzedDataProvider& input, uint32_t* field)
{
    if (input.ConsumeBool())
        *field = input.ConsumeIntegral<uint32_t>();
}

void change(FuzzedDataProvider& input, proto::peer::Version* version)
{
    uint32_t parts[] = { version->major(), version->minor(), version->patch(), version->revision() };
    for (uint32_t& part : parts)
        change(input, &part);
    version->set_major(parts[0]);
    version->set_minor(parts[1]);
    version->set_patch(parts[2]);
    version->set_revision(parts[3]);
}

// Applies |edit| to |message| parsed from |recorded| and returns it serialized again.
template <typename Message, typename Edit> QByteArray edited(const QByteArray& recorded, Edit edit)
{
    Message message;
    CHECK(message.ParseFromArray(recorded.constData(), static_cast<int>(recorded.size())));
    edit(message);
    return base::serialize(message);
}

// The message of the recorded handshake in |recorded|, of the kind its position tells, changed.
QByteArray changedClientMessage(FuzzedDataProvider& input, const QByteArray& recorded, size_t index,
                                bool anonymous)
{
    namespace kx = proto::key_exchange;
    auto strings = [&input](auto& message) {
        change(input, message.mutable_os_name());
        change(input, message.mutable_computer_name());
        change(input, message.mutable_arch());
        change(input, message.mutable_display_name());
        uint32_t cores = message.cpu_cores();
        change(input, &cores);
        message.set_cpu_cores(cores);
        change(input, message.mutable_version());
    };
    if (index == 0)
    {
        return edited<kx::ClientHello>(recorded, [&](kx::ClientHello& hello) {
            uint32_t encryption = hello.encryption();
            change(input, &encryption);
            hello.set_encryption(encryption);
            if (input.ConsumeBool())
                hello.set_identify(static_cast<kx::Identify>(input.ConsumeIntegralInRange(0, 2)));
            change(input, hello.mutable_public_key());
            change(input, hello.mutable_iv());
            change(input, hello.mutable_version());
        });
    }
    if (!anonymous && index == 1)
    {
        return edited<kx::SrpIdentify>(
            recorded, [&](kx::SrpIdentify& identify) { change(input, identify.mutable_username()); });
    }
    if (!anonymous && index == 2)
    {
        return edited<kx::SrpClientKeyExchange>(recorded, [&](kx::SrpClientKeyExchange& exchange) {
            change(input, exchange.mutable_a());
            change(input, exchange.mutable_iv());
        });
    }
    return edited<kx::SessionResponse>(recorded, [&](kx::SessionResponse& response) {
        uint32_t type = response.session_type();
        change(input, &type);
        response.set_session_type(type);
        response.set_probe(input.ConsumeBool() ? !response.probe() : response.probe());
        strings(response);
    });
}

QByteArray changedServerMessage(FuzzedDataProvider& input, const QByteArray& recorded, size_t index,
                                bool anonymous)
{
    namespace kx = proto::key_exchange;
    if (index == 0)
    {
        return edited<kx::ServerHello>(recorded, [&](kx::ServerHello& hello) {
            if (input.ConsumeBool())
                hello.set_encryption(static_cast<kx::Encryption>(input.ConsumeIntegralInRange(0, 3)));
            change(input, hello.mutable_iv());
            change(input, hello.mutable_public_key());
        });
    }
    if (!anonymous && index == 1)
    {
        return edited<kx::SrpServerKeyExchange>(recorded, [&](kx::SrpServerKeyExchange& exchange) {
            change(input, exchange.mutable_number());
            change(input, exchange.mutable_generator());
            change(input, exchange.mutable_salt());
            change(input, exchange.mutable_b());
            change(input, exchange.mutable_iv());
        });
    }
    return edited<kx::SessionChallenge>(recorded, [&](kx::SessionChallenge& challenge) {
        uint32_t types = challenge.session_types();
        change(input, &types);
        challenge.set_session_types(types);
        uint32_t cores = challenge.cpu_cores();
        change(input, &cores);
        challenge.set_cpu_cores(cores);
        change(input, challenge.mutable_os_name());
        change(input, challenge.mutable_computer_name());
        change(input, challenge.mutable_arch());
        change(input, challenge.mutable_display_name());
        change(input, challenge.mutable_version());
    });
}

const HandshakeMessages& recorded(bool anonymous)
{
    static const HandshakeMessages srp = recordHandshake(false);
    static const HandshakeMessages with_key = recordHandshake(true);
    return anonymous ? with_key : srp;
}

// The recorded messages of the other side in order, each changed by the input, dropped, or replaced
// by raw bytes of it.
using ChangeMessage = QByteArray (*)(FuzzedDataProvider&, const QByteArray&, size_t, bool);
void feedStructured(Authenticator* authenticator, const QList<QByteArray>& messages,
                    ChangeMessage change_message, bool anonymous, const uint8_t* data, size_t size)
{
    FuzzedDataProvider input(data + 1, size - 1);
    authenticator->start();
    for (qsizetype i = 0; i < messages.size() && authenticator->state() == Authenticator::State::PENDING; ++i)
    {
        QByteArray message;
        switch (input.ConsumeIntegralInRange(0, 7))
        {
            case 0: message = messages[i]; break;
            case 1: continue;
            case 2:
            {
                const std::string raw = input.ConsumeRandomLengthString(1024);
                message = QByteArray(raw.data(), static_cast<qsizetype>(raw.size()));
                break;
            }
            default: message = change_message(input, messages[i], static_cast<size_t>(i), anonymous); break;
        }
        authenticator->onIncomingMessage(message);
    }
}

// Serves what the authenticator left queued (replies, deferred deletes), so that nothing of one
// input is left for the next.
void drainEvents()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

std::unique_ptr<base::ServerAuthenticator> makeHostAuthenticator(bool anonymous)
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

std::unique_ptr<base::ClientAuthenticator> makeConsoleAuthenticator(bool anonymous, const QString& user_name,
                                                                    const base::SecureString& password,
                                                                    uint32_t session_type)
{
    auto client = std::make_unique<base::ClientAuthenticator>();
    if (anonymous)
    {
        client->setIdentify(proto::key_exchange::IDENTIFY_ANONYMOUS);
        client->setPeerPublicKey(host().key.publicKey());
        client->setSessionType(session_type);
    }
    else
    {
        client->setIdentify(proto::key_exchange::IDENTIFY_SRP);
        client->setUserName(user_name);
        client->setPassword(password);
        client->setSessionType(session_type);
    }
    return client;
}

QString knownUserName()
{
    return kUserName;
}

const base::SecureString& knownPassword()
{
    return base::testPassword();
}

void runServerAuthenticator(const uint8_t* data, size_t size)
{
    ensureApplication();
    const bool anonymous = size > 0 && (data[0] & 1);
    {
        const auto server = makeServer(anonymous);
        if (size > 0 && (data[0] & 2))
            feedStructured(server.get(), recorded(anonymous).client, changedClientMessage, anonymous, data,
                           size);
        else
            feed(server.get(), data, size);
    }
    drainEvents();
}

void runClientAuthenticator(const uint8_t* data, size_t size)
{
    ensureApplication();
    const bool anonymous = size > 0 && (data[0] & 1);
    {
        const auto client = makeClient(anonymous);
        if (size > 0 && (data[0] & 2))
            feedStructured(client.get(), recorded(anonymous).server, changedServerMessage, anonymous, data,
                           size);
        else
            feed(client.get(), data, size);
    }
    drainEvents();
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
