#include "testing/desktop_portal_stand_in.h"

#include <QFile>
#include <QJsonDocument>
#include <QThread>

#include <grp.h>
#include <unistd.h>

#include <chrono>

#include "testing/unix_socket_probe.h"
#include "testing/user_command.h"

namespace testing_support {

namespace {

constexpr auto kStartTimeout = std::chrono::seconds(30);

void runAs(QProcess* process, uint32_t uid, const QProcessEnvironment& environment)
{
    process->setProcessEnvironment(environment);
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setChildProcessModifier([uid] {
        if (setgroups(0, nullptr) != 0 || setgid(uid) != 0 || setuid(uid) != 0)
            _exit(126);
    });
}

void end(QProcess* process)
{
    if (process->state() == QProcess::NotRunning)
        return;
    process->kill();
    process->waitForFinished(10000);
}

} // namespace

DesktopPortalStandIn::DesktopPortalStandIn(uint32_t uid, const QString& runtime_dir,
                                           const QJsonObject& parameters)
    : uid_(uid), runtime_dir_(runtime_dir)
{
    if (!start(parameters) && error_.empty())
        error_ = "the desktop portal stand-in did not start";
}

DesktopPortalStandIn::~DesktopPortalStandIn()
{
    end(&portal_);
    end(&bus_);
}

bool DesktopPortalStandIn::start(const QJsonObject& parameters)
{
    const QString bus_path = runtime_dir_ + "/bus";
    QProcessEnvironment environment;
    environment.insert("PATH", "/usr/bin:/bin");
    environment.insert("HOME", runtime_dir_);
    runAs(&bus_, uid_, environment);
    bus_.start("/usr/bin/dbus-daemon", { "--session", "--nofork", "--address=unix:path=" + bus_path });

    // The calls of this portal only.
    QFile::remove(runtime_dir_ + "/portal-calls.jsonl");
    QJsonObject template_parameters = parameters;
    template_parameters.insert("record", runtime_dir_ + "/portal-calls.jsonl");
    environment.insert("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + bus_path);
    runAs(&portal_, uid_, environment);

    const auto deadline = std::chrono::steady_clock::now() + kStartTimeout;
    while (std::chrono::steady_clock::now() < deadline && !acceptsConnections(bus_path))
        QThread::msleep(20);
    if (!acceptsConnections(bus_path))
    {
        error_ = "dbus-daemon did not start (package dbus-daemon)";
        return false;
    }

    portal_.start("/usr/bin/python3",
                  { "-m", "dbusmock", "--template",
                    QString(TELVO_TEST_SOURCE_DIR) + "/stand_ins/desktop_portal.py", "-p",
                    QString::fromUtf8(QJsonDocument(template_parameters).toJson(QJsonDocument::Compact)) });
    while (std::chrono::steady_clock::now() < deadline)
    {
        if (portal_.state() == QProcess::NotRunning)
            break;
        if (busNameHasOwner(uid_, "unix:path=" + bus_path, "org.freedesktop.portal.Desktop"))
            return true;
        QThread::msleep(50);
    }
    error_ = "the portal stand-in did not take its name (package python3-dbusmock)";
    return false;
}

QList<QJsonObject> DesktopPortalStandIn::calls() const
{
    QList<QJsonObject> calls;
    QFile file(runtime_dir_ + "/portal-calls.jsonl");
    if (!file.open(QIODevice::ReadOnly))
        return calls;
    for (const QByteArray& line : file.readAll().split('\n'))
    {
        if (!line.isEmpty())
            calls.append(QJsonDocument::fromJson(line).object());
    }
    return calls;
}

bool DesktopPortalStandIn::closeSession()
{
    return runAsUser(uid_, "dbus-send",
                     { "--bus=unix:path=" + runtime_dir_ + "/bus", "--print-reply",
                       "--dest=org.freedesktop.portal.Desktop", "/org/freedesktop/portal/desktop",
                       "org.freedesktop.DBus.Mock.CloseSession" });
}

} // namespace testing_support
