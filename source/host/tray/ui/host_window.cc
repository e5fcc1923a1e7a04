#include "host/tray/ui/host_window.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QHostAddress>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkInterface>
#include <QProcess>
#include <QPushButton>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QUrl>

#include "base/application/gui_application.h"
#include "base/logging/logging.h"
#include "base/peer/host_id.h"
#include "base/process/process_util.h"
#include "base/strings/bidi_isolate.h"
#include "common/clipboard.h"
#include "common/desktop/about_dialog.h"
#include "common/desktop/auto_qpointer.h"
#include "common/desktop/chat_widget.h"
#include "common/desktop/elevate_util.h"
#include "common/desktop/msg_box.h"
#include "common/desktop/product_links.h"
#include "host/storage/database.h"
#include "host/storage/host_storage.h"
#include "host/storage/system_settings.h"
#include "host/storage/user_settings.h"
#include "host/tray/ui/check_password_dialog.h"
#include "host/tray/ui/config_dialog.h"
#include "host/tray/ui/connect_confirm_dialog.h"
#include "host/tray/ui/host_window_form.h"
#include "host/tray/ui/language_action.h"
#include "host/tray/ui/notifier_window.h"
#include "host/tray/ui/security_log_dialog.h"

namespace host {

namespace {

const QChar kUnknownValue(0x2014);
const char kLabelStyle[] = "QLabel {font: bold 11px;padding-left: 3px;}";
const char kTrayIcon[] = ":/img/telvo.ico";
// The logo greyed, with a red bar: the tray has no link to the service.
const char kTrayDisconnectedIcon[] = ":/img/telvo-disconnected.svg";

constexpr std::chrono::milliseconds kTrayCheckInterval(1000);
constexpr int kTrayCheckLimit = 30;
constexpr std::chrono::milliseconds kTooltipInterval(30000);
constexpr int kRecordingBalloonMs = 1200;

const char* boolText(bool value)
{
    return value ? "true" : "false";
}

// "123456789" becomes "123 456 789": groups of three from the right.
QString groupDigits(QString text)
{
    for (qsizetype position = text.size() - 3; position > 0; position -= 3)
        text.insert(position, ' ');
    return text;
}

bool isAllDigits(const QString& text)
{
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.isDigit(); });
}

// The one-time session bit of each entry of the Access menu.
struct AccessEntry
{
    QAction* HostWindowForm::*action;
    uint bit;
};

const AccessEntry kAccessEntries[] = {
    { &HostWindowForm::action_desktop_manage, proto::peer::SESSION_TYPE_DESKTOP },
    { &HostWindowForm::action_file_transfer, proto::peer::SESSION_TYPE_FILE_TRANSFER },
    { &HostWindowForm::action_system_info, proto::peer::SESSION_TYPE_SYSTEM_INFO },
    { &HostWindowForm::action_text_chat, proto::peer::SESSION_TYPE_CHAT },
    { &HostWindowForm::action_terminal, proto::peer::SESSION_TYPE_TERMINAL },
};

UserIpcWorker* applicationWorker()
{
    base::GuiApplication* application = base::GuiApplication::instance();
    return application ? application->findWorker<UserIpcWorker>() : nullptr;
}

} // namespace

const char* const HostWindow::kHelpUrl = common::kHelpLink;

HostWindow::HostWindow(QWidget* parent) : HostWindow(applicationWorker(), parent) {}

