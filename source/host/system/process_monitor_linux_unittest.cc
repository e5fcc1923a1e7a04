#include "host/system/process_monitor_linux.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/system_info/system_tree_test_support.h"
#include "testing/stderr_capture.h"

namespace host {
namespace {

// Pids far above the kernel's limit, so no check here can ever reach a real process.
constexpr uint32_t kShell = 900000001;
constexpr uint32_t kEditor = 900000002;
constexpr uint32_t kKernelThread = 900000003;
constexpr uint32_t kZombie = 900000004;

// A fixture /proc whose processes' CPU times and start times the test sets.
class ProcFixture
{
public:
    void process(uint32_t pid, const QByteArray& comm, const QByteArray& state, int64_t utime, int64_t stime,
                 int64_t start_time, uint32_t uid, const QString& exe, int64_t rss_kb = 0)
    {
        const QString dir = QStringLiteral("/proc/%1").arg(pid);
        // pid (comm) state ppid pgrp session tty tpgid flags minflt cminflt majflt cmajflt utime
        // stime cutime cstime priority nice threads itrealvalue starttime ...
        tree_.write(dir + "/stat", QByteArray::number(pid) + " (" + comm + ") " + state + " 1 " +
                                       QByteArray::number(pid) + " 4242 0 -1 0 0 0 0 0 " +
                                       QByteArray::number(utime) + " " + QByteArray::number(stime) +
                                       " 0 0 20 0 3 0 " + QByteArray::number(start_time) + " 1000 200\n");
        tree_.write(dir + "/status", "Name:\t" + comm.left(15) + "\nState:\t" + state + "\nUid:\t" +
                                         QByteArray::number(uid) + "\t" + QByteArray::number(uid) +
                                         "\t0\t0\nVmHWM:\t    " + QByteArray::number(rss_kb * 2) +
                                         " kB\nVmRSS:\t    " + QByteArray::number(rss_kb) +
                                         " kB\nRssAnon:\t    12 kB\nThreads:\t3\n");
        QFile::remove(tree_.files().path(dir + "/exe"));
        if (!exe.isEmpty())
            tree_.link(dir + "/exe", exe);
    }
    void remove(uint32_t pid)
    {
        QDir(tree_.files().path(QStringLiteral("/proc/%1").arg(pid))).removeRecursively();
    }
    void write(const QString& path, const QByteArray& content) { tree_.write(path, content); }
    base::SystemFiles files() const { return tree_.files(); }

private:
    base::test::SystemTree tree_;
};

TEST(ProcessMonitorLinuxTest, ScansNamesOnceAndSharesTheCpuTimeOfTheInterval)
{
    ProcFixture proc;
    proc.process(kShell, "bash", "S", 100, 0, 500, 0, "/usr/bin/bash", 4);
    // A command name that itself closes a parenthesis before a blank.
    proc.process(kEditor, "my) editor", "R", 50, 50, 600, 3999999, "/opt/my editor/run");
    proc.process(kKernelThread, "kworker/0:1", "I", 0, 0, 10, 0, QString());
    proc.process(kZombie, "gone", "Z", 5, 5, 700, 0, "/usr/bin/gone");
    proc.write("/proc/self/stat", "");
    proc.write("/proc/12ab/stat", "");

    ProcessMonitorLinux monitor(proc.files());
    const ProcessMonitor::ProcessTable& first = monitor.processes(true);
    ASSERT_EQ(first.size(), 3u);
    const ProcessMonitor::ProcessEntry& shell = first.at(kShell);
    EXPECT_EQ(shell.process_name, "bash");
    EXPECT_EQ(shell.user_name, "root");
    EXPECT_EQ(shell.file_path, "/usr/bin/bash");
    EXPECT_TRUE(shell.process_name_changed && shell.user_name_changed && shell.file_path_changed);
    EXPECT_EQ(shell.session_id, 4242u);
    EXPECT_EQ(shell.mem_working_set, 4096);
    EXPECT_EQ(shell.mem_peak_working_set, 8192);
    EXPECT_EQ(shell.mem_private_working_set, 12288);
    EXPECT_EQ(shell.mem_working_set_delta, 4096);
    EXPECT_EQ(shell.thread_count, 3u);
    EXPECT_EQ(shell.start_time, 500);
    // Since their start, shell and editor used 100 ticks each.
    EXPECT_EQ(shell.cpu_usage, 50);
    EXPECT_EQ(first.at(kEditor).process_name, "run");
    EXPECT_EQ(first.at(kEditor).user_name, "3999999");
    EXPECT_EQ(first.at(kEditor).cpu_usage, 50);
    EXPECT_EQ(first.at(kKernelThread).process_name, "kworker/0:1");
    EXPECT_EQ(first.at(kKernelThread).file_path, "");

    // No CPU time in between: every share is 0, and the strings are not reported again.
    const ProcessMonitor::ProcessTable& idle = monitor.processes(false);
    EXPECT_EQ(idle.at(kShell).cpu_usage, 0);
    EXPECT_FALSE(idle.at(kShell).process_name_changed || idle.at(kShell).user_name_changed ||
                 idle.at(kShell).file_path_changed);
    EXPECT_EQ(idle.at(kShell).mem_working_set_delta, 0);

    proc.process(kShell, "bash", "S", 130, 0, 500, 0, "/usr/bin/bash", 2);
    proc.process(kEditor, "my) editor", "R", 50, 60, 600, 3999999, "/opt/my editor/run");
    const ProcessMonitor::ProcessTable& busy = monitor.processes(false);
    EXPECT_EQ(busy.at(kShell).cpu_usage, 75);
    EXPECT_EQ(busy.at(kEditor).cpu_usage, 25);
    EXPECT_EQ(busy.at(kShell).mem_working_set_delta, -2048);

    // All of the interval's time: 99, never 100.
    proc.process(kShell, "bash", "S", 200, 0, 500, 0, "/usr/bin/bash", 2);
    EXPECT_EQ(monitor.processes(false).at(kShell).cpu_usage, 99);

    // The editor's id now names another program started later: a new process, read afresh.
    proc.remove(kEditor);
    proc.process(kEditor, "top", "S", 10, 0, 900, 0, "/usr/bin/top");
    proc.remove(kKernelThread);
    const ProcessMonitor::ProcessTable& reused = monitor.processes(false);
    EXPECT_EQ(reused.size(), 2u);
    EXPECT_EQ(reused.at(kEditor).process_name, "top");
    EXPECT_EQ(reused.at(kEditor).user_name, "root");
    EXPECT_TRUE(reused.at(kEditor).process_name_changed);
    EXPECT_EQ(reused.at(kEditor).cpu_usage, 99);
    EXPECT_EQ(reused.count(kKernelThread), 0u);

    // A reset reports every string again.
    EXPECT_TRUE(monitor.processes(true).at(kShell).process_name_changed);
}

TEST(ProcessMonitorLinuxTest, LoadOfTheWholeComputer)
{
    ProcFixture proc;
    // user nice system idle iowait irq softirq steal guest guest_nice
    proc.write("/proc/stat", "intr 5 6\ncpu  300 0 100 500 100 0 0 0 4000 4000\ncpu0 1 2 3 4 5\n");
    proc.write("/proc/meminfo", "MemTotal:       1000 kB\nMemFree:  10 kB\nMemAvailable:    250 kB\n");
    ProcessMonitorLinux monitor(proc.files());
    // Since boot: 400 of 1000 ticks busy; guest time is inside user time already.
    EXPECT_EQ(monitor.calcCpuUsage(), 40);
    EXPECT_EQ(monitor.calcCpuUsage(), 0);
    proc.write("/proc/stat", "cpu  350 0 100 550 100 0 0 0 9000 0\n");
    EXPECT_EQ(monitor.calcCpuUsage(), 50);
    EXPECT_EQ(monitor.calcMemoryUsage(), 75);
    proc.write("/proc/meminfo", "MemTotal:       1000 kB\n");
    EXPECT_EQ(monitor.calcMemoryUsage(), 100);
    proc.write("/proc/meminfo", "MemFree: 5 kB\n");
    proc.write("/proc/stat", "");
    EXPECT_EQ(monitor.calcMemoryUsage(), 0);
    EXPECT_EQ(monitor.calcCpuUsage(), 0);
}

TEST(ProcessMonitorLinuxTest, EndsOnlyTheProcessThatWasListed)
{
    ProcFixture proc;
    proc.process(1, "init", "S", 1, 1, 1, 0, "/sbin/init");
    proc.process(kShell, "bash", "S", 1, 1, 500, 0, "/usr/bin/bash");
    proc.process(kEditor, "vi", "S", 1, 1, 600, 0, "/usr/bin/vi");
    proc.process(0xFFFFFFFF, "odd", "S", 1, 1, 600, 0, "/usr/bin/odd");
    ProcessMonitorLinux monitor(proc.files());
    monitor.processes(true);
    proc.process(kShell, "bash", "S", 1, 1, 501, 0, "/usr/bin/bash");
    proc.process(kEditor, "vi", "Z", 1, 1, 600, 0, "/usr/bin/vi");

    const struct
    {
        uint32_t pid;
        const char* error;
    } cases[] = {
        { kZombie, "Process not found in table" },
        { 1, "Unable to end system process" },
        { 0xFFFFFFFF, "Unable to end system process" },
        { kShell, "Process identity mismatch (possible PID reuse); not terminating" },
        { kEditor, "Process identity mismatch (possible PID reuse); not terminating" },
    };
    for (const auto& c : cases)
    {
        test::StderrCapture log;
        EXPECT_NE(monitor.endProcess(c.pid, 0, 0), ProcessMonitor::EndResult::ENDED) << c.pid;
        EXPECT_TRUE(log.text().contains(c.error)) << c.pid << ": " << log.text().toStdString();
    }
}

TEST(ProcessMonitorLinuxTest, ThisMachinesProcessesAndEndingOne)
{
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0)
    {
        execl("/bin/sleep", "sleep", "60", nullptr);
        _exit(127);
    }
    ProcessMonitorLinux monitor;
    // The child shows its new image once exec has run.
    bool listed = false;
    for (int attempt = 0; attempt < 200 && !listed; ++attempt)
    {
        const ProcessMonitor::ProcessTable& table = monitor.processes(true);
        const auto it = table.find(static_cast<uint32_t>(child));
        listed = it != table.end() && it->second.process_name == "sleep";
        if (!listed)
            usleep(10000);
    }
    ASSERT_TRUE(listed);
    const ProcessMonitor::ProcessTable& table = monitor.processes(false);
    const ProcessMonitor::ProcessEntry& entry = table.at(static_cast<uint32_t>(child));
    EXPECT_EQ(entry.user_name, "root");
    EXPECT_TRUE(entry.file_path.endsWith("/sleep")) << entry.file_path.toStdString();
    EXPECT_GT(entry.mem_working_set, 0);
    EXPECT_GT(entry.start_time, 0);
    EXPECT_EQ(table.at(static_cast<uint32_t>(getpid())).user_name, "root");
    EXPECT_GE(monitor.calcMemoryUsage(), 1);

    // Sent as another user, the kernel refuses the signal to root's process, which lives on.
    constexpr uid_t kNobody = 65534;
    EXPECT_EQ(monitor.endProcess(static_cast<uint32_t>(child), kNobody, kNobody),
              ProcessMonitor::EndResult::NOT_PERMITTED);
    EXPECT_EQ(waitpid(child, nullptr, WNOHANG), 0);
    EXPECT_EQ(monitor.endProcess(static_cast<uint32_t>(getpid()), 0, 0),
              ProcessMonitor::EndResult::SYSTEM_PROCESS);
    ASSERT_EQ(monitor.endProcess(static_cast<uint32_t>(child), 0, 0), ProcessMonitor::EndResult::ENDED);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
}

} // namespace
} // namespace host
