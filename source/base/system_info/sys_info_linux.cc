#include "base/system_info/sys_info.h"

#include <QFile>
#include <QList>
#include <QSet>

#include <sys/utsname.h>
#include <unistd.h>

#include <cstring>
#include <optional>

#include "base/crypto/generic_hash.h"
#include "base/files/file_head_reader.h"

namespace base {

namespace {

// A real os-release is a few hundred bytes; anything past this is not read.
constexpr qsizetype kMaxOsReleaseSize = 64 * 1024;
constexpr size_t kHostNameBufferSize = 256;
constexpr qsizetype kMaxIdLineSize = 256;

QString fixedField(const char* field, size_t size)
{
    return QString::fromLocal8Bit(field, static_cast<qsizetype>(strnlen(field, size)));
}

QString kernelSystemName()
{
    struct utsname info;
    if (uname(&info) != 0)
        return QString();
    return fixedField(info.sysname, sizeof(info.sysname));
}

// One "key : value" line of /proc/cpuinfo; false for a line without ":".
bool cpuinfoField(const QByteArray& line, QByteArray* key, int* value)
{
    const qsizetype colon = line.indexOf(':');
    if (colon < 0)
        return false;
    *key = line.left(colon).trimmed();
    bool ok = false;
    *value = line.mid(colon + 1).trimmed().toInt(&ok);
    if (!ok)
        *value = 0;
    return true;
}

QString prettyName(const QByteArray& os_release)
{
    for (const QByteArray& raw_line : os_release.split('\n'))
    {
        const QByteArray line = raw_line.trimmed();
        const qsizetype equals = line.indexOf('=');
        if (equals < 0 || line.left(equals) != "PRETTY_NAME")
            continue;

        QByteArray value = line.mid(equals + 1).trimmed();
        if (value.size() > 1 && (value.front() == '"' || value.front() == '\'') &&
            value.back() == value.front())
            value = value.mid(1, value.size() - 2);
        return QString::fromUtf8(value);
    }

    return QString();
}

} // namespace

// static
QString SysInfo::computerName()
{
    char buffer[kHostNameBufferSize];
    if (gethostname(buffer, sizeof(buffer)) != 0)
        return QString();
    return fixedField(buffer, sizeof(buffer));
}

// static
QString SysInfo::operatingSystemName()
{
    return operatingSystemName("/etc/os-release", "/usr/lib/os-release");
}

// static
QString SysInfo::operatingSystemName(const char* os_release_path, const char* fallback_path)
{
    std::optional<QByteArray> content = FileHeadReader::read(os_release_path, kMaxOsReleaseSize);
    if (!content)
        content = FileHeadReader::read(fallback_path, kMaxOsReleaseSize);

    QString name;
    if (content)
        name = prettyName(*content);
    if (name.isEmpty())
        name = kernelSystemName();
    return name;
}

// static
QString SysInfo::operatingSystemVersion()
{
    struct utsname info;
    if (uname(&info) != 0)
        return QString();
    return fixedField(info.release, sizeof(info.release));
}

// static
QString SysInfo::operatingSystemArchitecture()
{
    struct utsname info;
    if (uname(&info) != 0)
        return QString();
    return operatingSystemArchitecture(fixedField(info.machine, sizeof(info.machine)));
}

// static
QString SysInfo::operatingSystemArchitecture(const QString& machine)
{
    if (machine == "i386" || machine == "i486" || machine == "i586" || machine == "i686")
        return "x86";
    if (machine == "amd64")
        return "x86_64";
    return machine;
}

// static
int SysInfo::processorPackages()
{
    return processorPackages("/proc/cpuinfo");
}

// static
int SysInfo::processorPackages(const QString& cpuinfo_path)
{
    QFile file(cpuinfo_path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return 0;

    QSet<int> packages;
    QByteArray key;
    int value = 0;
    while (!file.atEnd())
    {
        if (cpuinfoField(file.readLine(), &key, &value) && key == "physical id")
            packages.insert(value);
    }
    return packages.isEmpty() ? 1 : static_cast<int>(packages.size());
}

// static
int SysInfo::processorCores()
{
    return processorCores("/proc/cpuinfo");
}

// static
int SysInfo::processorCores(const QString& cpuinfo_path)
{
    QFile file(cpuinfo_path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return 0;

    // One block of lines per logical processor.
    QSet<QPair<int, int>> cores;
    int package = -1;
    int core = -1;
    const auto endBlock = [&]() {
        if (package >= 0 && core >= 0)
            cores.insert({ package, core });
        package = core = -1;
    };

    QByteArray key;
    int value = 0;
    while (!file.atEnd())
    {
        const QByteArray line = file.readLine();
        if (line.trimmed().isEmpty())
        {
            endBlock();
            continue;
        }
        if (!cpuinfoField(line, &key, &value))
            continue;
        if (key == "physical id")
            package = value;
        else if (key == "core id")
            core = value;
    }
    endBlock();

    return cores.isEmpty() ? processorThreads() : static_cast<int>(cores.size());
}

// static
int SysInfo::processorThreads()
{
    const long count = sysconf(_SC_NPROCESSORS_CONF);
    return count > 0 ? static_cast<int>(count) : 1;
}

// static
QByteArray SysInfo::hardwareId()
{
    static constexpr const char* kIdFiles[] = { "/sys/class/dmi/id/product_uuid", "/etc/machine-id",
                                                "/var/lib/dbus/machine-id" };
    return hardwareId(kIdFiles);
}

// static
QByteArray SysInfo::hardwareId(std::span<const char* const> id_files)
{
    for (const char* path : id_files)
    {
        const std::optional<QByteArray> line = FileHeadReader::readFirstLine(path, kMaxIdLineSize);
        if (!line)
            continue;

        const QByteArray id = line->trimmed();
        if (!id.isEmpty())
            return GenericHash::hash(GenericHash::SHA256, id);
    }
    return QByteArray();
}

} // namespace base
