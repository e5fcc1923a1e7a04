#include "base/net/enet_send_batch.h"

#include <netinet/udp.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <utility>

#include "base/net/connected_enet_socket.h"

namespace base {

namespace {

// What the kernel takes in one segmented send: at most 64 segments, in one IPv4 datagram's payload.
constexpr size_t kMostSegments = 64;
constexpr size_t kMostSegmentedBytes = 65507;

} // namespace

int EnetSendBatch::add(ENetSocket socket, const ENetBuffer* buffers, size_t buffer_count)
{
    size_t length = 0;
    for (size_t i = 0; i < buffer_count; ++i)
        length += buffers[i].dataLength;
    if (socket != socket_ || count_ == kCapacity || length > kSlotSize)
        flush();
    if (length > kSlotSize)
        return -1;
    if (storage_.empty())
    {
        storage_.resize(kCapacity * kSlotSize);
        iovecs_.resize(kCapacity);
        messages_.resize(kCapacity);
        controls_.resize(kCapacity);
    }
    socket_ = socket;

    char* slot = storage_.data() + count_ * kSlotSize;
    char* end = slot;
    for (size_t i = 0; i < buffer_count; ++i)
    {
        std::memcpy(end, buffers[i].data, buffers[i].dataLength);
        end += buffers[i].dataLength;
    }
    iovecs_[count_] = { slot, length };
    ++count_;
    return static_cast<int>(length);
}

void EnetSendBatch::flush()
{
    size_t messages = compose(0);
    size_t next = 0;
    bool retried = false;
    while (next < messages)
    {
        const int sent = ::sendmmsg(socket_, messages_.data() + next, static_cast<unsigned>(messages - next),
                                    MSG_NOSIGNAL);
        if (sent > 0)
        {
            next += static_cast<size_t>(sent);
            retried = false;
            continue;
        }
        if (sent == -1 && errno == EINTR)
            continue;
        // The call that reports an ICMP answer has cleared it and sent nothing.
        if (sent == -1 && ConnectedEnetSocket::isIcmpReport(errno) && !std::exchange(retried, true))
            continue;
        // A path that cannot take segmented sends, one narrower than a datagram or through a device
        // without checksum offload, gets the datagrams one by one from now on.
        if (sent == -1 && segmenting_ && (errno == EMSGSIZE || errno == EINVAL || errno == EIO))
        {
            segmenting_ = false;
            messages = compose(first_datagrams_[next]);
            next = 0;
            retried = false;
            continue;
        }
        // A full socket buffer loses the rest, as ENet's own send would have.
        if (sent == -1 && errno != EWOULDBLOCK)
            error_ = errno;
        break;
    }
    count_ = 0;
}

size_t EnetSendBatch::compose(size_t first)
{
    size_t messages = 0;
    while (first < count_)
    {
        // A run of datagrams of one size, the last of it maybe shorter, is cut apart by the kernel
        // as it was given, so that it passes through the stack once.
        const size_t size = iovecs_[first].iov_len;
        size_t end = first + 1;
        size_t bytes = size;
        while (segmenting_ && size > 0 && end < count_ && end - first < kMostSegments &&
               iovecs_[end].iov_len <= size && bytes + iovecs_[end].iov_len <= kMostSegmentedBytes)
        {
            bytes += iovecs_[end].iov_len;
            if (iovecs_[end++].iov_len < size)
                break;
        }

        mmsghdr& message = messages_[messages];
        message = {};
        message.msg_hdr.msg_iov = &iovecs_[first];
        message.msg_hdr.msg_iovlen = end - first;
        if (end - first > 1)
        {
            SegmentControl& control = controls_[messages];
            message.msg_hdr.msg_control = control.bytes;
            message.msg_hdr.msg_controllen = sizeof(control.bytes);
            cmsghdr* header = CMSG_FIRSTHDR(&message.msg_hdr);
            header->cmsg_level = SOL_UDP;
            header->cmsg_type = UDP_SEGMENT;
            header->cmsg_len = CMSG_LEN(sizeof(uint16_t));
            const uint16_t segment = static_cast<uint16_t>(size);
            std::memcpy(CMSG_DATA(header), &segment, sizeof(segment));
        }
        first_datagrams_[messages] = first;
        ++messages;
        first = end;
    }
    return messages;
}

int EnetSendBatch::takeError()
{
    return std::exchange(error_, 0);
}

void EnetSendBatch::clear()
{
    count_ = 0;
    error_ = 0;
    socket_ = ENET_SOCKET_NULL;
}

} // namespace base
