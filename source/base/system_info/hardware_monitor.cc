#include "base/system_info/hardware_monitor.h"

#include <algorithm>

namespace base {

uint32_t maxHwmonTemperature(const SystemFiles& files, const QString& dir)
{
    uint32_t hottest = 0;
    for (const QString& sensor : files.entries(dir, QDir::Files, { "temp*_input" }))
        hottest =
            std::max(hottest, static_cast<uint32_t>(files.attribute(dir + '/' + sensor).toULongLong() / 100));
    return hottest;
}

} // namespace base
