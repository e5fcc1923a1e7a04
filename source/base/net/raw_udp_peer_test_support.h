#ifndef BASE_NET_RAW_UDP_PEER_TEST_SUPPORT_H
#define BASE_NET_RAW_UDP_PEER_TEST_SUPPORT_H

#include <QByteArray>

#include <enet/enet.h>

#include <cstdint>

#include "base/net/udp_channel.h"

namespace base {

class DatagramEncryptor;

// A console end that speaks ENet directly from the loopback address |source| to |port| on
// 127.0.0.1, so a test can put any bytes in a packet, or be somebody who holds no key at all.
class RawUdpPeer
{
public:
    explicit RawUdpPeer(unsigned short port, const char* source = "127.0.0.1");
    ~RawUdpPeer();

    RawUdpPeer(const RawUdpPeer&) = delete;
    RawUdpPeer& operator=(const RawUdpPeer&) = delete;

    // Serves ENet once, without waiting.
    void service();
    // Sends what ENet has queued (at first the connect request) and reads nothing: a peer that
    // only ever flushes leaves its handshake half done.
    void flush();
    bool connected() const { return connected_; }
    // The host acknowledged everything sent so far.
    bool allAcknowledged() const;
    // ENet has sent a packet again that the host left unacknowledged.
    bool resent() const;
    // Any datagram came back to this end, read by ENet or still waiting in the socket.
    bool heardAnything() const;

    void sendRaw(quint8 channel_id, const QByteArray& bytes);

    // A packet as the console would seal it, with the reserved field given.
    static QByteArray seal(DatagramEncryptor* encryptor, uint64_t counter, const QByteArray& message,
                           uint16_t reserved = 0);

private:
    // ENet allocates through the channel's pool once a channel exists; one made first sets that up
    // before this end allocates anything, so nothing is freed by another allocator than its own.
    UdpChannel enet_setup_;
    ENetHost* host_ = nullptr;
    ENetPeer* peer_ = nullptr;
    bool connected_ = false;
};

} // namespace base

#endif // BASE_NET_RAW_UDP_PEER_TEST_SUPPORT_H
