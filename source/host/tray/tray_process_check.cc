#include "host/tray/tray_process_check.h"

#include "host/system/peer_executable.h"

namespace host {

TrayProcessCheck::TrayProcessCheck(QString expected_executable, std::optional<uint32_t> active_uid)
    : expected_(std::move(expected_executable)), active_uid_(active_uid)
{
}

TrayProcessCheck::Result TrayProcessCheck::check(uint32_t pid, uint32_t peer_uid) const
{
    actual_.clear();
    if (!active_uid_ || *active_uid_ != peer_uid)
        return Result::WRONG_USER;

    if (expected_.isEmpty())
        return Result::WRONG_EXECUTABLE;
    const PeerExecutable peer = PeerExecutable::of(pid, expected_);
    actual_ = peer.peer_path;
    return peer.isOwn() ? Result::ACCEPTED : Result::WRONG_EXECUTABLE;
}

} // namespace host
