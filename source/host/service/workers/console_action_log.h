#ifndef HOST_SERVICE_WORKERS_CONSOLE_ACTION_LOG_H
#define HOST_SERVICE_WORKERS_CONSOLE_ACTION_LOG_H

#include <QString>

namespace host {

// Who asks for an administrative action: the console's login name and address.
struct ConsoleIdentity
{
    QString user_name;
    QString address;
};

// Writes one line to the security log for an action a console asked for (ending a process, a
// service command, a logoff, a maintenance script), whether it was carried out or refused:
//   [console action] user: "<name>" address: "<address>" action: "<action>" target: "<target>"
//   outcome: "<outcome>"
// Refusals are warnings, the rest information.
void logConsoleAction(const ConsoleIdentity& console, const QString& action, const QString& target,
                      const QString& outcome, bool refused);

} // namespace host

#endif // HOST_SERVICE_WORKERS_CONSOLE_ACTION_LOG_H
