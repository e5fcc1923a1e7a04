#include "proto/desktop_internal.h"

#include "proto/message_printer.h"

namespace proto::desktop {

// A nested enum is registered under both spellings of its name, so that either one in a signal
// signature resolves to the same type.
void registerMetaTypes()
{
    qRegisterMetaType<IpcChannelId>("proto::desktop::IpcChannelId");
    qRegisterMetaType<Overflow_State>("proto::desktop::Overflow_State");
    qRegisterMetaType<Overflow_State>("proto::desktop::Overflow::State");
    qRegisterMetaType<AgentControl>("proto::desktop::AgentControl");
    qRegisterMetaType<Overflow>("proto::desktop::Overflow");
    qRegisterMetaType<BandwidthChange>("proto::desktop::BandwidthChange");
    qRegisterMetaType<ServiceToAgentClient>("proto::desktop::ServiceToAgentClient");
    qRegisterMetaType<ServiceToAgent>("proto::desktop::ServiceToAgent");
}

QDebug operator<<(QDebug stream, IpcChannelId value)
{
    return printEnum(stream, IpcChannelId_Name(value), "proto::desktop::IpcChannelId");
}

QDebug operator<<(QDebug stream, Overflow_State value)
{
    return printEnum(stream, Overflow_State_Name(value), "proto::desktop::Overflow_State");
}

QDebug operator<<(QDebug stream, const AgentControl& message)
{
    return printNamedCommand(stream, "AgentControl", message);
}

QDebug operator<<(QDebug stream, const Overflow& message)
{
    return MessagePrinter(stream, "Overflow").field("state", message.state()).done();
}

QDebug operator<<(QDebug stream, const BandwidthChange& message)
{
    return MessagePrinter(stream, "BandwidthChange").field("bandwidth", message.bandwidth()).done();
}

QDebug operator<<(QDebug stream, const ServiceToAgentClient& message)
{
    return MessagePrinter(stream, "ServiceToAgentClient")
        .message("overflow", message.has_overflow(), message.overflow())
        .message("bandwidth_change", message.has_bandwidth_change(), message.bandwidth_change())
        .done();
}

QDebug operator<<(QDebug stream, const ServiceToAgent& message)
{
    return MessagePrinter(stream, "ServiceToAgent")
        .message("control", message.has_control(), message.control())
        .done();
}

} // namespace proto::desktop
