#ifndef HOST_UDP_ATTEMPT_STUN_UDP_ATTEMPT_H
#define HOST_UDP_ATTEMPT_STUN_UDP_ATTEMPT_H

#include <QPointer>
#include <QString>

#include "base/peer/stun_peer.h"
#include "host/udp_attempt/udp_attempt.h"

namespace host {

// Learns the host's external endpoint from the STUN server, offers it, and punches a hole towards
// the endpoint the console names so that the router lets the console's packets in. The channel
// uses the very socket the server saw.
class StunUdpAttempt : public UdpAttempt
{
    Q_OBJECT

public:
    StunUdpAttempt(quint32 request_id, const QString& stun_host, quint16 stun_port, QObject* parent);
    ~StunUdpAttempt() override;

    void start() override;
    void onReply(const proto::peer::UdpReply& reply) override;

private:
    void onEndpoint(const QString& external_address, quint16 external_port);

    const QString stun_host_;
    const quint16 stun_port_;
    QPointer<base::StunPeer> stun_peer_;
};

} // namespace host

#endif // HOST_UDP_ATTEMPT_STUN_UDP_ATTEMPT_H
