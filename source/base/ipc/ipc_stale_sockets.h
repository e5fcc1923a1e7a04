#ifndef BASE_IPC_IPC_STALE_SOCKETS_H
#define BASE_IPC_IPC_STALE_SOCKETS_H

namespace base {

// Clears the channel directory of the sockets that servers left behind when their process was
// killed before it could remove them. Only names that begin with the id of a process that no longer
// runs (as IpcServer::createUniqueId() makes them) are looked at, and of those only sockets of this
// process's user that nobody listens on are removed.
class IpcStaleSockets
{
public:
    // The number of sockets removed.
    static int removeOfEndedProcesses();
};

} // namespace base

#endif // BASE_IPC_IPC_STALE_SOCKETS_H
