#include "host/tray/tray_main.h"

#include <QCommandLineParser>
#include <QFile>
#include <QGuiApplication>

#include <cstring>
#include <memory>

#include "base/application/gui_application.h"
#include "base/logging/logging.h"
#include "base/process/process_util.h"
#include "base/version_constants.h"
#include "common/desktop/msg_box.h"
#include "common/desktop/update_dialog.h"
#include "host/host_utils.h"
#include "host/service/workers/sys_info_worker.h"
#include "host/storage/database.h"
#include "host/storage/settings_util.h"
#include "host/storage/system_settings.h"
#include "host/storage/user_settings.h"
#include "host/tray/tray_display.h"
#include "host/tray/ui/application.h"
#include "host/tray/ui/check_password_dialog.h"
#include "host/tray/ui/config_dialog.h"
#include "host/tray/ui/host_window.h"
#include "host/tray/ui/security_log_dialog.h"
#include "host/tray/ui/system_info_window.h"

namespace host {

namespace {

const char kHostUiChannelId[] = "org.telvo.host.ui";

class HostMain
{
    Q_DECLARE_TR_FUNCTIONS(HostMain)
};

class Host
{
    Q_DECLARE_TR_FUNCTIONS(Host)
};

bool hasArgument(int argc, char** argv, const char* argument)
{
    for (int i = 0; i < argc; ++i)
    {
        if (strcmp(argv[i], argument) == 0)
            return true;
    }
    return false;
}

// Started again by the desktop session's restore rather than by the service.
bool launchedBySessionRestore()
{
    if (qEnvironmentVariableIsSet("DESKTOP_AUTOSTART_ID"))
        return true;

    QByteArray text = qgetenv("MEMORY_PRESSURE_WATCH");
    QFile cgroup("/proc/self/cgroup");
    if (cgroup.open(QIODevice::ReadOnly))
        text += cgroup.readAll();
    // systemd escapes the dash of unit names as "\x2d".
    text.replace("\\x2d", "-");
    return text.contains("session-restore");
}

// A privileged copy is told the language of the user who started it. Only the name of a shipped
// translation is taken: the value comes from the command line of a root process.
void applyRequestedLocale(base::GuiApplication& application, const QString& locale)
{
    if (locale.isEmpty())
        return;
    for (const auto& [code, name] : application.localeList())
    {
        if (code == locale)
        {
            application.setLocale(code);
            return;
        }
    }
    LOG(WARNING) << "Ignoring an unknown locale:" << locale.left(16);
}

// The value of "--locale" in |argv|, empty when there is none.
QString localeArgument(int argc, char** argv)
{
    for (int i = 1; i + 1 < argc; ++i)
    {
        if (strcmp(argv[i], "--locale") == 0)
            return QString::fromLocal8Bit(argv[i + 1]);
    }
    return QString();
}

void setUpCommonApplication()
{
    QCoreApplication::setApplicationVersion(base::fullVersionString());
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
}

// The settings and security-log dialogs, behind the settings password when there is one.
template <typename Dialog> int runProtectedDialog()
{
    switch (Database::instance().passwordProtectionState())
    {
        case Database::PasswordProtectionState::NONE: Dialog().exec(); break;

        case Database::PasswordProtectionState::PROTECTED:
            if (CheckPasswordDialog().exec() == QDialog::Accepted)
                Dialog().exec();
            break;

        case Database::PasswordProtectionState::UNAVAILABLE:
            common::MsgBox::warning(nullptr, Host::tr("Settings storage is unavailable."), QMessageBox::Ok);
            break;
    }
    return 0;
}

// The privileged copy that the update dialog of an unprivileged interface starts: it checks and
// installs by itself and ends with 0 only when the package manager was started, 1 otherwise.
int runPrivilegedUpdate(Application& application, const QString& channel, const QString& locale)
{
    if (!base::ProcessUtil::isPrivileged())
    {
        LOG(ERROR) << "The update role needs administrator rights";
        return 1;
    }
    application.setLocale(application.resolveLocale(locale));
    SystemSettings settings;
    common::UpdateDialog dialog(settings.updateServer(), settings.updatePublicKey(), channel, "host",
                                common::UpdateDialog::CHECK_AND_INSTALL);
    return dialog.exec() == QDialog::Accepted ? 0 : 1;
}

int runInterface(Application& application, bool hidden_option)
{
    bool hidden = hidden_option;
    if (!hidden && launchedBySessionRestore())
    {
        LOG(INFO) << "Launched by desktop session restore; starting hidden";
        hidden = true;
    }

    // isRunning() logs that another instance runs.
    if (application.isRunning())
    {
        application.activate(hidden);
        return 0;
    }

    LOG(INFO) << "Application not running yet";
    HostWindow window;
    QObject::connect(&application, &Application::sig_activated, &window, &HostWindow::activateHost);

    if (hidden)
    {
        LOG(INFO) << "Hide window to tray";
        window.hideToTray();
    }
    else
    {
        LOG(INFO) << "Show window";
        window.show();
        window.activateWindow();
    }

    window.connectToService();
    return application.exec();
}

} // namespace

int runTray(int& argc, char** argv)
{
    if (hasArgument(argc, argv, "--hidden"))
    {
        LOG(INFO) << "Has 'hidden' switch";
        if (!waitForValidInputDesktop())
            return 1;
    }

    qputenv("QT_QPA_PLATFORM", "xcb");
    setUpCommonApplication();

    Application application(argc, argv, kHostUiChannelId);
    application.setQuitOnLastWindowClosed(false);
    installX11IoErrorHandler();

    LOG(INFO) << "QPA platform:" << QGuiApplication::platformName();
    HostUtils::printDebugInfo(0);

    QCommandLineParser parser;
    const QCommandLineOption hidden_option("hidden", HostMain::tr("Launch the application hidden."));
    const QCommandLineOption export_option("export", HostMain::tr("Export parameters to file."), "export");
    const QCommandLineOption import_option("import", HostMain::tr("Import parameters from file."), "import");
    const QCommandLineOption silent_option(
        "silent", HostMain::tr("Do not display any messages during import and export."));
    const QCommandLineOption config_option("config", HostMain::tr("Calling the settings dialog."));
    const QCommandLineOption security_log_option("security-log",
                                                 HostMain::tr("Calling the security log dialog."));
    const QCommandLineOption update_option(QString(common::UpdateDialog::kUpdateRoleArgument).mid(2),
                                           HostMain::tr("Installing an update with administrator rights."));
    const QCommandLineOption channel_option("channel", HostMain::tr("Update channel."), "channel");
    const QCommandLineOption locale_option("locale", HostMain::tr("Interface language."), "locale");
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOptions({ hidden_option, export_option, import_option, silent_option, config_option,
                        security_log_option, update_option, channel_option, locale_option });
    parser.process(application);
    applyRequestedLocale(application, parser.value(locale_option));

    const bool silent = parser.isSet(silent_option);
    if (parser.isSet(import_option))
        return SettingsUtil::importFromFile(parser.value(import_option), silent, nullptr) ? 0 : 1;
    if (parser.isSet(export_option))
        return SettingsUtil::exportToFile(parser.value(export_option), silent, nullptr) ? 0 : 1;
    if (parser.isSet(config_option))
        return runProtectedDialog<ConfigDialog>();
    if (parser.isSet(security_log_option))
        return runProtectedDialog<SecurityLogDialog>();
    if (parser.isSet(update_option))
        return runPrivilegedUpdate(application, parser.value(channel_option), parser.value(locale_option));

    return runInterface(application, parser.isSet(hidden_option));
}

int runSystemInfo(int& argc, char** argv)
{
    setUpCommonApplication();
    base::GuiApplication application(argc, argv);

    UserSettings settings;
    const QString locale = application.resolveLocale(settings.locale());
    application.setTheme(settings.theme());
    application.setLocale(locale);
    applyRequestedLocale(application, localeArgument(argc, argv));

    application.addWorker(std::make_unique<SysInfoWorker>());

    SystemInfoWindow window;
    window.show();
    window.activateWindow();
    return application.exec();
}

} // namespace host
