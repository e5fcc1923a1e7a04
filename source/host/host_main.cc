#include "host/host_main.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>

#include "base/application/core_application.h"
#include "base/logging/logging.h"
#include "base/meta_types.h"
#include "base/threading/asio_event_dispatcher.h"
#include "base/version_constants.h"
#include "host/agents/agent_main.h"
#include "host/host_command_line.h"
#include "host/host_utils.h"
#include "host/service/service.h"
#include "host/service/service_commands.h"
#include "host/service/workers/service_worker.h"
#include "host/service/workers/sys_info_worker.h"
#include "host/service/workers/task_mgr_worker.h"
#include "host/service/workers/tools_worker.h"
#include "host/service/workers/update_worker.h"
#include "host/tray/tray_display.h"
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
        case Role::VERSION: break; // Answered before logging starts.
        case Role::TRAY: return runTray(argc, argv);
    }
    return 1;
}

// Help, mistakes on the command line, the version and windows without a display are answered
// before logging starts: they write no log file, on any machine.
std::optional<int> answerWithoutLogging(const HostCommandLine& command_line, const RoleChoice& choice,
                                        int argc, char* argv[])
{
    switch (command_line.verdict())
    {
        case HostCommandLine::Verdict::HELP:
            fputs(HostCommandLine::usage().toLocal8Bit().constData(), stdout);
            return 0;

        case HostCommandLine::Verdict::UNKNOWN_OPTION:
            fprintf(stderr, "telvo_host: %s\n\n%s", command_line.error().toLocal8Bit().constData(),
                    HostCommandLine::usage().toLocal8Bit().constData());
            return 2;

        case HostCommandLine::Verdict::RUN: break;
    }

    if (choice.role == Role::VERSION)
    {
        printf("%s\n", base::fullVersionString().toUtf8().constData());
        return 0;
    }

    // Started with "--hidden" (by the session's autostart) the tray waits for its display instead.
    const bool hidden =
        std::any_of(argv, argv + argc, [](const char* arg) { return strcmp(arg, "--hidden") == 0; });
    const char* const window = choice.role == Role::SYS_INFO          ? "the system-information window"
                               : choice.role == Role::TRAY && !hidden ? "the tray interface"
                                                                      : nullptr;
    if (window && !displayOpens(command_line.display().toLocal8Bit().constData()))
    {
        const QByteArray display =
            command_line.display().isEmpty() ? qgetenv("DISPLAY") : command_line.display().toLocal8Bit();
        if (display.isEmpty())
            fprintf(stderr,
                    "telvo_host: %s needs an X display and DISPLAY is not set "
                    "(telvo_host --help lists the other roles)\n",
                    window);
        else
            fprintf(stderr,
                    "telvo_host: %s needs an X display and \"%s\" does not open "
                    "(telvo_host --help lists the other roles)\n",
                    window, display.constData());
        return 1;
    }
    return std::nullopt;
}

} // namespace

int hostMain(int argc, char* argv[])
{
    const RoleChoice choice = chooseRole(argc, argv);
    if (const std::optional<int> answer =
            answerWithoutLogging(HostCommandLine(argc, argv), choice, argc, argv))
        return *answer;

    const bool logging_started = base::initLogging(base::LoggingSettings());
    base::registerMetaTypes();

    const int exit_code = runRole(choice, argc, argv);

    if (logging_started)
        base::shutdownLogging();
    return exit_code;
}

} // namespace host
