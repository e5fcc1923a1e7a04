#ifndef HOST_UI_HOST_WINDOW_H
#define HOST_UI_HOST_WINDOW_H

#include <QMainWindow>
#include <QMenu>
#include <QPointer>
#include <QStringList>

#include <memory>

#include "base/scoped_qpointer.h"
#include "host/tray/user_ipc_worker.h"
#include "proto/chat.h"
#include "proto/user.h"

class QSystemTrayIcon;
class QTimer;

namespace common {
class ChatWidget;
class Clipboard;
class ElevateUtil;
} // namespace common

namespace host {

class NotifierWindow;
struct HostWindowForm;

// The main window of the tray interface: the host's identifier and one-time password, the router
// state, the menus, the tray icon, and the GUI-thread end of the link to the service.
class HostWindow final : public QMainWindow
{
    Q_OBJECT

public:
    // Finds the application's link to the service; without one the process ends.
    explicit HostWindow(QWidget* parent = nullptr);
    // Drives |worker|, which lives on a thread of its own.
    HostWindow(UserIpcWorker* worker, QWidget* parent);
    ~HostWindow() final;

    // The address opened by the online-help command.
    static const char* const kHelpUrl;

    // What to tell the user when a privileged copy ended with |exit_code| without opening its
    // window; empty when there is nothing to tell.
    static QString privilegedCopyFailure(int exit_code);

    // What follows the executable in a privileged copy's pkexec command: |option| ("--config",
    // "--security-log" or "--sys-info") first, as the polkit policy matches it.
    static QStringList privilegedCopyArguments(const QString& option, const QString& display,
                                               const QString& locale);

public slots:
    void connectToService();
    void activateHost(bool hidden);
    void hideToTray();

    void onStatusChanged(host::UserIpcWorker::Status status);
    void onClientListChanged(const host::UserIpcWorker::ClientList& clients);
    void onCredentialsChanged(const proto::user::Credentials& credentials);
    void onRouterStateChanged(const proto::user::RouterState& state);
    void onConfirmationRequest(const proto::user::ConfirmationRequest& request);
    void onRecordingStateChanged(bool started);
    void onChat(const proto::chat::Chat& chat);
    void realClose();

    void onLanguageChanged(QAction* action);
    void onThemeChanged(QAction* action);
    void onAfterThemeChanged();
    void onShowChat();
    void onSecurityLog();
    void onSettings();
    void onShowHide();
    void onHelp();
    void onAboutSystem();
    void onAbout();
    void onExit();
    void onSettingsChanged();
    void onKillSession(uint session_id);
    void onOneTimeSessionsChanged();
    void onTrayAvailabilityCheck();

protected:
    void closeEvent(QCloseEvent* event) final;
    void showEvent(QShowEvent* event) final;

private:
    void createTrayIcon();
    void updateTrayIcon();
    void updateTrayIconTooltip();
    void createLanguageMenu(const QString& current_locale);
    void createThemeMenu(const QString& current_theme);
    uint calcOneTimeSessions() const;
    void updateStatusBar();
    QString lastKnownHostId() const;
    void startClipboard();
    void stopClipboard();
    // Starts a privileged copy running |option| when this process is not privileged; |action| stays
    // disabled while it runs and |on_end| runs when it has ended. False: run the command here.
    bool runPrivilegedCopy(const QString& option, QAction* action, std::function<void()> on_end = {});
    template <typename Slot, typename... Args> void callWorker(Slot slot, Args... args);

    std::unique_ptr<HostWindowForm> ui_;
    base::ScopedQPointer<common::ElevateUtil> elevate_util_;
    bool should_be_quit_ = false;
    bool connected_to_service_ = false;
    bool height_fixed_ = false;
    base::ScopedQPointer<QSystemTrayIcon> tray_icon_;
    base::ScopedQPointer<QTimer> tray_check_timer_;
    int tray_check_attempts_ = 0;
    QMenu tray_menu_;
    QPointer<NotifierWindow> notifier_;
    base::ScopedQPointer<common::ChatWidget> chat_widget_;
    QPointer<UserIpcWorker> worker_;
    base::ScopedQPointer<common::Clipboard> clipboard_;
    proto::user::RouterState_State router_state_ = proto::user::RouterState::DISABLED;
};

} // namespace host

#endif // HOST_UI_HOST_WINDOW_H
