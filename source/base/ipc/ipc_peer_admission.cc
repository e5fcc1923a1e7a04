#include "base/ipc/ipc_peer_admission.h"

#include <pwd.h>
#include <unistd.h>

#include <vector>

#include "base/linux/libsystemd.h"
#include "base/logging/logging.h"
#include "base/process/process_util.h"

namespace base {

namespace {

std::optional<uint32_t> consoleUserId()
{
    uid_t user_id = 0;
    if (LibSystemd::seatGetActive("seat0", nullptr, &user_id) < 0)
        return std::nullopt;
    return user_id;
}

std::optional<uint32_t> accountUserId(const QString& name)
{
    const QByteArray name_8bit = name.toLocal8Bit();
    const long suggested = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(suggested > 0 ? static_cast<size_t>(suggested) : 16384);

    passwd entry {};
    passwd* found = nullptr;
    const int error = getpwnam_r(name_8bit.constData(), &entry, buffer.data(), buffer.size(), &found);
    if (error != 0 || !found)
    {
        LOG(WARNING) << "No account" << name << "(" << SystemError::toString(error) << ")";
        return std::nullopt;
    }
    return entry.pw_uid;
}

} // namespace

// static
bool IpcPeerAdmission::admits(IpcServer::AccessMode mode, const PeerCredentials& peer, const Facts& facts)
{
    if (peer.user_id == 0 || peer.user_id == facts.server_user_id)
        return true;

    switch (mode)
    {
        case IpcServer::AccessMode::INTERACTIVE_USER:
            return peer.user_id == facts.console_user_id ||
                   (facts.server_process_id != 0 && facts.peer_parent_process_id == facts.server_process_id);

        case IpcServer::AccessMode::SPECIFIC_USER: return peer.user_id == facts.target_user_id;

        case IpcServer::AccessMode::SYSTEM_ONLY: return false;
    }
    return false;
}

// static
bool IpcPeerAdmission::admits(IpcServer::AccessMode mode, const QString& target_user,
                              const PeerCredentials& peer)
{
    Facts facts;
    facts.server_user_id = geteuid();
    facts.server_process_id = ProcessUtil::currentProcessId();

    // Root and the server's own user need no look-ups.
    if (admits(IpcServer::AccessMode::SYSTEM_ONLY, peer, facts))
        return true;

    if (mode == IpcServer::AccessMode::INTERACTIVE_USER)
    {
        facts.console_user_id = consoleUserId();
        facts.peer_parent_process_id = ProcessUtil::parentProcessId(peer.process_id);
    }
    else if (mode == IpcServer::AccessMode::SPECIFIC_USER)
    {
        facts.target_user_id = accountUserId(target_user);
    }
    return admits(mode, peer, facts);
}

} // namespace base
