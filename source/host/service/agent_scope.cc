#include "host/service/agent_scope.h"

#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "base/logging/logging.h"

namespace host {

namespace {

// The test of sd_booted(): systemd makes this directory early in boot, and only systemd.
constexpr char kServiceManagerDirectory[] = "/run/systemd/system";

} // namespace

// static
std::vector<std::string> AgentScope::commandPrefix(const char* agent_type, const std::string& user_name,
                                                   const base::LogContext& log)
{
    if (!QFileInfo(kServiceManagerDirectory).isDir())
    {
        LOG(INFO) << log << "No service manager runs: the agent stays in the service's control group";
        return {};
    }
    const QString runner = QStandardPaths::findExecutable("systemd-run");
    if (runner.isEmpty())
    {
        LOG(ERROR) << log << "systemd-run is not found: the agent stays in the service's control group";
        return {};
    }
    return { QFile::encodeName(runner).toStdString(),
             "--scope",
             "--quiet",
             "--collect",
             std::string("--description=Telvo Host ") + agent_type + " agent of " + user_name,
             "--" };
}

} // namespace host
