#include "base/ipc/peer_credentials.h"

#include <sys/socket.h>

#include "base/logging/logging.h"

namespace base {

// static
std::optional<PeerCredentials> PeerCredentials::read(int socket_descriptor)
{
    ucred credentials {};
    socklen_t size = sizeof(credentials);
    if (getsockopt(socket_descriptor, SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0)
    {
        PLOG(ERROR) << "getsockopt(SO_PEERCRED) failed";
        return std::nullopt;
    }

    PeerCredentials result;
    result.process_id = static_cast<uint32_t>(credentials.pid);
    result.user_id = credentials.uid;
    result.group_id = credentials.gid;
    return result;
}

} // namespace base
