#ifndef BASE_SYS_INFO_H
#define BASE_SYS_INFO_H

#include <QByteArray>
#include <QString>

#include <span>

namespace base {

// Facts about this computer, read afresh on every call; a missing source gives an empty value.
class SysInfo
{
public:
    // The host name; empty when gethostname fails.
    static QString computerName();

    // PRETTY_NAME of os-release, else the kernel's system name.
    static QString operatingSystemName();
    // The same with the two os-release files given; the second is read only when the first does not
    // open.
    static QString operatingSystemName(const char* os_release_path, const char* fallback_path);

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

#endif // BASE_SYS_INFO_H
