#include "common/sys_info/sys_info_widget_env_vars.h"

#include <QTreeWidget>

#include "common/sys_info/sys_info_items.h"
#include "proto/system_info_constants.h"

namespace common {

SysInfoWidgetEnvVars::SysInfoWidgetEnvVars(QWidget* parent) : SysInfoWidget(parent)
{
    setObjectName("SysInfoEnvVars");
    tree_ = createTree({ tr("Name"), tr("Value") });
    tree_->setIndentation(0);
    tree_->setSortingEnabled(true);
    tree_->sortByColumn(0, Qt::AscendingOrder);
    setContextMenu(tree_, createCopyActions(tree_, true, 1));
}

SysInfoWidgetEnvVars::~SysInfoWidgetEnvVars() = default;

std::string SysInfoWidgetEnvVars::category() const
{
    return proto::system_info::kSystemInfo_EnvironmentVariables;
}

void SysInfoWidgetEnvVars::setSystemInfo(const proto::system_info::SystemInfo& system_info)
{
    tree_->clear();
    if (!system_info.has_env_vars())
    {
        tree_->setEnabled(false);
        return;
    }
    for (const auto& variable : system_info.env_vars().variable())
    {
        tree_->addTopLevelItem(sys_info_items::mk(QString::fromStdString(variable.name()),
                                                  QString::fromStdString(variable.value()), kDayViewIcon));
    }
    fitColumns(1);
}

} // namespace common
