#ifndef BASE_IPC_IPC_PEER_ADMISSION_H
#define BASE_IPC_IPC_PEER_ADMISSION_H

#include <QString>

#include <cstdint>
#include <optional>

#include "base/ipc/ipc_server.h"
#include "base/ipc/peer_credentials.h"

namespace base {

// Decides whether a connecting peer may talk to a server of a given access mode. The peer is known
// only by its kernel credentials, never by anything it sends.
class IpcPeerAdmission
{
public:
    // What the rules compare the peer with.
    struct Facts
    {
        uint32_t server_user_id = 0;
        uint32_t server_process_id = 0;
        uint32_t peer_parent_process_id = 0;
        std::optional<uint32_t> console_user_id; // The user of seat0's active session.
        std::optional<uint32_t> target_user_id;  // The account named for SPECIFIC_USER.
    };

    // Root and the server's own user are always admitted; everyone else only by the mode's rule.
    static bool admits(IpcServer::AccessMode mode, const PeerCredentials& peer, const Facts& facts);

    // Looks up the facts that |mode| needs, at the moment the peer arrives, and applies the rules.
    static bool admits(IpcServer::AccessMode mode, const QString& target_user, const PeerCredentials& peer);

private:
    IpcPeerAdmission() = delete;
};

} // namespace base

#endif // BASE_IPC_IPC_PEER_ADMISSION_H
