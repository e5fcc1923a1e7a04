#include "base/ipc/ipc_server.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "base/ipc/ipc_frame_header.h"
#include "base/ipc/ipc_test_support.h"
#include "base/process/process_util.h"
#include "testing/core_application.h"
#include "testing/login_sandbox.h"
#include "testing/stderr_capture.h"

namespace base {
namespace {

using Mode = IpcServer::AccessMode;
using testing_support::ChildResult;

constexpr uid_t kNobody = 65534;
constexpr uid_t kStranger = 65533; // No account of its own.

QByteArray header(uint32_t magic, uint32_t length)
{
    IpcFrameHeader header = IpcFrameHeader::make(1, length, false, false);
    header.magic = magic;
    return QByteArray(reinterpret_cast<const char*>(&header), sizeof(header));
}

class IpcServerTest : public IpcTest
{
protected:
    void SetUp() override
    {
        IpcTest::SetUp();
        ASSERT_EQ(geteuid(), 0u) << "needs root to run children as other users";
        const passwd* nobody = getpwnam("nobody");
        ASSERT_TRUE(nobody && nobody->pw_uid == kNobody) << "needs the account nobody with user id 65534";
    }

    // Sends a message to the child behind |channel| and waits for it to come back.
    bool echoes(RecordingServer* server, size_t channel)
    {
        const qsizetype before = onIpc([&]() { return server->recorders[channel]->messages.size(); });
        onIpc([&]() { server->channels[channel]->send(9, "ping", false, false); });
        return waitOnIpc([&]() { return server->recorders[channel]->messages.size() == before + 1; });
    }
};

TEST_F(IpcServerTest, APeerThatBreaksTheFrameIsDisconnectedAndOthersGoOn)
{
    test::StderrCapture capture;
    RecordingServer* server = startServer("frames", Mode::SYSTEM_ONLY);
    ASSERT_TRUE(server);
    auto child = startChild("echo-client", "frames");
    ASSERT_TRUE(waitOnIpc([&]() { return server->channels.size() == 1; })) << "the child never connected";
    ASSERT_TRUE(echoes(server, 0));

    struct Case
    {
        const char* what;
        QByteArray bytes;
        bool end_after_bytes;
        const char* log;
    };
    const Case cases[] = {
        { "bad magic", header(0x58585858, 4) + "abcd", false, "Invalid header magic: 0x58585858" },
        { "truncated header", header(IpcFrameHeader::kMagic, 4).left(10), true, "End of file" },
        { "oversized length", header(IpcFrameHeader::kMagic, IpcFrameHeader::kMaxMessageSize + 1), false,
          "Message too long" },
    };

    size_t index = 1;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        RawUnixSocket peer;
        ASSERT_TRUE(peer.connect(IpcChannel::channelPath("frames")));
        ASSERT_TRUE(waitOnIpc([&]() { return server->channels.size() == index + 1; }));

        ASSERT_TRUE(peer.write(c.bytes));
        if (c.end_after_bytes)
            peer.shutdownWrite();

        const std::optional<QByteArray> answer = peer.readUntilClosed();
        ASSERT_TRUE(answer) << "the server did not close the connection";
        EXPECT_TRUE(answer->isEmpty());
        EXPECT_TRUE(waitOnIpc([&]() { return server->recorders[index]->disconnected == 1; }));
        EXPECT_EQ(onIpc([&]() { return server->recorders[index]->messages.size(); }), 0);
        EXPECT_TRUE(capture.contains(c.log)) << capture.text().toStdString();

        EXPECT_TRUE(echoes(server, 0)) << "the other channel stopped working";
        ++index;
    }

