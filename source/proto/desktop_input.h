#ifndef PROTO_DESKTOP_INPUT_H
#define PROTO_DESKTOP_INPUT_H

#include <QDebug>

#include "proto/desktop_input.pb.h"

// Debug printers of the input package. Include this header wherever these types pass through Qt's
// metatype system (queued signals, variants), so that every use sees the same debug-stream operator.
namespace proto::input {

// The package's types under their qualified names; called by the process's start-up.
void registerMetaTypes();

QDebug operator<<(QDebug stream, KeyEvent_Flags value);
QDebug operator<<(QDebug stream, MouseEvent_ButtonMask value);
QDebug operator<<(QDebug stream, TouchEvent_TouchEventType value);

QDebug operator<<(QDebug stream, const KeyEvent& message);
QDebug operator<<(QDebug stream, const TextEvent& message);
QDebug operator<<(QDebug stream, const MouseEvent& message);
QDebug operator<<(QDebug stream, const TouchEventPoint& message);
QDebug operator<<(QDebug stream, const TouchEvent& message);
QDebug operator<<(QDebug stream, const ClientToHost& message);

} // namespace proto::input

#endif // PROTO_DESKTOP_INPUT_H
