#include "host/udp_attempt/host_gateway_udp_attempt.h"

#include "base/logging/logging.h"
#include "base/net/gateway_port_mapper.h"

namespace host {

HostGatewayUdpAttempt::HostGatewayUdpAttempt(quint32 request_id, QObject* parent)
    : UdpAttempt(request_id, parent)
{
}

void HostGatewayUdpAttempt::start()
{
    base::UdpChannel* channel = createChannel();
    unsigned short port = 0;
    channel->bind(&port);
    if (port == 0)
        return;

    // A child of the channel: the mapping goes wherever the channel goes, and with it.
    auto* mapper = new base::GatewayPortMapper(channel);
    connect(mapper, &base::GatewayPortMapper::sig_ready, this, &HostGatewayUdpAttempt::onMapped);
    connect(mapper, &base::GatewayPortMapper::sig_failed, this, [this]() {
        LOG(WARNING) << log_ << "Host gateway mapping failed (attempt" << requestId() << ")";
        fail();
    });
    mapper->addUdpMapping(port, base::GatewayPortMapper::kAllMethods);
    startTimeout();
}

void HostGatewayUdpAttempt::onReply(const proto::peer::UdpReply& reply)
{
    if (!applyCrypto(reply))
        fail();
}

void HostGatewayUdpAttempt::onMapped(const QString& external_address, unsigned short external_port)
{
    proto::peer::HostToClient message;
    proto::peer::DirectUdpRequest* request = message.mutable_direct_udp_request();
    fillOffer(request);
    request->add_address(external_address.toStdString());
    request->set_port(external_port);
    request->set_gateway(true);

    LOG(INFO) << log_ << "Host gateway attempt" << requestId() << "sending request (endpoint"
              << external_address << ":" << external_port << ")";
    sendMessage(message);
}

} // namespace host
