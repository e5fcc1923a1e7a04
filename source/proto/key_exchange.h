#ifndef PROTO_KEY_EXCHANGE_H
#define PROTO_KEY_EXCHANGE_H

#include <QDebug>

#include "proto/key_exchange.pb.h"

// Debug printers of the key exchange package. Include this header wherever these types pass through
// Qt's metatype system (queued signals, variants), so that every use sees the same debug-stream
// operator.
namespace proto::key_exchange {

// The package's types under their qualified names; called by the process's start-up.
void registerMetaTypes();

QDebug operator<<(QDebug stream, Encryption value);
QDebug operator<<(QDebug stream, Identify value);

QDebug operator<<(QDebug stream, const ClientHello& message);
QDebug operator<<(QDebug stream, const ServerHello& message);
QDebug operator<<(QDebug stream, const ServerHelloLegacy& message);
QDebug operator<<(QDebug stream, const SrpIdentify& message);
QDebug operator<<(QDebug stream, const SrpServerKeyExchange& message);
QDebug operator<<(QDebug stream, const SrpClientKeyExchange& message);
QDebug operator<<(QDebug stream, const SessionChallenge& message);
QDebug operator<<(QDebug stream, const SessionResponse& message);

} // namespace proto::key_exchange

#endif // PROTO_KEY_EXCHANGE_H
