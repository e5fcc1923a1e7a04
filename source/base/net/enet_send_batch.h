#ifndef BASE_NET_ENET_SEND_BATCH_H
#define BASE_NET_ENET_SEND_BATCH_H

#include <enet/enet.h>

#include <sys/socket.h>
#include <sys/uio.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace base {

// Datagrams ENet sends to a socket's connected peer, gathered so that the kernel takes many in one
// call. A run of them of one size, as the fragments of a large packet are, goes as one segmented
// send that the kernel cuts into the same datagrams, so that it passes through the stack once and
// not once a datagram, which is most of what a datagram costs. ENet reuses its buffers for the next
// datagram, so each one is copied. What the kernel will not take for a full socket buffer is lost,
// as it would have been had ENet sent it on its own: its reliable commands go again.
class EnetSendBatch
{
public:
    // A window of ENet's fragments fits, about 54 of the channel's MTU.
    static constexpr size_t kCapacity = 64;
    // Larger than any datagram of the channel's MTU; a larger one goes on its own.
    static constexpr size_t kSlotSize = 1500;

    EnetSendBatch() = default;
    EnetSendBatch(const EnetSendBatch&) = delete;
    EnetSendBatch& operator=(const EnetSendBatch&) = delete;

    // Copies a datagram to |socket|'s connected peer, sending what was gathered first when it is
    // full or for another socket. Returns its length, or -1 when it does not fit a slot and the
    // caller sends it itself.
    int add(ENetSocket socket, const ENetBuffer* buffers, size_t buffer_count);
    // Hands everything gathered to the kernel.
    void flush();
    // Takes the error, kept as errno would be, that made the kernel refuse gathered datagrams for
    // another reason than a full buffer or a report of ICMP; 0 when there is none. ENet would have
    // ended the host on it, and it is told at its next call.
    int takeError();
    // Throws away what was gathered, as when the socket closes.
    void clear();

private:
    struct SegmentControl
    {
        alignas(cmsghdr) char bytes[CMSG_SPACE(sizeof(uint16_t))];
    };

    // Lays the datagrams from |first| on out as messages for the kernel; returns their count.
    size_t compose(size_t first);

    ENetSocket socket_ = ENET_SOCKET_NULL;
    bool segmenting_ = true;
    size_t count_ = 0;
    int error_ = 0;
    std::vector<char> storage_;
    std::vector<iovec> iovecs_;
    std::vector<mmsghdr> messages_;
    std::vector<SegmentControl> controls_;
    // The datagram each message begins with.
    size_t first_datagrams_[kCapacity] {};
};

} // namespace base

#endif // BASE_NET_ENET_SEND_BATCH_H
