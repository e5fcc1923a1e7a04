#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>

#include <unistd.h>

#include "host/system/peer_executable.h"
#include "host/tray/tray_process_check.h"
#include "testing/child_process.h"

namespace host {

namespace {

using Result = TrayProcessCheck::Result;

QString ownExecutable()
{
    return QFileInfo(QString::fromStdString(testing_support::hostExecutablePath())).canonicalFilePath();
}

TEST(TrayProcessCheckTest, UserFirstThenTheRunningExecutable)
{
    const uint32_t pid = static_cast<uint32_t>(getpid());
    const uint32_t uid = getuid();
    const QString self = PeerExecutable::executableOf(pid);
    ASSERT_FALSE(self.isEmpty());
    EXPECT_EQ(self, QFileInfo("/proc/self/exe").canonicalFilePath());

    struct Case
    {
        QString expected;
        std::optional<uint32_t> active_uid;
        uint32_t peer_uid;
        Result result;
    };
    const Case cases[] = {
        { self, uid, uid, Result::ACCEPTED },
        // The user decides before the program is looked at.
        { self, uid + 1, uid, Result::WRONG_USER },
        { self, std::nullopt, uid, Result::WRONG_USER },
        { ownExecutable(), uid, uid, Result::WRONG_EXECUTABLE },
        { QString(), uid, uid, Result::WRONG_EXECUTABLE },
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.expected.toStdString());
        const TrayProcessCheck check(c.expected, c.active_uid);
        EXPECT_EQ(check.check(pid, c.peer_uid), c.result);
    }
}

TEST(TrayProcessCheckTest, ProcessThatIsGoneHasNoExecutable)
{
    QProcess process;
    process.start("/bin/true");
    ASSERT_TRUE(process.waitForFinished());
    const uint32_t pid = static_cast<uint32_t>(process.processId());

    const TrayProcessCheck check(QFileInfo("/bin/true").canonicalFilePath(), getuid());
    EXPECT_EQ(check.check(pid, getuid()), Result::WRONG_EXECUTABLE);
    EXPECT_TRUE(check.actualExecutable().isEmpty());
}

} // namespace

} // namespace host
