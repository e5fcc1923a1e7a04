#ifndef PROTO_TASK_MANAGER_H
#define PROTO_TASK_MANAGER_H

#include <QDebug>

#include "proto/task_manager.pb.h"

// Debug printers of the task-manager package. Include this header wherever these types pass
// through Qt's metatype system (queued signals, variants), so that every use sees the same
// debug-stream operator.
namespace proto::task_manager {

// The package's types under their qualified names; called by the process's start-up.
void registerMetaTypes();

QDebug operator<<(QDebug stream, ProcessListRequest_Flags value);
QDebug operator<<(QDebug stream, ServiceRequest_Command value);
QDebug operator<<(QDebug stream, UserRequest_Command value);
QDebug operator<<(QDebug stream, Service_Status value);
QDebug operator<<(QDebug stream, Service_StartupType value);
QDebug operator<<(QDebug stream, User_ConnectState value);

QDebug operator<<(QDebug stream, const ProcessListRequest& message);
QDebug operator<<(QDebug stream, const EndProcessRequest& message);
QDebug operator<<(QDebug stream, const ServiceListRequest& message);
QDebug operator<<(QDebug stream, const ServiceRequest& message);
QDebug operator<<(QDebug stream, const UserListRequest& message);
QDebug operator<<(QDebug stream, const UserRequest& message);
QDebug operator<<(QDebug stream, const Process& message);
QDebug operator<<(QDebug stream, const ProcessList& message);
QDebug operator<<(QDebug stream, const Service& message);
QDebug operator<<(QDebug stream, const ServiceList& message);
QDebug operator<<(QDebug stream, const User& message);
QDebug operator<<(QDebug stream, const UserList& message);
QDebug operator<<(QDebug stream, const ClientToHost& message);
QDebug operator<<(QDebug stream, const HostToClient& message);

} // namespace proto::task_manager

#endif // PROTO_TASK_MANAGER_H
