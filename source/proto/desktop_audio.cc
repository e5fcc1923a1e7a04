#include "proto/desktop_audio.h"

#include "proto/message_printer.h"

namespace proto::audio {

// A nested enum is registered under both spellings of its name, so that either one in a signal
// signature resolves to the same type.
void registerMetaTypes()
{
    qRegisterMetaType<Encoding>("proto::audio::Encoding");
    qRegisterMetaType<Packet_SamplingRate>("proto::audio::Packet_SamplingRate");
    qRegisterMetaType<Packet_SamplingRate>("proto::audio::Packet::SamplingRate");
    qRegisterMetaType<Packet_BytesPerSample>("proto::audio::Packet_BytesPerSample");
    qRegisterMetaType<Packet_BytesPerSample>("proto::audio::Packet::BytesPerSample");
    qRegisterMetaType<Packet_Channels>("proto::audio::Packet_Channels");
    qRegisterMetaType<Packet_Channels>("proto::audio::Packet::Channels");
    qRegisterMetaType<Packet>("proto::audio::Packet");
    qRegisterMetaType<Pause>("proto::audio::Pause");
    qRegisterMetaType<HostToClient>("proto::audio::HostToClient");
    qRegisterMetaType<ClientToHost>("proto::audio::ClientToHost");
}

QDebug operator<<(QDebug stream, Encoding value)
{
    return printEnum(stream, Encoding_Name(value), "proto::audio::Encoding");
}

QDebug operator<<(QDebug stream, Packet_SamplingRate value)
{
    return printEnum(stream, Packet_SamplingRate_Name(value), "proto::audio::Packet_SamplingRate");
}

QDebug operator<<(QDebug stream, Packet_BytesPerSample value)
{
    return printEnum(stream, Packet_BytesPerSample_Name(value), "proto::audio::Packet_BytesPerSample");
}

QDebug operator<<(QDebug stream, Packet_Channels value)
{
    return printEnum(stream, Packet_Channels_Name(value), "proto::audio::Packet_Channels");
}

QDebug operator<<(QDebug stream, const Packet& message)
{
    return MessagePrinter(stream, "Packet")
        .field("timestamp", message.timestamp())
        .hexItems("data", message.data())
        .field("encoding", message.encoding())
        .field("sampling_rate", message.sampling_rate())
        .field("bytes_per_sample", message.bytes_per_sample())
        .field("channels", message.channels())
        .done();
}

QDebug operator<<(QDebug stream, const Pause& message)
{
    return MessagePrinter(stream, "Pause")
        .field("enable", message.enable())
        .field("dummy", message.dummy())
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
        .message("pause", message.has_pause(), message.pause())
        .done();
}

} // namespace proto::audio
