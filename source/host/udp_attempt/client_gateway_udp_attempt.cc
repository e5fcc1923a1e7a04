#include "host/udp_attempt/client_gateway_udp_attempt.h"

#include "base/logging/logging.h"

namespace host {

ClientGatewayUdpAttempt::ClientGatewayUdpAttempt(quint32 request_id, QObject* parent)
    : UdpAttempt(request_id, parent)
{
}

void ClientGatewayUdpAttempt::start()
{
    proto::peer::HostToClient message;
    fillOffer(message.mutable_gateway_udp_request());
    LOG(INFO) << log_ << "Client gateway attempt" << requestId() << "sending request";
    sendMessage(message);
    startTimeout();
}

void ClientGatewayUdpAttempt::onReply(const proto::peer::UdpReply& reply)
{
    if (channel())
    {
        LOG(WARNING) << log_ << "Ignoring duplicate reply for client gateway attempt" << requestId();
        return;
    }
    if (reply.address().empty() || reply.port() == 0)
    {
        LOG(WARNING) << log_ << "Client gateway endpoint unavailable (attempt" << requestId() << ")";
        fail();
        return;
    }
    if (!isUsableEndpoint(reply))
    {
        fail();
        return;
    }

    createChannel();
    if (!applyCrypto(reply))
    {
        fail();
        return;
    }
    const QString address = QString::fromStdString(reply.address());
    const auto port = static_cast<unsigned short>(reply.port());
    LOG(INFO) << log_ << "Client gateway attempt" << requestId() << "connecting to" << address << ":" << port;
    channel()->connectTo(address, port);
}

} // namespace host
