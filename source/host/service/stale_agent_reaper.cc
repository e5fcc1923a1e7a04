#include "host/service/stale_agent_reaper.h"

#include <QDir>

#include <poll.h>
#include <signal.h>
#include <unistd.h>
// glibc 2.36 declares these without C linkage for C++.
extern "C" {
#include <sys/pidfd.h>
}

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

} // namespace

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

int StaleAgentReaper::terminate(const QByteArray& name, const QByteArray& type, TimePoint now)
{
    const QByteArray process_name = name.left(kMaxProcessNameLength);
    const pid_t own_pid = getpid();
    int count = 0;

    const QStringList entries = QDir("/proc").entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& entry : entries)
    {
        bool is_number = false;
        const pid_t pid = entry.toInt(&is_number, 10);
        if (!is_number || pid <= 0 || pid == own_pid || isEnding(static_cast<uint32_t>(pid)))
            continue;

        // Taken first: whatever is read below then either belongs to this process or, when it has
        // already gone, the signal reaches nobody.
        const int pidfd = pidfd_open(pid, 0);
        if (pidfd < 0)
            continue;

        const bool matches =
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
        ++count;
    }
    return count;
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
