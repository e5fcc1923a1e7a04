#ifndef HOST_SYSTEM_PROCESS_MONITOR_H
#define HOST_SYSTEM_PROCESS_MONITOR_H

#include <QString>

#include <cstdint>
#include <map>
#include <memory>

namespace host {

// The process table behind the task manager: every running process with its owner, executable,
// memory and share of the CPU time since the previous scan.
class ProcessMonitor
{
public:
    struct ProcessEntry
    {
        // True only after the scan that created the entry: the string is still to be reported.
        bool process_name_changed = false;
        QString process_name;
        bool user_name_changed = false;
        QString user_name;
        bool file_path_changed = false;
        QString file_path;
        // User plus system time at the last scan, in clock ticks: the next scan's baseline.
        int64_t cpu_time = 0;
        int32_t cpu_usage = 0;
        uint32_t session_id = 0;
        int64_t mem_private_working_set = 0;
        int64_t mem_working_set = 0;
        int64_t mem_peak_working_set = 0;
        int64_t mem_working_set_delta = 0;
        uint32_t thread_count = 0;
        // Clock ticks after boot: tells the process behind a process id from a later one.
        int64_t start_time = 0;
    };
    using ProcessTable = std::map<uint32_t, ProcessEntry>;

    virtual ~ProcessMonitor() = default;

    static std::unique_ptr<ProcessMonitor> create();

    // Scans /proc; with |reset| every process counts as new. The table stays valid until the next
    // call.
    virtual const ProcessTable& processes(bool reset) = 0;
    // Load of the whole computer since the previous call, percent.
    virtual int32_t calcCpuUsage() = 0;
    // Memory in use, percent of the total.
    virtual int32_t calcMemoryUsage() = 0;
    // SIGKILL for the listed process |pid|, only while it is still the process that was listed.
    virtual bool endProcess(uint32_t pid) = 0;
};

} // namespace host

#endif // HOST_SYSTEM_PROCESS_MONITOR_H
