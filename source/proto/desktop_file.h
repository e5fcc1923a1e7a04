#ifndef PROTO_DESKTOP_FILE_H
#define PROTO_DESKTOP_FILE_H

#include <QDebug>

#include "proto/desktop_file.pb.h"

// Debug printers of the clipboard-file package. Include this header wherever these types pass
// through Qt's metatype system (queued signals, variants), so that every use sees the same
// debug-stream operator.
namespace proto::file {

// The package's types under their qualified names; called by the process's start-up.
void registerMetaTypes();

QDebug operator<<(QDebug stream, const Request& message);
QDebug operator<<(QDebug stream, const Data& message);
QDebug operator<<(QDebug stream, const Cancel& message);
QDebug operator<<(QDebug stream, const Error& message);
QDebug operator<<(QDebug stream, const Message& message);

} // namespace proto::file

#endif // PROTO_DESKTOP_FILE_H
