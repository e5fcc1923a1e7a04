#ifndef BASE_NET_TCP_PEER_SILENCE_H
#define BASE_NET_TCP_PEER_SILENCE_H

#include <chrono>

namespace base {

// Whether the peer of the connected TCP |socket| has stopped answering at the TCP level: what was
// sent to it has gone unacknowledged through retransmissions (or its closed window through window
// probes) and no acknowledgement at all has come for |quiet|. A peer whose program reads nothing
// still acknowledges, so this tells a cable cut or a machine gone to sleep from a console that is
// merely slow or held; the socket's own retransmission timeout would take a quarter of an hour.
bool isTcpPeerSilent(int socket, std::chrono::milliseconds quiet);

} // namespace base

#endif // BASE_NET_TCP_PEER_SILENCE_H
