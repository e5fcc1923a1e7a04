#ifndef BASE_SYSTEM_INFO_HARDWARE_DEVICES_H
#define BASE_SYSTEM_INFO_HARDWARE_DEVICES_H

#include <QHash>
#include <QString>

#include "base/system_info/system_files.h"
#include "proto/system_info.pb.h"

namespace base {

// The loaded kernel modules and the PCI and USB devices that the kernel has enumerated.
class HardwareDevices
{
public:
    struct PciName
    {
        QString vendor;
        QString device;
    };

    static void fillDrivers(const SystemFiles& files, proto::system_info::Drivers* drivers);
    static void fillDevices(const SystemFiles& files, proto::system_info::WindowsDevices* devices);

    // The vendor and device names that lspci prints, by PCI address with its domain.
    static QHash<QString, PciName> pciNames(const SystemFiles& files);

private:
    HardwareDevices() = delete;
};

} // namespace base

#endif // BASE_SYSTEM_INFO_HARDWARE_DEVICES_H