HostWindow::HostWindow(UserIpcWorker* worker, QWidget* parent)
    : QMainWindow(parent),
      ui_(std::make_unique<HostWindowForm>()),
      elevate_util_(common::ElevateUtil::create(nullptr).data())
{
    LOG(INFO) << "Ctor";
    UserSettings user_settings;

    ui_->setupUi(this);
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);

    ui_->edit_id->setText(lastKnownHostId());
    ui_->edit_password->setText(kUnknownValue);
    updateStatusBar();

    tray_menu_.addAction(ui_->action_show_chat);
    tray_menu_.addAction(ui_->action_security_log);
    tray_menu_.addAction(ui_->action_settings);
    tray_menu_.addSeparator();
    tray_menu_.addAction(ui_->action_show_hide);
    tray_menu_.addAction(ui_->action_exit);

    if (QSystemTrayIcon::isSystemTrayAvailable())
    {
        createTrayIcon();
    }
    else
    {
        LOG(INFO) << "System tray is not available yet; waiting";
        tray_check_timer_.reset(new QTimer(this));
        connect(tray_check_timer_.get(), &QTimer::timeout, this, &HostWindow::onTrayAvailabilityCheck);
        tray_check_timer_->start(kTrayCheckInterval);
    }
    auto* tooltip_timer = new QTimer(this);
    connect(tooltip_timer, &QTimer::timeout, this, &HostWindow::updateTrayIconTooltip);
    tooltip_timer->start(kTooltipInterval);

    const uint sessions = user_settings.oneTimeSessions();
    for (const AccessEntry& entry : kAccessEntries)
        (ui_.get()->*entry.action)->setChecked(sessions & entry.bit);
    connect(ui_->menu_access, &QMenu::triggered, this, &HostWindow::onOneTimeSessionsChanged);

    base::GuiApplication* application = base::GuiApplication::instance();
    createLanguageMenu(application ? application->resolveLocale(user_settings.locale()) : QString());
    createThemeMenu(user_settings.theme());
    onSettingsChanged();

    connect(ui_->menu_language, &QMenu::triggered, this, &HostWindow::onLanguageChanged);
    connect(ui_->menu_theme, &QMenu::triggered, this, &HostWindow::onThemeChanged);
    connect(ui_->action_show_chat, &QAction::triggered, this, &HostWindow::onShowChat);
    connect(ui_->action_security_log, &QAction::triggered, this, &HostWindow::onSecurityLog);
    connect(ui_->action_settings, &QAction::triggered, this, &HostWindow::onSettings);
    connect(ui_->action_show_hide, &QAction::triggered, this, &HostWindow::onShowHide);
    connect(ui_->action_exit, &QAction::triggered, this, &HostWindow::onExit);
    connect(ui_->action_help, &QAction::triggered, this, &HostWindow::onHelp);
    connect(ui_->action_about_system, &QAction::triggered, this, &HostWindow::onAboutSystem);
    connect(ui_->action_about, &QAction::triggered, this, &HostWindow::onAbout);
    connect(ui_->button_new_password, &QPushButton::clicked, this, [this]() {
        if (!worker_)
            return;
        LOG(INFO) << "[ACTION] New password";
        callWorker(&UserIpcWorker::onUpdateCredentials, proto::user::CredentialsRequest::NEW_PASSWORD);
    });

    chat_widget_.reset(new common::ChatWidget());
    chat_widget_->setWindowFlag(Qt::WindowStaysOnTopHint);
    chat_widget_->setHistoryId(QString());
    chat_widget_->setChatEnabled(false);
    connect(chat_widget_.get(), &common::ChatWidget::sig_sendMessage, this,
            [this](const proto::chat::Message& message) {
                proto::chat::Chat chat;
                *chat.mutable_chat_message() = message;
                callWorker(&UserIpcWorker::onChat, chat);
            });
    connect(chat_widget_.get(), &common::ChatWidget::sig_sendStatus, this,
            [this](const proto::chat::Status& status) {
                proto::chat::Chat chat;
                *chat.mutable_chat_status() = status;
                callWorker(&UserIpcWorker::onChat, chat);
            });

    worker_ = worker;
    if (!worker_)
        LOG(FATAL) << "User IPC worker not found";

    constexpr Qt::ConnectionType kQueued = Qt::QueuedConnection;
    connect(worker_, &UserIpcWorker::sig_statusChanged, this, &HostWindow::onStatusChanged, kQueued);
    connect(worker_, &UserIpcWorker::sig_clientListChanged, this, &HostWindow::onClientListChanged, kQueued);
    connect(worker_, &UserIpcWorker::sig_credentialsChanged, this, &HostWindow::onCredentialsChanged,
            kQueued);
    connect(worker_, &UserIpcWorker::sig_routerStateChanged, this, &HostWindow::onRouterStateChanged,
            kQueued);
    connect(worker_, &UserIpcWorker::sig_confirmationRequest, this, &HostWindow::onConfirmationRequest,
            kQueued);
    connect(worker_, &UserIpcWorker::sig_recordingStateChanged, this, &HostWindow::onRecordingStateChanged,
            kQueued);
    connect(worker_, &UserIpcWorker::sig_chat, this, &HostWindow::onChat, kQueued);
    if (base::GuiApplication* gui = base::GuiApplication::instance())
        connect(gui, &base::GuiApplication::sig_themeChanged, this, &HostWindow::onAfterThemeChanged);
    onAfterThemeChanged();
}

