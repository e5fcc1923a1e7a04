#include "host/service/workers/console_action_log.h"

#include "base/logging/logging.h"
#include "base/logging/security_log_message.h"

namespace host {

void logConsoleAction(const ConsoleIdentity& console, const QString& action, const QString& target,
                      const QString& outcome, bool refused)
{
    // Every text is quoted by the stream, so nothing a console sends can start a line of its own.
    base::SecurityLogMessage(refused ? base::SecurityLogType::WARNING : base::SecurityLogType::INFO).stream()
        << "[console action] user:" << console.user_name << "address:" << console.address
        << "action:" << action << "target:" << target << "outcome:" << outcome;
    LOG(INFO) << "Console action (user:" << console.user_name << "address:" << console.address
              << "action:" << action << "target:" << target << "outcome:" << outcome << ")";
}

} // namespace host
