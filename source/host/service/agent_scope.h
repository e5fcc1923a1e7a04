#ifndef HOST_SERVICE_AGENT_SCOPE_H
#define HOST_SERVICE_AGENT_SCOPE_H

#include <string>
#include <vector>

#include "base/logging/log_context.h"

namespace host {

// Where systemd runs, an agent starts in a transient scope of its own: a stop or restart of the
// service ends every process of the service's control group, and the user's shells and their jobs
// must outlive it. systemd-run --scope moves itself there and then becomes the agent, so the pid
// stays the service's child to watch, and it has moved before the agent runs at all.
class AgentScope
{
public:
    // The words to put before the agent's command line; none where no service manager runs or
    // systemd-run is missing (logged), and the agent then starts in the service's control group.
    static std::vector<std::string> commandPrefix(const char* agent_type, const std::string& user_name,
                                                  const base::LogContext& log);
};

} // namespace host

#endif // HOST_SERVICE_AGENT_SCOPE_H