HostWindow::~HostWindow()
{
    LOG(INFO) << "Dtor";
    if (notifier_)
        notifier_->closeNotifier();
    // Not left to a later event loop: a privileged copy still running loses its display grant now.
    delete elevate_util_.get();
}

template <typename Slot, typename... Args> void HostWindow::callWorker(Slot slot, Args... args)
{
    if (!worker_)
        return;
    QPointer<UserIpcWorker> worker = worker_;
    QMetaObject::invokeMethod(
        worker_.data(),
        [worker, slot, args...]() {
            if (worker)
                (worker.data()->*slot)(args...);
        },
        Qt::QueuedConnection);
}

void HostWindow::connectToService()
{
    if (!worker_)
        return;

    if (connected_to_service_)
    {
        LOG(INFO) << "Already connected to service";
        callWorker(&UserIpcWorker::onOneTimeSessions, calcOneTimeSessions());
        callWorker(&UserIpcWorker::onUpdateCredentials, proto::user::CredentialsRequest::REFRESH);
        return;
    }

    stopClipboard();
    LOG(INFO) << "Connecting to service";
    callWorker(&UserIpcWorker::onConnectToService);
}

void HostWindow::activateHost(bool hidden)
{
    LOG(INFO) << "Activating host (hidden:" << boolText(hidden) << ")";
    if (!hidden)
    {
        ui_->action_show_hide->setText(tr("Hide"));
        show();
        raise();
        activateWindow();
    }
    connectToService();
}

void HostWindow::hideToTray()
{
    LOG(INFO) << "Hide application to system tray";
    ui_->action_show_hide->setText(tr("Show"));
    hide();
}

void HostWindow::onStatusChanged(UserIpcWorker::Status status)
{
    switch (status)
    {
        case UserIpcWorker::CONNECTED_TO_SERVICE:
            if (!worker_)
                return;
            LOG(INFO) << "The connection to the service was successfully established.";
            connected_to_service_ = true;
            updateStatusBar();
            callWorker(&UserIpcWorker::onOneTimeSessions, calcOneTimeSessions());
            break;

        case UserIpcWorker::DISCONNECTED_FROM_SERVICE:
            connected_to_service_ = false;
            LOG(INFO) << "The connection to the service is lost. The application will be closed.";
            realClose();
            break;

        case UserIpcWorker::SERVICE_NOT_AVAILABLE:
            LOG(INFO)
                << "The connection to the service has not been established. The application works offline.";
            connected_to_service_ = false;
            updateStatusBar();
            break;

        default: LOG(ERROR) << "Unandled status code: " << int(status); break;
    }

    if (chat_widget_)
        chat_widget_->setChatEnabled(connected_to_service_);
}

void HostWindow::onCredentialsChanged(const proto::user::Credentials& credentials)
{
    LOG(INFO) << "Credentials changed (host_id=" << credentials.host_id() << ")";

    const bool has_id = credentials.host_id() != base::kInvalidHostId;
    ui_->edit_id->setText(has_id ? groupDigits(QString::number(credentials.host_id())) : lastKnownHostId());

    if (has_id && !credentials.password().empty())
    {
        ui_->button_new_password->setEnabled(true);
        const QString password = QString::fromStdString(credentials.password());
        ui_->edit_password->setText(isAllDigits(password) ? groupDigits(password) : password);
    }
    else
    {
        ui_->button_new_password->setEnabled(false);
        ui_->edit_password->setText(kUnknownValue);
    }

    updateTrayIconTooltip();
}