    onIpc([&]() { server->channels[0]->disconnectFrom(); });
    const ChildResult result = child.get();
    EXPECT_TRUE(result.exited && result.exit_code == 0) << result.standard_error;
    EXPECT_EQ(result.standard_output, "received=4\n");
}

TEST_F(IpcServerTest, AccessModesAdmitOnlyTheirPeers)
{
    struct Case
    {
        const char* what;
        Mode mode;
        const char* user;
        long drop_to; // -1: the child stays root.
        bool grandchild;
        bool admitted;
        mode_t file_mode;
        int exit_code;
        const char* output;
    };
    const Case cases[] = {
        { "root, system only", Mode::SYSTEM_ONLY, "", -1, false, true, 0600, 0, "received=1\n" },
        { "another user, system only", Mode::SYSTEM_ONLY, "", kNobody, false, false, 0600, 1, "" },
        { "the named account", Mode::SPECIFIC_USER, "nobody", kNobody, false, true, 0666, 0, "received=1\n" },
        { "not the named account", Mode::SPECIFIC_USER, "nobody", kStranger, false, false, 0666, 0,
          "received=0\n" },
        { "a child of the server", Mode::INTERACTIVE_USER, "", kNobody, false, true, 0666, 0,
          "received=1\n" },
        { "a stranger to the server", Mode::INTERACTIVE_USER, "", kNobody, true, false, 0666, 0,
          "received=0\n" },
    };

    int index = 0;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        const QString name = QString("mode-%1").arg(index++);
        RecordingServer* server = startServer(name, c.mode, QString::fromLatin1(c.user));
        ASSERT_TRUE(server);

        struct stat info
        {
        };
        ASSERT_EQ(stat(IpcChannel::channelPath(name).toLocal8Bit().constData(), &info), 0);
        EXPECT_EQ(info.st_mode & 07777, c.file_mode);

        std::vector<std::string> args;
        if (c.drop_to >= 0)
            args.push_back("--drop-to=" + std::to_string(c.drop_to));
        if (c.grandchild)
            args.push_back("--grandchild");
        auto child = startChild("echo-client", name, args);

        auto childDone = [&]() {
            return child.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        };
        const bool queued = test::waitUntil(
            [&]() { return onIpc([&]() { return !server->channels.empty(); }) || childDone(); },
            kIpcTestTimeout);
        EXPECT_EQ(queued && !childDone(), c.admitted);
        if (onIpc([&]() { return !server->channels.empty(); }))
        {
            EXPECT_TRUE(echoes(server, 0));
            onIpc([&]() { server->channels[0]->disconnectFrom(); });
        }

        const ChildResult result = child.get();
        EXPECT_TRUE(result.exited) << result.standard_error;
        EXPECT_EQ(result.exit_code, c.exit_code) << result.standard_error;
        EXPECT_EQ(result.standard_output, c.output);
        EXPECT_EQ(onIpc([&]() { return server->new_connection_signals; }), c.admitted ? 1 : 0);
    }
}

TEST_F(IpcServerTest, InteractiveUserAdmitsTheUserOfTheActiveSession)
{
    // The server and its peers are children started from this thread, so they all see the
    // sandbox's seat0; neither peer is a child of the server.
    testing_support::LoginSandbox sandbox;
    ASSERT_TRUE(sandbox.ready()) << sandbox.error();
    sandbox.setActiveSession("c7", sandbox.uid());

    auto server = startChild("echo-server", "console", { "0" });
    ASSERT_TRUE(
        test::waitUntil([]() { return QFile::exists(IpcChannel::channelPath("console")); }, kIpcTestTimeout))
        << "the child server did not start";

    struct Case
    {
        const char* what;
        uint32_t uid;
        const char* output;
    };
    for (const Case& c : { Case { "another user", kNobody, "received=0\n" },
                           Case { "the user of the active session", sandbox.uid(), "received=1\n" } })
    {
        SCOPED_TRACE(c.what);
        auto client =
            startChild("echo-client", "console", { "--drop-to=" + std::to_string(c.uid), "--ping" });
        const ChildResult result = client.get();
        EXPECT_TRUE(result.exited && result.exit_code == 0) << result.standard_error;
        EXPECT_EQ(result.standard_output, c.output);
    }

    // The server served the admitted peer and ended with it.
    const ChildResult result = server.get();
    EXPECT_TRUE(result.exited && result.exit_code == 0) << result.standard_error;
    EXPECT_EQ(result.standard_output, "received=1\n");
}

TEST_F(IpcServerTest, TakesOverTheSocketOfACrashedRun)
{
    const QString path = IpcChannel::channelPath("left");
    {
        RawUnixSocket socket;
        ASSERT_TRUE(socket.listen(path));
    }
    ASSERT_TRUE(QFileInfo(path).exists());

    RecordingServer* server = startServer("left", Mode::SYSTEM_ONLY);
    ASSERT_TRUE(server);
    RecordingClient* client = connectClient("left");
    EXPECT_TRUE(waitOnIpc([&]() { return client->recorder.connected == 1 && server->channels.size() == 1; }));
}

TEST_F(IpcServerTest, RefusesAPathThatIsNoStaleSocketOfItsOwn)
{
    RawUnixSocket live_server;
    struct Case
    {
        const char* what;
        std::function<bool(const QString& path)> leave;
        const char* log;
    };
    const Case cases[] = {
        { "a file", [](const QString& path) { return QFile(path).open(QIODevice::WriteOnly); },
          "exists and is no socket" },
        { "a directory", [](const QString& path) { return QDir().mkdir(path); }, "exists and is no socket" },
        { "a symbolic link to a stale socket",
          [this](const QString& path) {
              const QString target = directory_.path() + "/elsewhere";
              RawUnixSocket socket;
              return socket.listen(target) && QFile::link(target, path);
          },
          "exists and is no socket" },
        { "a stale socket of another user",
          [](const QString& path) {
              RawUnixSocket socket;
              return socket.listen(path) && lchown(path.toLocal8Bit().constData(), kNobody, kNobody) == 0;
          },
          "is a socket of user 65534" },
        { "a socket somebody listens on", [&](const QString& path) { return live_server.listen(path); },
          "Another server listens on the channel path" },
    };

    int index = 0;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        test::StderrCapture capture;
        const QString name = QString("taken-%1").arg(index++);
        const QString path = IpcChannel::channelPath(name);
        ASSERT_TRUE(c.leave(path));
        struct stat before
        {
        };
        ASSERT_EQ(lstat(path.toLocal8Bit().constData(), &before), 0);

        EXPECT_FALSE(startServer(name, Mode::SYSTEM_ONLY));
        EXPECT_TRUE(capture.contains(c.log)) << capture.text().toStdString();
        struct stat after
        {
        };
        ASSERT_EQ(lstat(path.toLocal8Bit().constData(), &after), 0) << "the path was removed";
        EXPECT_EQ(after.st_ino, before.st_ino);
    }
}

