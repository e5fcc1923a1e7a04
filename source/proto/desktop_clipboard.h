#ifndef PROTO_DESKTOP_CLIPBOARD_H
#define PROTO_DESKTOP_CLIPBOARD_H

#include <QDebug>

#include "proto/desktop_clipboard.pb.h"

// Debug printers of the clipboard package. Include this header wherever these types pass through
// Qt's metatype system (queued signals, variants), so that every use sees the same debug-stream
// operator.
namespace proto::clipboard {

// The package's types under their qualified names; called by the process's start-up.
void registerMetaTypes();

QDebug operator<<(QDebug stream, const Event_Format& message);
QDebug operator<<(QDebug stream, const Event_FileList_File& message);
QDebug operator<<(QDebug stream, const Event_FileList& message);
QDebug operator<<(QDebug stream, const Event& message);
QDebug operator<<(QDebug stream, const ClientToHost& message);
QDebug operator<<(QDebug stream, const HostToClient& message);

} // namespace proto::clipboard

#endif // PROTO_DESKTOP_CLIPBOARD_H
