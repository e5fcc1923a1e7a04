#include "testing/user_command.h"

#include <QProcess>

#include <grp.h>
#include <unistd.h>

namespace testing_support {

bool runAsUser(uint32_t uid, const QString& program, const QStringList& arguments, QByteArray* output,
               int timeout_ms)
{
    QProcess process;
    QProcessEnvironment environment;
    environment.insert("PATH", "/usr/bin:/bin");
    process.setProcessEnvironment(environment);
    process.setChildProcessModifier([uid] {
        if (setgroups(0, nullptr) != 0 || setgid(uid) != 0 || setuid(uid) != 0)
            _exit(126);
    });
    process.start(program, arguments);
    if (!process.waitForFinished(timeout_ms))
    {
        process.kill();
        process.waitForFinished();
        return false;
    }
    if (output)
        *output = process.readAllStandardOutput();
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

bool busNameHasOwner(uint32_t uid, const QString& bus_address, const QString& name)
{
    QByteArray output;
    return runAsUser(uid, "dbus-send",
                     { "--bus=" + bus_address, "--print-reply", "--dest=org.freedesktop.DBus",
                       "/org/freedesktop/DBus", "org.freedesktop.DBus.NameHasOwner", "string:" + name },
                     &output) &&
           output.contains("boolean true");
}

} // namespace testing_support
