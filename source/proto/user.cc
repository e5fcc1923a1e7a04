#include "proto/user.h"

#include "proto/chat.h"
#include "proto/message_printer.h"
#include "proto/peer.h"

namespace proto::user {

// A nested enum is registered under both spellings of its name, so that either one in a signal
// signature resolves to the same type.
void registerMetaTypes()
{
    qRegisterMetaType<ChannelId>("proto::user::ChannelId");
    qRegisterMetaType<CredentialsRequest_Type>("proto::user::CredentialsRequest_Type");
    qRegisterMetaType<CredentialsRequest_Type>("proto::user::CredentialsRequest::Type");
    qRegisterMetaType<RouterState_State>("proto::user::RouterState_State");
    qRegisterMetaType<RouterState_State>("proto::user::RouterState::State");
    qRegisterMetaType<CredentialsRequest>("proto::user::CredentialsRequest");
    qRegisterMetaType<Credentials>("proto::user::Credentials");
    qRegisterMetaType<OneTimeSessions>("proto::user::OneTimeSessions");
    qRegisterMetaType<ConnectEvent>("proto::user::ConnectEvent");
    qRegisterMetaType<DisconnectEvent>("proto::user::DisconnectEvent");
    qRegisterMetaType<RouterState>("proto::user::RouterState");
    qRegisterMetaType<ConfirmationRequest>("proto::user::ConfirmationRequest");
    qRegisterMetaType<ConfirmationReply>("proto::user::ConfirmationReply");
    qRegisterMetaType<ServiceControl>("proto::user::ServiceControl");
    qRegisterMetaType<UserToService>("proto::user::UserToService");
    qRegisterMetaType<ServiceToUser>("proto::user::ServiceToUser");
}

QDebug operator<<(QDebug stream, ChannelId value)
{
    return printEnum(stream, ChannelId_Name(value), "proto::user::ChannelId");
}

QDebug operator<<(QDebug stream, CredentialsRequest_Type value)
{
    return printEnum(stream, CredentialsRequest_Type_Name(value), "proto::user::CredentialsRequest_Type");
}

QDebug operator<<(QDebug stream, RouterState_State value)
{
    return printEnum(stream, RouterState_State_Name(value), "proto::user::RouterState_State");
}

QDebug operator<<(QDebug stream, const RouterState& message)
{
    return MessagePrinter(stream, "RouterState")
        .text("host_name", message.host_name())
        .field("host_port", message.host_port())
        .field("state", message.state())
        .done();
}

QDebug operator<<(QDebug stream, const Credentials& message)
{
    return MessagePrinter(stream, "Credentials")
        .field("host_id", message.host_id())
        .secret("password")
        .done();
}

QDebug operator<<(QDebug stream, const ConnectEvent& message)
{
    return MessagePrinter(stream, "ConnectEvent")
        .field("client_id", message.client_id())
        .text("computer_name", message.computer_name())
        .text("display_name", message.display_name())
        .field("session_type", message.session_type())
        .done();
}

QDebug operator<<(QDebug stream, const DisconnectEvent& message)
{
    return MessagePrinter(stream, "DisconnectEvent").field("client_id", message.client_id()).done();
}

QDebug operator<<(QDebug stream, const ConfirmationRequest& message)
{
    return MessagePrinter(stream, "ConfirmationRequest")
        .field("id", message.id())
        .field("timeout", message.timeout())
        .text("user_name", message.user_name())
        .text("computer_name", message.computer_name())
        .field("session_type", message.session_type())
        .done();
}

QDebug operator<<(QDebug stream, const CredentialsRequest& message)
{
    return MessagePrinter(stream, "CredentialsRequest").field("type", message.type()).done();
}

QDebug operator<<(QDebug stream, const OneTimeSessions& message)
{
    return MessagePrinter(stream, "OneTimeSessions").field("sessions", message.sessions()).done();
}

QDebug operator<<(QDebug stream, const ConfirmationReply& message)
{
    return MessagePrinter(stream, "ConfirmationReply")
        .field("id", message.id())
        .field("accept", message.accept())
        .done();
}

QDebug operator<<(QDebug stream, const ServiceControl& message)
{
    return printNamedCommand(stream, "ServiceControl", message);
}

QDebug operator<<(QDebug stream, const ServiceToUser& message)
{
    return MessagePrinter(stream, "ServiceToUser")
        .message("router_state", message.has_router_state(), message.router_state())
        .message("credentials", message.has_credentials(), message.credentials())
        .message("connect_event", message.has_connect_event(), message.connect_event())
        .message("disconnect_event", message.has_disconnect_event(), message.disconnect_event())
        .message("confirmation_request", message.has_confirmation_request(), message.confirmation_request())
        .message("chat", message.has_chat(), message.chat())
        .done();
}

QDebug operator<<(QDebug stream, const UserToService& message)
{
    return MessagePrinter(stream, "UserToService")
        .message("credentials_request", message.has_credentials_request(), message.credentials_request())
        .message("one_time_sessions", message.has_one_time_sessions(), message.one_time_sessions())
        .message("confirmation_reply", message.has_confirmation_reply(), message.confirmation_reply())
        .message("control", message.has_control(), message.control())
        .message("chat", message.has_chat(), message.chat())
        .done();
}

} // namespace proto::user
