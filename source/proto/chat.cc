#include "proto/chat.h"

#include "proto/message_printer.h"

namespace proto::chat {

// A nested enum is registered under both spellings of its name, so that either one in a signal
// signature resolves to the same type.
void registerMetaTypes()
{
    qRegisterMetaType<Status_Code>("proto::chat::Status_Code");
    qRegisterMetaType<Status_Code>("proto::chat::Status::Code");
    qRegisterMetaType<Status>("proto::chat::Status");
    qRegisterMetaType<Message>("proto::chat::Message");
    qRegisterMetaType<Chat>("proto::chat::Chat");
}

QDebug operator<<(QDebug stream, Status_Code value)
{
    return printEnum(stream, Status_Code_Name(value), "proto::chat::Status_Code");
}

QDebug operator<<(QDebug stream, const Status& message)
{
    return MessagePrinter(stream, "Status")
        .field("timestamp", message.timestamp())
        .text("source", message.source())
        .text("target", message.target())
        .field("code", message.code())
        .done();
}

// What a chat line says stays out of the log: people type passwords into chats too.
QDebug operator<<(QDebug stream, const Message& message)
{
    return MessagePrinter(stream, "Message")
        .field("timestamp", message.timestamp())
        .text("source", message.source())
        .text("target", message.target())
        .size("text", message.text())
        .done();
}

QDebug operator<<(QDebug stream, const Chat& message)
{
    return MessagePrinter(stream, "Chat")
        .message("chat_status", message.has_chat_status(), message.chat_status())
        .message("chat_message", message.has_chat_message(), message.chat_message())
        .done();
}

} // namespace proto::chat
