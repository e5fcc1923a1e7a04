#include "base/net/enet_receive_batch.h"

#include <netinet/udp.h>
#include <sys/socket.h>
#include <sys/uio.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace base {

ssize_t EnetReceiveBatch::receive(ENetSocket socket, ENetAddress* address, ENetBuffer* buffers,
                                  size_t buffer_count, bool* truncated)
{
    *truncated = false;
    if (socket != socket_)
    {
        clear();
        socket_ = socket;
        // A kernel without it hands the datagrams one by one, as before.
        const int on = 1;
        ::setsockopt(socket, SOL_UDP, UDP_GRO, &on, sizeof(on));
    }
    if (!hasPending())
    {
        const ssize_t received = read(socket, truncated);
        if (received <= 0 || *truncated)
            return received;
    }

    const size_t length = std::min(segment_size_, end_ - offset_);
    const char* datagram = storage_.get() + offset_;
    offset_ += length;
    if (address)
    {
        address->host = source_.sin_addr.s_addr;
        address->port = ntohs(source_.sin_port);
    }

    size_t room = 0;
    for (size_t i = 0; i < buffer_count; ++i)
        room += buffers[i].dataLength;
    if (length > room)
    {
        *truncated = true;
        return static_cast<ssize_t>(length);
    }
    size_t copied = 0;
    for (size_t i = 0; i < buffer_count && copied < length; ++i)
    {
        const size_t piece = std::min(buffers[i].dataLength, length - copied);
        std::memcpy(buffers[i].data, datagram + copied, piece);
        copied += piece;
    }
    return static_cast<ssize_t>(length);
}

ssize_t EnetReceiveBatch::read(ENetSocket socket, bool* truncated)
{
    // Storage given back once traffic stopped comes back only with a datagram.
    const bool idle = !storage_;
    if (idle)
        storage_.reset(new char[kCapacity]);
    iovec piece { storage_.get(), kCapacity };
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int))] {};
    msghdr message {};
    message.msg_name = &source_;
    message.msg_namelen = sizeof(source_);
    message.msg_iov = &piece;
    message.msg_iovlen = 1;
    message.msg_control = control;
    message.msg_controllen = sizeof(control);

    const ssize_t received = ::recvmsg(socket, &message, MSG_NOSIGNAL);
    const int error = errno;
    if (received <= 0 && idle)
        storage_.reset();
    if (received == -1)
    {
        errno = error;
        return error == EWOULDBLOCK ? 0 : -1;
    }
    if (message.msg_flags & MSG_TRUNC)
    {
        *truncated = true;
        return received;
    }
    // Without the note the buffer holds one datagram.
    segment_size_ = static_cast<size_t>(received);
    for (cmsghdr* note = CMSG_FIRSTHDR(&message); note; note = CMSG_NXTHDR(&message, note))
    {
        if (note->cmsg_level == SOL_UDP && note->cmsg_type == UDP_GRO)
        {
            int size = 0;
            std::memcpy(&size, CMSG_DATA(note), sizeof(size));
            if (size > 0)
                segment_size_ = static_cast<size_t>(size);
        }
    }
    offset_ = 0;
    end_ = static_cast<size_t>(received);
    return received;
}

void EnetReceiveBatch::release()
{
    if (!hasPending())
        storage_.reset();
}

void EnetReceiveBatch::clear()
{
    offset_ = end_ = 0;
    socket_ = ENET_SOCKET_NULL;
}

} // namespace base
