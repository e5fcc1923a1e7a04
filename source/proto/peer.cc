#include "proto/peer.h"

#include "proto/message_printer.h"

namespace proto::peer {

void registerMetaTypes()
{
    qRegisterMetaType<ChannelId>("proto::peer::ChannelId");
    qRegisterMetaType<SessionType>("proto::peer::SessionType");
    qRegisterMetaType<Version>("proto::peer::Version");
    qRegisterMetaType<DirectUdpRequest>("proto::peer::DirectUdpRequest");
    qRegisterMetaType<StunUdpRequest>("proto::peer::StunUdpRequest");
    qRegisterMetaType<GatewayUdpRequest>("proto::peer::GatewayUdpRequest");
    qRegisterMetaType<UdpReply>("proto::peer::UdpReply");
    qRegisterMetaType<BandwidthProbe>("proto::peer::BandwidthProbe");
    qRegisterMetaType<BandwidthProbeAck>("proto::peer::BandwidthProbeAck");
    qRegisterMetaType<ReceiveRate>("proto::peer::ReceiveRate");
    qRegisterMetaType<UdpSwitch>("proto::peer::UdpSwitch");
    qRegisterMetaType<ClientToHost>("proto::peer::ClientToHost");
    qRegisterMetaType<HostToClient>("proto::peer::HostToClient");
}

namespace {

// The direct and the STUN request share their first six fields.
template <typename Request> void printEndpointOffer(MessagePrinter& printer, const Request& message)
{
    printer.field("request_id", message.request_id())
        .texts("address", message.address())
        .field("port", message.port())
        .field("encryptions", message.encryptions())
        .hex("public_key", message.public_key())
        .hex("iv", message.iv());
}

} // namespace

QDebug operator<<(QDebug stream, ChannelId value)
{
    return printEnum(stream, ChannelId_Name(value), "proto::peer::ChannelId");
}

QDebug operator<<(QDebug stream, SessionType value)
{
    return printEnum(stream, SessionType_Name(value), "proto::peer::SessionType");
}

QDebug operator<<(QDebug stream, const Version& message)
{
    return MessagePrinter(stream, "Version")
        .field("major", message.major())
        .field("minor", message.minor())
        .field("patch", message.patch())
        .field("revision", message.revision())
        .done();
}

QDebug operator<<(QDebug stream, const DirectUdpRequest& message)
{
    MessagePrinter printer(stream, "DirectUdpRequest");
    printEndpointOffer(printer, message);
    return printer.field("gateway", message.gateway()).done();
}

QDebug operator<<(QDebug stream, const StunUdpRequest& message)
{
    MessagePrinter printer(stream, "StunUdpRequest");
    printEndpointOffer(printer, message);
    return printer.text("stun_host", message.stun_host()).field("stun_port", message.stun_port()).done();
}

QDebug operator<<(QDebug stream, const GatewayUdpRequest& message)
{
    return MessagePrinter(stream, "GatewayUdpRequest")
        .field("request_id", message.request_id())
        .field("encryptions", message.encryptions())
        .hex("public_key", message.public_key())
        .hex("iv", message.iv())
        .done();
}

QDebug operator<<(QDebug stream, const UdpReply& message)
{
    return MessagePrinter(stream, "UdpReply")
        .field("request_id", message.request_id())
        .field("encryption", message.encryption())
        .hex("public_key", message.public_key())
        .hex("iv", message.iv())
        .text("address", message.address())
        .field("port", message.port())
        .done();
}

QDebug operator<<(QDebug stream, const BandwidthProbe& message)
{
    return MessagePrinter(stream, "BandwidthProbe")
        .field("train_id", message.train_id())
        .field("index", message.index())
        .field("count", message.count())
        .hex("payload", message.payload())
        .done();
}

QDebug operator<<(QDebug stream, const BandwidthProbeAck& message)
{
    return MessagePrinter(stream, "BandwidthProbeAck")
        .field("train_id", message.train_id())
        .field("delta_us", message.delta_us())
        .field("bytes", message.bytes())
        .done();
}

QDebug operator<<(QDebug stream, const ReceiveRate& message)
{
    return MessagePrinter(stream, "ReceiveRate")
        .field("bytes", message.bytes())
        .field("interval_ms", message.interval_ms())
        .done();
}

QDebug operator<<(QDebug stream, const UdpSwitch& message)
{
    return MessagePrinter(stream, "UdpSwitch").field("dummy", message.dummy()).done();
}

QDebug operator<<(QDebug stream, const HostToClient& message)
{
    return MessagePrinter(stream, "HostToClient")
        .message("direct_udp_request", message.has_direct_udp_request(), message.direct_udp_request())
        .message("stun_udp_request", message.has_stun_udp_request(), message.stun_udp_request())
        .message("gateway_udp_request", message.has_gateway_udp_request(), message.gateway_udp_request())
        .message("bandwidth_probe", message.has_bandwidth_probe(), message.bandwidth_probe())
        .message("udp_switch", message.has_udp_switch(), message.udp_switch())
        .done();
}

QDebug operator<<(QDebug stream, const ClientToHost& message)
{
    return MessagePrinter(stream, "ClientToHost")
        .message("udp_reply", message.has_udp_reply(), message.udp_reply())
        .message("bandwidth_probe_ack", message.has_bandwidth_probe_ack(), message.bandwidth_probe_ack())
        .message("receive_rate", message.has_receive_rate(), message.receive_rate())
        .message("udp_switch", message.has_udp_switch(), message.udp_switch())
        .done();
}

} // namespace proto::peer
