#include "proto/task_manager.h"

#include "proto/message_printer.h"

namespace proto::task_manager {

// A nested enum is registered under both spellings of its name, so that either one in a signal
// signature resolves to the same type.
void registerMetaTypes()
{
    qRegisterMetaType<ProcessListRequest_Flags>("proto::task_manager::ProcessListRequest_Flags");
    qRegisterMetaType<ProcessListRequest_Flags>("proto::task_manager::ProcessListRequest::Flags");
    qRegisterMetaType<ServiceRequest_Command>("proto::task_manager::ServiceRequest_Command");
    qRegisterMetaType<ServiceRequest_Command>("proto::task_manager::ServiceRequest::Command");
    qRegisterMetaType<UserRequest_Command>("proto::task_manager::UserRequest_Command");
    qRegisterMetaType<UserRequest_Command>("proto::task_manager::UserRequest::Command");
    qRegisterMetaType<Service_Status>("proto::task_manager::Service_Status");
    qRegisterMetaType<Service_Status>("proto::task_manager::Service::Status");
    qRegisterMetaType<Service_StartupType>("proto::task_manager::Service_StartupType");
    qRegisterMetaType<Service_StartupType>("proto::task_manager::Service::StartupType");
    qRegisterMetaType<User_ConnectState>("proto::task_manager::User_ConnectState");
    qRegisterMetaType<User_ConnectState>("proto::task_manager::User::ConnectState");
    qRegisterMetaType<ProcessListRequest>("proto::task_manager::ProcessListRequest");
    qRegisterMetaType<EndProcessRequest>("proto::task_manager::EndProcessRequest");
    qRegisterMetaType<ServiceListRequest>("proto::task_manager::ServiceListRequest");
    qRegisterMetaType<ServiceRequest>("proto::task_manager::ServiceRequest");
    qRegisterMetaType<UserListRequest>("proto::task_manager::UserListRequest");
    qRegisterMetaType<UserRequest>("proto::task_manager::UserRequest");
    qRegisterMetaType<Process>("proto::task_manager::Process");
    qRegisterMetaType<ProcessList>("proto::task_manager::ProcessList");
    qRegisterMetaType<Service>("proto::task_manager::Service");
    qRegisterMetaType<ServiceList>("proto::task_manager::ServiceList");
    qRegisterMetaType<User>("proto::task_manager::User");
    qRegisterMetaType<UserList>("proto::task_manager::UserList");
    qRegisterMetaType<ClientToHost>("proto::task_manager::ClientToHost");
    qRegisterMetaType<HostToClient>("proto::task_manager::HostToClient");
}

QDebug operator<<(QDebug stream, ProcessListRequest_Flags value)
{
    return printEnum(stream, ProcessListRequest_Flags_Name(value),
                     "proto::task_manager::ProcessListRequest_Flags");
}

QDebug operator<<(QDebug stream, ServiceRequest_Command value)
{
    return printEnum(stream, ServiceRequest_Command_Name(value),
                     "proto::task_manager::ServiceRequest_Command");
}

QDebug operator<<(QDebug stream, UserRequest_Command value)
{
    return printEnum(stream, UserRequest_Command_Name(value), "proto::task_manager::UserRequest_Command");
}

QDebug operator<<(QDebug stream, Service_Status value)
{
    return printEnum(stream, Service_Status_Name(value), "proto::task_manager::Service_Status");
}

QDebug operator<<(QDebug stream, Service_StartupType value)
{
    return printEnum(stream, Service_StartupType_Name(value), "proto::task_manager::Service_StartupType");
}

QDebug operator<<(QDebug stream, User_ConnectState value)
{
    return printEnum(stream, User_ConnectState_Name(value), "proto::task_manager::User_ConnectState");
}

QDebug operator<<(QDebug stream, const ProcessListRequest& message)
{
    return MessagePrinter(stream, "ProcessListRequest").field("flags", message.flags()).done();
}

QDebug operator<<(QDebug stream, const EndProcessRequest& message)
{
    return MessagePrinter(stream, "EndProcessRequest").field("pid", message.pid()).done();
}

QDebug operator<<(QDebug stream, const ServiceListRequest& message)
{
    return MessagePrinter(stream, "ServiceListRequest").field("dummy", message.dummy()).done();
}

QDebug operator<<(QDebug stream, const ServiceRequest& message)
{
    return MessagePrinter(stream, "ServiceRequest")
        .text("name", message.name())
        .field("command", message.command())
        .done();
}

QDebug operator<<(QDebug stream, const UserListRequest& message)
{
    return MessagePrinter(stream, "UserListRequest").field("dummy", message.dummy()).done();
}

QDebug operator<<(QDebug stream, const UserRequest& message)
{
    return MessagePrinter(stream, "UserRequest")
        .field("session_id", message.session_id())
        .field("command", message.command())
        .done();
}

QDebug operator<<(QDebug stream, const Process& message)
{
    return MessagePrinter(stream, "Process")
        .field("process_id", message.process_id())
        .field("session_id", message.session_id())
        .text("process_name", message.process_name())
        .text("user_name", message.user_name())
        .text("file_path", message.file_path())
        .field("cpu_usage", message.cpu_usage())
        .field("mem_working_set", message.mem_working_set())
        .field("mem_peak_working_set", message.mem_peak_working_set())
        .field("mem_working_set_delta", message.mem_working_set_delta())
        .field("mem_private_working_set", message.mem_private_working_set())
        .field("thread_count", message.thread_count())
        .done();
}

QDebug operator<<(QDebug stream, const ProcessList& message)
{
    return MessagePrinter(stream, "ProcessList")
        .items("process", message.process())
        .field("cpu_usage", message.cpu_usage())
        .field("memory_usage", message.memory_usage())
        .done();
}

QDebug operator<<(QDebug stream, const Service& message)
{
    return MessagePrinter(stream, "Service")
        .text("name", message.name())
        .text("display_name", message.display_name())
        .text("description", message.description())
        .field("status", message.status())
        .field("startup_type", message.startup_type())
        .done();
}

QDebug operator<<(QDebug stream, const ServiceList& message)
{
    return MessagePrinter(stream, "ServiceList").items("service", message.service()).done();
}

QDebug operator<<(QDebug stream, const User& message)
{
    return MessagePrinter(stream, "User")
        .text("user_name", message.user_name())
        .field("session_id", message.session_id())
        .text("client_name", message.client_name())
        .text("session_name", message.session_name())
        .field("connect_state", message.connect_state())
        .done();
}

QDebug operator<<(QDebug stream, const UserList& message)
{
    return MessagePrinter(stream, "UserList").items("user", message.user()).done();
}

QDebug operator<<(QDebug stream, const ClientToHost& message)
{
    return MessagePrinter(stream, "ClientToHost")
        .message("process_list_request", message.has_process_list_request(), message.process_list_request())
        .message("end_process_request", message.has_end_process_request(), message.end_process_request())
        .message("service_list_request", message.has_service_list_request(), message.service_list_request())
        .message("service_request", message.has_service_request(), message.service_request())
        .message("user_list_request", message.has_user_list_request(), message.user_list_request())
        .message("user_request", message.has_user_request(), message.user_request())
        .done();
}

QDebug operator<<(QDebug stream, const HostToClient& message)
{
    return MessagePrinter(stream, "HostToClient")
        .message("process_list", message.has_process_list(), message.process_list())
        .message("service_list", message.has_service_list(), message.service_list())
        .message("user_list", message.has_user_list(), message.user_list())
        .done();
}

} // namespace proto::task_manager
