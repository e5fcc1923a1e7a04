#include "host/ui/system_info_window.h"

#include <QLabel>
#include <QVBoxLayout>

#include "base/logging.h"

namespace host {

SystemInfoWindow::SystemInfoWindow(QWidget* parent) : QWidget(parent)
{
    LOG(INFO) << "Ctor";
    setWindowTitle(tr("System Information"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("No system information can be shown here yet."), this));
}

SystemInfoWindow::~SystemInfoWindow()
{
    LOG(INFO) << "Dtor";
}

} // namespace host
