#include "base/net/raw_udp_peer_test_support.h"

#include "base/crypto/datagram_encryptor.h"
#include "base/net/udp_channel.h"

#include <sys/socket.h>

namespace base {

RawUdpPeer::RawUdpPeer(unsigned short port, const char* source)
{
    ENetAddress local;
    enet_address_set_host_ip(&local, source);
    local.port = 0;
    host_ = enet_host_create(&local, 1, 255, 0, 0);
    ENetAddress remote;
    enet_address_set_host_ip(&remote, "127.0.0.1");
    remote.port = port;
    if (host_)
        peer_ = enet_host_connect(host_, &remote, 255, 0);
}

RawUdpPeer::~RawUdpPeer()
{
    if (host_)
        enet_host_destroy(host_);
}

void RawUdpPeer::service()
{
    ENetEvent event;
    while (host_ && enet_host_service(host_, &event, 0) > 0)
    {
        if (event.type == ENET_EVENT_TYPE_CONNECT)
            connected_ = true;
        else if (event.type == ENET_EVENT_TYPE_RECEIVE)
            enet_packet_destroy(event.packet);
        else if (event.type == ENET_EVENT_TYPE_DISCONNECT)
            connected_ = false;
    }
}

void RawUdpPeer::flush()
{
    if (host_)
        enet_host_flush(host_);
}

bool RawUdpPeer::allAcknowledged() const
{
    return peer_ && enet_list_empty(&peer_->outgoingCommands) &&
           enet_list_empty(&peer_->sentReliableCommands);
}

bool RawUdpPeer::resent() const
{
    if (!peer_)
        return false;
    for (ENetListIterator it = enet_list_begin(&peer_->sentReliableCommands);
         it != enet_list_end(&peer_->sentReliableCommands); it = enet_list_next(it))
    {
        if (reinterpret_cast<const ENetOutgoingCommand*>(it)->sendAttempts > 1)
            return true;
    }
    return false;
}

bool RawUdpPeer::heardAnything() const
{
    if (!host_)
        return false;
    char byte = 0;
    return host_->totalReceivedPackets > 0 || recv(host_->socket, &byte, 1, MSG_PEEK | MSG_DONTWAIT) >= 0;
}

void RawUdpPeer::sendRaw(quint8 channel_id, const QByteArray& bytes)
{
    enet_peer_send(
        peer_, channel_id,
        enet_packet_create(bytes.constData(), static_cast<size_t>(bytes.size()), ENET_PACKET_FLAG_RELIABLE));
    enet_host_flush(host_);
}

// static
QByteArray RawUdpPeer::seal(DatagramEncryptor* encryptor, uint64_t counter, const QByteArray& message,
                            uint16_t reserved)
{
    QByteArray packet(UdpChannel::kPacketOverhead + message.size(), 0);
    for (int i = 0; i < 8; ++i)
        packet[i] = static_cast<char>(counter >> (8 * i));
    packet[8] = static_cast<char>(reserved & 0xFF);
    packet[9] = static_cast<char>(reserved >> 8);
    encryptor->encrypt(counter, message.constData(), message.size(), packet.constData(), 10,
                       packet.data() + 10);
    return packet;
}

} // namespace base
