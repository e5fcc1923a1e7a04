#ifndef PROTO_ROUTER_H
#define PROTO_ROUTER_H

#include <QDebug>

#include "proto/router.pb.h"

namespace proto::router {

// The package's types under their qualified names; called by the process's start-up.
void registerMetaTypes();

// Error codes of the router's results; the receiver compares whole strings, letter case included.
inline constexpr char kErrorOk[] = "ok";
inline constexpr char kErrorNotFound[] = "not_found";

// Debug printers of the router schema file (router_host and router_peer have none). Include this
// header wherever these types pass through Qt's metatype system (queued signals, variants), so that
// every use sees the same debug-stream operator.
QDebug operator<<(QDebug stream, ChannelId value);
QDebug operator<<(QDebug stream, SessionType value);
QDebug operator<<(QDebug stream, RelayKey_Type value);
QDebug operator<<(QDebug stream, RelayKey_Encryption value);
QDebug operator<<(QDebug stream, Peer_Status value);

QDebug operator<<(QDebug stream, const RelayKey& message);
QDebug operator<<(QDebug stream, const RelayCredentials& message);
QDebug operator<<(QDebug stream, const Peer& message);
QDebug operator<<(QDebug stream, const PeerRequest& message);
QDebug operator<<(QDebug stream, const PeerResult& message);

} // namespace proto::router

#endif // PROTO_ROUTER_H
