#include "host/service/workers/seat_user.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QFile>
#include <QProcessEnvironment>
#include <QStandardPaths>

#include <pwd.h>
#include <unistd.h>

#include <vector>

#include "base/linux/process_files.h"
#include "base/linux/session_util.h"
#include "base/logging/logging.h"
#include "host/service/workers/child_hold.h"

namespace host {

namespace {

// The manager answers at once; a bus that does not answer leaves the command outside the session.
constexpr int kAttachTimeoutMs = 10000;

// The unit of the session's scope, when a process of the user runs in it (as logind names it:
// "session-<id>.scope"); empty when none does.
QString sessionScopeUnit(uid_t uid, const QString& session_id)
{
    const QByteArray scope = "/session-" + session_id.toLocal8Bit() + ".scope";
    bool found = false;
    base::SessionUtil::visitProcessesOfUser(uid, [&](pid_t pid) {
        // The unified hierarchy's line: "0::<path>".
        for (const QByteArray& line : base::ProcessFiles::read(pid, "/cgroup").split('\n'))
        {
            if (line.startsWith("0::/") && line.endsWith(scope))
            {
                found = true;
                return false;
            }
        }
        return true;
    });
    return found ? QString::fromLocal8Bit(scope.mid(1)) : QString();
}

// systemd's manager moves the process: the service's own sandbox keeps the control groups
// read-only for it, and the manager works outside that sandbox.
bool attachToUnit(const QString& unit, qint64 pid, QString* error)
{
    QDBusMessage call =
        QDBusMessage::createMethodCall("org.freedesktop.systemd1", "/org/freedesktop/systemd1",
                                       "org.freedesktop.systemd1.Manager", "AttachProcessesToUnit");
    call << unit << QString() << QVariant::fromValue(QList<uint> { static_cast<uint>(pid) });
    const QDBusMessage reply = QDBusConnection::systemBus().call(call, QDBus::Block, kAttachTimeoutMs);
    if (reply.type() == QDBusMessage::ReplyMessage)
        return true;
    *error = reply.errorName() + ": " + reply.errorMessage();
    return false;
}

} // namespace

// static
std::optional<SeatUser> SeatUser::active()
{
    SeatUser user;
    uint32_t uid = 0;
    if (!base::SessionUtil::activeSession(&user.session_id, &uid) || user.session_id.isEmpty())
        return std::nullopt;
    if (base::SessionUtil::sessionClass(user.session_id) != base::SessionUtil::SessionClass::USER)
        return std::nullopt;
    passwd entry {};
    passwd* result = nullptr;
    std::vector<char> buffer(16384);
    if (getpwuid_r(uid, &entry, buffer.data(), buffer.size(), &result) != 0 || !result)
    {
        LOG(ERROR) << "No account for the user of session" << user.session_id << "(uid" << uid << ")";
        return std::nullopt;
    }
    user.uid = uid;
    user.gid = result->pw_gid;
    user.name = QString::fromLocal8Bit(result->pw_name);
    user.home = QString::fromLocal8Bit(result->pw_dir);
    return user;
}

QString SeatUser::runtimeDirectory() const
{
    return QStringLiteral("/run/user/%1").arg(uid);
}

void SeatUser::prepare(QProcess* process, const QString& program, const QStringList& arguments) const
{
    const QString setpriv =
        QStandardPaths::findExecutable("setpriv", { "/usr/bin", "/bin", "/usr/sbin", "/sbin" });
    process->setProgram(setpriv.isEmpty() ? QStringLiteral("/usr/bin/setpriv") : setpriv);
    process->setArguments(QStringList { QStringLiteral("--reuid=%1").arg(uid),
                                        QStringLiteral("--regid=%1").arg(gid), "--init-groups", "--",
                                        program } +
                          arguments);

    QProcessEnvironment environment;
    environment.insert("PATH", "/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin");
    environment.insert("HOME", home);
    environment.insert("USER", name);
    environment.insert("LOGNAME", name);
    environment.insert("LANG", qEnvironmentVariable("LANG", "C.UTF-8"));
    environment.insert("XDG_RUNTIME_DIR", runtimeDirectory());
    environment.insert("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + runtimeDirectory() + "/bus");
    // The system bus the service itself talks to is the one that decides.
    const QString system_bus = qEnvironmentVariable("DBUS_SYSTEM_BUS_ADDRESS");
    if (!system_bus.isEmpty())
        environment.insert("DBUS_SYSTEM_BUS_ADDRESS", system_bus);
    process->setProcessEnvironment(environment);
}

bool SeatUser::start(QProcess* process) const
{
    const QString unit = sessionScopeUnit(uid, session_id);
    if (unit.isEmpty())
    {
        LOG(WARNING) << "No process of" << name << "in session" << session_id
                     << "; the command runs outside of it";
        process->setChildProcessModifier([] { setpgid(0, 0); });
        process->start();
        return process->processId() > 0;
    }

    // Held before setpriv runs, so that the command and all it starts are in the session.
    const QStringList command = QStringList { process->program() } + process->arguments();
    ChildHold hold;
    if (hold.valid())
    {
        process->setProgram(ChildHold::program());
        process->setArguments(ChildHold::arguments(command.first(), command.mid(1)));
    }
    else
    {
        LOG(WARNING) << "No pipe to hold the command for its move into" << unit
                     << "; it may start outside it";
    }
    process->setChildProcessModifier([&hold] {
        setpgid(0, 0);
        hold.passToChild();
    });
    process->start();
    // The modifier refers to |hold|, which ends here.
    process->setChildProcessModifier({});
    const qint64 pid = process->processId();
    if (pid <= 0)
        return false;
    QString error;
    if (!attachToUnit(unit, pid, &error))
        LOG(ERROR) << "Unable to move the command" << command << "into" << unit
                   << "(it runs outside the session):" << error;
    hold.release();
    return true;
}

} // namespace host
