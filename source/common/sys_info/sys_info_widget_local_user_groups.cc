#include "common/sys_info/sys_info_widget_local_user_groups.h"

#include <QTreeWidget>

#include "base/application/theme_icons.h"
#include "proto/system_info_constants.h"

namespace common {

SysInfoWidgetLocalUserGroups::SysInfoWidgetLocalUserGroups(QWidget* parent) : SysInfoWidget(parent)
{
    setObjectName("SysInfoLocalUserGroups");
    tree_ = createTree({ tr("Name") });
    tree_->setIndentation(0);
    setContextMenu(tree_, createCopyActions(tree_, true, 1));
}

SysInfoWidgetLocalUserGroups::~SysInfoWidgetLocalUserGroups() = default;

std::string SysInfoWidgetLocalUserGroups::category() const
{
    return proto::system_info::kSystemInfo_LocalUserGroups;
}

void SysInfoWidgetLocalUserGroups::setSystemInfo(const proto::system_info::SystemInfo& system_info)
{
    tree_->clear();
    if (!system_info.has_local_user_groups())
    {
        tree_->setEnabled(false);
        return;
    }
    const QIcon icon = base::themeIcon(kUserAccountIcon);
    for (const auto& group : system_info.local_user_groups().local_user_group())
    {
        if (group.name().empty())
            continue;
        auto* item = new QTreeWidgetItem();
        item->setIcon(0, icon);
        item->setText(0, QString::fromStdString(group.name()));
        tree_->addTopLevelItem(item);
    }
    fitColumns(1);
}

} // namespace common
