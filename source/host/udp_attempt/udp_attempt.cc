#include "host/udp_attempt/udp_attempt.h"

#include <QTimer>

#include "base/crypto/datagram_decryptor.h"
#include "base/crypto/datagram_encryptor.h"
#include "base/crypto/generic_hash.h"
#include "base/crypto/random.h"
#include "base/crypto/secure_byte_array.h"
#include "base/logging/logging.h"
#include "base/net/net_utils.h"
#include "base/net/udp_channel.h"
#include "base/strings/serialization.h"

namespace host {

namespace {

constexpr int kIvSize = 12;
constexpr int64_t kProbeBytesPerRoundTrip = 4096000;

} // namespace

UdpAttempt::UdpAttempt(quint32 request_id, QObject* parent)
    : QObject(parent),
      log_(base::LogContext::forClass<UdpAttempt>("UdpAttempt")),
      request_id_(request_id),
      key_pair_(base::KeyPair::create(base::KeyPair::Type::X25519)),
      iv_(base::Random::byteArray(kIvSize))
{
}

UdpAttempt::~UdpAttempt()
{
    if (channel_)
        channel_->deleteLater();
}

bool UdpAttempt::isValid() const
{
    return key_pair_.isValid() && !iv_.isEmpty();
}

QPointer<base::UdpChannel> UdpAttempt::takeChannel()
{
    QPointer<base::UdpChannel> channel = channel_;
    if (channel)
        disconnect(channel, nullptr, this, nullptr);
    channel_.clear();
    return channel;
}

// static
QByteArray UdpAttempt::probePayload()
{
    QByteArray payload(kProbeSize, 0);
    for (int i = 0; i < kProbeSize; ++i)
        payload[i] = static_cast<char>(i % 256);
    return payload;
}

// static
int64_t UdpAttempt::bandwidthFromRoundTrip(std::chrono::nanoseconds elapsed)
{
    const int64_t milliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count();
    if (milliseconds < 1)
        return kProbeBytesPerRoundTrip;
    return kProbeBytesPerRoundTrip / milliseconds;
}

base::UdpChannel* UdpAttempt::createChannel()
{
    CHECK(!channel_);
    channel_ = new base::UdpChannel(this);
    connect(channel_, &base::UdpChannel::sig_ready, this, &UdpAttempt::onChannelReady);
    connect(channel_, &base::UdpChannel::sig_errorOccurred, this, &UdpAttempt::fail);
    connect(channel_, &base::UdpChannel::sig_messageReceived, this, &UdpAttempt::onChannelMessage);
    if (!console_address_.isEmpty())
        channel_->setAllowedPeerAddress(console_address_);
    return channel_;
}

void UdpAttempt::startTimeout()
{
    QTimer::singleShot(kTimeout, this, [this]() {
        if (connected_)
            return;
        LOG(WARNING) << log_ << "UDP attempt" << request_id_ << "timed out";
        emit sig_failed(request_id_);
    });
}

void UdpAttempt::sendMessage(const proto::peer::HostToClient& message)
{
    emit sig_message(base::serialize(message));
}

bool UdpAttempt::applyCrypto(const proto::peer::UdpReply& reply)
{
    if (!channel_)
        return false;

    std::unique_ptr<base::DatagramEncryptor> encryptor;
    std::unique_ptr<base::DatagramDecryptor> decryptor;
    if (!deriveCrypto(reply, &encryptor, &decryptor))
        return false;

    // Either call may make the channel ready, which may come back here through onChannelReady().
    QPointer<base::UdpChannel> channel = channel_;
    channel->setEncryptor(std::move(encryptor));
    if (channel)
        channel->setDecryptor(std::move(decryptor));
    crypto_ready_ = true;
    sendProbeIfReady();
    return true;
}

void UdpAttempt::fail()
{
    emit sig_failed(request_id_);
}

bool UdpAttempt::isUsableEndpoint(const proto::peer::UdpReply& reply) const
{
    const QString address = QString::fromStdString(reply.address());
    if (base::NetUtils::isUnicastIpv4Address(address) && base::NetUtils::isValidPort(reply.port()))
        return true;
    LOG(WARNING) << log_ << "Unusable UDP endpoint in the reply (attempt" << request_id_ << "):" << address
                 << ":" << reply.port();
    return false;
}

bool UdpAttempt::deriveCrypto(const proto::peer::UdpReply& reply,
                              std::unique_ptr<base::DatagramEncryptor>* encryptor,
                              std::unique_ptr<base::DatagramDecryptor>* decryptor)
{
    const QByteArray peer_public_key = QByteArray::fromStdString(reply.public_key());
    const base::SecureByteArray shared_secret = key_pair_.sessionKey(peer_public_key);
    if (shared_secret.isEmpty())
    {
        LOG(ERROR) << log_ << "Failed to derive UDP session key";
        return false;
    }

    base::GenericHash hash(base::GenericHash::SHA256);
    hash.addData(shared_secret);
    hash.addData(key_pair_.publicKey());
    hash.addData(peer_public_key);
    const base::SecureByteArray key(hash.result());

    if (reply.encryption() != kAes256Gcm)
    {
        LOG(ERROR) << log_ << "Unknown UDP encryption type:" << reply.encryption();
        return false;
    }

    // One key serves both directions, so the two IVs must differ or the nonces would repeat.
    const QByteArray peer_iv = QByteArray::fromStdString(reply.iv());
    if (peer_iv == iv_)
    {
        LOG(ERROR) << log_ << "UDP reply reuses the host's IV";
        return false;
    }

    *encryptor = base::DatagramEncryptor::createForAes256Gcm(key, iv_);
    *decryptor = base::DatagramDecryptor::createForAes256Gcm(key, peer_iv);
    if (!*encryptor || !*decryptor)
    {
        LOG(ERROR) << log_ << "Failed to create UDP encryptor/decryptor";
        return false;
    }
    return true;
}

void UdpAttempt::onChannelReady()
{
    if (!channel_)
        return;
    channel_->setPaused(false);
    channel_ready_ = true;
    sendProbeIfReady();
}

void UdpAttempt::onChannelMessage(quint8 channel_id, const QByteArray& buffer)
{
    if (connected_)
        return;
    if (channel_id != proto::peer::CHANNEL_ID_CONTROL)
    {
        LOG(ERROR) << log_ << "Unexpected message from channel" << channel_id;
        return;
    }

    proto::peer::ClientToHost message;
    if (!message.ParseFromArray(buffer.constData(), static_cast<int>(buffer.size())))
    {
        LOG(ERROR) << log_ << "Unable to parse UDP control message";
        return;
    }
    if (!message.has_bandwidth_probe_ack())
    {
        LOG(ERROR) << log_ << "Unexpected message";
        return;
    }
    // An acknowledgement is only one if a probe left; before that it proves nothing.
    if (!probe_sent_)
    {
        LOG(ERROR) << log_ << "Unexpected message";
        return;
    }

    const int64_t bandwidth = bandwidthFromRoundTrip(std::chrono::steady_clock::now() - probe_time_);
    connected_ = true;
    emit sig_connected(request_id_, bandwidth);
}

void UdpAttempt::sendProbeIfReady()
{
    if (!channel_ || connected_ || !channel_ready_ || !crypto_ready_ || probe_sent_)
        return;

    probe_sent_ = true;
    probe_time_ = std::chrono::steady_clock::now();

    proto::peer::HostToClient message;
    message.mutable_bandwidth_probe()->set_payload(probePayload().toStdString());
    channel_->send(proto::peer::CHANNEL_ID_CONTROL, base::serialize(message), true);
    LOG(INFO) << log_ << "UDP attempt" << request_id_ << "sent probe, waiting for ack";
}

} // namespace host
