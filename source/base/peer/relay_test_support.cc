#include "base/peer/relay_test_support.h"

#include <QCoreApplication>
#include <QtEndian>

#include <asio/read.hpp>

#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "base/crypto/generic_hash.h"
#include "base/crypto/random.h"
#include "base/crypto/secure_byte_array.h"
#include "base/crypto/stream_decryptor.h"
#include "base/net/tcp_channel_legacy.h"
#include "base/net/tcp_channel_ng.h"
#include "base/peer/client_authenticator.h"
#include "base/peer/user_list_test_support.h"
#include "base/threading/asio_event_dispatcher.h"
#include "testing/core_application.h"

namespace base {

namespace {

constexpr uint32_t kMaxGreetingSize = 16384;
constexpr uint32_t kAllSessions = 63;

} // namespace

bool runUntilSettled(const std::function<bool()>& condition, std::chrono::milliseconds timeout)
{
    return ::test::processEventsUntil(
        [&condition] {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return condition();
        },
        timeout);
}

void runSettledFor(std::chrono::milliseconds duration)
{
    runUntilSettled([] { return false; }, duration);
}

SharedPointer<UserList> relayUsers()
{
    TestUserList* users = new TestUserList();
    users->add(makeTestUser(kRelayUser, SecureString(QString(kRelayPassword)), "4096", kAllSessions));
    return SharedPointer<UserList>(users);
}

RelayKeyMaterial makeRelayKey(proto::router::RelayKey_Encryption encryption, uint32_t key_id)
{
    RelayKeyMaterial material;
    material.pair = KeyPair::create(KeyPair::Type::X25519);
    material.key.set_key_id(key_id);
    material.key.set_type(proto::router::RelayKey::TYPE_X25519);
    material.key.set_encryption(encryption);
    material.key.set_public_key(material.pair.publicKey().toStdString());
    material.key.set_iv(Random::byteArray(12).toStdString());
    return material;
}

std::optional<QByteArray> openGreetingSecret(const RelayKeyMaterial& relay_key,
                                             const proto::relay::PeerToRelay& greeting)
{
    const QByteArray peer_public_key = QByteArray::fromStdString(greeting.public_key());
    const SecureByteArray shared = relay_key.pair.sessionKey(peer_public_key);
    if (shared.isEmpty())
        return std::nullopt;

    const bool aes = greeting.encryption() == proto::router::RelayKey::ENCRYPTION_AES256_GCM;
    GenericHash hash(aes ? GenericHash::SHA256 : GenericHash::BLAKE2s256);
    hash.addData(shared);
    if (aes)
    {
        hash.addData(relay_key.pair.publicKey());
        hash.addData(peer_public_key);
    }
    const SecureByteArray key(hash.result());
    const QByteArray iv = QByteArray::fromStdString(relay_key.key.iv());

    std::unique_ptr<StreamDecryptor> decryptor =
        aes ? StreamDecryptor::createForAes256Gcm(key, iv, false)
            : StreamDecryptor::createForChaCha20Poly1305(key, iv, false);
    const std::string& sealed = greeting.secret();
    if (!decryptor || sealed.size() < 16)
        return std::nullopt;

    QByteArray secret(StreamDecryptor::decryptedDataSize(sealed.size()), '\0');
    if (!decryptor->decrypt(sealed.data(), sealed.size(), secret.data()))
        return std::nullopt;
    return secret;
}

FakeRelay::FakeRelay(proto::router::RelayKey_Encryption encryption)
    : key_(makeRelayKey(encryption)),
      acceptor_(AsioEventDispatcher::ioContext(),
                asio::ip::tcp::endpoint(asio::ip::make_address_v4("127.0.0.1"), 0)),
      alive_(std::make_shared<bool>(true))
{
    doAccept();
}

FakeRelay::~FakeRelay()
{
    *alive_ = false;
    std::error_code ignored;
    acceptor_.close(ignored);
}

uint16_t FakeRelay::port() const
{
    return acceptor_.local_endpoint().port();
}

proto::router::ConnectionOffer FakeRelay::offer(const std::string& secret, bool legacy) const
{
    legacy_by_secret_[QByteArray::fromStdString(secret)] = legacy;

    proto::router::ConnectionOffer offer;
    offer.set_error_code("ok");
    proto::router::RelayCredentials* relay = offer.mutable_relay();
    relay->set_host("127.0.0.1");
    relay->set_port(port());
    *relay->mutable_key() = key_.key;
    relay->set_secret(secret);
    offer.mutable_peer_info()->set_legacy(legacy);
    return offer;
}

void FakeRelay::doAccept()
{
    acceptor_.async_accept([this, alive = alive_](const std::error_code& error,
                                                  asio::ip::tcp::socket socket) {
        if (!*alive || error)
            return;

        connections_.push_back(std::make_unique<Connection>());
        readGreeting(std::make_shared<asio::ip::tcp::socket>(std::move(socket)), connections_.back().get());
        doAccept();
    });
}

void FakeRelay::readGreeting(std::shared_ptr<asio::ip::tcp::socket> socket, Connection* connection)
{
    auto buffer = std::make_shared<QByteArray>(4, '\0');
    asio::async_read(
        *socket, asio::buffer(buffer->data(), buffer->size()),
        [this, alive = alive_, socket, connection, buffer](const std::error_code& error, size_t) {
            if (!*alive || error)
                return;

            connection->greeting_size = qFromBigEndian<uint32_t>(buffer->constData());
            if (connection->greeting_size == 0 || connection->greeting_size > kMaxGreetingSize)
                return;

            buffer->resize(connection->greeting_size);
            asio::async_read(
                *socket, asio::buffer(buffer->data(), buffer->size()),
                [this, alive, socket, connection, buffer](const std::error_code& error, size_t) {
                    if (!*alive || error)
                        return;
                    if (!connection->greeting.ParseFromArray(buffer->constData(), buffer->size()))
                        return;

                    connection->secret = openGreetingSecret(key_, connection->greeting);
                    if (connection->secret)
                        playConsole(std::move(*socket), connection);
                });
        });
}

void FakeRelay::playConsole(asio::ip::tcp::socket&& socket, Connection* connection)
{
    const auto legacy = legacy_by_secret_.find(*connection->secret);
    if (legacy == legacy_by_secret_.end() || console_.user_name.isEmpty())
    {
        silent_sockets_.push_back(std::move(socket));
        return;
    }

    ClientAuthenticator* authenticator = new ClientAuthenticator(nullptr);
    authenticator->setIdentify(proto::key_exchange::IDENTIFY_SRP);
    authenticator->setUserName(console_.user_name);
    authenticator->setPassword(console_.password);
    authenticator->setSessionType(console_.session_type);
    if (!console_display_name_.isEmpty())
        authenticator->setDisplayName(console_display_name_);
    if (!console_version_.isNull())
        authenticator->setVersion(console_version_);

    if (legacy->second)
        connection->channel =
            new TcpChannelLegacy(TcpChannel::Type::DIRECT, std::move(socket), authenticator, this);
    else
        connection->channel =
            new TcpChannelNG(TcpChannel::Type::DIRECT, std::move(socket), authenticator, this);

    connect(connection->channel, &TcpChannel::sig_authenticated, this,
            [connection]() { connection->authenticated = true; });
    connect(connection->channel, &TcpChannel::sig_errorOccurred, this,
            [connection](TcpChannel::ErrorCode error_code) { connection->error = error_code; });
    emit sig_consoleStarted(connection->channel);
    connection->channel->doAuthentication();
}

StuckRelay::StuckRelay()
{
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    EXPECT_EQ(::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    // A backlog of 0 queues one connection; the SYNs of later ones are dropped and their connects
    // wait for the kernel's retries.
    EXPECT_EQ(::listen(listener_, 0), 0);
    EXPECT_EQ(::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length), 0);
    port_ = ntohs(address.sin_port);

    for (int i = 0; i < 2; ++i)
    {
        const int filler = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
        ::connect(filler, reinterpret_cast<sockaddr*>(&address), sizeof(address));
        fillers_.push_back(filler);
    }
}

StuckRelay::~StuckRelay()
{
    for (int filler : fillers_)
        ::close(filler);
    ::close(listener_);
}

} // namespace base
