#include "common/sys_info/sys_info_widget_connections.h"

#include <QAction>
#include <QTreeWidget>

#include "base/application/theme_icons.h"
#include "proto/system_info_constants.h"

namespace common {

SysInfoWidgetConnections::SysInfoWidgetConnections(QWidget* parent) : SysInfoWidget(parent)
{
    setObjectName("SysInfoConnections");
    QList<QAction*> actions;
    tree_ = createListTree({ tr("Process Name"), tr("Protocol"), tr("Local Address"), tr("Local Port"),
                             tr("Remote Address"), tr("Remote Port"), tr("State") },
                           { 150, 70, 110, 100, 110, 100, 100 }, &actions);
    setContextMenu(tree_, actions);
}

SysInfoWidgetConnections::~SysInfoWidgetConnections() = default;

std::string SysInfoWidgetConnections::category() const
{
    return proto::system_info::kSystemInfo_Connections;
}

void SysInfoWidgetConnections::setSystemInfo(const proto::system_info::SystemInfo& system_info)
{
    tree_->clear();
    if (!system_info.has_connections())
    {
        tree_->setEnabled(false);
        return;
    }
    const QIcon icon = base::themeIcon(kConnectedIcon);
    for (const auto& connection : system_info.connections().connection())
    {
        addListRow(tree_, icon,
                   { QString::fromStdString(connection.process_name()),
                     QString::fromStdString(connection.protocol()),
                     QString::fromStdString(connection.local_address()),
                     QString::number(connection.local_port()),
                     QString::fromStdString(connection.remote_address()),
                     connection.remote_port() != 0 ? QString::number(connection.remote_port()) : QString(),
                     QString::fromStdString(connection.state()) });
    }
}

} // namespace common
