#include "proto/desktop_control.h"

#include "proto/message_printer.h"

namespace proto::control {

// A nested enum is registered under both spellings of its name, so that either one in a signal
// signature resolves to the same type; a nested message only under the nested one.
void registerMetaTypes()
{
    qRegisterMetaType<CredentialsRequest_ScreenType>("proto::control::CredentialsRequest_ScreenType");
    qRegisterMetaType<CredentialsRequest_ScreenType>("proto::control::CredentialsRequest::ScreenType");
    qRegisterMetaType<CredentialsRequest_Reason>("proto::control::CredentialsRequest_Reason");
    qRegisterMetaType<CredentialsRequest_Reason>("proto::control::CredentialsRequest::Reason");
    qRegisterMetaType<Size>("proto::control::Size");
    qRegisterMetaType<Capabilities_Flag>("proto::control::Capabilities::Flag");
    qRegisterMetaType<Capabilities>("proto::control::Capabilities");
    qRegisterMetaType<SwitchSession>("proto::control::SwitchSession");
    qRegisterMetaType<Session>("proto::control::Session");
    qRegisterMetaType<SessionList>("proto::control::SessionList");
    qRegisterMetaType<SessionsRequest>("proto::control::SessionsRequest");
    qRegisterMetaType<Config>("proto::control::Config");
    qRegisterMetaType<Feedback>("proto::control::Feedback");
    qRegisterMetaType<CredentialsRequest>("proto::control::CredentialsRequest");
    qRegisterMetaType<Credentials>("proto::control::Credentials");
    qRegisterMetaType<HostToClient>("proto::control::HostToClient");
    qRegisterMetaType<ClientToHost>("proto::control::ClientToHost");
}

QDebug operator<<(QDebug stream, CredentialsRequest_ScreenType value)
{
    return printEnum(stream, CredentialsRequest_ScreenType_Name(value),
                     "proto::control::CredentialsRequest_ScreenType");
}

QDebug operator<<(QDebug stream, CredentialsRequest_Reason value)
{
    return printEnum(stream, CredentialsRequest_Reason_Name(value),
                     "proto::control::CredentialsRequest_Reason");
}

QDebug operator<<(QDebug stream, const Size& message)
{
    return MessagePrinter(stream, "Size")
        .field("width", message.width())
        .field("height", message.height())
        .done();
}

QDebug operator<<(QDebug stream, const Capabilities_Flag& message)
{
    return MessagePrinter(stream, "Flag").text("name", message.name()).field("value", message.value()).done();
}

QDebug operator<<(QDebug stream, const Capabilities& message)
{
    return MessagePrinter(stream, "Capabilities").items("flag", message.flag()).done();
}

QDebug operator<<(QDebug stream, const SwitchSession& message)
{
    return MessagePrinter(stream, "SwitchSession").field("session_id", message.session_id()).done();
}

QDebug operator<<(QDebug stream, const Session& message)
{
    return MessagePrinter(stream, "Session")
        .field("session_id", message.session_id())
        .text("domain_name", message.domain_name())
        .text("user_name", message.user_name())
        .field("is_locked", message.is_locked())
        .field("is_active", message.is_active())
        .done();
}

QDebug operator<<(QDebug stream, const SessionList& message)
{
    return MessagePrinter(stream, "SessionList")
        .items("session", message.session())
        .field("current_session_id", message.current_session_id())
        .field("console_session_id", message.console_session_id())
        .done();
}

QDebug operator<<(QDebug stream, const SessionsRequest& message)
{
    return MessagePrinter(stream, "SessionsRequest").field("dummy", message.dummy()).done();
}

QDebug operator<<(QDebug stream, const Config& message)
{
    return MessagePrinter(stream, "Config")
        .message("preferred_resolution", message.has_preferred_resolution(), message.preferred_resolution())
        .message("preferred_size", message.has_preferred_size(), message.preferred_size())
        .field("audio", message.audio())
        .field("cursor_shape", message.cursor_shape())
        .field("cursor_position", message.cursor_position())
        .field("clipboard", message.clipboard())
        .field("effects", message.effects())
        .field("wallpaper", message.wallpaper())
        .field("block_input", message.block_input())
        .field("lock_at_disconnect", message.lock_at_disconnect())
        .done();
}

QDebug operator<<(QDebug stream, const Feedback& message)
{
    return printNamedCommand(stream, "Feedback", message);
}

QDebug operator<<(QDebug stream, const CredentialsRequest& message)
{
    return MessagePrinter(stream, "CredentialsRequest")
        .field("screen_type", message.screen_type())
        .field("reason", message.reason())
        .done();
}

QDebug operator<<(QDebug stream, const Credentials& message)
{
    return MessagePrinter(stream, "Credentials")
        .text("username", message.username())
        .secret("password")
        .done();
}

QDebug operator<<(QDebug stream, const HostToClient& message)
{
    return MessagePrinter(stream, "HostToClient")
        .message("capabilities", message.has_capabilities(), message.capabilities())
        .message("session_list", message.has_session_list(), message.session_list())
        .message("credentials_request", message.has_credentials_request(), message.credentials_request())
        .done();
}

QDebug operator<<(QDebug stream, const ClientToHost& message)
{
    return MessagePrinter(stream, "ClientToHost")
        .message("capabilities", message.has_capabilities(), message.capabilities())
        .message("config", message.has_config(), message.config())
        .message("sessions_request", message.has_sessions_request(), message.sessions_request())
        .message("switch_session", message.has_switch_session(), message.switch_session())
        .message("feedback", message.has_feedback(), message.feedback())
        .message("credentials", message.has_credentials(), message.credentials())
        .done();
}

} // namespace proto::control
