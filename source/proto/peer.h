#ifndef PROTO_PEER_H
#define PROTO_PEER_H

#include <QDebug>

#include "proto/peer.pb.h"

// Debug printers of the peer package. Include this header wherever these types pass through Qt's
// metatype system (queued signals, variants), so that every use sees the same debug-stream operator.
namespace proto::peer {

// The package's types under their qualified names; called by the process's start-up.
void registerMetaTypes();

QDebug operator<<(QDebug stream, ChannelId value);
QDebug operator<<(QDebug stream, SessionType value);

QDebug operator<<(QDebug stream, const Version& message);
QDebug operator<<(QDebug stream, const DirectUdpRequest& message);
QDebug operator<<(QDebug stream, const StunUdpRequest& message);
QDebug operator<<(QDebug stream, const GatewayUdpRequest& message);
QDebug operator<<(QDebug stream, const UdpReply& message);
QDebug operator<<(QDebug stream, const BandwidthProbe& message);
QDebug operator<<(QDebug stream, const BandwidthProbeAck& message);
QDebug operator<<(QDebug stream, const ReceiveRate& message);
QDebug operator<<(QDebug stream, const UdpSwitch& message);
QDebug operator<<(QDebug stream, const HostToClient& message);
QDebug operator<<(QDebug stream, const ClientToHost& message);

} // namespace proto::peer

#endif // PROTO_PEER_H
