#include "host/service/service.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include "testing/child_process.h"
#include "testing/process_output.h"
#include "testing/service_sandbox.h"

namespace host {
namespace {

constexpr int kTimeoutMs = 60000;
constexpr uid_t kOtherId = 4321;

// telvo_host --service inside the sandbox, its log on the standard error stream.
class ServiceProcess
{
public:
    ServiceProcess() : output_(&process_)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("TELVO_LOG_TO_STDOUT", "1");
        environment.insert("TELVO_LOG_TO_FILE", "0");
        process_.setProcessEnvironment(environment);
        // A network namespace of its own: services of tests that run at the same time would otherwise
        // contend for the one console port, and the service ends when it cannot listen. unshare
        // executes the service in its own place, so signals reach the service itself.
        process_.start(
            "unshare",
            { "--net", "--", QString::fromStdString(testing_support::hostExecutablePath()), "--service" });
        // The last worker has started: the directories were secured before any worker ran.
        running_ = output_.waitForErrors("All workers started", kTimeoutMs);
    }

    ~ServiceProcess()
    {
        if (process_.state() != QProcess::NotRunning)
        {
            process_.kill();
            process_.waitForFinished(kTimeoutMs);
        }
    }

    bool running() const { return running_; }
    // Never to pid 0, which would be the test's own process group once the service has ended.
    void send(int signal)
    {
        if (process_.processId() > 0)
            ::kill(static_cast<pid_t>(process_.processId()), signal);
    }
    bool waitForLog(const QString& text) { return output_.waitForErrors(text, kTimeoutMs); }
    bool isAlive() const { return process_.state() == QProcess::Running; }

    // The exit code of a normal exit, -1 for a crash or a service that did not end.
    int waitForExitCode()
    {
        // A service whose database does not open ends by itself, maybe before the signal.
        const bool finished =
            process_.state() == QProcess::NotRunning || process_.waitForFinished(kTimeoutMs);
        output_.read();
        return finished && process_.exitStatus() == QProcess::NormalExit ? process_.exitCode() : -1;
    }
    bool waitForCleanEnd() { return waitForExitCode() == 0; }

    const QString& log() const { return output_.errors(); }

private:
    QProcess process_;
    testing_support::ProcessOutput output_;
    bool running_ = false;
};

struct Status
{
    uid_t uid = 0;
    gid_t gid = 0;
    mode_t mode = 0;
};

Status statusOf(const QString& path)
{
    struct stat info = {};
    EXPECT_EQ(lstat(QFile::encodeName(path).constData(), &info), 0) << path.toStdString();
    return { info.st_uid, info.st_gid, info.st_mode & 07777 };
}

void makeEntry(const QString& path, bool directory, mode_t mode)
{
    const QByteArray name = QFile::encodeName(path);
    if (directory)
    {
        ASSERT_EQ(mkdir(name.constData(), mode), 0) << name.constData();
    }
    else
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << name.constData();
        file.write("data");
    }
    ASSERT_EQ(chmod(name.constData(), mode), 0);
    ASSERT_EQ(chown(name.constData(), kOtherId, kOtherId), 0);
}

void expectStatus(const QString& path, uid_t uid, mode_t mode)
{
    const Status status = statusOf(path);
    EXPECT_EQ(status.uid, uid) << path.toStdString();
    EXPECT_EQ(status.gid, uid) << path.toStdString();
    EXPECT_EQ(status.mode, mode) << path.toStdString() << " has mode " << std::oct << status.mode;
}

class ServiceTest : public testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(sandbox_.ready()) << sandbox_.error(); }

    testing_support::ServiceSandbox sandbox_;
};

