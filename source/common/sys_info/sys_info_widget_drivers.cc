#include "common/sys_info/sys_info_widget_drivers.h"

#include <QAction>
#include <QTreeWidget>

#include "base/application/theme_icons.h"
#include "common/sys_info/sys_info_items.h"
#include "proto/system_info_constants.h"

namespace common {

using Driver = proto::system_info::Drivers::Driver;

SysInfoWidgetDrivers::SysInfoWidgetDrivers(QWidget* parent) : SysInfoWidget(parent)
{
    setObjectName("SysInfoDrivers");
    QList<QAction*> actions;
    tree_ = createListTree({ tr("Display Name"), tr("Name"), tr("Description"), tr("Status"),
                             tr("Startup Type"), tr("Executable File") },
                           { 200, 100, 200, 70, 100, 200 }, &actions);
    setContextMenu(tree_, actions);
}

SysInfoWidgetDrivers::~SysInfoWidgetDrivers() = default;

std::string SysInfoWidgetDrivers::category() const
{
    return proto::system_info::kSystemInfo_Drivers;
}

// static
QString SysInfoWidgetDrivers::statusToString(Driver::Status status)
{
    return sys_info_items::serviceStatusText(status);
}

// static
QString SysInfoWidgetDrivers::startupTypeToString(Driver::StartupType startup_type)
{
    return sys_info_items::serviceStartupTypeText(startup_type);
}

void SysInfoWidgetDrivers::setSystemInfo(const proto::system_info::SystemInfo& system_info)
{
    tree_->clear();
    if (!system_info.has_drivers())
    {
        tree_->setEnabled(false);
        return;
    }
    const QIcon icon = base::themeIcon(kNetworkCardIcon);
    for (const Driver& driver : system_info.drivers().driver())
    {
        addListRow(tree_, icon,
                   { QString::fromStdString(driver.display_name()), QString::fromStdString(driver.name()),
                     QString::fromStdString(driver.description()), statusToString(driver.status()),
                     startupTypeToString(driver.startup_type()),
                     QString::fromStdString(driver.binary_path()) });
    }
}

} // namespace common
