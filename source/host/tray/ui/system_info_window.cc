#include "host/tray/ui/system_info_window.h"

#include <QCloseEvent>
#include <QDataStream>
#include <QVBoxLayout>

#include "base/application/gui_application.h"
#include "base/application/theme_icons.h"
#include "base/logging/logging.h"
#include "base/strings/serialization.h"
#include "base/version_constants.h"
#include "common/desktop/window_placement.h"
#include "common/sys_info/sys_info_view.h"
#include "host/service/workers/sys_info_worker.h"
#include "host/storage/user_settings.h"

namespace host {

namespace {

// The layout of the stored state: two byte arrays as a version 23 stream writes them.
constexpr int kStateStreamVersion = 23;

} // namespace

SystemInfoWindow::SystemInfoWindow(QWidget* parent)
    : QWidget(parent), consumer_id_(SysInfoWorker::createConsumerId()), view_(new common::SysInfoView(this))
{
    LOG(INFO) << "Ctor";

    base::GuiApplication* application = base::GuiApplication::instance();
    SysInfoWorker* worker = application ? application->findWorker<SysInfoWorker>() : nullptr;
    CHECK(worker) << "sys_info_worker";

    setWindowTitle(tr("System Information"));
    setWindowIcon(base::themeIcon(":/img/system-information.svg"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view_);

    connect(view_, &common::SysInfoView::sig_systemInfoRequest, this, &SystemInfoWindow::onSystemInfoRequest);
    connect(this, &SystemInfoWindow::sig_query, worker, &SysInfoWorker::onQuery, Qt::QueuedConnection);
    connect(worker, &SysInfoWorker::sig_systemInfo, this, &SystemInfoWindow::onSystemInfo,
            Qt::QueuedConnection);

    common::fitToScreen(this, kOpeningSize);
    const QByteArray state = UserSettings().systemInfoWindowState();
    if (!state.isEmpty())
    {
        QDataStream stream(state);
        stream.setVersion(kStateStreamVersion);
        QByteArray geometry;
        QByteArray view_state;
        stream >> geometry >> view_state;
        if (stream.status() == QDataStream::Ok)
        {
            if (!geometry.isEmpty())
                restoreGeometry(geometry);
            if (!view_state.isEmpty())
                view_->restoreState(view_state);
        }
    }

    view_->setVersions(QVersionNumber(), base::kCurrentVersion, QVersionNumber());
    view_->onRefresh();
}

SystemInfoWindow::~SystemInfoWindow()
{
    LOG(INFO) << "Dtor";
}

void SystemInfoWindow::onSystemInfoRequest(const proto::system_info::SystemInfoRequest& request)
{
    emit sig_query(consumer_id_, base::serialize(request));
}

void SystemInfoWindow::onSystemInfo(uint32_t consumer_id, const QByteArray& buffer)
{
    if (consumer_id != consumer_id_)
        return;

    proto::system_info::SystemInfo info;
    if (!info.ParseFromArray(buffer.constData(), static_cast<int>(buffer.size())))
    {
        LOG(ERROR) << "Unable to parse system info";
        return;
    }
    view_->onSystemInfo(info);
}

void SystemInfoWindow::closeEvent(QCloseEvent* event)
{
    QByteArray state;
    QDataStream stream(&state, QIODevice::WriteOnly);
    stream.setVersion(kStateStreamVersion);
    stream << saveGeometry() << view_->saveState();
    UserSettings().setSystemInfoWindowState(state);
    QWidget::closeEvent(event);
}

} // namespace host
