#include "host/ui/host_window.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QSystemTrayIcon>

#include "base/gui_application.h"
#include "base/logging.h"
#include "host/workers/user_ipc_worker.h"

namespace host {

HostWindow::HostWindow(QWidget* parent) : QMainWindow(parent)
{
    LOG(INFO) << "Ctor";
    setWindowTitle(tr("Telvo Host"));
    setCentralWidget(new QLabel(tr("Waiting for the service..."), this));

    show_hide_action_ = new QAction(tr("Hide"), this);
    connect(show_hide_action_, &QAction::triggered, this, [this]() {
        if (isVisible())
            hideToTray();
        else
            activateHost(false);
    });

    auto* menu = new QMenu(this);
    menu->addAction(show_hide_action_);
    tray_icon_ = new QSystemTrayIcon(QApplication::windowIcon(), this);
    tray_icon_->setToolTip(tr("Telvo Host"));
    tray_icon_->setContextMenu(menu);
    tray_icon_->show();
}

HostWindow::~HostWindow()
{
    LOG(INFO) << "Dtor";
}

void HostWindow::hideToTray()
{
    LOG(INFO) << "Hide application to system tray";
    show_hide_action_->setText(tr("Show"));
    hide();
}

void HostWindow::connectToService()
{
    base::GuiApplication* application = base::GuiApplication::instance();
    UserIpcWorker* worker = application ? application->findWorker<UserIpcWorker>() : nullptr;
    if (!worker)
    {
        LOG(ERROR) << "No link to the service";
        return;
    }
    QMetaObject::invokeMethod(worker, &UserIpcWorker::onConnectToService, Qt::QueuedConnection);
}

void HostWindow::activateHost(bool hidden)
{
    if (!hidden)
    {
        show_hide_action_->setText(tr("Hide"));
        show();
        raise();
        activateWindow();
    }
    connectToService();
}

} // namespace host
