#ifndef BASE_SYSTEM_INFO_PHYSICAL_DRIVES_H
#define BASE_SYSTEM_INFO_PHYSICAL_DRIVES_H

#include <QStringList>

#include "base/system_info/system_files.h"
#include "proto/system_info.pb.h"

namespace base {

// The physical block devices with their identity, ATA SMART attributes and NVMe health. A query
// only reads: no command that changes a drive's settings is ever sent.
class PhysicalDrives
{
public:
    static void fill(const SystemFiles& files, proto::system_info::PhysicalDrives* drives);

    // "/dev/<name>" of the disks of /sys/block, virtual, hidden, optical and floppy devices left
    // out; at most 64.
    static QStringList devicePaths(const SystemFiles& files);
    // Model, serial number, firmware revision, bus type, removability and media type from sysfs.
    static void readIdentity(const SystemFiles& files, const QString& name,
                             proto::system_info::PhysicalDrives_Drive* drive);

    static constexpr int kMaxDrives = 64;

private:
    PhysicalDrives() = delete;
};

} // namespace base

#endif // BASE_SYSTEM_INFO_PHYSICAL_DRIVES_H
