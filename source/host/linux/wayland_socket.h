#ifndef HOST_LINUX_WAYLAND_SOCKET_H
#define HOST_LINUX_WAYLAND_SOCKET_H

#include <QString>

struct wl_display;

namespace host {

// Opens a Wayland client connection to a compositor's socket by its full path.
class WaylandSocket
{
public:
    enum class Failure
    {
        NONE,
        SOCKET,
        // The path does not fit a Unix socket address (107 bytes at most).
        PATH_TOO_LONG,
        CONNECT,
        // libwayland refused the connected socket (and has closed it).
        DISPLAY
    };

    // Null with the failed step in |failure| (errno still tells why).
    static wl_display* connect(const QString& path, Failure* failure);

private:
    WaylandSocket() = delete;
};

} // namespace host

#endif // HOST_LINUX_WAYLAND_SOCKET_H
