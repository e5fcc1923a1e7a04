#include "base/linux/session_util.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/fsuid.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "testing/login_sandbox.h"
#include "testing/stderr_capture.h"
#include "testing/user_process.h"

namespace base {

namespace {

using testing_support::UserProcess;

class SessionUtilTest : public testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(sandbox_.ready()) << sandbox_.error(); }

    UserProcess* start(const QStringList& arguments, const std::map<QString, QString>& environment,
                       const QString& comm = QString(), uint32_t uid = 0)
    {
        processes_.push_back(
            std::make_unique<UserProcess>(uid ? uid : sandbox_.uid(), arguments, environment, comm));
        EXPECT_TRUE(processes_.back()->ready()) << "session_process_stub did not start";
        return processes_.back().get();
    }

    // A socket file at |path|; listening, or left behind by a closed socket.
    int makeSocket(const QString& path, bool listening)
    {
        const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address = {};
        address.sun_family = AF_UNIX;
        strncpy(address.sun_path, QFile::encodeName(path).constData(), sizeof(address.sun_path) - 1);
        EXPECT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0) << path.toStdString();
        if (!listening)
        {
            close(fd);
            return -1;
        }
        EXPECT_EQ(listen(fd, 4), 0);
        return fd;
    }

    QString userFile(const QString& name, uint32_t owner)
    {
        const QString path = sandbox_.runtimeDir() + '/' + name;
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        EXPECT_EQ(chown(QFile::encodeName(path).constData(), owner, owner), 0);
        return path;
    }

    uint32_t uid() const { return sandbox_.uid(); }

    testing_support::LoginSandbox sandbox_;
    std::vector<std::unique_ptr<UserProcess>> processes_;
};

} // namespace

TEST_F(SessionUtilTest, ActiveSessionOfSeat0)
{
    struct Case
    {
        const char* name;
        std::map<QString, QString> fields;
        SessionUtil::SessionType type;
        int session_class;
        bool closing;
    };
    const Case cases[] = {
        { "user session on X11",
          { { "TYPE", "x11" }, { "CLASS", "user" }, { "STATE", "active" }, { "VTNR", "2" } },
          SessionUtil::SessionType::X11,
          1,
          false },
        { "greeter on Wayland",
          { { "TYPE", "wayland" }, { "CLASS", "greeter" }, { "STATE", "online" } },
          SessionUtil::SessionType::WAYLAND,
          2,
          false },
        { "closing text console",
          { { "TYPE", "tty" }, { "CLASS", "user" }, { "STATE", "closing" } },
          SessionUtil::SessionType::TTY,
          1,
          true },
        { "unknown texts",
          { { "TYPE", "X11" }, { "CLASS", "lock-screen" }, { "STATE", "Closing" } },
          SessionUtil::SessionType::UNKNOWN,
          0,
          false },
        { "no texts at all", {}, SessionUtil::SessionType::UNKNOWN, 0, false },
    };

    for (const Case& test_case : cases)
    {
        SCOPED_TRACE(test_case.name);
        std::map<QString, QString> fields = test_case.fields;
        fields["UID"] = QString::number(uid());
        fields["USER"] = sandbox_.userName();
        fields["SEAT"] = "seat0";
        sandbox_.addSession("c7", fields);
        sandbox_.setActiveSession("c7", uid());

        QString session_id;
        uint32_t session_uid = 0;
        ASSERT_TRUE(SessionUtil::activeSession(&session_id, &session_uid));
        EXPECT_EQ(session_id.toStdString(), "c7");
        EXPECT_EQ(session_uid, uid());
        EXPECT_EQ(SessionUtil::sessionType(session_id), test_case.type);
        EXPECT_EQ(static_cast<int>(SessionUtil::sessionClass(session_id)), test_case.session_class);
        EXPECT_EQ(SessionUtil::isSessionClosing(session_id), test_case.closing);
    }

    // A session that logind does not know has neither type nor class.
    EXPECT_EQ(SessionUtil::sessionType("c8"), SessionUtil::SessionType::UNKNOWN);
    EXPECT_EQ(static_cast<int>(SessionUtil::sessionClass("c8")), 0);

    sandbox_.setActiveSession(QString(), 0);
    QString session_id = "stale";
    uint32_t session_uid = 77;
    EXPECT_FALSE(SessionUtil::activeSession(&session_id, &session_uid));
    EXPECT_TRUE(session_id.isEmpty());
    EXPECT_EQ(session_uid, 0u);
}

