#include "base/peer/router_test_support.h"

#include "base/crypto/key_pair.h"
#include "base/crypto/random.h"
#include "base/net/tcp_channel_ng.h"
#include "base/peer/server_authenticator.h"
#include "base/strings/serialization.h"
#include "base/threading/asio_event_dispatcher.h"
#include "proto/router.pb.h"

namespace base {

FakeRouter::FakeRouter() : FakeRouter(0, SecureByteArray(Random::byteArray(32))) {}

FakeRouter::FakeRouter(uint16_t port, const SecureByteArray& private_key)
    : private_key_(private_key),
      public_key_(KeyPair::fromPrivateKey(private_key_).publicKey()),
      acceptor_(AsioEventDispatcher::ioContext(),
                asio::ip::tcp::endpoint(asio::ip::make_address_v4("127.0.0.1"), port)),
      port_(acceptor_.local_endpoint().port()),
      alive_(std::make_shared<bool>(true))
{
    doAccept();
}

FakeRouter::~FakeRouter()
{
    *alive_ = false;
    std::error_code ignored;
    acceptor_.close(ignored);
    delete channel_;
}

bool FakeRouter::isHostConnected() const
{
    return channel_ && channel_->isAuthenticated();
}

int FakeRouter::telemetryIndex(int from) const
{
    for (int i = from; i < received_.size(); ++i)
    {
        if (received_[i].has_host_telemetry())
            return i;
    }
    return -1;
}

void FakeRouter::send(const proto::router::RouterToHost& message)
{
    sendBytes(serialize(message));
}

void FakeRouter::sendBytes(const QByteArray& bytes)
{
    if (channel_)
        channel_->send(0, bytes);
}

void FakeRouter::sendHostIdResponse(const std::string& error_code, uint64_t host_id,
                                    const std::string& host_key)
{
    proto::router::RouterToHost message;
    proto::router::HostIdResponse* response = message.mutable_host_id_response();
    response->set_error_code(error_code);
    response->set_host_id(host_id);
    response->set_host_key(host_key);
    send(message);
}

void FakeRouter::sendCommand(const std::string& name)
{
    proto::router::RouterToHost message;
    message.mutable_host_command()->set_command_name(name);
    send(message);
}

void FakeRouter::sendOffer(const proto::router::ConnectionOffer& offer)
{
    proto::router::RouterToHost message;
    *message.mutable_connection_offer() = offer;
    send(message);
}

void FakeRouter::dropHost()
{
    delete channel_;
}

void FakeRouter::doAccept()
{
    acceptor_.async_accept([this, alive = alive_](const std::error_code& error,
                                                  asio::ip::tcp::socket socket) {
        if (!*alive || error)
            return;

        ++connection_count_;
        delete channel_;

        ServerAuthenticator* authenticator = new ServerAuthenticator(nullptr);
        authenticator->setPrivateKey(private_key_);
        authenticator->setAnonymousAccess(ServerAuthenticator::AnonymousAccess::ENABLE,
                                          proto::router::SESSION_TYPE_HOST);

        TcpChannel* channel =
            new TcpChannelNG(TcpChannel::Type::DIRECT, std::move(socket), authenticator, this);
        channel_ = channel;

        connect(channel, &TcpChannel::sig_authenticated, this, [channel]() { channel->setPaused(false); });
        connect(channel, &TcpChannel::sig_messageReceived, this, [this](quint8, const QByteArray& buffer) {
            proto::router::HostToRouter message;
            if (!message.ParseFromArray(buffer.constData(), buffer.size()))
                return;
            received_.append(message);
            emit sig_messageReceived(message);
        });
        channel->doAuthentication();
        doAccept();
    });
}

} // namespace base
