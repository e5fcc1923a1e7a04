#ifndef BASE_NET_CONNECTED_ENET_SOCKET_H
#define BASE_NET_CONNECTED_ENET_SOCKET_H

#include <enet/enet.h>

namespace base {

class EnetReceiveBatch;
class EnetSendBatch;

// ENet names the destination of every datagram it sends, and for that the kernel looks up a route
// each time, which costs about as much as the rest of a small datagram's way out. Once a channel's
// socket is connect()ed to its single peer, ENet's sends and receives on it made while a Scope
// lives on the thread take the connected path: a datagram to that peer goes without an address and
// on the route cached at connect(). A connected UDP socket is also told of the ICMP errors that
// answer earlier datagrams; an unconnected one never hears of them, and ENet would end the host on
// the first, so inside a Scope such an error costs nothing and the call is made again. Inside a
// Scope a datagram too large for ENet's buffer is dropped too, where ENet would end the host.
// Inside a Scope, datagrams to the connected peer go out together through the channel's batch:
// when it is full, before anything is read and at the Scope's end; and datagrams are read many at a
// time through the channel's receive batch.
class ConnectedEnetSocket
{
public:
    // Connects |socket| to |peer|; false when the kernel refuses.
    static bool connect(ENetSocket socket, const ENetAddress& peer);
    // The errors by which a connected UDP socket passes on an ICMP answer to an earlier datagram;
    // the call that reports one has cleared it.
    static bool isIcmpReport(int error);

    class Scope
    {
    public:
        // |socket| is a channel's; a null |peer| leaves ENet's sends on it as they are, such as for a
        // socket not connected yet. |batch| and |received| are the channel's.
        Scope(ENetSocket socket, const ENetAddress* peer, EnetSendBatch& batch, EnetReceiveBatch& received);
        // Sends what the batch holds.
        ~Scope();

        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

        bool covers(ENetSocket socket) const { return socket == socket_; }
        bool isPeer(const ENetAddress& address) const
        {
            return peer_ && address.host == peer_->host && address.port == peer_->port;
        }

        EnetSendBatch& batch() const { return batch_; }
        EnetReceiveBatch& received() const { return received_; }

        static const Scope* current();

    private:
        const ENetSocket socket_;
        const ENetAddress* const peer_;
        EnetSendBatch& batch_;
        EnetReceiveBatch& received_;
        const Scope* const outer_;
    };
};

} // namespace base

#endif // BASE_NET_CONNECTED_ENET_SOCKET_H
