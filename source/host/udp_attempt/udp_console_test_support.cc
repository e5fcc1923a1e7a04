#include "host/udp_attempt/udp_console_test_support.h"

#include "base/crypto/datagram_decryptor.h"
#include "base/crypto/datagram_encryptor.h"
#include "base/crypto/generic_hash.h"
#include "base/crypto/random.h"
#include "base/crypto/secure_byte_array.h"
#include "base/strings/serialization.h"

namespace host {

namespace {

struct Offer
{
    uint32_t request_id = 0;
    QByteArray public_key;
    QByteArray iv;
};

Offer offerOf(const proto::peer::HostToClient& request)
{
    auto take = [](const auto& part) {
        return Offer { part.request_id(), QByteArray::fromStdString(part.public_key()),
                       QByteArray::fromStdString(part.iv()) };
    };
    if (request.has_direct_udp_request())
        return take(request.direct_udp_request());
    if (request.has_stun_udp_request())
        return take(request.stun_udp_request());
    return take(request.gateway_udp_request());
}

} // namespace

UdpConsoleEnd::UdpConsoleEnd()
    : key_pair_(base::KeyPair::create(base::KeyPair::Type::X25519)),
      iv_(base::Random::byteArray(12)),
      channel_(std::make_unique<base::UdpChannel>())
{
    QObject::connect(channel_.get(), &base::UdpChannel::sig_ready, channel_.get(),
                     [this] { channel_->setPaused(false); });
    QObject::connect(channel_.get(), &base::UdpChannel::sig_messageReceived, channel_.get(),
                     [this](quint8 channel_id, const QByteArray& buffer) { onMessage(channel_id, buffer); });
}

UdpConsoleEnd::~UdpConsoleEnd() = default;

// static
proto::peer::HostToClient UdpConsoleEnd::parse(const QByteArray& buffer)
{
    proto::peer::HostToClient message;
    message.ParseFromArray(buffer.constData(), static_cast<int>(buffer.size()));
    return message;
}

proto::peer::UdpReply UdpConsoleEnd::answer(const proto::peer::HostToClient& request, const QString& address,
                                            uint32_t port)
{
    const Offer offer = offerOf(request);
    const QByteArray public_key = key_pair_.publicKey();

    base::GenericHash hash(base::GenericHash::SHA256);
    hash.addData(key_pair_.sessionKey(offer.public_key));
    hash.addData(offer.public_key);
    hash.addData(public_key);
    const base::SecureByteArray key(hash.result());
    channel_->setEncryptor(base::DatagramEncryptor::createForAes256Gcm(key, iv_));
    channel_->setDecryptor(base::DatagramDecryptor::createForAes256Gcm(key, offer.iv));

    proto::peer::UdpReply reply;
    reply.set_request_id(offer.request_id);
    reply.set_encryption(2);
    reply.set_public_key(public_key.toStdString());
    reply.set_iv(iv_.toStdString());
    reply.set_address(address.toStdString());
    reply.set_port(port);
    return reply;
}

void UdpConsoleEnd::connectTo(const QString& address, unsigned short port)
{
    channel_->connectTo(address, port);
}

unsigned short UdpConsoleEnd::bind()
{
    unsigned short port = 0;
    channel_->bind(&port);
    return port;
}

void UdpConsoleEnd::onMessage(quint8 channel_id, const QByteArray& buffer)
{
    if (channel_id != proto::peer::CHANNEL_ID_CONTROL)
    {
        messages_.append({ channel_id, buffer });
        return;
    }
    const proto::peer::HostToClient message = parse(buffer);
    if (!message.has_bandwidth_probe())
        return;
    const proto::peer::BandwidthProbe& probe = message.bandwidth_probe();
    probes_.append(probe);
    if (!acknowledge_)
        return;
    // A train is acknowledged once, after its last probe; a lone probe at once.
    if (probe.count() > 0 && probe.index() + 1 != probe.count())
        return;

    uint64_t bytes = 0;
    for (const proto::peer::BandwidthProbe& seen : probes_)
    {
        if (seen.train_id() == probe.train_id())
            bytes += seen.payload().size();
    }
    proto::peer::ClientToHost ack;
    ack.mutable_bandwidth_probe_ack()->set_train_id(probe.train_id());
    ack.mutable_bandwidth_probe_ack()->set_bytes(bytes);
    ack.mutable_bandwidth_probe_ack()->set_delta_us(1000);
    channel_->send(proto::peer::CHANNEL_ID_CONTROL, base::serialize(ack), true);
}

} // namespace host
