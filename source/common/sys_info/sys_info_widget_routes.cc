#include "common/sys_info/sys_info_widget_routes.h"

#include <QAction>
#include <QTreeWidget>

#include "base/application/theme_icons.h"
#include "proto/system_info_constants.h"

namespace common {

SysInfoWidgetRoutes::SysInfoWidgetRoutes(QWidget* parent) : SysInfoWidget(parent)
{
    setObjectName("SysInfoRoutes");
    QList<QAction*> actions;
    tree_ = createListTree({ tr("Destination"), tr("Mask"), tr("Gateway"), tr("Metric") },
                           { 150, 150, 150, 100 }, &actions);
    setContextMenu(tree_, actions);
}

SysInfoWidgetRoutes::~SysInfoWidgetRoutes() = default;

std::string SysInfoWidgetRoutes::category() const
{
    return proto::system_info::kSystemInfo_Routes;
}

void SysInfoWidgetRoutes::setSystemInfo(const proto::system_info::SystemInfo& system_info)
{
    tree_->clear();
    if (!system_info.has_routes())
    {
        tree_->setEnabled(false);
        return;
    }
    const QIcon icon = base::themeIcon(kFlowChartIcon);
    for (const auto& route : system_info.routes().route())
    {
        addListRow(tree_, icon,
                   { QString::fromStdString(route.destonation()), QString::fromStdString(route.mask()),
                     QString::fromStdString(route.gateway()), QString::number(route.metric()) });
    }
}

} // namespace common
