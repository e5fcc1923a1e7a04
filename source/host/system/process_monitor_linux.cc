#include "host/system/process_monitor_linux.h"

#include <grp.h>
#include <pwd.h>
#include <signal.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <vector>

#include "base/logging/logging.h"
#include "base/system_error.h"

namespace host {

namespace {

// The first number of a "/proc" value such as "1234 kB" or "0\t0\t0\t0".
int64_t firstNumber(const QByteArray& value)
{
    return value.split(' ').value(0).toLongLong();
}

bool isDecimal(const QString& text)
{
    return !text.isEmpty() &&
           std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.isDigit() && c.unicode() < 0x80; });
}

QString accountName(uint32_t uid)
{
    passwd entry {};
    passwd* result = nullptr;
    std::vector<char> buffer(16384);
    if (getpwuid_r(uid, &entry, buffer.data(), buffer.size(), &result) == 0 && result && result->pw_name)
        return QString::fromLocal8Bit(result->pw_name);
    return QString::number(uid);
}

// A descriptor that keeps naming the same process even when its id is reused, where the kernel
// has them (5.3 and later); -1 otherwise.
int openProcess(uint32_t pid)
{
#ifdef SYS_pidfd_open
    return static_cast<int>(syscall(SYS_pidfd_open, static_cast<pid_t>(pid), 0));
#else
    return -1;
#endif
}

int sendKill(int pidfd, uint32_t pid)
{
#ifdef SYS_pidfd_send_signal
    if (pidfd >= 0)
        return static_cast<int>(syscall(SYS_pidfd_send_signal, pidfd, SIGKILL, nullptr, 0));
#endif
    return kill(static_cast<pid_t>(pid), SIGKILL);
}

// 0 when the signal went out from a child with the ids |uid| and |gid|, the child's errno otherwise.
int sendKillAs(int pidfd, uint32_t pid, uid_t uid, gid_t gid)
{
    const pid_t child = fork();
    if (child < 0)
        return errno;
    if (child == 0)
    {
        // Only async-signal-safe calls in the child of a threaded process.
        if (setgroups(0, nullptr) != 0 || setresgid(gid, gid, gid) != 0 || setresuid(uid, uid, uid) != 0)
            _exit(EPERM);
        _exit(sendKill(pidfd, pid) == 0 ? 0 : errno);
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0)
    {
        if (errno != EINTR)
            return errno;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : ECHILD;
}

} // namespace

ProcessMonitorLinux::ProcessMonitorLinux(const base::SystemFiles& files) : files_(files)
{
    LOG(INFO) << "Ctor";
}

ProcessMonitorLinux::~ProcessMonitorLinux()
{
    LOG(INFO) << "Dtor";
}

QByteArray ProcessMonitorLinux::readProcFile(const QString& path) const
{
    return files_.read(path).value_or(QByteArray());
}

bool ProcessMonitorLinux::readProcessStat(uint32_t pid, ProcessRaw* raw) const
{
    const QByteArray stat = readProcFile(QStringLiteral("/proc/%1/stat").arg(pid));
    // The command name in parentheses may itself hold blanks and parentheses.
    const qsizetype name_end = stat.lastIndexOf(')');
    if (stat.isEmpty() || name_end < 0)
        return false;
    const QList<QByteArray> fields = stat.mid(name_end + 2).trimmed().split(' ');
    if (fields.size() < 13 || fields[0] == "Z")
        return false;
    raw->session_id = fields[3].toUInt();
    raw->cpu_time = fields[11].toLongLong() + fields[12].toLongLong();
    if (fields.size() > 19)
        raw->start_time = fields[19].toLongLong();
    return true;
}

bool ProcessMonitorLinux::readProcessStatus(uint32_t pid, ProcessRaw* raw) const
{
    const QByteArray status = readProcFile(QStringLiteral("/proc/%1/status").arg(pid));
    if (status.isEmpty())
        return false;
    for (const QByteArray& line : status.split('\n'))
    {
        const qsizetype colon = line.indexOf(':');
        if (colon < 0)
            continue;
        const QByteArray key = line.left(colon);
        const QByteArray value = line.mid(colon + 1).simplified();
        if (key == "Name")
            raw->name = QString::fromLocal8Bit(value);
        else if (key == "Uid")
            raw->uid = static_cast<uint32_t>(firstNumber(value));
        else if (key == "VmRSS")
            raw->vm_rss = firstNumber(value) * 1024;
        else if (key == "VmHWM")
            raw->vm_hwm = firstNumber(value) * 1024;
        else if (key == "RssAnon")
            raw->rss_anon = firstNumber(value) * 1024;
        else if (key == "Threads")
            raw->threads = value.toUInt();
    }
    return true;
}

