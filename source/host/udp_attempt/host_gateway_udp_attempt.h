#ifndef HOST_UDP_ATTEMPT_HOST_GATEWAY_UDP_ATTEMPT_H
#define HOST_UDP_ATTEMPT_HOST_GATEWAY_UDP_ATTEMPT_H

#include "host/udp_attempt/udp_attempt.h"

namespace host {

// Maps a freshly bound port on the host's gateway (PCP, NAT-PMP or UPnP) and offers the mapped
// endpoint; the console connects to it. The mapping lives exactly as long as the channel.
class HostGatewayUdpAttempt : public UdpAttempt
{
    Q_OBJECT

public:
    HostGatewayUdpAttempt(quint32 request_id, QObject* parent);

    void start() override;
    void onReply(const proto::peer::UdpReply& reply) override;

private:
    void onMapped(const QString& external_address, unsigned short external_port);
};

} // namespace host

#endif // HOST_UDP_ATTEMPT_HOST_GATEWAY_UDP_ATTEMPT_H