void HostWindow::onRouterStateChanged(const proto::user::RouterState& state)
{
    LOG(INFO) << "Router state changed (state=" << state.state() << ")";
    router_state_ = state.state();

    if (router_state_ != proto::user::RouterState::CONNECTED)
    {
        ui_->button_new_password->setEnabled(false);
        ui_->edit_id->setText(lastKnownHostId());
        ui_->edit_password->setText(kUnknownValue);
    }
    updateStatusBar();
}

void HostWindow::onConfirmationRequest(const proto::user::ConfirmationRequest& request)
{
    LOG(INFO) << "Confirmation request (id=" << request.id() << ")";

    common::AutoQPointer<ConnectConfirmDialog> dialog(new ConnectConfirmDialog(request, this));
    const bool accept = dialog->exec() == ConnectConfirmDialog::Accepted;
    LOG(INFO) << "[ACTION] User" << (accept ? "ACCEPT" : "REJECT") << "connection request";
    callWorker(&UserIpcWorker::onConnectConfirmation, uint(request.id()), accept);
}

void HostWindow::onClientListChanged(const UserIpcWorker::ClientList& clients)
{
    if (notifier_)
    {
        LOG(INFO) << "NotifierWindow already exists";
    }
    else
    {
        LOG(INFO) << "Create NotifierWindow";
        notifier_ = new NotifierWindow();
        connect(notifier_, &NotifierWindow::sig_killSession, this, &HostWindow::onKillSession);
        if (worker_)
        {
            connect(notifier_, &NotifierWindow::sig_lockMouse, worker_, &UserIpcWorker::onMouseLock,
                    Qt::QueuedConnection);
            connect(notifier_, &NotifierWindow::sig_lockKeyboard, worker_, &UserIpcWorker::onKeyboardLock,
                    Qt::QueuedConnection);
            connect(notifier_, &NotifierWindow::sig_pause, worker_, &UserIpcWorker::onPause,
                    Qt::QueuedConnection);
        }
        notifier_->setAttribute(Qt::WA_DeleteOnClose);
        notifier_->show();
        notifier_->raise();
    }
    notifier_->onClientListChanged(clients);

    const bool has_desktop =
        std::any_of(clients.cbegin(), clients.cend(), [](const UserIpcWorker::Client& c) {
            return c.session_type == proto::peer::SESSION_TYPE_DESKTOP;
        });
    if (has_desktop)
        startClipboard();
    else
        stopClipboard();
}

void HostWindow::startClipboard()
{
    if (clipboard_ || !worker_)
        return;

    clipboard_.reset(common::Clipboard::create(this));
    if (!clipboard_)
        return;

    constexpr Qt::ConnectionType kQueued = Qt::QueuedConnection;
    connect(clipboard_.get(), &common::Clipboard::sig_clipboardEvent, worker_,
            &UserIpcWorker::onClipboardEvent, kQueued);
    connect(clipboard_.get(), &common::Clipboard::sig_localFileListChanged, worker_,
            &UserIpcWorker::onClipboardLocalFileListChanged, kQueued);
    connect(clipboard_.get(), &common::Clipboard::sig_fileDataRequest, worker_,
            &UserIpcWorker::onClipboardFileDataRequest, kQueued);
    connect(worker_, &UserIpcWorker::sig_injectClipboardEvent, clipboard_.get(),
            &common::Clipboard::injectClipboardEvent, kQueued);
    connect(worker_, &UserIpcWorker::sig_clipboardFileData, clipboard_.get(), &common::Clipboard::addFileData,
            kQueued);
    clipboard_->start();
}

void HostWindow::stopClipboard()
{
    if (!clipboard_)
        return;
    clipboard_->clearClipboard();
    clipboard_.reset();
}

