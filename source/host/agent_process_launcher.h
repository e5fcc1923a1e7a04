#ifndef HOST_AGENT_PROCESS_LAUNCHER_H
#define HOST_AGENT_PROCESS_LAUNCHER_H

#include <QString>

#include <sys/types.h>

namespace host {

// Starts "telvo_host --agent <type>" as a child of the service switched to a user, with nothing of
// the service's own but the standard streams: an explicit small environment, the user's groups,
// and no other descriptor.
class AgentProcessLauncher
{
public:
    struct Agent
    {
        pid_t pid = -1;
        uid_t uid = 0;
    };

    // Returns the started child, pid -1 when it could not be started (logged). A child that cannot
    // switch to the user or start the executable exits with status 127.
    static Agent launch(const QString& user_name, const char* agent_type, const QString& channel_id);

    // Collects an ended child without waiting for it to end; one still running is collected in the
    // background once it exits.
    static void reap(pid_t pid);

    // True once the child has ended and is collected.
    static bool tryReap(pid_t pid);
};

} // namespace host

#endif // HOST_AGENT_PROCESS_LAUNCHER_H
