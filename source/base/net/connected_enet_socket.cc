#include "base/net/connected_enet_socket.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/uio.h>

#include <cerrno>
#include <cstddef>

#include "base/net/enet_receive_batch.h"
#include "base/net/enet_send_batch.h"

namespace base {

namespace {

// ENet hands its buffers to the kernel as they are.
static_assert(sizeof(ENetBuffer) == sizeof(iovec));
static_assert(offsetof(ENetBuffer, data) == offsetof(iovec, iov_base));
static_assert(offsetof(ENetBuffer, dataLength) == offsetof(iovec, iov_len));

// ENet reads at most 256 datagrams in one service.
constexpr int kMostDroppedInACall = 256;

thread_local const ConnectedEnetSocket::Scope* current_scope = nullptr;

sockaddr_in toSockaddr(const ENetAddress& address)
{
    sockaddr_in sin {};
    sin.sin_family = AF_INET;
    sin.sin_port = htons(address.port);
    sin.sin_addr.s_addr = address.host;
    return sin;
}

// The scope of |socket|'s channel, if the call is made in one.
const ConnectedEnetSocket::Scope* scopeOf(ENetSocket socket)
{
    return (current_scope && current_scope->covers(socket)) ? current_scope : nullptr;
}

// One more try after an ICMP report inside a scope, as an unconnected socket would not have had it.
template <typename Call> ssize_t callPastIcmpReport(ENetSocket socket, Call call)
{
    ssize_t result = call();
    if (result == -1 && ConnectedEnetSocket::isIcmpReport(errno) && scopeOf(socket))
        result = call();
    return result;
}

// Sends what |scope|'s batch holds; false, with errno set, when the kernel refused some of it, now
// or at an earlier flush, for a reason ENet would have ended the host on.
bool flushBatch(const ConnectedEnetSocket::Scope& scope)
{
    scope.batch().flush();
    if (const int error = scope.batch().takeError())
    {
        errno = error;
        return false;
    }
    return true;
}

} // namespace

// static
bool ConnectedEnetSocket::connect(ENetSocket socket, const ENetAddress& peer)
{
    const sockaddr_in sin = toSockaddr(peer);
    return ::connect(socket, reinterpret_cast<const sockaddr*>(&sin), sizeof(sin)) == 0;
}

// static
bool ConnectedEnetSocket::isIcmpReport(int error)
{
    switch (error)
    {
        case ECONNREFUSED:
        case EHOSTUNREACH:
        case ENETUNREACH:
        case EHOSTDOWN:
        case ENONET:
        case ENOPROTOOPT:
        case EPROTO:
        case EMSGSIZE:
        case EACCES: return true;
        default: return false;
    }
}

ConnectedEnetSocket::Scope::Scope(ENetSocket socket, const ENetAddress* peer, EnetSendBatch& batch,
                                  EnetReceiveBatch& received)
    : socket_(socket), peer_(peer), batch_(batch), received_(received), outer_(current_scope)
{
    // What an enclosing scope gathered leaves before anything this one sends.
    if (outer_)
        outer_->batch_.flush();
    current_scope = this;
}

ConnectedEnetSocket::Scope::~Scope()
{
    // An error the kernel reports now is told at ENet's next call in a scope of this channel.
    batch_.flush();
    current_scope = outer_;
}

// static
const ConnectedEnetSocket::Scope* ConnectedEnetSocket::Scope::current()
{
    return current_scope;
}

} // namespace base

// ENet's own socket calls, which it makes through the dynamic linker, so that the program's take
// their place; outside a Scope they do what ENet's do.
extern "C" int enet_socket_send(ENetSocket socket, const ENetAddress* address, const ENetBuffer* buffers,
                                size_t buffer_count)
{
    const base::ConnectedEnetSocket::Scope* scope = base::scopeOf(socket);
    const bool to_peer = scope && address && scope->isPeer(*address);
    if (to_peer)
    {
        if (const int error = scope->batch().takeError())
        {
            errno = error;
            return -1;
        }
        const int length = scope->batch().add(socket, buffers, buffer_count);
        if (length >= 0)
            return length;
    }
    // Whatever goes on its own leaves after what was gathered before it.
    if (scope && !base::flushBatch(*scope))
        return -1;

    msghdr message {};
    sockaddr_in sin {};
    if (address && !to_peer)
    {
        sin = base::toSockaddr(*address);
        message.msg_name = &sin;
        message.msg_namelen = sizeof(sin);
    }
    message.msg_iov = reinterpret_cast<iovec*>(const_cast<ENetBuffer*>(buffers));
    message.msg_iovlen = buffer_count;

    const ssize_t sent =
        base::callPastIcmpReport(socket, [&] { return ::sendmsg(socket, &message, MSG_NOSIGNAL); });
    if (sent == -1)
        return errno == EWOULDBLOCK ? 0 : -1;
    return static_cast<int>(sent);
}

extern "C" int enet_socket_receive(ENetSocket socket, ENetAddress* address, ENetBuffer* buffers,
                                   size_t buffer_count)
{
    const base::ConnectedEnetSocket::Scope* scope = base::scopeOf(socket);
    // What ENet sent before it reads, acknowledgements among it, leaves first.
    if (scope && !base::flushBatch(*scope))
        return -1;
    for (int dropped = 0;; ++dropped)
    {
        if (scope)
        {
            bool truncated = false;
            const ssize_t received = base::callPastIcmpReport(socket, [&] {
                return scope->received().receive(socket, address, buffers, buffer_count, &truncated);
            });
            if (received == -1)
                return -1;
            if (!truncated)
                return static_cast<int>(received);
            if (dropped + 1 >= base::kMostDroppedInACall)
                return 0;
            continue;
        }
        msghdr message {};
        sockaddr_in sin {};
        if (address)
        {
            message.msg_name = &sin;
            message.msg_namelen = sizeof(sin);
        }
        message.msg_iov = reinterpret_cast<iovec*>(buffers);
        message.msg_iovlen = buffer_count;

        const ssize_t received =
            base::callPastIcmpReport(socket, [&] { return ::recvmsg(socket, &message, MSG_NOSIGNAL); });
        if (received == -1)
            return errno == EWOULDBLOCK ? 0 : -1;
        // ENet ends the host on a datagram larger than its buffer, which anyone can send; a
        // channel's socket drops it and reads on, for a while: a flood of them leaves the rest
        // waiting, as if the socket were empty, so that the thread gets on with its other work.
        if (message.msg_flags & MSG_TRUNC)
        {
            if (!scope)
                return -1;
            if (dropped + 1 >= base::kMostDroppedInACall)
                return 0;
            continue;
        }
        if (address)
        {
            address->host = sin.sin_addr.s_addr;
            address->port = ntohs(sin.sin_port);
        }
        return static_cast<int>(received);
    }
}
