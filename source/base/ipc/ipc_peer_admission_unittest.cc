#include "base/ipc/ipc_peer_admission.h"

#include <gtest/gtest.h>

namespace base {
namespace {

using Mode = IpcServer::AccessMode;

constexpr uint32_t kServerUser = 990;
constexpr uint32_t kServerProcess = 4000;
constexpr uint32_t kConsoleUser = 1000;
constexpr uint32_t kOtherUser = 1001;

TEST(IpcPeerAdmissionTest, Rules)
{
    struct Case
    {
        const char* what;
        Mode mode;
        uint32_t peer_user;
        uint32_t peer_parent;
        std::optional<uint32_t> console_user;
        std::optional<uint32_t> target_user;
        bool admitted;
    };
    const Case cases[] = {
        { "root, system only", Mode::SYSTEM_ONLY, 0, 1, std::nullopt, std::nullopt, true },
        { "own user, system only", Mode::SYSTEM_ONLY, kServerUser, 1, std::nullopt, std::nullopt, true },
        { "other user, system only", Mode::SYSTEM_ONLY, kOtherUser, kServerProcess, kOtherUser, kOtherUser,
          false },

        { "console user", Mode::INTERACTIVE_USER, kConsoleUser, 1, kConsoleUser, std::nullopt, true },
        { "not the console user", Mode::INTERACTIVE_USER, kOtherUser, 1, kConsoleUser, std::nullopt, false },
        { "no console session", Mode::INTERACTIVE_USER, kOtherUser, 1, std::nullopt, std::nullopt, false },
        { "child of the server", Mode::INTERACTIVE_USER, kOtherUser, kServerProcess, kConsoleUser,
          std::nullopt, true },
        { "console user elsewhere", Mode::INTERACTIVE_USER, kOtherUser, 1, kConsoleUser, kOtherUser, false },

        { "target user", Mode::SPECIFIC_USER, kOtherUser, 1, std::nullopt, kOtherUser, true },
        { "not the target user", Mode::SPECIFIC_USER, kConsoleUser, 1, kConsoleUser, kOtherUser, false },
        { "no such account", Mode::SPECIFIC_USER, kOtherUser, 1, std::nullopt, std::nullopt, false },
        { "child, specific user", Mode::SPECIFIC_USER, kOtherUser, kServerProcess, std::nullopt, kConsoleUser,
          false },
        { "root, specific user", Mode::SPECIFIC_USER, 0, 1, std::nullopt, std::nullopt, true },
    };

    for (const Case& c : cases)
    {
        PeerCredentials peer;
        peer.process_id = 5000;
        peer.user_id = c.peer_user;

        IpcPeerAdmission::Facts facts;
        facts.server_user_id = kServerUser;
        facts.server_process_id = kServerProcess;
        facts.peer_parent_process_id = c.peer_parent;
        facts.console_user_id = c.console_user;
        facts.target_user_id = c.target_user;

        EXPECT_EQ(IpcPeerAdmission::admits(c.mode, peer, facts), c.admitted) << c.what;
    }
}

} // namespace
} // namespace base
