#include "proto/desktop_power.h"

#include "proto/message_printer.h"

namespace proto::power {

// A nested enum is registered under both spellings of its name, so that either one in a signal
// signature resolves to the same type.
void registerMetaTypes()
{
    qRegisterMetaType<Control_Action>("proto::power::Control_Action");
    qRegisterMetaType<Control_Action>("proto::power::Control::Action");
    qRegisterMetaType<Control>("proto::power::Control");
    qRegisterMetaType<ClientToHost>("proto::power::ClientToHost");
}

QDebug operator<<(QDebug stream, Control_Action value)
{
    return printEnum(stream, Control_Action_Name(value), "proto::power::Control_Action");
}

QDebug operator<<(QDebug stream, const Control& message)
{
    return MessagePrinter(stream, "Control").field("action", message.action()).done();
}

QDebug operator<<(QDebug stream, const ClientToHost& message)
{
    return MessagePrinter(stream, "ClientToHost")
        .message("power_control", message.has_power_control(), message.power_control())
        .done();
}

} // namespace proto::power
