#include "proto/desktop_file.h"

#include "proto/message_printer.h"

namespace proto::file {

void registerMetaTypes()
{
    qRegisterMetaType<Request>("proto::file::Request");
    qRegisterMetaType<Data>("proto::file::Data");
    qRegisterMetaType<Cancel>("proto::file::Cancel");
    qRegisterMetaType<Error>("proto::file::Error");
    qRegisterMetaType<Message>("proto::file::Message");
}

QDebug operator<<(QDebug stream, const Request& message)
{
    return MessagePrinter(stream, "Request")
        .field("transfer_id", message.transfer_id())
        .field("file_index", message.file_index())
        .field("offset", message.offset())
        .done();
}

// A chunk of a copied file is clipboard content like any other: only its size is shown.
QDebug operator<<(QDebug stream, const Data& message)
{
    return MessagePrinter(stream, "Data")
        .field("transfer_id", message.transfer_id())
        .field("file_index", message.file_index())
        .size("data", message.data())
        .field("is_last", message.is_last())
        .done();
}

QDebug operator<<(QDebug stream, const Cancel& message)
{
    return MessagePrinter(stream, "Cancel").field("transfer_id", message.transfer_id()).done();
}

QDebug operator<<(QDebug stream, const Error& message)
{
    return MessagePrinter(stream, "Error")
        .field("transfer_id", message.transfer_id())
        .field("file_index", message.file_index())
        .text("error_id", message.error_id())
        .done();
}

QDebug operator<<(QDebug stream, const Message& message)
{
    return MessagePrinter(stream, "Message")
        .message("request", message.has_request(), message.request())
        .message("data", message.has_data(), message.data())
        .message("cancel", message.has_cancel(), message.cancel())
        .message("error", message.has_error(), message.error())
        .done();
}

} // namespace proto::file
