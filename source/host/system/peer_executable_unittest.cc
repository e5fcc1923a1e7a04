#include "host/system/peer_executable.h"

#include <gtest/gtest.h>

#include <QFileInfo>

#include <grp.h>
#include <unistd.h>

#include "base/logging/log_capture_test_support.h"

namespace host {
namespace {

constexpr uid_t kNobody = 65534;

// A user's process (the tray) cannot read which program a root process (the service) runs. That is
// the expected case for every user's check of the service, so it is no error: the peer simply has
// no path, and the caller decides. Root reads it.
TEST(PeerExecutableDeathTest, ARootPeerAUserMayNotReadIsNoError)
{
    const QString self = QFileInfo("/proc/self/exe").canonicalFilePath();
    const PeerExecutable own = PeerExecutable::of(static_cast<uint32_t>(getpid()), self);
    EXPECT_TRUE(own.isOwn()) << own.peer_path.toStdString();

    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            const auto root_process = static_cast<uint32_t>(getppid());
            base::ScopedLogCapture log;
            if (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0)
                _exit(2);
            const PeerExecutable peer = PeerExecutable::of(root_process, self);
            const std::string lines = log.take();
            if (!peer.peer_path.isEmpty() || peer.isOwn())
                _exit(3);
            _exit(lines.find("\"ERROR\"") == std::string::npos ? 0 : 4);
        },
        testing::ExitedWithCode(0), "");
}

} // namespace
} // namespace host