TEST_F(IpcServerTest, QueuesConnectionsInArrivalOrderUntilStopped)
{
    RecordingServer* server = startServer("queue", Mode::SYSTEM_ONLY);
    ASSERT_TRUE(server);

    RecordingClient* first = connectClient("queue");
    ASSERT_TRUE(waitOnIpc([&]() { return first->recorder.connected == 1; }));
    RecordingClient* second = connectClient("queue");
    ASSERT_TRUE(waitOnIpc([&]() { return second->recorder.connected == 1 && server->channels.size() == 2; }));
    EXPECT_EQ(onIpc([&]() { return server->new_connection_signals; }), 2);

    onIpc([&]() {
        first->channel.send(1, "first", false, false);
        second->channel.send(2, "second", false, false);
    });
    ASSERT_TRUE(waitOnIpc([&]() {
        return server->recorders[0]->messages.size() == 1 && server->recorders[1]->messages.size() == 1;
    }));
    EXPECT_EQ(onIpc([&]() { return server->recorders[0]->messages[0].data; }), QByteArray("first"));

    // After stop nobody gets through, its socket is gone, and the server cannot be started again.
    onIpc([&]() { server->server.stop(); });
    EXPECT_FALSE(QFileInfo::exists(IpcChannel::channelPath("queue")));
    RecordingClient* late = connectClient("queue");
    EXPECT_TRUE(waitOnIpc([&]() { return late->recorder.errors == 1; }));
    EXPECT_EQ(onIpc([&]() { return server->channels.size(); }), 2u);
    EXPECT_FALSE(onIpc([&]() { return server->start("queue", Mode::SYSTEM_ONLY); }));
}

TEST_F(IpcServerTest, StartRefusesWhatCannotWork)
{
    struct Case
    {
        const char* what;
        QString name;
        Mode mode;
        QString user;
    };
    const Case cases[] = {
        { "empty name", QString(), Mode::SYSTEM_ONLY, QString() },
        { "specific user without a user", "no-user", Mode::SPECIFIC_USER, QString() },
        { "path too long", QString(120, 'n'), Mode::SYSTEM_ONLY, QString() },
        { "unknown access mode", "bad-mode", static_cast<Mode>(7), QString() },
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(startServer(c.name, c.mode, c.user));
    }

    // A second start of a running server would accept twice.
    RecordingServer* server = startServer("once", Mode::SYSTEM_ONLY);
    ASSERT_TRUE(server);
    EXPECT_FALSE(onIpc([&]() { return server->start("once", Mode::SYSTEM_ONLY); }));
}

TEST_F(IpcServerTest, ProgramsStartedByTheProcessInheritNoSocket)
{
    RecordingServer* server = startServer("inherit", Mode::SYSTEM_ONLY);
    ASSERT_TRUE(server);
    RecordingClient* client = connectClient("inherit");
    ASSERT_TRUE(waitOnIpc([&]() { return client->recorder.connected == 1 && server->channels.size() == 1; }));

    // The listener and both ends of the channel.
    std::vector<std::string> sockets;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", error))
    {
        const std::string target = std::filesystem::read_symlink(entry.path(), error).string();
        if (target.rfind("socket:", 0) == 0)
            sockets.push_back(target);
    }
    ASSERT_GE(sockets.size(), 3u);

    const ChildResult listing = testing_support::runChild("/bin/ls", { "-l", "/proc/self/fd" });
    ASSERT_TRUE(listing.exited && listing.exit_code == 0) << listing.standard_error;
    for (const std::string& socket : sockets)
        EXPECT_EQ(listing.standard_output.find(socket), std::string::npos) << socket << " was inherited";
}

TEST(IpcServerUniqueIdTest, ProcessCounterAndRandomPart)
{
    const QRegularExpression format("^(\\d+)\\.(\\d+)\\.([0-9a-f]{32})$");
    const QRegularExpressionMatch first = format.match(IpcServer::createUniqueId());
    const QRegularExpressionMatch second = format.match(IpcServer::createUniqueId());
    ASSERT_TRUE(first.hasMatch());
    ASSERT_TRUE(second.hasMatch());

    EXPECT_EQ(first.captured(1).toUInt(), ProcessUtil::currentProcessId());
    EXPECT_EQ(second.captured(2).toUInt(), first.captured(2).toUInt() + 1);
    EXPECT_NE(first.captured(3), second.captured(3));
}

} // namespace
} // namespace base