TEST_F(SessionUtilTest, UserNamesAndGraphicalEnvironment)
{
    EXPECT_EQ(SessionUtil::userNameByUid(uid()).toStdString(), sandbox_.userName().toStdString());
    {
        test::StderrCapture log;
        EXPECT_TRUE(SessionUtil::userNameByUid(uid() + 1).isEmpty());
        EXPECT_EQ(log.count("getpwuid failed for uid"), 1) << log.text().toStdString();
    }

    EXPECT_FALSE(SessionUtil::isGraphicalEnvReady(sandbox_.userName()));
    start({}, { { "HOME", "/nonexistent" }, { "XDG_DISPLAY", ":0" } });
    EXPECT_FALSE(SessionUtil::isGraphicalEnvReady(sandbox_.userName()));
    start({}, { { "WAYLAND_DISPLAY", "" } });
    EXPECT_TRUE(SessionUtil::isGraphicalEnvReady(sandbox_.userName()));
    EXPECT_FALSE(SessionUtil::isGraphicalEnvReady("telvo-no-such-user"));
}

TEST_F(SessionUtilTest, SessionBusAddressPrefersGraphicalProcesses)
{
    const QString base = QString("unix:path=/run/user/%1/").arg(uid());
    EXPECT_TRUE(SessionUtil::sessionBusAddress(uid()).isEmpty());

    start({}, { { "DBUS_SESSION_BUS_ADDRESS", base + "first" } });
    start({}, { { "DBUS_SESSION_BUS_ADDRESS", base + "second" } });
    EXPECT_EQ(SessionUtil::sessionBusAddress(uid()).toStdString(), (base + "first").toStdString());

    start({}, { { "DISPLAY", ":1" },
                { "DBUS_SESSION_BUS_ADDRESS", base + "bus,guid=0123456789abcdef0123456789abcdef" } });
    EXPECT_EQ(SessionUtil::sessionBusAddress(uid()).toStdString(),
              (base + "bus,guid=0123456789abcdef0123456789abcdef").toStdString());
}

TEST_F(SessionUtilTest, SessionBusAddressesThatCouldRunOrReachOtherThingsAreRefused)
{
    const QString own = QString("/run/user/%1").arg(uid());
    const QString refused[] = {
        "unixexec:path=/bin/sh,argv1=-c",
        "autolaunch:",
        "tcp:host=127.0.0.1,port=4000",
        "unix:abstract=/tmp/dbus-x",
        "unix:path=/run/user/0/bus",
        "unix:path=" + own + "/../0/bus",
        "unix:path=" + own + "/bus;unixexec:path=/bin/sh",
        "unix:path=" + own + "/bus,unixexec=1",
        "unix:path=" + own + "2/bus",
        "unix:path=" + own + "/b%75s",
        "unix:path=/tmp/bus",
    };

    test::StderrCapture log;
    for (const QString& address : refused)
        start({}, { { "DISPLAY", ":0" }, { "DBUS_SESSION_BUS_ADDRESS", address } });
    EXPECT_EQ(SessionUtil::sessionBusAddress(uid()).toStdString(), "");
    EXPECT_EQ(log.count("refused, transport:"), static_cast<int>(std::size(refused)))
        << log.text().toStdString();
    // Only the transport reaches the log, never the user's address.
    EXPECT_FALSE(log.text().contains("/bin/sh")) << log.text().toStdString();
}

