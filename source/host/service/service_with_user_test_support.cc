#include "host/service/service_with_user_test_support.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTcpServer>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/crypto/secure_string.h"
#include "base/linux/process_files.h"
#include "host/service/stale_agent_reaper.h"
#include "testing/child_process.h"

namespace host {

namespace {

using namespace std::chrono_literals;

bool run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    return process.waitForFinished() && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

} // namespace

ServiceWithUser::ServiceWithUser()
{
    if (!sandbox_.ready())
    {
        error_ = sandbox_.error();
        return;
    }
    if (!home_root_.isValid() || chmod(QFile::encodeName(home_root_.path()).constData(), 0755) != 0)
    {
        fail("temporary home directory");
        return;
    }
    home_ = home_root_.filePath("home");
    user_name_ = QString("telvo_user%1").arg(getpid());

    // Into the sandbox's /etc, before the login sandbox copies the account files.
    if (!run("useradd", { "-m", "-d", home_, "-s", "/bin/sh", user_name_ }))
    {
        fail("useradd");
        return;
    }
    user_added_ = true;
    const passwd* account = getpwnam(user_name_.toUtf8().constData());
    if (!account)
    {
        fail("getpwnam of the new account");
        return;
    }
    uid_ = account->pw_uid;

    login_ = std::make_unique<testing_support::LoginSandbox>();
    if (!login_->ready())
    {
        error_ = login_->error();
        return;
    }

    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost, 0))
    {
        fail("no free port");
        return;
    }
    port_ = probe.serverPort();
    probe.close();
    if (!writeServiceDatabase(kPassword, port_))
        fail("service database");
}

ServiceWithUser::~ServiceWithUser()
{
    tray_.reset();
    desktop_.reset();
    if (service_)
        service_->stop();
    service_.reset();
    // The account files are the sandbox's own again before the account goes.
    login_.reset();
    if (user_added_)
        run("userdel", { "-f", user_name_ });
}

bool ServiceWithUser::setPassword(const QString& password)
{
    QProcess process;
    process.start("chpasswd", QStringList());
    process.write((user_name_ + ":" + password + "\n").toUtf8());
    process.closeWriteChannel();
    if (!process.waitForFinished() || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return fail("chpasswd");
    return true;
}

bool ServiceWithUser::fail(const std::string& what)
{
    error_ = "service with user: " + what + " failed";
    return false;
}

void ServiceWithUser::useDesktopAgent(const QString& display)
{
    display_ = display;
    agent_stand_in_ = std::make_unique<QTemporaryDir>();
    if (!agent_stand_in_->isValid() || !QFile::link(QString::fromStdString(testing_support::testingSourcePath(
                                                        "stand_ins/systemd_run_stand_in.sh")),
                                                    agent_stand_in_->filePath("systemd-run")))
        fail("systemd-run stand-in");
}

QList<qint64> ServiceWithUser::desktopAgentPids() const
{
    QList<qint64> pids;
    if (!agent_stand_in_)
        return pids;
    // The stand-in's directory is in the environment of what it started, and of nothing else.
    const QByteArray mark = "TELVO_STAND_IN_DIR=" + QFile::encodeName(agent_stand_in_->path());
    for (const QString& entry : QDir("/proc").entryList(QDir::Dirs | QDir::NoDotAndDotDot))
    {
        bool is_number = false;
        const qint64 pid = entry.toLongLong(&is_number);
        if (!is_number ||
            !base::ProcessFiles::splitAtNul(base::ProcessFiles::read(pid, "/environ")).contains(mark))
            continue;
        if (StaleAgentReaper::isAgentCommandLine(
                base::ProcessFiles::splitAtNul(base::ProcessFiles::read(pid, "/cmdline")), "desktop"))
            pids.append(pid);
    }
    return pids;
}

bool ServiceWithUser::startService(mode_t service_umask, const QString& programs)
{
    if (!ready())
        return false;
    QProcessEnvironment environment = launcher_.environment();
    if (agent_stand_in_)
    {
        environment.insert("PATH", agent_stand_in_->path() + ":" + environment.value("PATH"));
        environment.insert("TELVO_STAND_IN_DIR", agent_stand_in_->path());
    }
    if (!programs.isEmpty())
        environment.insert("PATH", programs + ":" + environment.value("PATH"));
    const mode_t test_umask = umask(service_umask);
    service_ = std::make_unique<ServiceChild>(environment);
    umask(test_umask);
    if (!service_->waitStarted())
        return fail("service start: " + service_->log().toStdString());
    return true;
}

bool ServiceWithUser::logOn()
{
    if (!ready() || !service_)
        return false;
    // The seat first: the service follows the session files, and the new session's file must find
    // the seat naming it already.
    login_->setActiveSession("c7", uid_);
    login_->addSession("c7", { { "UID", QString::number(uid_) },
                               { "USER", user_name_ },
                               { "TYPE", "x11" },
                               { "CLASS", "user" },
                               { "STATE", "active" },
                               { "VTNR", "7" },
                               { "SEAT", "seat0" } });
    desktop_ = std::make_unique<testing_support::UserProcess>(
        uid_, QStringList(), std::map<QString, QString> { { "DISPLAY", display_ } });
    if (!desktop_->ready())
        return fail("desktop process of the user");
    // The desktop agent finds the display among the processes of the session.
    if (agent_stand_in_ && !login_->moveToCgroup(desktop_->pid(), "session-c7.scope"))
        return fail("session cgroup");
    if (!service_->waitForLog("GUI launch finished (code: 0"))
        return fail("tray launch: " + service_->log().toStdString());

    // The tray must run the service's executable; once it is connected the file is the service's
    // again, for the agents.
    const QString executable = QString::fromStdString(testing_support::hostExecutablePath());
    if (!sandbox_.bind(QString::fromStdString(testing_support::childProgramPath("fake_tray")), executable))
        return fail(sandbox_.error());
    tray_ = std::make_unique<FakeTray>(uid_, "/run/telvo/", "org.telvo.host.ui", FakeTray::Answer::NONE,
                                       executable);
    // The tray's side is connected before the service has looked at it: the file must stay the
    // tray's until the service has taken it, or the service finds another executable and refuses it.
    const bool connected =
        tray_->waitConnected(30s) && service_->waitForLog("Start user session (IPC channel", 30s);
    if (!sandbox_.unbind(executable))
        return fail(sandbox_.error());
    if (!connected)
        return fail("tray connection: " + service_->log().toStdString());
    return true;
}

bool ServiceWithUser::logIn(testing_support::ScriptedConsole* console, uint32_t session_type,
                            const QString& address)
{
    testing_support::ScriptedConsole::Login credentials;
    credentials.user_name = "alice";
    credentials.password = base::SecureString(QString(kPassword));
    credentials.session_type = session_type;
    console->connectTo(address, port_, credentials);
    return console->waitAuthenticated(60s);
}

} // namespace host
