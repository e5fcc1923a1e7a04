#include "proto/router.h"

#include "proto/message_printer.h"

namespace proto::router {

// A nested enum is registered under both spellings of its name, so that either one in a signal
// signature resolves to the same type.
void registerMetaTypes()
{
    qRegisterMetaType<SessionType>("proto::router::SessionType");
    qRegisterMetaType<ChannelId>("proto::router::ChannelId");
    qRegisterMetaType<RelayKey_Type>("proto::router::RelayKey_Type");
    qRegisterMetaType<RelayKey_Type>("proto::router::RelayKey::Type");
    qRegisterMetaType<RelayKey_Encryption>("proto::router::RelayKey_Encryption");
    qRegisterMetaType<RelayKey_Encryption>("proto::router::RelayKey::Encryption");
    qRegisterMetaType<Peer_Status>("proto::router::Peer_Status");
    qRegisterMetaType<Peer_Status>("proto::router::Peer::Status");
    qRegisterMetaType<RelayKey>("proto::router::RelayKey");
    qRegisterMetaType<RelayCredentials>("proto::router::RelayCredentials");
    qRegisterMetaType<Peer>("proto::router::Peer");
    qRegisterMetaType<PeerRequest>("proto::router::PeerRequest");
    qRegisterMetaType<PeerResult>("proto::router::PeerResult");
}

QDebug operator<<(QDebug stream, ChannelId value)
{
    return printEnum(stream, ChannelId_Name(value), "proto::router::ChannelId");
}

QDebug operator<<(QDebug stream, SessionType value)
{
    return printEnum(stream, SessionType_Name(value), "proto::router::SessionType");
}

QDebug operator<<(QDebug stream, RelayKey_Type value)
{
    return printEnum(stream, RelayKey_Type_Name(value), "proto::router::RelayKey_Type");
}

QDebug operator<<(QDebug stream, RelayKey_Encryption value)
{
    return printEnum(stream, RelayKey_Encryption_Name(value), "proto::router::RelayKey_Encryption");
}

QDebug operator<<(QDebug stream, Peer_Status value)
{
    return printEnum(stream, Peer_Status_Name(value), "proto::router::Peer_Status");
}

QDebug operator<<(QDebug stream, const RelayKey& message)
{
    return MessagePrinter(stream, "RelayKey")
        .field("key_id", message.key_id())
        .field("type", message.type())
        .field("encryption", message.encryption())
        .hex("public_key", message.public_key())
        .hex("iv", message.iv())
        .done();
}

QDebug operator<<(QDebug stream, const RelayCredentials& message)
{
    return MessagePrinter(stream, "RelayCredentials")
        .text("host", message.host())
        .field("port", message.port())
        .message("key", message.has_key(), message.key())
        .secret("secret")
        .done();
}

QDebug operator<<(QDebug stream, const Peer& message)
{
    return MessagePrinter(stream, "Peer")
        .field("peer_id", message.peer_id())
        .field("status", message.status())
        .text("client_address", message.client_address())
        .text("client_user_name", message.client_user_name())
        .text("host_address", message.host_address())
        .field("host_id", message.host_id())
        .field("bytes_transferred", message.bytes_transferred())
        .field("duration", message.duration())
        .field("idle_time", message.idle_time())
        .done();
}

QDebug operator<<(QDebug stream, const PeerRequest& message)
{
    return MessagePrinter(stream, "PeerRequest")
        .field("request_id", message.request_id())
        .text("command_name", message.command_name())
        .text("params", message.params())
        .field("relay_id", message.relay_id())
        .field("peer_id", message.peer_id())
        .done();
}

QDebug operator<<(QDebug stream, const PeerResult& message)
{
    return MessagePrinter(stream, "PeerResult")
        .field("request_id", message.request_id())
        .text("command_name", message.command_name())
        .text("error_code", message.error_code())
        .done();
}

} // namespace proto::router
