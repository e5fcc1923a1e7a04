#ifndef HOST_SYSTEM_PEER_EXECUTABLE_H
#define HOST_SYSTEM_PEER_EXECUTABLE_H

#include <QString>

#include <cstdint>

namespace base {
class IpcChannel;
} // namespace base

namespace host {

// Whether the process at the other end of a local link runs the expected executable (by default
// this process's own: the service and its agents are one program, so any other program is a
// stranger, whatever it sends). Paths are compared with symbolic links resolved. The one check of
// a peer's program for every caller.
struct PeerExecutable
{
    // |own_path| empty: the executable of the calling process.
    static PeerExecutable of(uint32_t pid, const QString& own_path = QString());

    // The canonical path of |pid|'s executable; empty when it cannot be read (a process of another
    // user, one that has ended) or changed while it was read, so that a process id taken over by
    // another program in between is caught. Reading is allowed to fail: nothing is logged.
    static QString executableOf(uint32_t pid);

    bool isOwn() const { return !peer_path.isEmpty() && peer_path == own_path; }

    uint32_t pid = 0;
    QString peer_path; // Empty when it cannot be read.
    QString own_path;
};

// Whether the server at the other end of a client |channel| is the service: root, running this
// process's own executable (or |service_path| when one is given). Logs why when it is not.
bool isServiceAtOtherEnd(const base::IpcChannel& channel, const QString& service_path = QString());

// Whether the server at the other end of a client |channel| is the service that started this
// process: root, and this process's parent, or its grandparent through a root parent (the login
// session around a terminal agent). A session agent is forked by the service itself, so its
// ancestry is a stronger mark than any executable. Logs why when it is not.
bool isParentServiceAtOtherEnd(const base::IpcChannel& channel);

} // namespace host

#endif // HOST_SYSTEM_PEER_EXECUTABLE_H
