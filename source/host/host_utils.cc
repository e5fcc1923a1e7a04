#include "host/host_utils.h"

#include <QCoreApplication>
#include <QSysInfo>

#include <unistd.h>

#include "base/logging/logging.h"
#include "base/system_info/sys_info.h"
#include "base/version_constants.h"

#ifndef TELVO_GIT_BRANCH
#define TELVO_GIT_BRANCH "unknown"
#endif
#ifndef TELVO_GIT_COMMIT
#define TELVO_GIT_COMMIT "0000000000000000000000000000000000000000"
#endif

namespace host {

namespace {

// Variables whose values say how the process was set up and hold no secrets by design. Every
// other variable is logged by its name only, at every level: a password or token in the
// environment must not reach a log file.
const char* const kEnvVarPrefixes[] = { "TELVO_", "QT_", "XDG_" };
const char* const kEnvVarNames[] = {
    "APPDATA",     "DBUS_SESSION_BUS_ADDRESS", "DISPLAY", "HOME",      "LANG", "PROGRAMDATA", "SHELL",
    "USERPROFILE", "WAYLAND_DISPLAY",          "WINDIR",  "XAUTHORITY"
};

bool isShown(const QString& name)
{
    for (const char* prefix : kEnvVarPrefixes)
    {
        if (name.startsWith(QLatin1String(prefix), Qt::CaseInsensitive))
            return true;
    }
    for (const char* known : kEnvVarNames)
    {
        if (name.compare(QLatin1String(known), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

QStringList processEnvironment()
{
    QStringList entries;
    for (char** entry = environ; entry && *entry; ++entry)
        entries.append(QString::fromLocal8Bit(*entry));
    return entries;
}

void logEnvironment()
{
    QStringList shown;
    QStringList hidden;
    HostUtils::splitEnvironment(processEnvironment(), &shown, &hidden);

    // TRACE adds nothing here: the values of the other variables stay out of the log too.
    LOG(INFO) << "Environment variables:" << shown;
    LOG(INFO) << "Other environment variables (values hidden):" << hidden;
}

} // namespace

// static
void HostUtils::splitEnvironment(const QStringList& environment, QStringList* shown, QStringList* hidden)
{
    for (const QString& entry : environment)
    {
        // A name may itself begin with "=".
        const qsizetype equals = entry.indexOf('=', 1);
        const QString name = equals < 0 ? entry : entry.left(equals);
        if (isShown(name))
            shown->append(entry);
        else
            hidden->append(name);
    }
}

// static
void HostUtils::printDebugInfo(unsigned int /* flags */)
{
    if (!base::shouldCreateLogMessage(base::LOG_INFO))
        return;

    LOG(INFO) << "Version:" << base::fullVersionString() << "(arch:" << QSysInfo::buildCpuArchitecture()
              << ")";
    LOG(INFO) << "Git branch:" << TELVO_GIT_BRANCH;
    LOG(INFO) << "Git commit:" << TELVO_GIT_COMMIT;
    LOG(INFO) << "Qt version:" << QT_VERSION_STR;
    LOG(INFO) << "Command line:" << QCoreApplication::arguments();
    LOG(INFO) << "OS:" << base::SysInfo::operatingSystemName()
              << "(version:" << base::SysInfo::operatingSystemVersion()
              << "arch:" << base::SysInfo::operatingSystemArchitecture() << ")";
    LOG(INFO) << "CPU:" << base::SysInfo::processorName() << "(vendor:" << base::SysInfo::processorVendor()
              << "packages:" << base::SysInfo::processorPackages()
              << "cores:" << base::SysInfo::processorCores()
              << "threads:" << base::SysInfo::processorThreads() << ")";

    logEnvironment();
}

// static
void HostUtils::uninstallApplication()
{
    LOG(ERROR) << "NOT IMPLEMENTED";
}

} // namespace host
