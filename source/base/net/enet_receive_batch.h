#ifndef BASE_NET_ENET_RECEIVE_BATCH_H
#define BASE_NET_ENET_RECEIVE_BATCH_H

#include <enet/enet.h>

#include <netinet/in.h>
#include <sys/types.h>

#include <cstddef>
#include <memory>

namespace base {

// Datagrams of a channel's socket, read many in one call. The socket asks for UDP_GRO: the kernel
// then hands a run of datagrams of one size from one sender in one buffer, as a segmented send
// makes them (EnetSendBatch), without cutting them apart on the way and without a call for each,
// which is most of what a datagram costs to receive. They are given out one at a time, in order.
// Every read of a socket that asked for it must go through its batch, or the rest of a run would be
// lost to a buffer of one datagram's size.
class EnetReceiveBatch
{
public:
    // The most the kernel puts together: one IPv4 datagram's payload.
    static constexpr size_t kCapacity = 65536;

    EnetReceiveBatch() = default;
    EnetReceiveBatch(const EnetReceiveBatch&) = delete;
    EnetReceiveBatch& operator=(const EnetReceiveBatch&) = delete;

    // The next datagram of |socket| into |buffers|: its length, 0 when none waits, -1 with errno
    // set on an error. *|truncated| tells of one larger than |buffers|, which is dropped.
    ssize_t receive(ENetSocket socket, ENetAddress* address, ENetBuffer* buffers, size_t buffer_count,
                    bool* truncated);
    // Datagrams read from the socket and not given out yet.
    bool hasPending() const { return offset_ < end_; }
    // The storage, kept between reads.
    size_t heldBytes() const { return storage_ ? kCapacity : 0; }
    // Gives the storage back when nothing waits in it.
    void release();
    // Throws away what waits, as when the socket closes.
    void clear();

private:
    ssize_t read(ENetSocket socket, bool* truncated);

    ENetSocket socket_ = ENET_SOCKET_NULL;
    std::unique_ptr<char[]> storage_;
    size_t offset_ = 0;
    size_t end_ = 0;
    size_t segment_size_ = 0;
    sockaddr_in source_ {};
};

} // namespace base

#endif // BASE_NET_ENET_RECEIVE_BATCH_H
