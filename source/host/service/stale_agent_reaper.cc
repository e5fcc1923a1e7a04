#include "host/service/stale_agent_reaper.h"

#include <QFile>
#include <QSaveFile>

#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>
// glibc 2.36 declares these without C linkage for C++.
extern "C" {
#include <sys/pidfd.h>
}

#include <optional>

#include "base/linux/process_files.h"
#include "base/logging/logging.h"

namespace host {

namespace {

// The kernel keeps 15 bytes of a process's name.
constexpr qsizetype kMaxProcessNameLength = 15;

// The real and the effective user of the process are both root.
bool isRootProcess(const QByteArray& status)
{
    for (const QByteArray& line : status.split('\n'))
    {
        if (!line.startsWith("Uid:"))
            continue;
        const QList<QByteArray> ids = line.mid(4).simplified().split(' ');
        return ids.size() >= 2 && ids[0] == "0" && ids[1] == "0";
    }
    return false;
}

// The start time of |pid| in clock ticks since boot (field 22 of its stat); empty when it is gone.
QByteArray startTimeOf(pid_t pid)
{
    const QByteArray stat = base::ProcessFiles::read(pid, "/stat");
    // The name in parentheses may hold anything, spaces and parentheses too: count from its end.
    const qsizetype name_end = stat.lastIndexOf(')');
    if (name_end < 0)
        return QByteArray();
    const QList<QByteArray> fields = stat.mid(name_end + 1).simplified().split(' ');
    // The fields after the name start with the third.
    constexpr qsizetype kStartTimeIndex = 22 - 3;
    return fields.size() > kStartTimeIndex ? fields[kStartTimeIndex] : QByteArray();
}

std::optional<ino_t> pidNamespaceOf(const QByteArray& process)
{
    struct stat info;
    if (::stat(("/proc/" + process + "/ns/pid").constData(), &info) != 0)
        return std::nullopt;
    return info.st_ino;
}

} // namespace

StaleAgentReaper::StaleAgentReaper(const QByteArray& record_path) : record_path_(record_path) {}

StaleAgentReaper::~StaleAgentReaper()
{
    for (const Ending& ending : std::as_const(ending_))
        close(ending.pidfd);
}

// static
bool StaleAgentReaper::isAgentCommandLine(const QList<QByteArray>& arguments, const QByteArray& type)
{
    // Only the program's own options count, never its name.
    for (qsizetype i = 1; i + 1 < arguments.size(); ++i)
    {
        if (arguments[i] == "--agent" && arguments[i + 1] == type)
            return true;
    }
    return false;
}

void StaleAgentReaper::recordAgent(uint32_t pid)
{
    const QByteArray start_time = startTimeOf(static_cast<pid_t>(pid));
    if (start_time.isEmpty())
        return;
    QList<Record> records;
    // Those that have gone (or whose pid another process has taken) are dropped on the way.
    for (const Record& record : readRecords())
    {
        if (record.pid != static_cast<pid_t>(pid) && startTimeOf(record.pid) == record.start_time)
            records.append(record);
    }
    records.append({ static_cast<pid_t>(pid), start_time });
    writeRecords(records);
}

int StaleAgentReaper::terminate(const QByteArray& name, const QByteArray& type, TimePoint now)
{
    const QByteArray process_name = name.left(kMaxProcessNameLength);
    const pid_t own_pid = getpid();
    const std::optional<ino_t> own_namespace = pidNamespaceOf("self");
    int count = 0;
    QList<Record> still_ending;

    for (const Record& record : readRecords())
    {
        const pid_t pid = record.pid;
        if (pid <= 0 || pid == own_pid)
            continue;
        if (isEnding(static_cast<uint32_t>(pid)))
        {
            still_ending.append(record);
            continue;
        }

        // Taken first: whatever is read below then either belongs to this process or, when it has
        // already gone, the signal reaches nobody.
        const int pidfd = pidfd_open(pid, 0);
        if (pidfd < 0)
            continue;

        const bool matches =
            startTimeOf(pid) == record.start_time && own_namespace &&
            pidNamespaceOf(QByteArray::number(pid)) == own_namespace &&
            base::ProcessFiles::read(pid, "/comm").trimmed() == process_name &&
            isRootProcess(base::ProcessFiles::read(pid, "/status")) &&
            isAgentCommandLine(base::ProcessFiles::splitAtNul(base::ProcessFiles::read(pid, "/cmdline")),
                               type);
        if (!matches)
        {
            close(pidfd);
            continue;
        }

        if (base::ProcessFiles::isDumpingCore(base::ProcessFiles::read(pid, "/status")))
        {
            LOG(INFO) << "Process" << pid << "is dumping core, not ended";
            close(pidfd);
            continue;
        }
        if (pidfd_send_signal(pidfd, SIGTERM, nullptr, 0) != 0)
        {
            PLOG(ERROR) << "Unable to end process" << pid;
            close(pidfd);
            continue;
        }
        ending_.append({ pidfd, pid, now + kGracePeriod });
        // Kept until it has gone: a restart of the service in between still finds it.
        still_ending.append(record);
        ++count;
    }
    writeRecords(still_ending);
    return count;
}

QList<StaleAgentReaper::Record> StaleAgentReaper::readRecords() const
{
    QList<Record> records;
    for (const QByteArray& line : base::ProcessFiles::readFile(record_path_).split('\n'))
    {
        const QList<QByteArray> fields = line.split(' ');
        bool ok = false;
        const pid_t pid = fields.size() == 2 ? fields[0].toInt(&ok, 10) : 0;
        if (ok && pid > 0 && !fields[1].isEmpty())
            records.append({ pid, fields[1] });
    }
    return records;
}

void StaleAgentReaper::writeRecords(const QList<Record>& records) const
{
    QByteArray content;
    for (const Record& record : records)
        content += QByteArray::number(record.pid) + ' ' + record.start_time + '\n';
    // Only root may write it: a record names processes that the service will end.
    QSaveFile file(QFile::decodeName(record_path_));
    if (!file.open(QIODevice::WriteOnly) ||
        !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) ||
        file.write(content) != content.size() || !file.commit())
    {
        LOG(ERROR) << "Unable to write the record of desktop agents:" << file.errorString();
    }
}

void StaleAgentReaper::onTimer(TimePoint now)
{
    for (auto it = ending_.begin(); it != ending_.end();)
    {
        if (hasEnded(*it))
        {
            close(it->pidfd);
            it = ending_.erase(it);
            continue;
        }
        if (now >= it->kill_time)
        {
            LOG(WARNING) << "Stale agent" << it->pid << "did not end in time; killed";
            pidfd_send_signal(it->pidfd, SIGKILL, nullptr, 0);
            // Looked at again on the next tick, when it has gone.
            it->kill_time = TimePoint::max();
        }
        ++it;
    }
}

bool StaleAgentReaper::isEnding(uint32_t pid) const
{
    for (const Ending& ending : ending_)
    {
        if (static_cast<uint32_t>(ending.pid) == pid && !hasEnded(ending))
            return true;
    }
    return false;
}

// static
bool StaleAgentReaper::hasEnded(const Ending& ending)
{
    // A process descriptor becomes readable when the process has ended.
    pollfd descriptor { ending.pidfd, POLLIN, 0 };
    return poll(&descriptor, 1, 0) > 0;
}

} // namespace host
