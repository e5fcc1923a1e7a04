#ifndef HOST_SYSTEM_PROCESS_MONITOR_H
#define HOST_SYSTEM_PROCESS_MONITOR_H

#include <QString>

#include <sys/types.h>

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
    enum class EndResult
    {
        ENDED,
        NOT_LISTED,
        // Process 1, the monitor's own process, or an id that is no process's.
        SYSTEM_PROCESS,
        // Gone or replaced by another process of the same id since it was listed.
        REPLACED,
        // The kernel refused the signal to the user it was sent as.
        NOT_PERMITTED,
        FAILED
    };

    // SIGKILL for the listed process |pid|, only while it is still the process that was listed,
    // sent with the ids |uid| and |gid| (and no supplementary group), so that the kernel allows
    // exactly what it allows that user.
    virtual EndResult endProcess(uint32_t pid, uid_t uid, gid_t gid) = 0;
    // The entry of |pid| in the table of the last scan; null when it is not listed.
    virtual const ProcessEntry* find(uint32_t pid) const = 0;
};

} // namespace host

#endif // HOST_SYSTEM_PROCESS_MONITOR_H
