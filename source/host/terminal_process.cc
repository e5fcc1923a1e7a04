#include "host/terminal_process.h"

#include "host/terminal_process_unix.h"

namespace host {

// static
TerminalProcess* TerminalProcess::create(QObject* parent)
{
    return new TerminalProcessUnix(parent);
}

} // namespace host
