#include "base/process/process_util.h"

#include <QFile>

#include <unistd.h>

#include "base/logging/logging.h"

namespace base {

// static
ProcessUtil::ProcessId ProcessUtil::currentProcessId()
{
    return static_cast<ProcessId>(getpid());
}

// static
bool ProcessUtil::isPrivileged()
{
    return getuid() == 0 || getuid() != geteuid();
}

// static
QString ProcessUtil::filePath(ProcessId pid)
{
    const QByteArray link = QString("/proc/%1/exe").arg(pid).toLocal8Bit();
    char buffer[4096];
    const ssize_t length = readlink(link.constData(), buffer, sizeof(buffer));
    if (length < 1)
    {
        PLOG(ERROR) << "readlink(/proc/" << pid << "/exe) failed";
        return QString();
    }
    return QString::fromLocal8Bit(buffer, static_cast<qsizetype>(length));
}

// static
ProcessUtil::ProcessId ProcessUtil::parentProcessId(ProcessId pid)
{
    QFile file(QString("/proc/%1/status").arg(pid));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
    {
        PLOG(ERROR) << "Unable to open /proc/" << pid << "/status";
        return 0;
    }

    while (true)
    {
        const QByteArray line = file.readLine();
        if (line.isEmpty())
            break;
        if (line.startsWith("PPid:"))
        {
            bool ok = false;
            const uint value = line.mid(5).trimmed().toUInt(&ok, 10);
            return ok ? value : 0;
        }
    }

    LOG(ERROR) << "PPid not found in /proc/" << pid << "/status";
    return 0;
}

} // namespace base
