#ifndef BASE_IPC_CLOSE_ON_EXEC_SOCKET_H
#define BASE_IPC_CLOSE_ON_EXEC_SOCKET_H

#include <asio/local/stream_protocol.hpp>

#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace base {

// The service starts agents and tools under other accounts: none of them may inherit a channel or
// a listening socket, so every local socket is made close-on-exec at once, not a moment later,
// when another thread may be forking. asio itself leaves its sockets inheritable.

// Hands a new descriptor (or the error that came instead) to |socket|, a Unix stream socket or
// acceptor.
template <typename Socket> std::error_code adoptDescriptor(Socket* socket, int descriptor)
{
    if (descriptor < 0)
        return std::error_code(errno, std::system_category());

    std::error_code error;
    socket->assign(asio::local::stream_protocol(), descriptor, error);
    if (error)
        ::close(descriptor);
    return error;
}

template <typename Socket> std::error_code openCloseOnExec(Socket* socket)
{
    return adoptDescriptor(socket, ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
}

// Takes one waiting connection of a non-blocking |acceptor| into |socket|.
template <typename Acceptor, typename Socket>
std::error_code acceptCloseOnExec(Acceptor* acceptor, Socket* socket)
{
    return adoptDescriptor(socket, ::accept4(acceptor->native_handle(), nullptr, nullptr, SOCK_CLOEXEC));
}

} // namespace base

#endif // BASE_IPC_CLOSE_ON_EXEC_SOCKET_H
