#ifndef HOST_TRAY_TRAY_PROCESS_CHECK_H
#define HOST_TRAY_TRAY_PROCESS_CHECK_H

#include <QString>

#include <cstdint>
#include <optional>

namespace host {

// Decides whether the process at the other end of a tray connection is the service's own tray
// program run by the user of seat0's active session. The user id comes from the socket's peer
// credentials, which the peer cannot forge, and is the main test; the executable is then checked
// as every peer's is (PeerExecutable).
class TrayProcessCheck
{
public:
    enum class Result
    {
        ACCEPTED,
        WRONG_USER,      // Not the active session's user, or no active session to compare with.
        WRONG_EXECUTABLE // Another program, or one that could not be read.
    };

    // |expected_executable|: canonical path of the tray program.
    TrayProcessCheck(QString expected_executable, std::optional<uint32_t> active_uid);

    Result check(uint32_t pid, uint32_t peer_uid) const;
    // The executable found by the last check (empty when it could not be read).
    const QString& actualExecutable() const { return actual_; }
    const QString& expectedExecutable() const { return expected_; }

private:
    const QString expected_;
    const std::optional<uint32_t> active_uid_;
    mutable QString actual_;
};

} // namespace host

#endif // HOST_TRAY_TRAY_PROCESS_CHECK_H
