#ifndef BASE_SYSTEM_INFO_HARDWARE_MONITOR_H
#define BASE_SYSTEM_INFO_HARDWARE_MONITOR_H

#include <cstdint>

#include "base/system_info/system_files.h"

namespace base {

// The hottest "temp*_input" sensor of a hwmon directory in tenths of a degree Celsius (sensors
// report millidegrees); 0 when none holds a reading.
uint32_t maxHwmonTemperature(const SystemFiles& files, const QString& dir);

} // namespace base

#endif // BASE_SYSTEM_INFO_HARDWARE_MONITOR_H
