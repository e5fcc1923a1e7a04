#ifndef HOST_AGENTS_AGENT_MAIN_H
#define HOST_AGENTS_AGENT_MAIN_H

namespace host {

// The entry of the agent processes that the service starts with "--agent" and |type| ("desktop",
// "file" or "terminal"). Returns the process exit code: 1 for any other type and for a file or
// terminal agent without its channel id.
int runAgent(int& argc, char** argv, const char* type);

} // namespace host

#endif // HOST_AGENTS_AGENT_MAIN_H
