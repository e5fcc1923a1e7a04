#ifndef HOST_UDP_ATTEMPT_DIRECT_UDP_ATTEMPT_H
#define HOST_UDP_ATTEMPT_DIRECT_UDP_ATTEMPT_H

#include "host/udp_attempt/udp_attempt.h"

namespace host {

// Offers the host's own addresses and a freshly bound port, for a console on the same network or
// with a route to the host; the console connects.
class DirectUdpAttempt : public UdpAttempt
{
    Q_OBJECT

public:
    DirectUdpAttempt(quint32 request_id, QObject* parent);

    void start() override;
    void onReply(const proto::peer::UdpReply& reply) override;
};

} // namespace host

#endif // HOST_UDP_ATTEMPT_DIRECT_UDP_ATTEMPT_H
