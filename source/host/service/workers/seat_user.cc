#include "host/service/workers/seat_user.h"

#include <QFile>
#include <QProcessEnvironment>
#include <QStandardPaths>

#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

#include <vector>

#include "base/linux/process_files.h"
#include "base/linux/session_util.h"
#include "base/logging/logging.h"

namespace host {

namespace {

// Where the unified hierarchy is mounted: /sys/fs/cgroup, or /sys/fs/cgroup/unified beside the
// controllers of a hybrid set-up.
QByteArray unifiedHierarchy()
{
    QFile mounts("/proc/self/mounts");
    if (mounts.open(QIODevice::ReadOnly))
    {
        for (const QByteArray& line : mounts.readAll().split('\n'))
        {
            const QList<QByteArray> fields = line.split(' ');
            if (fields.size() > 2 && fields[2] == "cgroup2" && fields[1].startsWith('/'))
                return fields[1];
        }
    }
    return "/sys/fs/cgroup";
}

// The cgroup.procs file of the session's scope, as a process of the user shows it; empty when no
// process of the user runs in the session.
QByteArray sessionScopeProcs(uid_t uid, const QString& session_id)
{
    const QByteArray scope = "/session-" + session_id.toLocal8Bit() + ".scope";
    QByteArray procs;
    base::SessionUtil::visitProcessesOfUser(uid, [&](pid_t pid) {
        // The unified hierarchy's line: "0::<path>".
        for (const QByteArray& line : base::ProcessFiles::read(pid, "/cgroup").split('\n'))
        {
            if (line.startsWith("0::/") && line.endsWith(scope) && !line.contains("/.."))
            {
                procs = unifiedHierarchy() + line.mid(3) + "/cgroup.procs";
                return false;
            }
        }
        return true;
    });
    return procs;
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

    const QByteArray procs = sessionScopeProcs(uid, session_id);
    if (procs.isEmpty())
        LOG(WARNING) << "No process of" << name << "in session" << session_id
                     << "; the command runs outside of it";
    process->setChildProcessModifier([procs] {
        setpgid(0, 0);
        if (procs.isEmpty())
            return;
        // "0" is the writing process itself; still root here, the ids change in setpriv.
        const int file = open(procs.constData(), O_WRONLY | O_CLOEXEC);
        if (file >= 0)
        {
            [[maybe_unused]] const ssize_t written = write(file, "0", 1);
            close(file);
        }
    });
}

} // namespace host
