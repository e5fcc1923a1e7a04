#include "host/agents/terminal_process.h"

#include "host/agents/terminal_process_unix.h"

namespace host {

// static
TerminalProcess* TerminalProcess::create(QObject* parent)
{
    return new TerminalProcessUnix(parent);
}

} // namespace host
