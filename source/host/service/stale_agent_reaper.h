#ifndef HOST_SERVICE_STALE_AGENT_REAPER_H
#define HOST_SERVICE_STALE_AGENT_REAPER_H

#include <QByteArray>
#include <QList>

#include <chrono>
#include <cstdint>
#include <sys/types.h>

namespace host {

// Ends agents of an earlier launch that are still running: root's processes whose kernel name is
// the service's executable and whose arguments hold "--agent" directly followed by the agent's
// type. Each is asked to end with SIGTERM and killed only when it is still there after the grace
// period, checked on the caller's tick, so nobody waits. A process is held by a descriptor of its
// own from the moment it is found, so a pid that passes to another process is never signalled.
class StaleAgentReaper
{
public:
    using TimePoint = std::chrono::time_point<std::chrono::steady_clock, std::chrono::nanoseconds>;

    static constexpr std::chrono::seconds kGracePeriod { 3 };

    StaleAgentReaper() = default;
    ~StaleAgentReaper();

    // The arguments of a process match "--agent <type>" exactly, as two neighbouring items.
    static bool isAgentCommandLine(const QList<QByteArray>& arguments, const QByteArray& type);

    // Sends SIGTERM to every matching process not already ending; returns how many it signalled.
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

    static bool hasEnded(const Ending& ending);

    QList<Ending> ending_;

    StaleAgentReaper(const StaleAgentReaper&) = delete;
    StaleAgentReaper& operator=(const StaleAgentReaper&) = delete;
};

} // namespace host

#endif // HOST_SERVICE_STALE_AGENT_REAPER_H