void HostWindow::onKillSession(uint session_id)
{
    LOG(INFO) << "Killing session with ID:" << session_id;
    callWorker(&UserIpcWorker::onStopClient, session_id);
}

void HostWindow::onChat(const proto::chat::Chat& chat)
{
    if (!chat_widget_)
        return;

    if (chat.has_chat_message())
    {
        chat_widget_->readMessage(chat.chat_message());
        onShowChat();
    }
    else if (chat.has_chat_status())
    {
        chat_widget_->readStatus(chat.chat_status());
    }
    else
    {
        LOG(ERROR) << "Unhandled text chat message";
    }
}

void HostWindow::onShowChat()
{
    if (!chat_widget_)
        return;
    chat_widget_->show();
    chat_widget_->activateWindow();
}

void HostWindow::onRecordingStateChanged(bool started)
{
    LOG(INFO) << "Video recording state changed:" << boolText(started);
    const QString message = started ? tr("Screen recording has started.") : tr("Screen recording stopped.");
    if (tray_icon_)
        tray_icon_->showMessage(tr("Telvo Host"), message, QIcon(kTrayIcon), kRecordingBalloonMs);
}

void HostWindow::realClose()
{
    LOG(INFO) << "realClose called";
    should_be_quit_ = true;
    close();
}

void HostWindow::onExit()
{
    if (!connected_to_service_)
    {
        LOG(INFO) << "No agent proxy";
        realClose();
        return;
    }

    LOG(INFO) << "[ACTION] Exit";
    const QMessageBox::StandardButton button = common::MsgBox::question(
        this,
        tr("If you exit from Telvo, it will not be possible to connect to this computer until you turn on "
           "the computer or Telvo again manually. Do you really want to exit the application?"),
        QMessageBox::Yes | QMessageBox::No);
    if (button != QMessageBox::Yes)
    {
        LOG(INFO) << "[ACTION] User rejected exit";
        return;
    }

    LOG(INFO) << "[ACTION] User confirmed exit";
    if (notifier_)
    {
        LOG(INFO) << "Has notifier. Application will be terminated after disconnecting all clients";
        connect(notifier_, &NotifierWindow::sig_finished, this, &HostWindow::realClose);
        notifier_->onStop();
    }
    else
    {
        LOG(INFO) << "No notifier";
        realClose();
    }
}

void HostWindow::closeEvent(QCloseEvent* event)
{
    if (!should_be_quit_)
    {
        LOG(INFO) << "Ignored close event";
        hideToTray();
        event->ignore();
        return;
    }

    if (notifier_)
    {
        LOG(INFO) << "Close notifier window";
        notifier_->closeNotifier();
    }
    LOG(INFO) << "Application quit";
    QCoreApplication::quit();
}

void HostWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (!height_fixed_)
    {
        height_fixed_ = true;
        setFixedHeight(minimumSizeHint().height());
    }
}

void HostWindow::onShowHide()
{
    if (isVisible())
    {
        ui_->action_show_hide->setText(tr("Show"));
        hide();
    }
    else
    {
        ui_->action_show_hide->setText(tr("Hide"));
        show();
        raise();
        activateWindow();
    }
}

void HostWindow::onTrayAvailabilityCheck()
{
    ++tray_check_attempts_;
    if (QSystemTrayIcon::isSystemTrayAvailable())
    {
        LOG(INFO) << "System tray became available on attempt" << tray_check_attempts_;
    }
    else
    {
        if (tray_check_attempts_ < kTrayCheckLimit)
            return;
        LOG(INFO) << "System tray still not available; creating the icon anyway";
    }

    if (tray_check_timer_)
        tray_check_timer_->stop();
    tray_check_timer_.reset();
    createTrayIcon();
}

