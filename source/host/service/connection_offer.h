#ifndef HOST_SERVICE_CONNECTION_OFFER_H
#define HOST_SERVICE_CONNECTION_OFFER_H

#include <QString>

#include <cstdint>

namespace proto::router {
class ConnectionOffer;
} // namespace proto::router

namespace host {

// Where a relayed connection's later UDP attempts find their STUN server; an empty host and port 0
// when the offer names none that can be used.
struct StunServer
{
    QString host;
    uint16_t port = 0;
};

// True when the host can answer the offer: the router's result is exactly "ok" and the relay port is
// a TCP port. A port outside 1..65535 is refused rather than cut to 16 bits, which would send the
// greeting and its secret to some other service of the relay host.
bool isUsableConnectionOffer(const proto::router::ConnectionOffer& offer);

// The offer's STUN server of version 1; a server named without a host is the router's own.
StunServer stunServerOf(const proto::router::ConnectionOffer& offer, const QString& router_host);

} // namespace host

#endif // HOST_SERVICE_CONNECTION_OFFER_H
