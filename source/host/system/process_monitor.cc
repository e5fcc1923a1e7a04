#include "host/system/process_monitor.h"

#include "host/system/process_monitor_linux.h"

namespace host {

// static
std::unique_ptr<ProcessMonitor> ProcessMonitor::create()
{
    return std::make_unique<ProcessMonitorLinux>();
}

} // namespace host
