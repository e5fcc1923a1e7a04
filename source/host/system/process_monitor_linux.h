#ifndef HOST_SYSTEM_PROCESS_MONITOR_LINUX_H
#define HOST_SYSTEM_PROCESS_MONITOR_LINUX_H

#include "base/system_info/system_files.h"
#include "host/system/process_monitor.h"

namespace host {

class ProcessMonitorLinux final : public ProcessMonitor
{
public:
    // |files| is the running system by default; tests give a fixture /proc.
    explicit ProcessMonitorLinux(const base::SystemFiles& files = base::SystemFiles());
    ~ProcessMonitorLinux() final;

    const ProcessTable& processes(bool reset) final;
    int32_t calcCpuUsage() final;
    int32_t calcMemoryUsage() final;
    EndResult endProcess(uint32_t pid, uid_t uid, gid_t gid) final;
    const ProcessEntry* find(uint32_t pid) const final;

private:
    struct ProcessRaw
    {
        uint32_t pid = 0;
        QString name;
        uint32_t uid = 0;
        int64_t cpu_time = 0;
        uint32_t session_id = 0;
        int64_t vm_rss = 0;
        int64_t rss_anon = 0;
        int64_t vm_hwm = 0;
        uint32_t threads = 0;
        int64_t start_time = 0;
    };

    QByteArray readProcFile(const QString& path) const;
    bool readProcessStat(uint32_t pid, ProcessRaw* raw) const;
    bool readProcessStatus(uint32_t pid, ProcessRaw* raw) const;

    const base::SystemFiles files_;
    ProcessTable table_;
    int64_t prev_cpu_idle_ = 0;
    int64_t prev_cpu_total_ = 0;
};

} // namespace host

#endif // HOST_SYSTEM_PROCESS_MONITOR_LINUX_H
