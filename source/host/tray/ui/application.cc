#include "host/tray/ui/application.h"

#include <QIcon>
#include <QLocale>
#include <QSessionManager>

#include "base/logging/logging.h"
#include "base/version_constants.h"
#include "host/storage/user_settings.h"
#include "host/tray/user_ipc_worker.h"

namespace host {

const char Application::kActivateVisibleMessage[] = "activate_visible";
const char Application::kActivateHiddenMessage[] = "activate_hidden";

Application::Application(int& argc, char** argv, const QString& ipc_channel_id)
    : base::GuiApplication(argc, argv)
{
    LOG(INFO) << "Ctor";

    setOrganizationName("Telvo");
    setApplicationName("Host");
    setApplicationVersion(base::fullVersionString());
    setWindowIcon(QIcon(":/img/telvo.ico"));

    // The service launches the tray; the desktop session must never restart it on its own.
    connect(this, &QGuiApplication::saveStateRequest, this,
            [](QSessionManager& manager) { manager.setRestartHint(QSessionManager::RestartNever); });
    connect(this, &base::GuiApplication::sig_messageReceived, this, &Application::onMessageReceived);

    UserSettings settings;
    const QString locale = resolveLocale(settings.locale());
    setTheme(settings.theme());
    setLocale(locale);

    addWorker(std::make_unique<UserIpcWorker>(ipc_channel_id));
}

Application::~Application()
{
    LOG(INFO) << "Dtor";
}

// static
Application* Application::instance()
{
    return qobject_cast<Application*>(QCoreApplication::instance());
}

void Application::activate(bool hidden)
{
    LOG(INFO) << "Sending activate message (hidden:" << hidden << ")";
    sendMessage(hidden ? kActivateHiddenMessage : kActivateVisibleMessage);
}

void Application::onMessageReceived(const QByteArray& message)
{
    if (message == kActivateVisibleMessage)
    {
        LOG(INFO) << "Activate message received";
        emit sig_activated(false);
    }
    else if (message == kActivateHiddenMessage)
    {
        LOG(INFO) << "Activate (hidden) message received";
        emit sig_activated(true);
    }
    else
    {
        LOG(ERROR) << "Unhandled message";
    }
}

} // namespace host
