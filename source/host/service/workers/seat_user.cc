#include "host/service/workers/seat_user.h"

#include <QFileInfo>
#include <QProcessEnvironment>
#include <QStandardPaths>

#include <pwd.h>
#include <unistd.h>

#include <vector>

#include "base/linux/session_util.h"
#include "base/logging/logging.h"

namespace host {

namespace {

// The manager expands "${NAME}" and "$NAME" in a transient unit's command line as in a unit
// file's; "$$" stands for one "$". The command's own dollars must reach it as they are.
QString unexpanded(QString argument)
{
    return argument.replace('$', QStringLiteral("$$"));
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

void SeatUser::prepare(QProcess* process, const QString& program, const QStringList& arguments,
                       std::chrono::seconds time_limit) const
{
    const QStringList system_paths = { "/usr/bin", "/bin", "/usr/sbin", "/sbin" };
    const QString setpriv = QStandardPaths::findExecutable("setpriv", system_paths);
    QStringList command = { QStringLiteral("--reuid=%1").arg(uid), QStringLiteral("--regid=%1").arg(gid),
                            "--init-groups", "--" };

    // systemd-run reaches the user's manager through the user's bus when it waits for the unit (the
    // manager's own socket cannot hold the unit for it): without the bus (dbus-user-session) it
    // cannot wait.
    const QString runner = QStandardPaths::findExecutable("systemd-run");
    const QString bus = runtimeDirectory() + "/bus";
    const bool own_manager = !runner.isEmpty() && QFileInfo(bus).exists();
    // The system bus the service itself talks to is the one that decides.
    const QString system_bus = qEnvironmentVariable("DBUS_SYSTEM_BUS_ADDRESS");
    if (own_manager)
    {
        command += { runner,
                     "--user",
                     "--wait",
                     "--pipe",
                     "--collect",
                     "--quiet",
                     QStringLiteral("--property=RuntimeMaxSec=%1").arg(time_limit.count()) };
        if (!system_bus.isEmpty())
            command.append("--setenv=DBUS_SYSTEM_BUS_ADDRESS=" + system_bus);
        command.append("--");
        command.append(unexpanded(program));
        for (const QString& argument : arguments)
            command.append(unexpanded(argument));
    }
    else
    {
        LOG(WARNING) << "No bus of" << name << "to its service manager (" << bus
                     << "), the command runs outside of session" << session_id;
        command += QStringList { program } + arguments;
    }
    process->setProgram(setpriv.isEmpty() ? QStringLiteral("/usr/bin/setpriv") : setpriv);
    process->setArguments(command);

    QProcessEnvironment environment;
    environment.insert("PATH", "/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin");
    environment.insert("HOME", home);
    environment.insert("USER", name);
    environment.insert("LOGNAME", name);
    environment.insert("LANG", qEnvironmentVariable("LANG", "C.UTF-8"));
    environment.insert("XDG_RUNTIME_DIR", runtimeDirectory());
    environment.insert("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + bus);
    if (!system_bus.isEmpty())
        environment.insert("DBUS_SYSTEM_BUS_ADDRESS", system_bus);
    process->setProcessEnvironment(environment);
}

// static
bool SeatUser::start(QProcess* process)
{
    // The group lets a deadline end the command with all it started.
    process->setChildProcessModifier([] { setpgid(0, 0); });
    process->start();
    return process->processId() > 0;
}

} // namespace host
