#ifndef BASE_SYSTEM_INFO_INSTALLED_PACKAGES_H
#define BASE_SYSTEM_INFO_INSTALLED_PACKAGES_H

#include "base/system_info/system_files.h"
#include "proto/system_info.pb.h"

namespace base {

// The installed software packages: dpkg's status file, or the rpm database where dpkg lists none.
class InstalledPackages
{
public:
    static void fill(const SystemFiles& files, proto::system_info::Applications* applications);

    // The installed packages of a dpkg status file, in file order; false when it yields none.
    static bool readDpkgStatus(const QByteArray& status, proto::system_info::Applications* applications);
    static void readRpmOutput(const QByteArray& output, proto::system_info::Applications* applications);

private:
    InstalledPackages() = delete;
};

} // namespace base

#endif // BASE_SYSTEM_INFO_INSTALLED_PACKAGES_H
