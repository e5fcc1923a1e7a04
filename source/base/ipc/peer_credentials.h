#ifndef BASE_IPC_PEER_CREDENTIALS_H
#define BASE_IPC_PEER_CREDENTIALS_H

#include <cstdint>
#include <optional>

namespace base {

// Who is at the other end of a connected Unix socket, as the kernel recorded it when the
// connection was made (SO_PEERCRED). Unlike anything the peer sends, it cannot be forged.
struct PeerCredentials
{
    // Empty, with a log line, when the kernel does not tell.
    static std::optional<PeerCredentials> read(int socket_descriptor);

    uint32_t process_id = 0;
    uint32_t user_id = 0;
    uint32_t group_id = 0;
};

} // namespace base

#endif // BASE_IPC_PEER_CREDENTIALS_H
