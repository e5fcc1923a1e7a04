#include "testing/unit_restrictions.h"

#include <QFile>
#include <QRegularExpression>

#include <sys/mount.h>
#include <sys/statvfs.h>

#include <cerrno>
#include <cstring>

#include "testing/child_process.h"

namespace testing_support {

namespace {

// Settings that restrict nothing the service does with files: where it runs, what it is given, how
// systemd restarts it, the directories systemd makes for it, and filters of system calls and
// kernel interfaces that the service's commands never use.
const char* const kNoFileSystemEffect[] = {
    "WorkingDirectory",
    "Environment",
    "ExecStart",
    "Restart",
    "RestartSec",
    "RuntimeDirectory",
    "RuntimeDirectoryMode",
    "RuntimeDirectoryPreserve",
    "ConfigurationDirectory",
    "LogsDirectory",
    "CacheDirectory",
    "CacheDirectoryMode",
    "UMask",
    "ProtectKernelModules",
    "ProtectKernelLogs",
    "LockPersonality",
    "RestrictRealtime",
    "SystemCallArchitectures",
};

// The mount points below |prefix|, and |prefix| itself, as this thread sees them.
QStringList mountPointsUnder(const QString& prefix, const QStringList& types = {})
{
    QStringList points;
    QFile mounts("/proc/self/mounts");
    if (!mounts.open(QIODevice::ReadOnly))
        return points;
    for (const QByteArray& line : mounts.readAll().split('\n'))
    {
        const QList<QByteArray> fields = line.split(' ');
        if (fields.size() < 3)
            continue;
        const QString point = QString::fromLocal8Bit(fields[1]);
        const bool below = point == prefix || point.startsWith(prefix + '/');
        if ((below || types.contains(QString::fromLatin1(fields[2]))) && !points.contains(point))
            points.append(point);
    }
    return points;
}

} // namespace

UnitRestrictions::UnitRestrictions(const QString& unit_file)
{
    QFile file(unit_file);
    if (!file.open(QIODevice::ReadOnly))
    {
        fail("cannot read " + unit_file.toStdString());
        return;
    }
    QString section;
    for (const QString& raw : QString::fromUtf8(file.readAll()).split('\n'))
    {
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith('#') || line.startsWith(';'))
            continue;
        if (line.startsWith('['))
        {
            section = line;
            continue;
        }
        const qsizetype equals = line.indexOf('=');
        if (section == "[Service]" && equals > 0 &&
            !apply(line.left(equals).trimmed(), line.mid(equals + 1).trimmed()))
            return;
    }
}

UnitRestrictions::~UnitRestrictions()
{
    for (auto it = read_only_.crbegin(); it != read_only_.crend(); ++it)
    {
        const QByteArray path = QFile::encodeName(it->mount_point);
        if (it->bound_here)
            umount2(path.constData(), MNT_DETACH);
        else
            mount(nullptr, path.constData(), nullptr, it->writable_flags, nullptr);
    }
}

// static
QString UnitRestrictions::packagedUnit()
{
    return QString::fromStdString(testingSourcePath("../packaging/systemd/telvo-host-service.service.in"));
}

bool UnitRestrictions::apply(const QString& key, const QString& value)
{
    for (const char* free : kNoFileSystemEffect)
    {
        if (key == QLatin1String(free))
            return true;
    }
    const bool yes = value == "yes" || value == "true" || value == "1" || value == "on";
    if (key == "ProtectControlGroups")
    {
        if (!yes)
            return true;
        // The tree of every control group hierarchy, wherever it is mounted.
        for (const QString& point : mountPointsUnder("/sys/fs/cgroup", { "cgroup", "cgroup2" }))
        {
            if (!makeReadOnly(point))
                return false;
        }
        return true;
    }
    if (key == "ProtectKernelTunables")
    {
        if (!yes)
            return true;
        for (const char* point : { "/proc/sys", "/sys" })
        {
            if (!makeReadOnly(point))
                return false;
        }
        return true;
    }
    fail("the service's unit sets " + key.toStdString() +
         "=, which testing/unit_restrictions.cc does not apply: teach it what the setting does");
    return false;
}

bool UnitRestrictions::makeReadOnly(const QString& mount_point)
{
    const QByteArray path = QFile::encodeName(mount_point);
    ReadOnlyMount made { mount_point, MS_REMOUNT | MS_BIND, false };
    // A directory that is no mount point of its own becomes one first.
    if (!mountPointsUnder(mount_point).contains(mount_point))
    {
        if (mount(path.constData(), path.constData(), nullptr, MS_BIND | MS_REC, nullptr) != 0)
        {
            fail("bind " + mount_point.toStdString());
            return false;
        }
        made.bound_here = true;
    }
    // A remount must keep the flags the mount has, or the kernel refuses it.
    struct statvfs info
    {
    };
    unsigned long flags = 0;
    if (statvfs(path.constData(), &info) == 0)
    {
        if (info.f_flag & ST_NOSUID)
            flags |= MS_NOSUID;
        if (info.f_flag & ST_NODEV)
            flags |= MS_NODEV;
        if (info.f_flag & ST_NOEXEC)
            flags |= MS_NOEXEC;
    }
    made.writable_flags |= flags;
    if (mount(nullptr, path.constData(), nullptr, made.writable_flags | MS_RDONLY, nullptr) != 0)
    {
        fail("remount read-only " + mount_point.toStdString());
        if (made.bound_here)
            umount2(path.constData(), MNT_DETACH);
        return false;
    }
    read_only_.push_back(made);
    return true;
}

void UnitRestrictions::fail(const std::string& what)
{
    error_ = "unit restrictions: " + what + ": " + strerror(errno);
}

} // namespace testing_support
