#include "base/linux/session_dbus.h"

#include <QDBusMessage>
#include <QDBusUnixFileDescriptor>
#include <QFile>

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "base/linux/session_bus_relay.h"
#include "testing/child_process.h"
#include "testing/login_sandbox.h"
#include "testing/silent_socket.h"
#include "testing/stderr_capture.h"
#include "testing/user_process.h"

namespace base {

namespace {

// The process's ids as /proc shows them for its main thread: "real effective saved filesystem".
QByteArray processIds()
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return QByteArray();
    for (const QByteArray& line : status.readAll().split('\n'))
    {
        if (line.startsWith("Uid:") || line.startsWith("Gid:"))
            return line.simplified();
    }
    return QByteArray();
}

// Up to |size| bytes of |fd|: other processes may still hold its other end.
std::string readUpTo(int fd, size_t size)
{
    std::string text(size, '\0');
    size_t done = 0;
    ssize_t got;
    while (done < size && (got = read(fd, text.data() + done, size - done)) > 0)
        done += static_cast<size_t>(got);
    text.resize(done);
    return text;
}

class SessionDBusTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(sandbox_.ready()) << sandbox_.error();
        runtime_dir_ = sandbox_.runtimeDir();
    }

    // A session bus of the sandbox user at |path|, as the user's session would have one.
    std::unique_ptr<testing_support::UserProcess> startBus(const QString& path)
    {
        auto bus = std::make_unique<testing_support::UserProcess>(
            sandbox_.uid(), "/usr/bin/dbus-daemon",
            QStringList { "--session", "--nofork", "--print-address=1", "--address=unix:path=" + path },
            std::map<QString, QString> { { "HOME", "/nonexistent" } });
        EXPECT_TRUE(bus->ready()) << "dbus-daemon did not start (Debian package dbus-daemon)";
        return bus;
    }

    // The connection is made in a child: the switch of ids acts on the whole process.
    testing_support::ChildResult connect()
    {
        const testing_support::ChildResult result = testing_support::runChild(
            testing_support::childProgramPath("session_dbus_probe"), { std::to_string(sandbox_.uid()) });
        EXPECT_TRUE(result.exited && result.exit_code == 0) << result.standard_error;
        return result;
    }

    std::string connectedLine() const
    {
        return "connected as " + std::to_string(sandbox_.uid()) + ", uid 0 euid 0\n";
    }

    testing_support::LoginSandbox sandbox_;
    QString runtime_dir_;
};

} // namespace

TEST_F(SessionDBusTest, ConnectsToTheDefaultBusOfTheUserAsTheUser)
{
    auto bus = startBus(runtime_dir_ + "/bus");
    EXPECT_EQ(connect().standard_output, connectedLine());
}

TEST_F(SessionDBusTest, TakesTheAddressOfTheUsersProcesses)
{
    auto bus = startBus(runtime_dir_ + "/other-bus");
    testing_support::UserProcess session(
        sandbox_.uid(), {},
        { { "DISPLAY", ":0" }, { "DBUS_SESSION_BUS_ADDRESS", "unix:path=" + runtime_dir_ + "/other-bus" } });
    ASSERT_TRUE(session.ready());
    EXPECT_EQ(connect().standard_output, connectedLine());
}

TEST_F(SessionDBusTest, NoBusGivesADisconnectedConnectionAndRoot)
{
    const testing_support::ChildResult result = connect();
    EXPECT_EQ(result.standard_output, "not connected, uid 0 euid 0\n");
    EXPECT_NE(result.standard_error.find("Unable to connect to session bus"), std::string::npos)
        << result.standard_error;
}

} // namespace base

namespace base {

TEST_F(SessionDBusTest, DescriptorsPassBothWaysAndTheServiceSeesTheUser)
{
    auto bus = startBus(runtime_dir_ + "/bus");
    testing_support::UserProcess echo(
        sandbox_.uid(), QString::fromStdString(testing_support::childProgramPath("session_bus_fd_echo")), {},
        { { "DBUS_SESSION_BUS_ADDRESS", "unix:path=" + runtime_dir_ + "/bus" } });
    ASSERT_TRUE(echo.ready());

    QDBusConnection connection = SessionDBus::connectAsUser(sandbox_.uid(), "telvo-test-echo");
    ASSERT_TRUE(connection.isConnected());

    int given[2];
    ASSERT_EQ(pipe(given), 0);
    QDBusMessage call =
        QDBusMessage::createMethodCall("org.telvo.Test.Echo", "/echo", "org.telvo.Test", "Swap");
    call << QVariant::fromValue(QDBusUnixFileDescriptor(given[1]));
    close(given[1]);
    const QDBusMessage reply = connection.call(call, QDBus::Block, 10000);
    ASSERT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();

    const std::string written = "written by " + std::to_string(sandbox_.uid());
    EXPECT_EQ(readUpTo(given[0], written.size()), written);
    close(given[0]);
    const QDBusUnixFileDescriptor answer = reply.arguments().value(0).value<QDBusUnixFileDescriptor>();
    ASSERT_TRUE(answer.isValid());
    EXPECT_EQ(readUpTo(answer.fileDescriptor(), 12), "from the bus");

    QDBusConnection::disconnectFromBus("telvo-test-echo");
}

TEST_F(SessionDBusTest, AStalledBusNeitherChangesTheProcessIdsNorHoldsTheCaller)
{
    testing_support::SilentSocket silent(runtime_dir_ + "/bus");
    ASSERT_TRUE(silent.listening());
    const QByteArray ids_before = processIds();
    ASSERT_FALSE(ids_before.isEmpty());

    test::StderrCapture capture;
    std::atomic<bool> done = false;
    bool connected = true;
    const auto start = std::chrono::steady_clock::now();
    std::thread connecting([&] {
        connected = SessionDBus::connectAsUser(sandbox_.uid(), "telvo-test-silent").isConnected();
        done = true;
    });

    QByteArray ids_meanwhile = ids_before;
    while (!done && ids_meanwhile == ids_before)
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        ids_meanwhile = processIds();
    }
    connecting.join();
    const auto elapsed = std::chrono::steady_clock::now() - start;

    EXPECT_EQ(ids_meanwhile.toStdString(), ids_before.toStdString());
    EXPECT_FALSE(connected);
    EXPECT_LT(elapsed, SessionBusRelay::kDeadline + std::chrono::seconds(10));
    EXPECT_TRUE(capture.contains("Unable to connect to session bus unix:path=" + runtime_dir_ + "/bus :"))
        << capture.text().toStdString();
}

} // namespace base
