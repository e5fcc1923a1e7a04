#ifndef PROTO_USER_H
#define PROTO_USER_H

#include <QDebug>

#include "proto/user.pb.h"

// Debug printers of the user package (the tray link's messages). Include this header wherever these
// types pass through Qt's metatype system (queued signals, variants), so that every use sees the
// same debug-stream operator.
namespace proto::user {

// The package's types under their qualified names; called by the process's start-up.
void registerMetaTypes();

QDebug operator<<(QDebug stream, ChannelId value);
QDebug operator<<(QDebug stream, CredentialsRequest_Type value);
QDebug operator<<(QDebug stream, RouterState_State value);

QDebug operator<<(QDebug stream, const RouterState& message);
QDebug operator<<(QDebug stream, const Credentials& message);
QDebug operator<<(QDebug stream, const ConnectEvent& message);
QDebug operator<<(QDebug stream, const DisconnectEvent& message);
QDebug operator<<(QDebug stream, const ConfirmationRequest& message);
QDebug operator<<(QDebug stream, const CredentialsRequest& message);
QDebug operator<<(QDebug stream, const OneTimeSessions& message);
QDebug operator<<(QDebug stream, const ConfirmationReply& message);
QDebug operator<<(QDebug stream, const ServiceControl& message);
QDebug operator<<(QDebug stream, const ServiceToUser& message);
QDebug operator<<(QDebug stream, const UserToService& message);

} // namespace proto::user

#endif // PROTO_USER_H
