#include "proto/desktop_clipboard.h"

#include "proto/message_printer.h"

namespace proto::clipboard {

// Nested messages are registered under their nested names only.
void registerMetaTypes()
{
    qRegisterMetaType<Event>("proto::clipboard::Event");
    qRegisterMetaType<Event_FileList>("proto::clipboard::Event::FileList");
    qRegisterMetaType<Event_FileList_File>("proto::clipboard::Event::FileList::File");
    qRegisterMetaType<Event_Format>("proto::clipboard::Event::Format");
    qRegisterMetaType<ClientToHost>("proto::clipboard::ClientToHost");
    qRegisterMetaType<HostToClient>("proto::clipboard::HostToClient");
}

// What was copied stays out of the log (passwords are copied too): only its size is shown.
QDebug operator<<(QDebug stream, const Event_Format& message)
{
    return MessagePrinter(stream, "Format")
        .text("mime_type", message.mime_type())
        .size("data", message.data())
        .done();
}

QDebug operator<<(QDebug stream, const Event_FileList_File& message)
{
    return MessagePrinter(stream, "File")
        .text("path", message.path())
        .field("is_dir", message.is_dir())
        .field("file_size", message.file_size())
        .field("create_time", message.create_time())
        .field("access_time", message.access_time())
        .field("modify_time", message.modify_time())
        .done();
}

QDebug operator<<(QDebug stream, const Event_FileList& message)
{
    return MessagePrinter(stream, "FileList").items("file", message.file()).done();
}

QDebug operator<<(QDebug stream, const Event& message)
{
    return MessagePrinter(stream, "Event").items("format", message.format()).done();
}

QDebug operator<<(QDebug stream, const ClientToHost& message)
{
    return MessagePrinter(stream, "ClientToHost")
        .message("event", message.has_event(), message.event())
        .done();
}

QDebug operator<<(QDebug stream, const HostToClient& message)
{
    return MessagePrinter(stream, "HostToClient")
        .message("event", message.has_event(), message.event())
        .done();
}

} // namespace proto::clipboard
