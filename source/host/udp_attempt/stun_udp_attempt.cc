#include "host/udp_attempt/stun_udp_attempt.h"

#include "base/logging/logging.h"
#include "base/net/net_utils.h"

namespace host {

StunUdpAttempt::StunUdpAttempt(quint32 request_id, const QString& stun_host, quint16 stun_port,
                               QObject* parent)
    : UdpAttempt(request_id, parent), stun_host_(stun_host), stun_port_(stun_port)
{
}

StunUdpAttempt::~StunUdpAttempt()
{
    if (stun_peer_)
        stun_peer_->deleteLater();
}

void StunUdpAttempt::start()
{
    if (stun_host_.isEmpty() || stun_port_ == 0)
    {
        LOG(WARNING) << log_ << "Invalid STUN server data (attempt" << requestId() << ")";
        fail();
        return;
    }

    stun_peer_ = new base::StunPeer(this);
    connect(stun_peer_, &base::StunPeer::sig_channelReady, this, &StunUdpAttempt::onEndpoint);
    connect(stun_peer_, &base::StunPeer::sig_errorOccurred, this, [this]() {
        LOG(ERROR) << log_ << "STUN error (attempt" << requestId() << ")";
        fail();
    });
    stun_peer_->start(stun_host_, stun_port_);
    startTimeout();
}

void StunUdpAttempt::onReply(const proto::peer::UdpReply& reply)
{
    // No endpoint at all is allowed: the console then connects without a hole punched.
    const bool names_endpoint = !reply.address().empty() || reply.port() != 0;
    if (channel() && names_endpoint)
    {
        if (!isUsableEndpoint(reply))
        {
            fail();
            return;
        }
        const QString address = QString::fromStdString(reply.address());
        const auto port = static_cast<unsigned short>(reply.port());
        LOG(INFO) << log_ << "STUN attempt" << requestId() << "punching to" << address << ":" << port;
        channel()->setPeerAddress(address, port);
    }
    if (!applyCrypto(reply))
        fail();
}

void StunUdpAttempt::onEndpoint(const QString& external_address, quint16 external_port)
{
    if (!stun_peer_)
        return;

    // A host that owns its external address is not behind a translating router: the discovery's
    // socket has nothing to keep, and a port of its own serves.
    bool own_address = false;
    for (const QString& local : base::NetUtils::localIpList())
    {
        if (base::NetUtils::isAddressEqual(external_address, local))
        {
            own_address = true;
            break;
        }
    }
    const long long socket = own_address ? -1 : stun_peer_->takeSocket();
    unsigned short port = own_address ? 0 : external_port;

    disconnect(stun_peer_, nullptr, this, nullptr);
    stun_peer_->deleteLater();
    stun_peer_.clear();

    base::UdpChannel* channel = createChannel();
    if (socket == -1)
        channel->bind(&port);
    else
        channel->bind(socket);
    // A failed bind has already failed the attempt; a request for a socket nobody listens on would
    // only make the console wait for its time-out.
    if (!channel->isOpen())
        return;

    proto::peer::HostToClient message;
    proto::peer::StunUdpRequest* request = message.mutable_stun_udp_request();
    fillOffer(request);
    request->add_address(external_address.toStdString());
    request->set_port(port);
    request->set_stun_host(stun_host_.toStdString());
    request->set_stun_port(stun_port_);

    LOG(INFO) << log_ << "STUN attempt" << requestId() << "sending request (endpoint" << external_address
              << ":" << port << ")";
    sendMessage(message);
}

} // namespace host