const ProcessMonitor::ProcessTable& ProcessMonitorLinux::processes(bool reset)
{
    if (reset)
        table_.clear();

    std::vector<ProcessRaw> kept;
    for (const QString& name : files_.entries("/proc"))
    {
        bool ok = false;
        const qulonglong value = name.toULongLong(&ok);
        if (!ok || !isDecimal(name) || value > UINT32_MAX)
            continue;
        ProcessRaw raw;
        raw.pid = static_cast<uint32_t>(value);
        if (readProcessStat(raw.pid, &raw) && readProcessStatus(raw.pid, &raw))
            kept.push_back(raw);
    }

    // A process whose start time differs from its entry's reused the id: it is a new process.
    for (const ProcessRaw& raw : kept)
    {
        const auto it = table_.find(raw.pid);
        if (it != table_.end() && it->second.start_time != raw.start_time)
            table_.erase(it);
    }

    int64_t interval_total = 0;
    for (const ProcessRaw& raw : kept)
    {
        const auto it = table_.find(raw.pid);
        const int64_t difference = raw.cpu_time - (it == table_.end() ? 0 : it->second.cpu_time);
        if (difference > 0)
            interval_total += difference;
    }
    const int64_t half_total = interval_total / 2;

    ProcessTable seen;
    for (const ProcessRaw& raw : kept)
    {
        auto [it, inserted] = table_.try_emplace(raw.pid);
        ProcessEntry& entry = it->second;
        int64_t usage = 0;
        if (interval_total != 0)
            usage = (half_total + (raw.cpu_time - entry.cpu_time) * 100) / interval_total;
        entry.cpu_usage = static_cast<int32_t>(std::clamp<int64_t>(usage, 0, 99));
        entry.mem_working_set_delta = raw.vm_rss - entry.mem_working_set;
        entry.session_id = raw.session_id;
        entry.mem_private_working_set = raw.rss_anon;
        entry.mem_working_set = raw.vm_rss;
        entry.mem_peak_working_set = raw.vm_hwm;
        entry.thread_count = raw.threads;
        entry.cpu_time = raw.cpu_time;
        entry.start_time = raw.start_time;
        entry.process_name_changed = false;
        entry.user_name_changed = false;
        entry.file_path_changed = false;
        if (inserted)
        {
            const QString target = files_.linkTarget(QStringLiteral("/proc/%1/exe").arg(raw.pid));
            entry.process_name = target.isEmpty() ? raw.name : target.section('/', -1);
            entry.user_name = accountName(raw.uid);
            entry.file_path = target;
            entry.process_name_changed = true;
            entry.user_name_changed = true;
            entry.file_path_changed = true;
        }
        seen.insert(table_.extract(it));
    }
    table_.swap(seen);
    return table_;
}

int32_t ProcessMonitorLinux::calcCpuUsage()
{
    int64_t total = 0;
    int64_t idle = 0;
    for (const QByteArray& line : readProcFile("/proc/stat").split('\n'))
    {
        if (!line.startsWith("cpu "))
            continue;
        const QList<QByteArray> numbers = line.simplified().split(' ').mid(1);
        // Guest time (the ninth and tenth numbers) is already counted in user and nice time.
        for (qsizetype i = 0; i < std::min<qsizetype>(numbers.size(), 8); ++i)
            total += numbers[i].toLongLong();
        if (numbers.size() >= 5)
            idle = numbers[3].toLongLong() + numbers[4].toLongLong();
        break;
    }
    const int64_t total_difference = total - prev_cpu_total_;
    const int64_t idle_difference = idle - prev_cpu_idle_;
    prev_cpu_total_ = total;
    prev_cpu_idle_ = idle;
    if (total_difference <= 0)
        return 0;
    return static_cast<int32_t>((total_difference - idle_difference) * 100 / total_difference);
}

int32_t ProcessMonitorLinux::calcMemoryUsage()
{
    int64_t total = 0;
    int64_t available = 0;
    for (const QByteArray& line : readProcFile("/proc/meminfo").split('\n'))
    {
        if (line.startsWith("MemTotal:"))
            total = firstNumber(line.mid(9).simplified());
        else if (line.startsWith("MemAvailable:"))
            available = firstNumber(line.mid(13).simplified());
    }
    if (total < 1)
        return 0;
    return static_cast<int32_t>((total - available) * 100 / total);
}

ProcessMonitor::EndResult ProcessMonitorLinux::endProcess(uint32_t pid, uid_t uid, gid_t gid)
{
    const auto it = table_.find(pid);
    if (it == table_.end())
    {
        LOG(ERROR) << "Process not found in table";
        return EndResult::NOT_LISTED;
    }
    // Above INT32_MAX the id would turn negative and name a process group, or every process.
    if (pid <= 1 || pid > static_cast<uint32_t>(INT32_MAX) || pid == static_cast<uint32_t>(getpid()))
    {
        LOG(ERROR) << "Unable to end system process";
        return EndResult::SYSTEM_PROCESS;
    }
    // Held across the identity check, so the signal reaches the process that was checked.
    const int pidfd = openProcess(pid);
    ProcessRaw raw;
    raw.pid = pid;
    if (!readProcessStat(pid, &raw) || raw.start_time != it->second.start_time)
    {
        if (pidfd >= 0)
            close(pidfd);
        LOG(ERROR) << "Process identity mismatch (possible PID reuse); not terminating";
        return EndResult::REPLACED;
    }
    const int error = sendKillAs(pidfd, pid, uid, gid);
    if (pidfd >= 0)
        close(pidfd);
    if (error == EPERM)
    {
        LOG(ERROR) << "Not permitted to end process" << pid << "as uid" << uid;
        return EndResult::NOT_PERMITTED;
    }
    if (error != 0)
    {
        LOG(ERROR) << "kill failed:" << base::SystemError(error).toString();
        return EndResult::FAILED;
    }
    return EndResult::ENDED;
}

const ProcessMonitor::ProcessEntry* ProcessMonitorLinux::find(uint32_t pid) const
{
    const auto it = table_.find(pid);
    return it == table_.end() ? nullptr : &it->second;
}

} // namespace host
