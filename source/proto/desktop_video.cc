#include "proto/desktop_video.h"

#include "proto/message_printer.h"

namespace proto::video {

void registerMetaTypes()
{
    qRegisterMetaType<Encoding>("proto::video::Encoding");
    qRegisterMetaType<ErrorCode>("proto::video::ErrorCode");
    qRegisterMetaType<PacketFlags>("proto::video::PacketFlags");
    qRegisterMetaType<ScreenCapturerType>("proto::video::ScreenCapturerType");
    qRegisterMetaType<Size>("proto::video::Size");
    qRegisterMetaType<Rect>("proto::video::Rect");
    qRegisterMetaType<PacketFormat>("proto::video::PacketFormat");
    qRegisterMetaType<Packet>("proto::video::Packet");
    qRegisterMetaType<KeyFrameRequest>("proto::video::KeyFrameRequest");
    qRegisterMetaType<Pause>("proto::video::Pause");
    qRegisterMetaType<PreferredSize>("proto::video::PreferredSize");
    qRegisterMetaType<HostToClient>("proto::video::HostToClient");
    qRegisterMetaType<ClientToHost>("proto::video::ClientToHost");
}

QDebug operator<<(QDebug stream, Encoding value)
{
    return printEnum(stream, Encoding_Name(value), "proto::video::Encoding");
}

QDebug operator<<(QDebug stream, ErrorCode value)
{
    return printEnum(stream, ErrorCode_Name(value), "proto::video::ErrorCode");
}

QDebug operator<<(QDebug stream, PacketFlags value)
{
    return printEnum(stream, PacketFlags_Name(value), "proto::video::PacketFlags");
}

QDebug operator<<(QDebug stream, ScreenCapturerType value)
{
    return printEnum(stream, ScreenCapturerType_Name(value), "proto::video::ScreenCapturerType");
}

QDebug operator<<(QDebug stream, const Size& message)
{
    return MessagePrinter(stream, "Size")
        .field("width", message.width())
        .field("height", message.height())
        .done();
}

QDebug operator<<(QDebug stream, const Rect& message)
{
    return MessagePrinter(stream, "Rect")
        .field("x", message.x())
        .field("y", message.y())
        .field("width", message.width())
        .field("height", message.height())
        .done();
}

QDebug operator<<(QDebug stream, const PacketFormat& message)
{
    return MessagePrinter(stream, "PacketFormat")
        .message("video_rect", message.has_video_rect(), message.video_rect())
        .message("screen_size", message.has_screen_size(), message.screen_size())
        .field("capturer_type", message.capturer_type())
        .done();
}

QDebug operator<<(QDebug stream, const Packet& message)
{
    return MessagePrinter(stream, "Packet")
        .field("encoding", message.encoding())
        .message("format", message.has_format(), message.format())
        .items("dirty_rect", message.dirty_rect())
        .hex("data", message.data())
        .field("error_code", message.error_code())
        .field("flags", message.flags())
        .done();
}

QDebug operator<<(QDebug stream, const KeyFrameRequest& message)
{
    return MessagePrinter(stream, "KeyFrameRequest").field("dummy", message.dummy()).done();
}

QDebug operator<<(QDebug stream, const Pause& message)
{
    return MessagePrinter(stream, "Pause")
        .field("enable", message.enable())
        .field("dummy", message.dummy())
        .done();
}

QDebug operator<<(QDebug stream, const PreferredSize& message)
{
    return MessagePrinter(stream, "PreferredSize")
        .field("width", message.width())
        .field("height", message.height())
        .done();
}

QDebug operator<<(QDebug stream, const HostToClient& message)
{
    return MessagePrinter(stream, "HostToClient")
        .message("packet", message.has_packet(), message.packet())
        .done();
}

QDebug operator<<(QDebug stream, const ClientToHost& message)
{
    return MessagePrinter(stream, "ClientToHost")
        .message("key_frame", message.has_key_frame(), message.key_frame())
        .message("preferred_size", message.has_preferred_size(), message.preferred_size())
        .message("pause", message.has_pause(), message.pause())
        .done();
}

} // namespace proto::video
