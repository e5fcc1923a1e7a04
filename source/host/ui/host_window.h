#ifndef HOST_UI_HOST_WINDOW_H
#define HOST_UI_HOST_WINDOW_H

#include <QMainWindow>

class QAction;
class QSystemTrayIcon;

namespace host {

// The main window of the tray interface with its tray icon.
class HostWindow final : public QMainWindow
{
    Q_OBJECT

public:
    explicit HostWindow(QWidget* parent = nullptr);
    ~HostWindow() final;

    void hideToTray();
    // Asks the tray's link to connect to the service.
    void connectToService();

public slots:
    // Shows, raises and activates the window unless |hidden|, then connects to the service.
    void activateHost(bool hidden);

private:
    QAction* show_hide_action_ = nullptr;
    QSystemTrayIcon* tray_icon_ = nullptr;
};

} // namespace host

#endif // HOST_UI_HOST_WINDOW_H
