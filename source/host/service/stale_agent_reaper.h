#ifndef HOST_SERVICE_STALE_AGENT_REAPER_H
#define HOST_SERVICE_STALE_AGENT_REAPER_H

#include <QByteArray>
#include <QList>

#include <chrono>
#include <cstdint>
#include <sys/types.h>

namespace host {

// Ends agents of an earlier launch of this service that are still running. Only agents that this
// service recorded when they connected are candidates (the record lives beside the service's
// sockets in its own /run, which another installation or a container does not share), and each still has to
// be the same process (its start time), in this service's pid namespace, root's, with the service's
// executable as its kernel name and "--agent" directly followed by the agent's type among its arguments. Each
// is asked to end with SIGTERM and killed only when it is still there after the grace period, checked on the
// caller's tick, so nobody waits. A process is held by a descriptor of its own from the moment it is found,
// so a pid that passes to another process is never signalled.
class StaleAgentReaper
{
public:
    using TimePoint = std::chrono::time_point<std::chrono::steady_clock, std::chrono::nanoseconds>;

    static constexpr std::chrono::seconds kGracePeriod { 3 };
    // |record_path|: the file that holds the record, in a directory only root may write to.
    explicit StaleAgentReaper(const QByteArray& record_path);
    ~StaleAgentReaper();

    // The arguments of a process match "--agent <type>" exactly, as two neighbouring items.
    static bool isAgentCommandLine(const QList<QByteArray>& arguments, const QByteArray& type);

    // Notes that |pid| is an agent this service started (it has connected as one).
    void recordAgent(uint32_t pid);
    // Sends SIGTERM to every recorded agent that still matches and is not already ending; returns
    // how many it signalled.
    int terminate(const QByteArray& name, const QByteArray& type, TimePoint now);
    // Kills the processes whose grace period is over and forgets those that have gone.
    void onTimer(TimePoint now);
    // |pid| was asked to end and has not gone yet.
    bool isEnding(uint32_t pid) const;

private:
    struct Ending
    {
        int pidfd = -1;
        pid_t pid = 0;
        TimePoint kill_time;
    };

    // A recorded agent: its pid and its start time, which a later process under the pid lacks.
    struct Record
    {
        pid_t pid = 0;
        QByteArray start_time;
    };

    static bool hasEnded(const Ending& ending);
    QList<Record> readRecords() const;
    void writeRecords(const QList<Record>& records) const;

    const QByteArray record_path_;
    QList<Ending> ending_;

    StaleAgentReaper(const StaleAgentReaper&) = delete;
    StaleAgentReaper& operator=(const StaleAgentReaper&) = delete;
};

} // namespace host

#endif // HOST_SERVICE_STALE_AGENT_REAPER_H
