#ifndef PROTO_DESKTOP_SCREEN_H
#define PROTO_DESKTOP_SCREEN_H

#include <QDebug>

#include "proto/desktop_screen.pb.h"

// Debug printers of the screen package. Include this header wherever these types pass through Qt's
// metatype system (queued signals, variants), so that every use sees the same debug-stream operator.
namespace proto::screen {

// The package's types under their qualified names; called by the process's start-up.
void registerMetaTypes();

QDebug operator<<(QDebug stream, ScreenType_Type value);

QDebug operator<<(QDebug stream, const Point& message);
QDebug operator<<(QDebug stream, const Size& message);
QDebug operator<<(QDebug stream, const Screen& message);
QDebug operator<<(QDebug stream, const ScreenList& message);
QDebug operator<<(QDebug stream, const ScreenType& message);
QDebug operator<<(QDebug stream, const HostToClient& message);
QDebug operator<<(QDebug stream, const ClientToHost& message);

} // namespace proto::screen

#endif // PROTO_DESKTOP_SCREEN_H
