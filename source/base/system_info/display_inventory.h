#ifndef BASE_SYSTEM_INFO_DISPLAY_INVENTORY_H
#define BASE_SYSTEM_INFO_DISPLAY_INVENTORY_H

#include "base/system_info/system_files.h"
#include "proto/system_info.pb.h"

namespace base {

// The graphics cards of /sys/class/drm and the monitors on their connectors.
class DisplayInventory
{
public:
    static void fillMonitors(const SystemFiles& files, proto::system_info::Monitors* monitors);
    static void fillVideoAdapters(const SystemFiles& files, proto::system_info::VideoAdapters* adapters);

    static void fillMonitor(const QByteArray& edid, const QString& system_name,
                            proto::system_info::Monitors* monitors);

private:
    DisplayInventory() = delete;
};

} // namespace base

#endif // BASE_SYSTEM_INFO_DISPLAY_INVENTORY_H
