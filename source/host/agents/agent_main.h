#ifndef HOST_AGENTS_AGENT_MAIN_H
#define HOST_AGENTS_AGENT_MAIN_H

namespace host {

// Set by the service when a file or terminal agent starts as root (in a scope of its own, or for a
// terminal's login session): the account it becomes before anything else, and the console's address
// for the login records.
inline constexpr char kAgentUserVariable[] = "TELVO_AGENT_USER";
inline constexpr char kAgentRemoteHostVariable[] = "TELVO_AGENT_REMOTE_HOST";

// The entry of the agent processes that the service starts with "--agent" and |type| ("desktop",
// "file" or "terminal"). Returns the process exit code: 1 for any other type and for a file or
// terminal agent without its channel id or with an account it cannot become.
int runAgent(int& argc, char** argv, const char* type);

} // namespace host

#endif // HOST_AGENTS_AGENT_MAIN_H
