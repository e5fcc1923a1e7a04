#ifndef PROTO_DESKTOP_INTERNAL_H
#define PROTO_DESKTOP_INTERNAL_H

#include <QDebug>

#include "proto/desktop_internal.pb.h"

// Debug printers of the desktop package (the service's links to the desktop agent). Include this
// header wherever these types pass through Qt's metatype system (queued signals, variants), so that
// every use sees the same debug-stream operator.
namespace proto::desktop {

// The package's types under their qualified names; called by the process's start-up.
void registerMetaTypes();

QDebug operator<<(QDebug stream, IpcChannelId value);
QDebug operator<<(QDebug stream, Overflow_State value);

QDebug operator<<(QDebug stream, const AgentControl& message);
QDebug operator<<(QDebug stream, const Overflow& message);
QDebug operator<<(QDebug stream, const BandwidthChange& message);
QDebug operator<<(QDebug stream, const ServiceToAgentClient& message);
QDebug operator<<(QDebug stream, const ServiceToAgent& message);

} // namespace proto::desktop

#endif // PROTO_DESKTOP_INTERNAL_H
