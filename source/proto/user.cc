#include "proto/user.h"

#include "proto/message_printer.h"

namespace proto::user {

namespace {

// A nested enum is registered under both spellings of its name, so that either one in a signal
// signature resolves to the same type.
[[maybe_unused]] const bool kMetaTypesRegistered = [] {
    qRegisterMetaType<RouterState_State>("proto::user::RouterState_State");
    qRegisterMetaType<RouterState_State>("proto::user::RouterState::State");
    qRegisterMetaType<RouterState>("proto::user::RouterState");
    return true;
}();

} // namespace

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

} // namespace proto::user
