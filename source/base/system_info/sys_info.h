#ifndef BASE_SYSTEM_INFO_SYS_INFO_H
#define BASE_SYSTEM_INFO_SYS_INFO_H

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <span>

namespace base {

// Facts about this computer, read afresh on every call; a missing source gives an empty value.
class SysInfo
{
public:
    // The host name; empty when gethostname fails.
    static QString computerName();

    // The DNS domain: what follows the first dot of the host's canonical name; empty without one.
    static QString computerDomain();
    // The first "workgroup" setting of the Samba configuration, sections not considered.
    static QString computerWorkgroup(const QString& smb_conf_path = QStringLiteral("/etc/samba/smb.conf"));
    // Seconds since the system started; 0 when unknown.
    static int64_t uptime();

    // PRETTY_NAME of os-release, else the kernel's system name.
    static QString operatingSystemName();
    // The same with the two os-release files given; the second is read only when the first does not
    // open.
    static QString operatingSystemName(const char* os_release_path, const char* fallback_path);

    // The kernel release.
    static QString operatingSystemVersion();
    // The kernel's machine name; the 32-bit x86 names read "x86" and "amd64" reads "x86_64".
    static QString operatingSystemArchitecture();
    static QString operatingSystemArchitecture(const QString& machine);

    // The processor's brand string without trademark marks; empty when it reports none.
    static QString processorName();
    // The vendor's name for the processor's vendor identification.
    static QString processorVendor();
    static QString processorVendor(const QString& identification);
    // Physical packages and cores of /proc/cpuinfo (or of the given file); 0 when it cannot be read.
    static int processorPackages();
    static int processorCores();
    static int processorPackages(const QString& cpuinfo_path);
    static int processorCores(const QString& cpuinfo_path);
    // Configured logical processors; at least 1.
    static int processorThreads();

    // SHA-256 of the DMI product UUID, else of the machine id; empty when none can be read.
    static QByteArray hardwareId();
    // The same over the given identifier files, tried in order.
    static QByteArray hardwareId(std::span<const char* const> id_files);

private:
    SysInfo() = delete;
};

} // namespace base

#endif // BASE_SYSTEM_INFO_SYS_INFO_H