TEST_F(SessionUtilTest, WaylandSocketIsTheFirstThatAccepts)
{
    const QString dir = sandbox_.runtimeDir();
    EXPECT_TRUE(SessionUtil::waylandSocket(uid()).isEmpty());

    makeSocket(dir + "/wayland-0", false); // stale: nobody listens
    userFile("wayland-0.lock", uid());
    ASSERT_TRUE(QDir().mkdir(dir + "/wayland-dir"));
    const int second = makeSocket(dir + "/wayland-1", true);
    const int third = makeSocket(dir + "/wayland-2", true);
    makeSocket(dir + "/other-0", true);

    EXPECT_EQ(SessionUtil::waylandSocket(uid()).toStdString(), (dir + "/wayland-1").toStdString());
    close(second);
    QFile::remove(dir + "/wayland-1");
    EXPECT_EQ(SessionUtil::waylandSocket(uid()).toStdString(), (dir + "/wayland-2").toStdString());
    close(third);
    EXPECT_TRUE(SessionUtil::waylandSocket(uid()).isEmpty());
}

TEST_F(SessionUtilTest, X11EnvironmentOfTheXServer)
{
    const QString authority = userFile("Xauthority", uid());
    QString display;
    QString xauthority;

    // Xorg without "-auth" is passed over.
    start({ ":3" }, {}, "Xorg");
    EXPECT_FALSE(SessionUtil::readX11Env(uid(), "c1", &display, &xauthority));

    start({ "-auth", "/wrong", "vt7", ":5", ":6", "-auth", authority }, {}, "Xwayland");
    ASSERT_TRUE(SessionUtil::readX11Env(uid(), "c1", &display, &xauthority));
    EXPECT_EQ(display.toStdString(), ":5");
    EXPECT_EQ(xauthority.toStdString(), authority.toStdString());
}

TEST_F(SessionUtilTest, X11DisplayFromTheSocketDirectory)
{
    const QString authority = userFile("Xauthority", uid());
    makeSocket("/tmp/.X11-unix/X0", true);
    makeSocket("/tmp/.X11-unix/X9", true);
    ASSERT_EQ(chown("/tmp/.X11-unix/X9", uid(), uid()), 0);

    start({ "-auth", authority }, {}, "Xorg");
    QString display;
    QString xauthority;
    ASSERT_TRUE(SessionUtil::readX11Env(uid(), "c1", &display, &xauthority));
    EXPECT_EQ(display.toStdString(), ":9");
    EXPECT_EQ(xauthority.toStdString(), authority.toStdString());
}

TEST_F(SessionUtilTest, X11EnvironmentOfTheSessionProcesses)
{
    const QString session = QString::number(getpid());
    const QString authority = userFile("Xauthority", uid());
    QString display;
    QString xauthority;

    // Outside the session's cgroup nothing counts.
    start({}, { { "DISPLAY", ":1" }, { "XAUTHORITY", authority } });
    EXPECT_FALSE(SessionUtil::readX11Env(uid(), session, &display, &xauthority));

    UserProcess* display_only = start({}, { { "DISPLAY", ":2" } });
    ASSERT_TRUE(sandbox_.moveToCgroup(display_only->pid(), QString("session-%1.scope").arg(session)))
        << sandbox_.error();
    ASSERT_TRUE(SessionUtil::readX11Env(uid(), session, &display, &xauthority));
    EXPECT_EQ(display.toStdString(), ":2");
    EXPECT_EQ(xauthority.toStdString(), "");

    UserProcess* both = start({}, { { "DISPLAY", ":3" }, { "XAUTHORITY", authority } });
    ASSERT_TRUE(sandbox_.moveToCgroup(both->pid(), QString("user@%1.service").arg(uid())))
        << sandbox_.error();
    ASSERT_TRUE(SessionUtil::readX11Env(uid(), session, &display, &xauthority));
    EXPECT_EQ(display.toStdString(), ":3");
    EXPECT_EQ(xauthority.toStdString(), authority.toStdString());
}

TEST_F(SessionUtilTest, AuthorityFilesThatAreNotTheUsersAreRefused)
{
    const QString session = QString::number(getpid());
    const QString roots = userFile("root-owned", 0);
    const QString link = sandbox_.runtimeDir() + "/link";
    ASSERT_TRUE(QFile::link("/etc/shadow", link));
    const QString fifo = sandbox_.runtimeDir() + "/fifo";
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    ASSERT_EQ(chown(QFile::encodeName(fifo).constData(), uid(), uid()), 0);

    for (const QString& path : { roots, link, fifo })
        start({ ":4", "-auth", path }, {}, "Xorg");

    UserProcess* session_process = start({}, { { "DISPLAY", ":4" }, { "XAUTHORITY", link } });
    ASSERT_TRUE(sandbox_.moveToCgroup(session_process->pid(), QString("session-%1.scope").arg(session)))
        << sandbox_.error();

    QString display;
    QString xauthority;
    ASSERT_TRUE(SessionUtil::readX11Env(uid(), session, &display, &xauthority));
    EXPECT_EQ(display.toStdString(), ":4");
    EXPECT_EQ(xauthority.toStdString(), "");
}

