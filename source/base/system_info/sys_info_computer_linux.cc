#include <QFile>

#include <netdb.h>
#include <sys/socket.h>
#include <sys/sysinfo.h>
#include <unistd.h>

#include "base/logging/logging.h"
#include "base/system_error.h"
#include "base/system_info/sys_info.h"

namespace base {

// static
QString SysInfo::computerDomain()
{
    char host_name[256] = {};
    if (gethostname(host_name, sizeof(host_name) - 1) != 0)
    {
        PLOG(ERROR) << "gethostname failed";
        return QString();
    }
    addrinfo hints = {};
    hints.ai_flags = AI_CANONNAME;
    addrinfo* result = nullptr;
    if (getaddrinfo(host_name, nullptr, &hints, &result) != 0 || !result)
        return QString();
    const QString canonical = result->ai_canonname ? QString::fromLocal8Bit(result->ai_canonname) : QString();
    freeaddrinfo(result);
    const qsizetype dot = canonical.indexOf('.');
    return dot < 0 ? QString() : canonical.mid(dot + 1);
}

// static
QString SysInfo::computerWorkgroup(const QString& smb_conf_path)
{
    QFile file(smb_conf_path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    while (!file.atEnd())
    {
        const QString line = QString::fromLocal8Bit(file.readLine(1024 * 1024)).trimmed();
        if (line.isEmpty() || line.startsWith('#') || line.startsWith(';'))
            continue;
        const qsizetype equals = line.indexOf('=');
        if (equals < 0)
            continue;
        if (line.left(equals).trimmed().toLower() == QLatin1String("workgroup"))
            return line.mid(equals + 1).trimmed();
    }
    return QString();
}

// static
int64_t SysInfo::uptime()
{
    struct sysinfo info = {};
    if (sysinfo(&info) != 0)
        return 0;
    return info.uptime;
}

} // namespace base
