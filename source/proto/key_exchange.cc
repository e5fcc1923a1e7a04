#include "proto/key_exchange.h"

#include "proto/message_printer.h"
#include "proto/peer.h"

namespace proto::key_exchange {

void registerMetaTypes()
{
    qRegisterMetaType<Identify>("proto::key_exchange::Identify");
    qRegisterMetaType<Encryption>("proto::key_exchange::Encryption");
    qRegisterMetaType<ClientHello>("proto::key_exchange::ClientHello");
    qRegisterMetaType<ServerHello>("proto::key_exchange::ServerHello");
    qRegisterMetaType<ServerHelloLegacy>("proto::key_exchange::ServerHelloLegacy");
    qRegisterMetaType<SrpIdentify>("proto::key_exchange::SrpIdentify");
    qRegisterMetaType<SrpServerKeyExchange>("proto::key_exchange::SrpServerKeyExchange");
    qRegisterMetaType<SrpClientKeyExchange>("proto::key_exchange::SrpClientKeyExchange");
    qRegisterMetaType<SessionChallenge>("proto::key_exchange::SessionChallenge");
    qRegisterMetaType<SessionResponse>("proto::key_exchange::SessionResponse");
}

namespace {

// The challenge and the response describe their sender's machine in the same fields 3 to 7.
template <typename Message> void printMachine(MessagePrinter& printer, const Message& message)
{
    printer.field("cpu_cores", message.cpu_cores())
        .text("os_name", message.os_name())
        .text("computer_name", message.computer_name())
        .text("arch", message.arch())
        .text("display_name", message.display_name());
}

} // namespace

QDebug operator<<(QDebug stream, Encryption value)
{
    return printEnum(stream, Encryption_Name(value), "proto::key_exchange::Encryption");
}

QDebug operator<<(QDebug stream, Identify value)
{
    return printEnum(stream, Identify_Name(value), "proto::key_exchange::Identify");
}

QDebug operator<<(QDebug stream, const ClientHello& message)
{
    // |encryption| is a mask of ciphers, not one Encryption value, so it prints as a number.
    return MessagePrinter(stream, "ClientHello")
        .field("encryption", message.encryption())
        .field("identify", message.identify())
        .hex("public_key", message.public_key())
        .hex("iv", message.iv())
        .message("version", message.has_version(), message.version())
        .done();
}

QDebug operator<<(QDebug stream, const ServerHello& message)
{
    return MessagePrinter(stream, "ServerHello")
        .field("encryption", message.encryption())
        .hex("iv", message.iv())
        .hex("public_key", message.public_key())
        .done();
}

QDebug operator<<(QDebug stream, const ServerHelloLegacy& message)
{
    return MessagePrinter(stream, "ServerHelloLegacy")
        .field("encryption", message.encryption())
        .hex("iv", message.iv())
        .message("version", message.has_version(), message.version())
        .done();
}

QDebug operator<<(QDebug stream, const SrpIdentify& message)
{
    return MessagePrinter(stream, "SrpIdentify").text("username", message.username()).done();
}

QDebug operator<<(QDebug stream, const SrpServerKeyExchange& message)
{
    return MessagePrinter(stream, "SrpServerKeyExchange")
        .hex("number", message.number())
        .hex("generator", message.generator())
        .hex("salt", message.salt())
        .hex("B", message.b())
        .hex("iv", message.iv())
        .done();
}

QDebug operator<<(QDebug stream, const SrpClientKeyExchange& message)
{
    return MessagePrinter(stream, "SrpClientKeyExchange")
        .hex("A", message.a())
        .hex("iv", message.iv())
        .done();
}

QDebug operator<<(QDebug stream, const SessionChallenge& message)
{
    MessagePrinter printer(stream, "SessionChallenge");
    printer.message("version", message.has_version(), message.version())
        .field("session_types", message.session_types());
    printMachine(printer, message);
    return printer.done();
}

QDebug operator<<(QDebug stream, const SessionResponse& message)
{
    MessagePrinter printer(stream, "SessionResponse");
    printer.message("version", message.has_version(), message.version())
        .field("session_type", message.session_type());
    printMachine(printer, message);
    return printer.field("probe", message.probe()).done();
}

} // namespace proto::key_exchange