TEST_F(SessionUtilTest, XAuthorityIsReadWithTheUsersOwnRights)
{
    const QString own = userFile("own", uid());
    {
        QFile file(own);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("cookie");
    }
    // Root could read these; the user cannot, or they are no file of the user's.
    const QString roots = sandbox_.runtimeDir() + "/roots";
    {
        QFile file(roots);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("root's secret");
    }
    ASSERT_EQ(chmod(QFile::encodeName(roots).constData(), 0600), 0);
    const QString link = sandbox_.runtimeDir() + "/link";
    ASSERT_TRUE(QFile::link(own, link));
    ASSERT_EQ(lchown(QFile::encodeName(link).constData(), uid(), uid()), 0);
    const QString fifo = sandbox_.runtimeDir() + "/fifo";
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    ASSERT_EQ(chown(QFile::encodeName(fifo).constData(), uid(), uid()), 0);

    struct Case
    {
        QString path;
        QByteArray expected;
    };
    for (const Case& c : { Case { own, "cookie" }, Case { roots, "" }, Case { "/etc/shadow", "" },
                           Case { link, "" }, Case { fifo, "" } })
    {
        SCOPED_TRACE(c.path.toStdString());
        EXPECT_EQ(SessionUtil::readXAuthority(uid(), c.path), c.expected);
    }
    // The thread is root again afterwards.
    EXPECT_EQ(setfsuid(static_cast<uid_t>(-1)), 0);
}

TEST_F(SessionUtilTest, AccountLookUpsFromManyThreadsAtOnce)
{
    const QString user_name = sandbox_.userName();
    std::atomic<int> wrong = 0;
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t)
    {
        threads.emplace_back([&, t]() {
            for (int i = 0; i < 300; ++i)
            {
                const bool root = (i + t) % 2 == 0;
                if (SessionUtil::userNameByUid(root ? 0 : uid()) != (root ? QString("root") : user_name))
                    ++wrong;
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(wrong, 0);
}

TEST_F(SessionUtilTest, KillProcessesMatchesNameAndWholeArgument)
{
    // The stub's file name has 20 bytes, of which the kernel keeps 15.
    const QByteArray name = "session_process_stub";
    UserProcess* hidden = start({ "--hidden" }, {});
    UserProcess* plain = start({}, {});
    UserProcess* similar = start({ "--hidden-not", "x--hidden" }, {});
    UserProcess* other_name = start({ "--hidden" }, {}, "telvo_host");
    UserProcess* other_user = start({ "--hidden" }, {}, QString(), uid() + 1);

    EXPECT_EQ(SessionUtil::killProcesses(uid(), name, "--hidden"), 1);
    EXPECT_TRUE(hidden->waitForEnd());
    for (UserProcess* survivor : { plain, similar, other_name, other_user })
        EXPECT_EQ(kill(static_cast<pid_t>(survivor->pid()), 0), 0) << survivor->pid();

    // An empty argument matches every command line of the name.
    EXPECT_EQ(SessionUtil::killProcesses(uid(), name.left(15), QByteArray()), 2);
    EXPECT_TRUE(plain->waitForEnd());
    EXPECT_TRUE(similar->waitForEnd());
    EXPECT_EQ(SessionUtil::killProcesses(uid(), "telvo_host", "--hidden"), 1);
    EXPECT_TRUE(other_name->waitForEnd());
    EXPECT_EQ(SessionUtil::killProcesses(uid(), "telvo_host", "--hidden"), 0);
    EXPECT_EQ(kill(static_cast<pid_t>(other_user->pid()), 0), 0);
}

} // namespace base