void HostWindow::createTrayIcon()
{
    tray_icon_.reset(new QSystemTrayIcon(this));
    updateTrayIcon();
    tray_icon_->setContextMenu(&tray_menu_);
    connect(tray_icon_.get(), &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) {
                if (reason == QSystemTrayIcon::Context)
                    return;
                LOG(INFO) << "[ACTION] Tray icon activated";
                onShowHide();
            });
    tray_icon_->show();
    updateTrayIconTooltip();
}

void HostWindow::updateTrayIconTooltip()
{
    if (!tray_icon_)
        return;

    QString tooltip = tr("Telvo Host") + "\n\n" + tr("ID: %1").arg(base::leftToRight(ui_->edit_id->text()));

    QString ipv4;
    QString ipv6;
    for (const QNetworkInterface& interface : QNetworkInterface::allInterfaces())
    {
        const QNetworkInterface::InterfaceFlags flags = interface.flags();
        if (!(flags & QNetworkInterface::IsUp) || !(flags & QNetworkInterface::IsRunning))
            continue;
        switch (interface.type())
        {
            case QNetworkInterface::Ethernet:
            case QNetworkInterface::Wifi:
            case QNetworkInterface::Ieee802154:
            case QNetworkInterface::Ieee80216: break;
            default: continue;
        }

        for (const QNetworkAddressEntry& entry : interface.addressEntries())
        {
            const QHostAddress address = entry.ip();
            if (address.isLoopback() || address.isLinkLocal())
                continue;
            // An IPv6 address mixes letters and digits: it keeps its order in a right-to-left tooltip.
            if (address.protocol() == QAbstractSocket::IPv4Protocol)
                ipv4 += base::leftToRight(address.toString()) + "\n";
            else if (address.protocol() == QAbstractSocket::IPv6Protocol && entry.isPermanent())
                ipv6 += base::leftToRight(address.toString()) + "\n";
        }
    }

    const QString addresses = ipv4 + ipv6;
    if (!addresses.isEmpty())
        tooltip += "\n" + tr("IP addresses:") + "\n" + addresses;
    tray_icon_->setToolTip(tooltip);
}

void HostWindow::createLanguageMenu(const QString& current_locale)
{
    base::GuiApplication* application = base::GuiApplication::instance();
    if (!application)
        return;
    const QList<QPair<QString, QString>> locales = application->localeList();
    if (locales.isEmpty())
        return;

    auto* group = new QActionGroup(this);
    for (const auto& [code, name] : locales)
    {
        auto* action = new LanguageAction(code, name, this);
        action->setCheckable(true);
        action->setActionGroup(group);
        action->setChecked(code == current_locale);
        ui_->menu_language->addAction(action);
    }
}

void HostWindow::createThemeMenu(const QString& current_theme)
{
    base::GuiApplication* application = base::GuiApplication::instance();
    if (!application)
        return;

    auto* group = new QActionGroup(this);
    for (const QString& id : application->availableThemes())
    {
        auto* action = new QAction(base::GuiApplication::themeName(id), this);
        action->setCheckable(true);
        action->setData(id);
        action->setActionGroup(group);
        action->setChecked(id == current_theme);
        ui_->menu_theme->addAction(action);
    }
}

void HostWindow::onLanguageChanged(QAction* action)
{
    auto* language_action = qobject_cast<LanguageAction*>(action);
    base::GuiApplication* application = base::GuiApplication::instance();
    if (!language_action || !application)
        return;

    const QString code = language_action->locale();
    LOG(INFO) << "[ACTION] Language changed:" << code;
    UserSettings().setLocale(code);
    application->setLocale(code);

    ui_->retranslateUi(this);
    ui_->action_show_hide->setText(isVisible() ? tr("Hide") : tr("Show"));
    for (QAction* theme : ui_->menu_theme->actions())
    {
        const QString id = theme->data().toString();
        if (!id.isEmpty())
            theme->setText(base::GuiApplication::themeName(id));
    }
    if (notifier_)
        notifier_->retranslateUi();
    updateStatusBar();
    callWorker(&UserIpcWorker::onUpdateCredentials, proto::user::CredentialsRequest::REFRESH);
}

