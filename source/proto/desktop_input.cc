#include "proto/desktop_input.h"

#include "proto/message_printer.h"

namespace proto::input {

// A nested enum is registered under both spellings of its name, so that either one in a signal
// signature resolves to the same type.
void registerMetaTypes()
{
    qRegisterMetaType<KeyEvent_Flags>("proto::input::KeyEvent_Flags");
    qRegisterMetaType<KeyEvent_Flags>("proto::input::KeyEvent::Flags");
    qRegisterMetaType<MouseEvent_ButtonMask>("proto::input::MouseEvent_ButtonMask");
    qRegisterMetaType<MouseEvent_ButtonMask>("proto::input::MouseEvent::ButtonMask");
    qRegisterMetaType<TouchEvent_TouchEventType>("proto::input::TouchEvent_TouchEventType");
    qRegisterMetaType<TouchEvent_TouchEventType>("proto::input::TouchEvent::TouchEventType");
    qRegisterMetaType<KeyEvent>("proto::input::KeyEvent");
    qRegisterMetaType<TextEvent>("proto::input::TextEvent");
    qRegisterMetaType<MouseEvent>("proto::input::MouseEvent");
    qRegisterMetaType<TouchEventPoint>("proto::input::TouchEventPoint");
    qRegisterMetaType<TouchEvent>("proto::input::TouchEvent");
    qRegisterMetaType<ClientToHost>("proto::input::ClientToHost");
}

QDebug operator<<(QDebug stream, KeyEvent_Flags value)
{
    return printEnum(stream, KeyEvent_Flags_Name(value), "proto::input::KeyEvent_Flags");
}

// A combination of bits has no name of its own.
QDebug operator<<(QDebug stream, MouseEvent_ButtonMask value)
{
    return printEnum(stream, MouseEvent_ButtonMask_Name(value), "proto::input::MouseEvent_ButtonMask");
}

QDebug operator<<(QDebug stream, TouchEvent_TouchEventType value)
{
    return printEnum(stream, TouchEvent_TouchEventType_Name(value),
                     "proto::input::TouchEvent_TouchEventType");
}

// Keystrokes and typed text spell out passwords: the key is masked and a text shows only its size.
// The flags (pressed, lock states) say nothing about which key it was.
QDebug operator<<(QDebug stream, const KeyEvent& message)
{
    return MessagePrinter(stream, "KeyEvent").secret("usb_keycode").field("flags", message.flags()).done();
}

QDebug operator<<(QDebug stream, const TextEvent& message)
{
    return MessagePrinter(stream, "TextEvent").size("text", message.text()).done();
}

QDebug operator<<(QDebug stream, const MouseEvent& message)
{
    return MessagePrinter(stream, "MouseEvent")
        .field("mask", message.mask())
        .field("x", message.x())
        .field("y", message.y())
        .done();
}

QDebug operator<<(QDebug stream, const TouchEventPoint& message)
{
    return MessagePrinter(stream, "TouchEventPoint")
        .field("id", message.id())
        .field("x", message.x())
        .field("y", message.y())
        .field("radius_x", message.radius_x())
        .field("radius_y", message.radius_y())
        .field("angle", message.angle())
        .field("pressure", message.pressure())
        .done();
}

QDebug operator<<(QDebug stream, const TouchEvent& message)
{
    return MessagePrinter(stream, "TouchEvent")
        .field("event_type", message.event_type())
        .items("touch_points", message.touch_points())
        .done();
}

QDebug operator<<(QDebug stream, const ClientToHost& message)
{
    return MessagePrinter(stream, "ClientToHost")
        .message("mouse", message.has_mouse(), message.mouse())
        .message("key", message.has_key(), message.key())
        .message("touch", message.has_touch(), message.touch())
        .message("text", message.has_text(), message.text())
        .done();
}

} // namespace proto::input
