#ifndef PROTO_CHAT_H
#define PROTO_CHAT_H

#include <QDebug>

#include "proto/chat.pb.h"

// Debug printers of the chat package. Include this header wherever these types pass through Qt's
// metatype system (queued signals, variants), so that every use sees the same debug-stream operator.
namespace proto::chat {

// The package's types under their qualified names; called by the process's start-up.
void registerMetaTypes();

QDebug operator<<(QDebug stream, Status_Code value);

QDebug operator<<(QDebug stream, const Status& message);
QDebug operator<<(QDebug stream, const Message& message);
QDebug operator<<(QDebug stream, const Chat& message);

} // namespace proto::chat

#endif // PROTO_CHAT_H
