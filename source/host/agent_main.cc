#include "host/agent_main.h"

#include <QCoreApplication>

#include <cstring>
#include <memory>

#include "base/core_application.h"
#include "base/logging.h"
#include "base/threading/asio_event_dispatcher.h"
#include "base/version_constants.h"
#include "host/file_agent.h"
#include "host/host_utils.h"
#include "host/terminal_agent.h"
#include "host/workers/audio_worker.h"
#include "host/workers/desktop_ipc_worker.h"
#include "host/workers/input_worker.h"
#include "host/workers/screen_worker.h"

namespace host {

namespace {

constexpr char kChannelIdVariable[] = "TELVO_IPC_CHANNEL_ID";

int runDesktopAgent(base::CoreApplication& application)
{
    HostUtils::printDebugInfo(3);

    application.addWorker(std::make_unique<DesktopIpcWorker>());
    application.addWorker(std::make_unique<ScreenWorker>());
    application.addWorker(std::make_unique<InputWorker>());
    application.addWorker(std::make_unique<AudioWorker>());

    return application.exec(base::CoreApplication::Loop::QT);
}

template <typename Agent> int runSessionAgent(base::CoreApplication& application)
{
    HostUtils::printDebugInfo(0);

    const QString channel_id = qEnvironmentVariable(kChannelIdVariable);
    if (channel_id.isEmpty())
    {
        LOG(ERROR) << "Environment variable" << kChannelIdVariable << "is not set";
        return 1;
    }

    Agent agent;
    agent.start(channel_id);
    return application.exec(base::CoreApplication::Loop::QT);
}

} // namespace

int runAgent(int& argc, char** argv, const char* type)
{
    const bool desktop = strcmp(type, "desktop") == 0;
    const bool file = strcmp(type, "file") == 0;
    const bool terminal = strcmp(type, "terminal") == 0;
    if (!desktop && !file && !terminal)
    {
        LOG(ERROR) << "Unknown --agent value:" << QString::fromLocal8Bit(type);
        return 1;
    }

    qputenv("QT_EVENT_DISPATCHER_CORE_FOUNDATION", "1");

    // The file and terminal agents keep their channel on the main thread, which needs asio.
    if (!desktop)
        QCoreApplication::setEventDispatcher(new base::AsioEventDispatcher());

    QCoreApplication::setApplicationVersion(base::fullVersionString());
    base::CoreApplication application(argc, argv);

    if (desktop)
        return runDesktopAgent(application);
    if (file)
        return runSessionAgent<FileAgent>(application);
    return runSessionAgent<TerminalAgent>(application);
}

} // namespace host
