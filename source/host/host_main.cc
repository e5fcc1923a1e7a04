#include "host/host_main.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstring>
#include <memory>

#include "base/application/core_application.h"
#include "base/logging/logging.h"
#include "base/meta_types.h"
#include "base/threading/asio_event_dispatcher.h"
#include "base/version_constants.h"
#include "host/agents/agent_main.h"
#include "host/host_utils.h"
#include "host/service/service.h"
#include "host/service/service_commands.h"
#include "host/service/workers/service_worker.h"
#include "host/service/workers/sys_info_worker.h"
#include "host/service/workers/task_mgr_worker.h"
#include "host/service/workers/tools_worker.h"
#include "host/service/workers/update_worker.h"
#include "host/tray/tray_main.h"

namespace host {

namespace {

enum class Role
{
    SERVICE,
    INSTALL,
    REMOVE,
    START,
    STOP,
    AGENT,
    SYS_INFO,
    VERSION,
    TRAY
};

struct RoleChoice
{
    Role role = Role::TRAY;
    const char* agent_type = nullptr;
};

// The first argument that names a role decides; "--agent" names one only with a type after it.
RoleChoice chooseRole(int argc, char* argv[])
{
    static constexpr struct
    {
        const char* argument;
        Role role;
    } kRoles[] = { { "--service", Role::SERVICE },   { "--install", Role::INSTALL },
                   { "--remove", Role::REMOVE },     { "--start", Role::START },
                   { "--stop", Role::STOP },         { "--agent", Role::AGENT },
                   { "--sys-info", Role::SYS_INFO }, { "--version", Role::VERSION } };

    for (int i = 1; i < argc; ++i)
    {
        for (const auto& entry : kRoles)
        {
            if (strcmp(argv[i], entry.argument) != 0)
                continue;
            if (entry.role != Role::AGENT)
                return { entry.role, nullptr };
            if (i + 1 < argc)
                return { Role::AGENT, argv[i + 1] };
        }
    }
    return {};
}

int runService(int& argc, char* argv[])
{
    // Qt takes ownership of the dispatcher.
    QCoreApplication::setEventDispatcher(new base::AsioEventDispatcher());
    QCoreApplication::setApplicationVersion(base::fullVersionString());

    base::CoreApplication application(argc, argv);
    HostUtils::printDebugInfo(0);

    application.addWorker(std::make_unique<ServiceWorker>());
    application.addWorker(std::make_unique<SysInfoWorker>());
    application.addWorker(std::make_unique<TaskMgrWorker>());
    application.addWorker(std::make_unique<ToolsWorker>());
    application.addWorker(std::make_unique<UpdateWorker>());

    Service service;
    return service.exec(application);
}

int runRole(const RoleChoice& choice, int& argc, char* argv[])
{
    switch (choice.role)
    {
        case Role::SERVICE: return runService(argc, argv);
        case Role::INSTALL: return runServiceCommand(argc, argv, &installService);
        case Role::REMOVE: return runServiceCommand(argc, argv, &removeService);
        case Role::START: return runServiceCommand(argc, argv, &startService);
        case Role::STOP: return runServiceCommand(argc, argv, &stopService);
        case Role::AGENT: return runAgent(argc, argv, choice.agent_type);
        case Role::SYS_INFO: return runSystemInfo(argc, argv);
        case Role::VERSION: printf("%s\n", base::fullVersionString().toUtf8().constData()); return 0;
        case Role::TRAY: return runTray(argc, argv);
    }
    return 1;
}

} // namespace

int hostMain(int argc, char* argv[])
{
    const bool logging_started = base::initLogging(base::LoggingSettings());
    base::registerMetaTypes();

    const int exit_code = runRole(chooseRole(argc, argv), argc, argv);

    if (logging_started)
        base::shutdownLogging();
    return exit_code;
}

} // namespace host
