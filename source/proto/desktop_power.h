#ifndef PROTO_DESKTOP_POWER_H
#define PROTO_DESKTOP_POWER_H

#include <QDebug>

#include "proto/desktop_power.pb.h"

// Debug printers of the power package. Include this header wherever these types pass through Qt's
// metatype system (queued signals, variants), so that every use sees the same debug-stream operator.
namespace proto::power {

// The package's types under their qualified names; called by the process's start-up.
void registerMetaTypes();

QDebug operator<<(QDebug stream, Control_Action value);

QDebug operator<<(QDebug stream, const Control& message);
QDebug operator<<(QDebug stream, const ClientToHost& message);

} // namespace proto::power

#endif // PROTO_DESKTOP_POWER_H
