#ifndef HOST_UDP_ATTEMPT_CLIENT_GATEWAY_UDP_ATTEMPT_H
#define HOST_UDP_ATTEMPT_CLIENT_GATEWAY_UDP_ATTEMPT_H

#include "host/udp_attempt/udp_attempt.h"

namespace host {

// Asks the console to map a port on its own gateway, then connects to the endpoint it names.
class ClientGatewayUdpAttempt : public UdpAttempt
{
    Q_OBJECT

public:
    ClientGatewayUdpAttempt(quint32 request_id, QObject* parent);

    void start() override;
    void onReply(const proto::peer::UdpReply& reply) override;
};

} // namespace host

#endif // HOST_UDP_ATTEMPT_CLIENT_GATEWAY_UDP_ATTEMPT_H