TEST_F(ServiceTest, SecuresBothDirectoriesAndLeavesLinksAlone)
{
    const QString secure = "/etc/telvo/secure";
    ASSERT_TRUE(QDir().mkpath(secure));
    ASSERT_EQ(chmod("/etc/telvo/secure", 0755), 0);
    makeEntry(secure + "/host.db3", false, 0644);
    // Empty, as SQLite leaves a new database: the service must open it to run on.
    ASSERT_TRUE(QFile::resize(secure + "/host.db3", 0));
    makeEntry(secure + "/.hidden", false, 0666);
    makeEntry(secure + "/nested", true, 0755);
    makeEntry(secure + "/nested/deeper", true, 0777);
    makeEntry(secure + "/nested/deeper/file", false, 0640);
    ASSERT_EQ(mkfifo(QFile::encodeName(secure + "/nested/fifo").constData(), 0666), 0);

    // Links to things outside the tree: neither they nor their targets may change.
    const QString outside_file = sandbox_.scratchPath("outside-file");
    const QString outside_dir = sandbox_.scratchPath("outside-dir");
    makeEntry(outside_file, false, 0644);
    makeEntry(outside_dir, true, 0755);
    makeEntry(outside_dir + "/inner", false, 0644);
    ASSERT_EQ(symlink(QFile::encodeName(outside_file).constData(), "/etc/telvo/secure/file-link"), 0);
    ASSERT_EQ(symlink(QFile::encodeName(outside_dir).constData(), "/etc/telvo/secure/nested/dir-link"), 0);
    ASSERT_EQ(lchown("/etc/telvo/secure/file-link", kOtherId, kOtherId), 0);

    // The security log directory does not exist yet, nor its parent; the socket directory was
    // left writable to others.
    ASSERT_FALSE(QFileInfo::exists("/var/log/telvo"));
    makeEntry("/run/telvo", true, 0777);
    makeEntry("/run/telvo/stale", false, 0666);

    {
        ServiceProcess service;
        ASSERT_TRUE(service.running()) << service.log().toStdString();
        EXPECT_TRUE(service.log().contains("Service is started")) << service.log().toStdString();
        service.send(SIGTERM);
        ASSERT_TRUE(service.waitForCleanEnd()) << service.log().toStdString();
        EXPECT_FALSE(service.log().contains("Unable to apply secure permissions"))
            << service.log().toStdString();
    }

    expectStatus(secure, 0, 0700);
    expectStatus(secure + "/host.db3", 0, 0600);
    expectStatus(secure + "/.hidden", 0, 0600);
    expectStatus(secure + "/nested", 0, 0700);
    expectStatus(secure + "/nested/deeper", 0, 0700);
    expectStatus(secure + "/nested/deeper/file", 0, 0600);
    expectStatus(secure + "/nested/fifo", 0, 0600);
    expectStatus("/var/log/telvo/security", 0, 0700);
    expectStatus("/run/telvo", 0, 0755);

    EXPECT_EQ(statusOf(secure + "/file-link").uid, kOtherId);
    expectStatus(outside_file, kOtherId, 0644);
    expectStatus(outside_dir, kOtherId, 0755);
    expectStatus(outside_dir + "/inner", kOtherId, 0644);
    // The sockets' own modes are the servers' business.
    expectStatus("/run/telvo/stale", kOtherId, 0666);
}

