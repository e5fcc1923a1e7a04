#include "common/sys_info/sys_info_widget_services.h"

#include <QAction>
#include <QTreeWidget>

#include "base/application/theme_icons.h"
#include "common/sys_info/sys_info_items.h"
#include "proto/system_info_constants.h"

namespace common {

using Service = proto::system_info::Services::Service;

SysInfoWidgetServices::SysInfoWidgetServices(QWidget* parent) : SysInfoWidget(parent)
{
    setObjectName("SysInfoServices");
    QList<QAction*> actions;
    tree_ = createListTree({ tr("Display Name"), tr("Name"), tr("Description"), tr("Status"),
                             tr("Startup Type"), tr("Account"), tr("Executable File") },
                           { 200, 150, 200, 70, 100, 150, 200 }, &actions);
    setContextMenu(tree_, actions);
}

SysInfoWidgetServices::~SysInfoWidgetServices() = default;

std::string SysInfoWidgetServices::category() const
{
    return proto::system_info::kSystemInfo_Services;
}

// static
QString SysInfoWidgetServices::statusToString(Service::Status status)
{
    return sys_info_items::serviceStatusText(status);
}

// static
QString SysInfoWidgetServices::startupTypeToString(Service::StartupType startup_type)
{
    return sys_info_items::serviceStartupTypeText(startup_type);
}

void SysInfoWidgetServices::setSystemInfo(const proto::system_info::SystemInfo& system_info)
{
    tree_->clear();
    if (!system_info.has_services())
    {
        tree_->setEnabled(false);
        return;
    }
    const QIcon icon = base::themeIcon(kGearIcon);
    for (const Service& service : system_info.services().service())
    {
        addListRow(tree_, icon,
                   { QString::fromStdString(service.display_name()), QString::fromStdString(service.name()),
                     QString::fromStdString(service.description()), statusToString(service.status()),
                     startupTypeToString(service.startup_type()),
                     QString::fromStdString(service.start_name()),
                     QString::fromStdString(service.binary_path()) });
    }
}

} // namespace common
