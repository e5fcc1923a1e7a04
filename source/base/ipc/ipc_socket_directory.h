#ifndef BASE_IPC_IPC_SOCKET_DIRECTORY_H
#define BASE_IPC_IPC_SOCKET_DIRECTORY_H

#include <QByteArray>

#include <sys/types.h>

#include <optional>

namespace base {

// The directory that holds the socket of a channel server, held open while the socket is made.
// Every check runs on the opened descriptor and every later step goes through it, so nothing put
// in place of the directory afterwards (a symlink, a directory of another user) is ever used.
// A server creates the directory when it is missing; it belongs to root (or to the server's own
// user) and nobody else may write to it, so no other user can take or block a channel name.
class IpcSocketDirectory
{
public:
    static constexpr mode_t kMode = 0755;

    // Opens the directory of |socket_path|, creating it when missing; invalid after a logged error.
    explicit IpcSocketDirectory(const QByteArray& socket_path);
    ~IpcSocketDirectory();

    bool isValid() const { return descriptor_ >= 0; }

    // Makes room for the socket: nothing there, or a socket of our own that nobody listens on
    // (left by a crashed run), which goes. Anything else is refused with a logged reason.
    bool freeSocketName() const;

    // The socket's path through the opened directory, for bind().
    QByteArray socketPathThroughDescriptor() const;

    // Gives the bound socket file its access mode.
    bool setSocketMode(mode_t mode) const;

    struct SocketId
    {
        dev_t device = 0;
        ino_t inode = 0;
    };
    // The file bound at the socket's name; none when there is no socket.
    std::optional<SocketId> socketId() const;
    // Removes the socket's file if it is still the one |id| names, not one bound there since.
    void removeSocket(const SocketId& id) const;

private:
    bool openDirectory(const QByteArray& directory);
    bool checkDirectory(const QByteArray& directory);
    bool isListenedOn() const;

    int descriptor_ = -1;
    QByteArray socket_path_;
    QByteArray socket_name_;

    IpcSocketDirectory(const IpcSocketDirectory&) = delete;
    IpcSocketDirectory& operator=(const IpcSocketDirectory&) = delete;
};

} // namespace base

#endif // BASE_IPC_IPC_SOCKET_DIRECTORY_H