// A bound unix socket at |path|, listening when |listen| is set; closed at once otherwise, so that
// its file stays behind as a killed server's would. Gives the descriptor, or -1 when closed.
int leaveSocket(const QString& path, bool listen)
{
    const int descriptor = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    memcpy(address.sun_path, name.constData(), static_cast<size_t>(name.size()));
    EXPECT_EQ(bind(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0)
        << name.data();
    if (listen)
    {
        EXPECT_EQ(::listen(descriptor, 1), 0);
        return descriptor;
    }
    ::close(descriptor);
    return -1;
}

TEST_F(ServiceTest, SocketsOfEndedProcessesAreRemovedAtStart)
{
    const pid_t child = fork();
    if (child == 0)
        _exit(0);
    ASSERT_GT(child, 0);
    ASSERT_EQ(waitpid(child, nullptr, 0), child);
    const QString ended = QString::number(child);

    makeEntry("/run/telvo", true, 0755);
    ASSERT_EQ(chown("/run/telvo", 0, 0), 0);
    const QString stale = "/run/telvo/" + ended + ".0.aa";
    const QString listened = "/run/telvo/" + ended + ".1.bb";
    const QString of_other_user = "/run/telvo/" + ended + ".2.cc";
    const QString running = "/run/telvo/" + QString::number(getpid()) + ".0.dd";
    const QString unnumbered = "/run/telvo/left";
    leaveSocket(stale, false);
    const int listener = leaveSocket(listened, true);
    leaveSocket(of_other_user, false);
    ASSERT_EQ(lchown(QFile::encodeName(of_other_user).constData(), kOtherId, kOtherId), 0);
    leaveSocket(running, false);
    leaveSocket(unnumbered, false);

    {
        ServiceProcess service;
        ASSERT_TRUE(service.running()) << service.log().toStdString();
        service.send(SIGTERM);
        ASSERT_TRUE(service.waitForCleanEnd()) << service.log().toStdString();
    }
    ::close(listener);

    EXPECT_FALSE(QFileInfo::exists(stale));
    for (const QString& kept : { listened, of_other_user, running, unnumbered })
        EXPECT_TRUE(QFileInfo::exists(kept)) << kept.toStdString();
}

TEST_F(ServiceTest, EntryThatCannotChangeOwnerKeepsItsModeAndTheRestIsSecured)
{
    const QString secure = "/etc/telvo/secure";
    ASSERT_TRUE(QDir().mkpath(secure));
    makeEntry(secure + "/frozen", false, 0644);
    makeEntry(secure + "/other", false, 0644);
    // A read-only bind refuses chown with EROFS.
    ASSERT_TRUE(sandbox_.bindReadOnly(secure + "/frozen", secure + "/frozen")) << sandbox_.error();

    ServiceProcess service;
    ASSERT_TRUE(service.running()) << service.log().toStdString();
    service.send(SIGTERM);
    ASSERT_TRUE(service.waitForCleanEnd()) << service.log().toStdString();

    const QString& log = service.log();
    const qsizetype chown_line = log.indexOf("chown failed for \"/etc/telvo/secure/frozen\"");
    ASSERT_GE(chown_line, 0) << log.toStdString();
    EXPECT_GT(log.indexOf("Unable to apply secure permissions on database directory"), chown_line)
        << log.toStdString();
    EXPECT_FALSE(log.contains("security log directory")) << log.toStdString();
    expectStatus(secure + "/frozen", kOtherId, 0644);
    expectStatus(secure + "/other", 0, 0600);
}

TEST_F(ServiceTest, DirectoryThatIsALinkIsNotFollowed)
{
    const QString target = sandbox_.scratchPath("elsewhere");
    makeEntry(target, true, 0755);
    makeEntry(target + "/file", false, 0644);
    ASSERT_TRUE(QDir().mkpath("/etc/telvo"));
    ASSERT_EQ(symlink(QFile::encodeName(target).constData(), "/etc/telvo/secure"), 0);

    // Nor is the database opened through the link: the service ends as it does without a database.
    ServiceProcess service;
    ASSERT_TRUE(service.running()) << service.log().toStdString();
    service.send(SIGTERM);
    ASSERT_EQ(service.waitForExitCode(), 1) << service.log().toStdString();

    EXPECT_TRUE(service.log().contains("Unable to apply secure permissions on database directory"))
        << service.log().toStdString();
    EXPECT_TRUE(service.log().contains("cannot be opened; the service ends")) << service.log().toStdString();
    expectStatus(target, kOtherId, 0755);
    expectStatus(target + "/file", kOtherId, 0644);
    expectStatus("/var/log/telvo/security", 0, 0700);
}

TEST_F(ServiceTest, EndingSignalsStopItCleanlyAndHangupIsOnlyLogged)
{
    const struct
    {
        int signal;
        const char* name;
    } kSignals[] = { { SIGINT, "SIGINT" }, { SIGQUIT, "SIGQUIT" }, { SIGTERM, "SIGTERM" } };
    for (const auto& [signal, name] : kSignals)
    {
        SCOPED_TRACE(name);
        ServiceProcess service;
        ASSERT_TRUE(service.running()) << service.log().toStdString();

        service.send(SIGHUP);
        ASSERT_TRUE(service.waitForLog("SIGHUP")) << service.log().toStdString();
        EXPECT_TRUE(service.log().contains("Signal received:")) << service.log().toStdString();
        EXPECT_TRUE(service.isAlive());

        service.send(signal);
        ASSERT_TRUE(service.waitForCleanEnd()) << service.log().toStdString();
        const QString& log = service.log();
        const qsizetype received = log.indexOf(name);
        ASSERT_GE(received, 0) << log.toStdString();
        // Every worker stopped, then the service object and the application went.
        for (const char* worker :
             { "ServiceWorker", "SysInfoWorker", "TaskMgrWorker", "ToolsWorker", "UpdateWorker" })
            EXPECT_GT(log.indexOf(QString("~%1").arg(worker), received), received) << worker << "\n"
                                                                                   << log.toStdString();
        EXPECT_GT(log.lastIndexOf("Logging finished"), received) << log.toStdString();
    }
}

} // namespace
} // namespace host
