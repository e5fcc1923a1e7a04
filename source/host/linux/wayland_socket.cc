#include "host/linux/wayland_socket.h"

#include <QFile>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <wayland-client.h>

#include <cerrno>
#include <cstring>

namespace host {

// static
wl_display* WaylandSocket::connect(const QString& path, Failure* failure)
{
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
    {
        *failure = Failure::SOCKET;
        return nullptr;
    }

    sockaddr_un address;
    memset(&address, 0, sizeof(address));
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    if (static_cast<size_t>(name.size()) >= sizeof(address.sun_path))
    {
        close(fd);
        *failure = Failure::PATH_TOO_LONG;
        errno = ENAMETOOLONG;
        return nullptr;
    }
    memcpy(address.sun_path, name.constData(), static_cast<size_t>(name.size()));
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0)
    {
        const int saved_errno = errno;
        close(fd);
        errno = saved_errno;
        *failure = Failure::CONNECT;
        return nullptr;
    }

    // The display owns the socket from here on, also when it fails.
    wl_display* display = wl_display_connect_to_fd(fd);
    *failure = display ? Failure::NONE : Failure::DISPLAY;
    return display;
}

} // namespace host