void HostWindow::onThemeChanged(QAction* action)
{
    base::GuiApplication* application = base::GuiApplication::instance();
    if (!action || !application)
        return;
    const QString id = action->data().toString();
    if (id.isEmpty())
        return;
    application->setTheme(id);
    UserSettings().setTheme(id);
}

void HostWindow::onAfterThemeChanged()
{
    QTimer::singleShot(100, this, [this]() {
        ui_->label_id->setStyleSheet(kLabelStyle);
        ui_->label_password->setStyleSheet(kLabelStyle);
        const QString style =
            QString("QLineEdit {border: 0;background-color: %1;font-size: 20px;padding-left: 20px;}")
                .arg(palette().color(QPalette::Window).name());
        ui_->edit_id->setStyleSheet(style);
        ui_->edit_password->setStyleSheet(style);
        updateStatusBar();
    });
}

// static
QStringList HostWindow::privilegedCopyArguments(const QString& option, const QString& display,
                                                const QString& locale)
{
    // pkexec hands the copy no environment of the user's: it is told the display.
    QStringList arguments = { option, "-display", display };
    // The copy runs as root with root's settings: it is told the user's language.
    if (!locale.isEmpty())
        arguments += { "--locale", locale };
    return arguments;
}

bool HostWindow::runPrivilegedCopy(const QString& option, QAction* action, std::function<void()> on_end)
{
    // A privileged process opens the window itself: the launcher refuses it.
    if (!elevate_util_)
        return false;

    base::GuiApplication* application = base::GuiApplication::instance();
    const QStringList arguments = privilegedCopyArguments(
        option, qEnvironmentVariable("DISPLAY"),
        application ? application->resolveLocale(UserSettings().locale()) : QString());

    QPointer<QAction> guarded_action = action;
    QPointer<HostWindow> window = this;
    const bool started =
        elevate_util_->runElevated(arguments, winId(), [guarded_action, window, on_end](int exit_code) {
            LOG(INFO) << "Privileged copy ended with" << exit_code;
            if (guarded_action)
                guarded_action->setEnabled(true);
            if (on_end)
                on_end();
            const QString failure = privilegedCopyFailure(exit_code);
            if (window && !failure.isEmpty())
                common::MsgBox::warning(window, failure, QMessageBox::Ok);
        });
    if (started)
        action->setEnabled(false);
    return started;
}

// static
QString HostWindow::privilegedCopyFailure(int exit_code)
{
    // pkexec's own codes: it could not be started, or no authentication agent answered (or the
    // user may not act as administrator). A dismissed authentication needs no message.
    constexpr int kPkexecNotAuthorized = 127;
    constexpr int kCopyCrashed = -3;
    if (exit_code == kCopyCrashed)
        return tr("The window with administrator rights ended unexpectedly. Try again; if it keeps "
                  "happening, the log files tell more.");
    if (exit_code == -1)
        return tr("The window needs administrator rights, but the program that asks for them (pkexec) "
                  "could not be started. Install pkexec and try again.");
    if (exit_code == kPkexecNotAuthorized)
        return tr("The window needs administrator rights, but they could not be obtained: no "
                  "authentication agent of the desktop answered, or your account may not act as an "
                  "administrator.");
    return QString();
}

void HostWindow::onSettings()
{
    LOG(INFO) << "[ACTION] Settings";
    if (runPrivilegedCopy("--config", ui_->action_settings, [window = QPointer<HostWindow>(this)]() {
            if (window)
                window->onSettingsChanged();
        }))
    {
        return;
    }

    switch (Database::instance().passwordProtectionState())
    {
        case Database::PasswordProtectionState::NONE:
        {
            common::AutoQPointer<ConfigDialog> dialog(new ConfigDialog(this));
            dialog->exec();
            onSettingsChanged();
            break;
        }

        case Database::PasswordProtectionState::PROTECTED:
        {
            common::AutoQPointer<CheckPasswordDialog> check(new CheckPasswordDialog(this));
            if (check->exec() != QDialog::Accepted)
                break;
            common::AutoQPointer<ConfigDialog> dialog(new ConfigDialog(this));
            dialog->exec();
            onSettingsChanged();
            break;
        }

        case Database::PasswordProtectionState::UNAVAILABLE:
            common::MsgBox::warning(this, tr("Settings storage is unavailable."), QMessageBox::Ok);
            break;
    }
}

