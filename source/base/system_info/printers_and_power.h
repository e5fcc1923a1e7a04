#ifndef BASE_SYSTEM_INFO_PRINTERS_AND_POWER_H
#define BASE_SYSTEM_INFO_PRINTERS_AND_POWER_H

#include <QString>

#include "base/system_info/system_files.h"
#include "proto/system_info.pb.h"

namespace base {

// The print queues that the CUPS tools list, and the power supply of /sys/class/power_supply.
class PrintersAndPower
{
public:
    static void fillPrinters(const SystemFiles& files, proto::system_info::Printers* printers);
    static void fillPowerOptions(const SystemFiles& files, proto::system_info::PowerOptions* power);

    // One option of the text that "lpoptions -p" prints; empty when it is missing.
    static QString cupsOption(const QString& options, const QString& name);

private:
    PrintersAndPower() = delete;
};

} // namespace base

#endif // BASE_SYSTEM_INFO_PRINTERS_AND_POWER_H
