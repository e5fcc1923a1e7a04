#include "host/agents/agent_main.h"

#include <QCoreApplication>

#include <sys/prctl.h>
#include <unistd.h>

#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/application/core_application.h"
#include "base/linux/session_util.h"
#include "base/logging/logging.h"
#include "base/threading/asio_event_dispatcher.h"
#include "base/version_constants.h"
#include "host/agents/file_agent.h"
#include "host/agents/terminal_agent.h"
#include "host/agents/terminal_login_session.h"
#include "host/audio/pulse_server_environment.h"
#include "host/desktop/desktop_environment.h"
#include "host/desktop_agent/workers/audio_worker.h"
#include "host/desktop_agent/workers/desktop_ipc_worker.h"
#include "host/desktop_agent/workers/input_worker.h"
#include "host/desktop_agent/workers/screen_worker.h"
#include "host/host_utils.h"
#include "host/system/user_account.h"

extern char** environ;

namespace host {

namespace {

constexpr char kChannelIdVariable[] = "TELVO_IPC_CHANNEL_ID";

int runDesktopAgent(base::CoreApplication& application)
{
    // Its memory holds screen images and keystrokes: no core file, and no other process of root's
    // user may read it through /proc or ptrace.
    if (prctl(PR_SET_DUMPABLE, 0, 0, 0, 0) != 0)
        PLOG(ERROR) << "prctl(PR_SET_DUMPABLE) failed";

    HostUtils::printDebugInfo(3);

    // Before any worker thread exists: libpulse reads these on the audio worker's threads.
    QString session_id;
    uint32_t uid = 0;
    if (base::SessionUtil::activeSession(&session_id, &uid))
        PulseServerEnvironment::applyForUser(uid);
    else
        LOG(INFO) << "No active session: no sound server chosen";

    // An agent killed while a console watched left the user's wallpaper and effects changed.
    DesktopEnvironment::restoreLeftChanges();

    application.addWorker(std::make_unique<DesktopIpcWorker>());
    application.addWorker(std::make_unique<ScreenWorker>());
    application.addWorker(std::make_unique<InputWorker>());
    application.addWorker(std::make_unique<AudioWorker>());

    DesktopIpcWorker* ipc = application.findWorker<DesktopIpcWorker>();
    ScreenWorker* screen = application.findWorker<ScreenWorker>();
    InputWorker* input = application.findWorker<InputWorker>();
    AudioWorker* audio = application.findWorker<AudioWorker>();
    CHECK(ipc && screen && input && audio);

    // Queued throughout: each slot runs on its receiver's thread.
    constexpr Qt::ConnectionType kQueued = Qt::QueuedConnection;
    QObject::connect(ipc, &DesktopIpcWorker::sig_selectScreen, screen, &ScreenWorker::onSelectScreen,
                     kQueued);
    QObject::connect(ipc, &DesktopIpcWorker::sig_keyFrameRequested, screen,
                     &ScreenWorker::onKeyFrameRequested, kQueued);
    QObject::connect(ipc, &DesktopIpcWorker::sig_cursorRefreshRequested, screen,
                     &ScreenWorker::onCursorRefreshRequested, kQueued);
    QObject::connect(ipc, &DesktopIpcWorker::sig_videoHeld, screen, &ScreenWorker::onSetVideoHeld, kQueued);
    QObject::connect(ipc, &DesktopIpcWorker::sig_preferredSizeChanged, screen,
                     &ScreenWorker::onSetPreferredSize, kQueued);
    QObject::connect(ipc, &DesktopIpcWorker::sig_configure, screen, &ScreenWorker::onConfigure, kQueued);
    QObject::connect(ipc, &DesktopIpcWorker::sig_overflowStateChanged, screen,
                     &ScreenWorker::onOverflowStateChanged, kQueued);
    QObject::connect(ipc, &DesktopIpcWorker::sig_bandwidthChanged, screen, &ScreenWorker::onBandwidthChanged,
                     kQueued);
    QObject::connect(ipc, &DesktopIpcWorker::sig_stopCapture, screen, &ScreenWorker::onStopCapture, kQueued);
    QObject::connect(ipc, &DesktopIpcWorker::sig_paused, screen, &ScreenWorker::onSetPaused, kQueued);
    QObject::connect(screen, &ScreenWorker::sig_videoData, ipc, &DesktopIpcWorker::onVideoData, kQueued);
    QObject::connect(screen, &ScreenWorker::sig_cursorShapeData, ipc, &DesktopIpcWorker::onCursorShapeData,
                     kQueued);
    QObject::connect(screen, &ScreenWorker::sig_cursorPositionData, ipc,
                     &DesktopIpcWorker::onCursorPositionData, kQueued);
    QObject::connect(screen, &ScreenWorker::sig_screenListData, ipc, &DesktopIpcWorker::onScreenListData,
                     kQueued);
    QObject::connect(screen, &ScreenWorker::sig_screenTypeData, ipc, &DesktopIpcWorker::onScreenTypeData,
                     kQueued);
    QObject::connect(ipc, &DesktopIpcWorker::sig_injectKeyEvent, input, &InputWorker::onInjectKeyEvent,
                     kQueued);
    QObject::connect(ipc, &DesktopIpcWorker::sig_injectTextEvent, input, &InputWorker::onInjectTextEvent,
                     kQueued);
    QObject::connect(ipc, &DesktopIpcWorker::sig_injectMouseEvent, input, &InputWorker::onInjectMouseEvent,
                     kQueued);
    QObject::connect(ipc, &DesktopIpcWorker::sig_injectTouchEvent, input, &InputWorker::onInjectTouchEvent,
                     kQueued);
    QObject::connect(ipc, &DesktopIpcWorker::sig_paused, input, &InputWorker::onSetPaused, kQueued);
    QObject::connect(ipc, &DesktopIpcWorker::sig_mouseLocked, input, &InputWorker::onSetMouseLocked, kQueued);
    QObject::connect(ipc, &DesktopIpcWorker::sig_keyboardLocked, input, &InputWorker::onSetKeyboardLocked,
                     kQueued);
    QObject::connect(ipc, &DesktopIpcWorker::sig_blockInput, input, &InputWorker::onSetBlockInput, kQueued);
    QObject::connect(ipc, &DesktopIpcWorker::sig_audioEnabled, audio, &AudioWorker::onSetEnabled, kQueued);
    QObject::connect(audio, &AudioWorker::sig_audioData, ipc, &DesktopIpcWorker::onAudioData, kQueued);

    return application.exec(base::CoreApplication::Loop::QT);
}

template <typename Agent> int runSessionAgent(base::CoreApplication& application, const QString& channel_id)
{
    HostUtils::printDebugInfo(0);

    Agent agent;
    agent.start(channel_id);
    return application.exec(base::CoreApplication::Loop::QT);
}

// Started as root, in a scope of its own or for a terminal's login session, a file or terminal agent
// becomes its account right away, with one thread and nothing loaded yet: the terminal's inside the
// login session, as a child; the file agent in this process. The agent proper is executed afresh as
// the account.
int startAsAccount(char** argv, bool terminal)
{
    const std::string user_name = qEnvironmentVariable(kAgentUserVariable).toStdString();
    const std::optional<UserAccount> account = UserAccount::lookUp(user_name);
    if (!account || account->uid == 0)
    {
        LOG(ERROR) << "An agent cannot become the account:" << user_name.c_str();
        return 1;
    }
    const std::string remote_host = qEnvironmentVariable(kAgentRemoteHostVariable).toStdString();

    std::vector<std::string> environment;
    for (char** variable = environ; variable && *variable; ++variable)
    {
        const std::string_view entry(*variable);
        if (!entry.starts_with(std::string(kAgentUserVariable) + '=') &&
            !entry.starts_with(std::string(kAgentRemoteHostVariable) + '='))
        {
            environment.emplace_back(entry);
        }
    }

    if (terminal)
        return TerminalLoginSession(*account, remote_host).run(argv[0], argv, std::move(environment));

    std::vector<char*> envp;
    for (std::string& variable : environment)
        envp.push_back(variable.data());
    envp.push_back(nullptr);
    account->execute(argv[0], argv, envp.data());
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

    const QString channel_id = qEnvironmentVariable(kChannelIdVariable);
    if (!desktop && channel_id.isEmpty())
    {
        LOG(ERROR) << "Environment variable" << kChannelIdVariable << "is not set";
        return 1;
    }
    if (!desktop && geteuid() == 0 && qEnvironmentVariableIsSet(kAgentUserVariable))
        return startAsAccount(argv, terminal);

    qputenv("QT_EVENT_DISPATCHER_CORE_FOUNDATION", "1");

    // The file and terminal agents keep their channel on the main thread, which needs asio.
    if (!desktop)
        QCoreApplication::setEventDispatcher(new base::AsioEventDispatcher());

    QCoreApplication::setApplicationVersion(base::fullVersionString());
    base::CoreApplication application(argc, argv);

    if (desktop)
        return runDesktopAgent(application);
    if (file)
        return runSessionAgent<FileAgent>(application, channel_id);
    return runSessionAgent<TerminalAgent>(application, channel_id);
}

} // namespace host
