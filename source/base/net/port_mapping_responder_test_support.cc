#include "base/net/port_mapping_responder_test_support.h"

namespace base {

namespace {

constexpr quint16 kServerPort = 5351;

void put16(QByteArray& out, int offset, uint16_t value)
{
    out[offset] = static_cast<char>(value >> 8);
    out[offset + 1] = static_cast<char>(value);
}

void put32(QByteArray& out, int offset, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        out[offset + i] = static_cast<char>(value >> (24 - 8 * i));
}

uint16_t get16(const QByteArray& in, int offset)
{
    return static_cast<uint16_t>((static_cast<uint8_t>(in[offset]) << 8) |
                                 static_cast<uint8_t>(in[offset + 1]));
}

} // namespace

PortMappingResponder::PortMappingResponder(const QHostAddress& address)
{
    valid_ = socket_.bind(address, kServerPort);
    QObject::connect(&socket_, &QUdpSocket::readyRead, &socket_, [this] { onReadyRead(); });
}

void PortMappingResponder::onReadyRead()
{
    while (socket_.hasPendingDatagrams())
    {
        QByteArray datagram(static_cast<int>(socket_.pendingDatagramSize()), 0);
        QHostAddress from;
        quint16 from_port = 0;
        socket_.readDatagram(datagram.data(), datagram.size(), &from, &from_port);
        requests_.append(datagram);
        if (datagram.size() >= 2 && datagram[0] == 2)
            answerPcp(datagram, from, from_port);
        else if (datagram.size() >= 2 && datagram[0] == 0)
            answerNatPmp(datagram, from, from_port);
    }
}

void PortMappingResponder::answerPcp(const QByteArray& request, const QHostAddress& to, quint16 port)
{
    if (pcp_mode_ == PcpMode::SILENT || request.size() < 60)
        return;
    if (pcp_mode_ == PcpMode::UNSUPPORTED_VERSION)
    {
        QByteArray reply(8, 0);
        reply[1] = static_cast<char>(0x80 | request[1]);
        put16(reply, 2, 1);
        socket_.writeDatagram(reply, to, port);
        return;
    }

    QByteArray reply(60, 0);
    reply[0] = 2;
    reply[1] = static_cast<char>(0x80 | (request[1] & 0x7F));
    reply[3] = static_cast<char>(pcp_mode_ == PcpMode::REJECT ? pcp_result_code_ : 0);
    reply.replace(4, 4, request.mid(4, 4));
    put32(reply, 8, 1234);
    reply.replace(24, 12, request.mid(24, 12));
    reply[36] = request[36];
    reply.replace(40, 2, request.mid(40, 2));
    const uint16_t internal_port = get16(request, 40);
    put16(reply, 42, get16(request, 4) == 0 && get16(request, 6) == 0 ? 0 : internal_port + kPortOffset);
    if (pcp_mode_ == PcpMode::IPV6_ADDRESS)
    {
        reply[44] = static_cast<char>(0x20);
        reply[45] = 0x01;
        reply[46] = 0x0d;
        reply[47] = static_cast<char>(0xb8);
        reply[59] = 1;
    }
    else
    {
        reply[54] = static_cast<char>(0xFF);
        reply[55] = static_cast<char>(0xFF);
        put32(reply, 56, external_address_.toIPv4Address());
    }

    if (pcp_mode_ == PcpMode::WRONG_NONCE_FIRST || pcp_mode_ == PcpMode::WRONG_NONCE_ONLY)
    {
        QByteArray wrong = reply;
        wrong[24] = static_cast<char>(wrong[24] ^ 0x55);
        socket_.writeDatagram(wrong, to, port);
    }
    if (pcp_mode_ != PcpMode::WRONG_NONCE_ONLY)
        socket_.writeDatagram(reply, to, port);
}

void PortMappingResponder::answerNatPmp(const QByteArray& request, const QHostAddress& to, quint16 port)
{
    if (natpmp_mode_ == NatPmpMode::SILENT)
        return;
    const uint8_t opcode = static_cast<uint8_t>(request[1]);
    if (opcode == 0)
    {
        QByteArray reply(12, 0);
        reply[1] = static_cast<char>(0x80);
        put32(reply, 4, 1234);
        put32(reply, 8, external_address_.toIPv4Address());
        socket_.writeDatagram(reply, to, port);
        return;
    }
    if ((opcode == 1 || opcode == 2) && request.size() >= 12)
    {
        QByteArray reply(16, 0);
        reply[1] = static_cast<char>(0x80 | opcode);
        put32(reply, 4, 1234);
        reply.replace(8, 2, request.mid(4, 2));
        const bool deletion = get16(request, 6) == 0 && get16(request, 8) == 0 && get16(request, 10) == 0;
        put16(reply, 10, deletion ? 0 : get16(request, 4) + kPortOffset);
        reply.replace(12, 4, request.mid(8, 4));
        if (natpmp_mode_ == NatPmpMode::TRUNCATED_MAPPING)
            reply.truncate(12);
        socket_.writeDatagram(reply, to, port);
    }
}

} // namespace base
