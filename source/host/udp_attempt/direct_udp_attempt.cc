#include "host/udp_attempt/direct_udp_attempt.h"

#include "base/logging/logging.h"
#include "base/net/net_utils.h"

namespace host {

DirectUdpAttempt::DirectUdpAttempt(quint32 request_id, QObject* parent) : UdpAttempt(request_id, parent) {}

void DirectUdpAttempt::start()
{
    unsigned short port = 0;
    createChannel()->bind(&port);
    // A failed bind has already failed the attempt through the channel's error.
    if (port == 0)
        return;

    proto::peer::HostToClient message;
    proto::peer::DirectUdpRequest* request = message.mutable_direct_udp_request();
    fillOffer(request);
    for (const QString& address : base::NetUtils::localIpList())
        request->add_address(address.toStdString());
    request->set_port(port);

    LOG(INFO) << log_ << "Direct LAN attempt" << requestId() << "sending request";
    sendMessage(message);
    startTimeout();
}

void DirectUdpAttempt::onReply(const proto::peer::UdpReply& reply)
{
    if (!applyCrypto(reply))
        fail();
}

} // namespace host
