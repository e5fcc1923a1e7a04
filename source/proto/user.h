#ifndef PROTO_USER_H
#define PROTO_USER_H

#include <QDebug>

#include "proto/user.pb.h"

// Debug printers of the user package. Include this header wherever these types pass through Qt's
// metatype system (queued signals, variants), so that every use sees the same debug-stream operator.
namespace proto::user {

QDebug operator<<(QDebug stream, RouterState_State value);

QDebug operator<<(QDebug stream, const RouterState& message);

} // namespace proto::user

#endif // PROTO_USER_H