void HostWindow::onSecurityLog()
{
    LOG(INFO) << "[ACTION] Security Log";
    if (runPrivilegedCopy("--security-log", ui_->action_security_log))
        return;
    common::AutoQPointer<SecurityLogDialog> dialog(new SecurityLogDialog(this));
    dialog->exec();
}

void HostWindow::onAboutSystem()
{
    LOG(INFO) << "[ACTION] About System";
    if (runPrivilegedCopy("--sys-info", ui_->action_about_system))
        return;
    QProcess::startDetached(QCoreApplication::applicationFilePath(), { "--sys-info" });
}

void HostWindow::onAbout()
{
    LOG(INFO) << "[ACTION] About";
    common::AutoQPointer<common::AboutDialog> dialog(new common::AboutDialog(tr("Telvo Host"), this));
    dialog->exec();
}

void HostWindow::onHelp()
{
    LOG(INFO) << "[ACTION] Help";
    // A browser started by root would run with root's rights over whatever page it shows.
    if (base::ProcessUtil::isPrivileged())
    {
        LOG(INFO) << "Not opening a browser in a privileged process";
        return;
    }
    QDesktopServices::openUrl(QUrl(kHelpUrl));
}

void HostWindow::onSettingsChanged()
{
    LOG(INFO) << "Settings changed";
    ui_->action_exit->setEnabled(!SystemSettings().isApplicationShutdownDisabled());
}

void HostWindow::onOneTimeSessionsChanged()
{
    LOG(INFO) << "[ACTION] One-time sessions changed";
    const uint sessions = calcOneTimeSessions();
    UserSettings().setOneTimeSessions(sessions);
    callWorker(&UserIpcWorker::onOneTimeSessions, sessions);
}

uint HostWindow::calcOneTimeSessions() const
{
    uint sessions = 0;
    for (const AccessEntry& entry : kAccessEntries)
    {
        if ((ui_.get()->*entry.action)->isChecked())
            sessions |= entry.bit;
    }
    return sessions;
}

void HostWindow::updateStatusBar()
{
    LOG(INFO) << "Update status bar";

    QString text;
    const char* icon = ":/img/close.svg";
    if (!connected_to_service_)
    {
        text = tr("Not connected to service");
    }
    else
    {
        switch (router_state_)
        {
            case proto::user::RouterState::DISABLED: text = tr("Router is disabled"); break;
            case proto::user::RouterState::CONNECTING:
                text = tr("Connecting to router...");
                icon = ":/img/replay.svg";
                break;
            case proto::user::RouterState::CONNECTED:
                text = tr("Connected to router");
                icon = ":/img/done.svg";
                break;
            case proto::user::RouterState::FAILED: text = tr("Connection error"); break;
            default: return;
        }
    }

    updateTrayIcon();
    ui_->label_status->setText(text);
    ui_->label_status_icon->setPixmap(base::GuiApplication::svgPixmap(icon, QSize(16, 16)));
    ui_->label_status->setStyleSheet(
        QString("QLabel {color: %1;font: 11px;}").arg(palette().color(QPalette::WindowText).name()));
}

void HostWindow::updateTrayIcon()
{
    if (tray_icon_)
        tray_icon_->setIcon(QIcon(connected_to_service_ ? kTrayIcon : kTrayDisconnectedIcon));
}

QString HostWindow::lastKnownHostId() const
{
    if (connected_to_service_ && router_state_ == proto::user::RouterState::DISABLED)
        return kUnknownValue;

    const uint64_t host_id = HostStorage().lastHostId();
    if (host_id == base::kInvalidHostId || base::isTempHostId(host_id))
        return kUnknownValue;
    return groupDigits(QString::number(host_id));
}

} // namespace host
