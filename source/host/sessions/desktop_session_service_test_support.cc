#include "host/sessions/desktop_session_service_test_support.h"

#include <QDir>
#include <QFile>
#include <QTcpServer>

#include <signal.h>
#include <unistd.h>

#include "base/linux/process_files.h"
#include "base/strings/serialization.h"
#include "host/service/stale_agent_reaper.h"
#include "testing/child_process.h"

namespace host {

uint16_t freeTcpPort()
{
    QTcpServer server;
    EXPECT_TRUE(server.listen(QHostAddress::Any, 0));
    return server.serverPort();
}

QString hexOf(const google::protobuf::MessageLite& message)
{
    return QString::fromLatin1(base::serialize(message).toHex());
}

void DesktopSessionServiceTest::SetUp()
{
    test::ensureCoreApplication();
    ASSERT_TRUE(sandbox_.ready()) << sandbox_.error();
    ASSERT_TRUE(login_.ready()) << login_.error();
    ASSERT_TRUE(stand_in_.isValid());
    port_ = freeTcpPort();
    ASSERT_TRUE(writeServiceDatabase(kPassword, port_));

    addSession("c7", "7");
    login_.setActiveSession("c7", login_.uid());
    desktop_ =
        std::make_unique<testing_support::UserProcess>(login_.uid(), QStringList(), desktopEnvironment());
    ASSERT_TRUE(desktop_->ready());

    ASSERT_TRUE(QFile::link(
        QString::fromStdString(testing_support::testingSourcePath("stand_ins/systemd_run_stand_in.sh")),
        stand_in_.filePath("systemd-run")));

    agent_name_ = QString("tvh%1").arg(getpid() % 1000000);
    executable_ = sandbox_.scratchPath(agent_name_);
    QFile placeholder(executable_);
    ASSERT_TRUE(placeholder.open(QIODevice::WriteOnly));
    placeholder.close();
    ASSERT_TRUE(sandbox_.bind(QString::fromStdString(testing_support::hostExecutablePath()), executable_))
        << sandbox_.error();
}

void DesktopSessionServiceTest::TearDown()
{
    // Whatever an agent of this test left behind goes by its pid.
    for (const pid_t pid : agentPids())
        ::kill(pid, SIGKILL);
}

std::map<QString, QString> DesktopSessionServiceTest::desktopEnvironment() const
{
    return { { "WAYLAND_DISPLAY", "wayland-1" } };
}

void DesktopSessionServiceTest::addSession(const QString& id, const QString& vt)
{
    login_.addSession(id, { { "UID", QString::number(login_.uid()) },
                            { "USER", login_.userName() },
                            { "TYPE", sessionType() },
                            { "CLASS", "user" },
                            { "STATE", "active" },
                            { "VTNR", vt },
                            { "SEAT", "seat0" } });
}

QProcessEnvironment DesktopSessionServiceTest::environment() const
{
    QProcessEnvironment environment;
    environment.insert("PATH", stand_in_.path() + ":" + qEnvironmentVariable("PATH"));
    environment.insert("TELVO_STAND_IN_DIR", stand_in_.path());
    environment.insert("TELVO_LOG_LEVEL", "0");
    return environment;
}

QStringList DesktopSessionServiceTest::calls() const
{
    QFile file(stand_in_.filePath("calls"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
}

QString DesktopSessionServiceTest::agentLog() const
{
    QFile file(stand_in_.filePath("output"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QList<pid_t> DesktopSessionServiceTest::agentPids() const
{
    QList<pid_t> pids;
    for (const QString& entry : QDir("/proc").entryList(QDir::Dirs | QDir::NoDotAndDotDot))
    {
        bool is_number = false;
        const pid_t pid = entry.toInt(&is_number);
        if (!is_number || base::ProcessFiles::read(pid, "/comm").trimmed() != agent_name_.toLatin1())
            continue;
        if (StaleAgentReaper::isAgentCommandLine(
                base::ProcessFiles::splitAtNul(base::ProcessFiles::read(pid, "/cmdline")), "desktop"))
            pids.append(pid);
    }
    return pids;
}

void X11DesktopSessionServiceTest::SetUp()
{
    // Inside the login sandbox's mount namespace, where the agent looks for the X socket.
    xvfb_ = testing_support::startXvfb(
        {}, QString("%1x%2x24").arg(kScreenSize.width()).arg(kScreenSize.height()));
    ASSERT_TRUE(xvfb_->ready()) << xvfb_->error();
    DesktopSessionServiceTest::SetUp();
    if (HasFatalFailure())
        return;
    // The agent finds the display among the processes of the session.
    ASSERT_TRUE(login_.moveToCgroup(desktop_->pid(), "session-c7.scope"));
    client_ = std::make_unique<testing_support::XTestClient>(xvfb_->displayName());
    ASSERT_TRUE(client_->isOpen());
}

std::map<QString, QString> X11DesktopSessionServiceTest::desktopEnvironment() const
{
    return { { "DISPLAY", xvfb_->displayName() } };
}

} // namespace host
