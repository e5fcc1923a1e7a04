#include "proto/desktop_screen.h"

#include "proto/message_printer.h"

namespace proto::screen {

// A nested enum is registered under both spellings of its name, so that either one in a signal
// signature resolves to the same type.
void registerMetaTypes()
{
    qRegisterMetaType<ScreenType_Type>("proto::screen::ScreenType_Type");
    qRegisterMetaType<ScreenType_Type>("proto::screen::ScreenType::Type");
    qRegisterMetaType<Point>("proto::screen::Point");
    qRegisterMetaType<Size>("proto::screen::Size");
    qRegisterMetaType<Screen>("proto::screen::Screen");
    qRegisterMetaType<ScreenList>("proto::screen::ScreenList");
    qRegisterMetaType<ScreenType>("proto::screen::ScreenType");
    qRegisterMetaType<HostToClient>("proto::screen::HostToClient");
    qRegisterMetaType<ClientToHost>("proto::screen::ClientToHost");
}

QDebug operator<<(QDebug stream, ScreenType_Type value)
{
    return printEnum(stream, ScreenType_Type_Name(value), "proto::screen::ScreenType_Type");
}

QDebug operator<<(QDebug stream, const Point& message)
{
    return MessagePrinter(stream, "Point").field("x", message.x()).field("y", message.y()).done();
}

QDebug operator<<(QDebug stream, const Size& message)
{
    return MessagePrinter(stream, "Size")
        .field("width", message.width())
        .field("height", message.height())
        .done();
}

QDebug operator<<(QDebug stream, const Screen& message)
{
    return MessagePrinter(stream, "Screen")
        .field("id", message.id())
        .text("title", message.title())
        .message("position", message.has_position(), message.position())
        .message("resolution", message.has_resolution(), message.resolution())
        .message("dpi", message.has_dpi(), message.dpi())
        .done();
}

QDebug operator<<(QDebug stream, const ScreenList& message)
{
    return MessagePrinter(stream, "ScreenList")
        .items("screen", message.screen())
        .field("current_screen", message.current_screen())
        .field("primary_screen", message.primary_screen())
        .items("resolution", message.resolution())
        .done();
}

QDebug operator<<(QDebug stream, const ScreenType& message)
{
    return MessagePrinter(stream, "ScreenType")
        .field("type", message.type())
        .text("name", message.name())
        .done();
}

QDebug operator<<(QDebug stream, const HostToClient& message)
{
    return MessagePrinter(stream, "HostToClient")
        .message("screen_list", message.has_screen_list(), message.screen_list())
        .message("screen_type", message.has_screen_type(), message.screen_type())
        .done();
}

QDebug operator<<(QDebug stream, const ClientToHost& message)
{
    return MessagePrinter(stream, "ClientToHost")
        .message("screen", message.has_screen(), message.screen())
        .done();
}

} // namespace proto::screen
