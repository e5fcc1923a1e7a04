#include "common/sys_info/sys_info_widget_net_shares.h"

#include <QTreeWidget>

#include <limits>

#include "base/logging/logging.h"
#include "common/sys_info/sys_info_items.h"
#include "proto/system_info_constants.h"

namespace common {

using sys_info_items::addIfNotEmpty;
using sys_info_items::mk;

SysInfoWidgetNetShares::SysInfoWidgetNetShares(QWidget* parent) : SysInfoWidget(parent)
{
    setObjectName("SysInfoNetShares");
    tree_ = createParameterTree();
}

SysInfoWidgetNetShares::~SysInfoWidgetNetShares() = default;

std::string SysInfoWidgetNetShares::category() const
{
    return proto::system_info::kSystemInfo_NetworkShares;
}

void SysInfoWidgetNetShares::setSystemInfo(const proto::system_info::SystemInfo& system_info)
{
    tree_->clear();
    if (!system_info.has_network_shares())
    {
        LOG(INFO) << "No network shares";
        tree_->setEnabled(false);
        return;
    }

    for (const auto& share : system_info.network_shares().share())
    {
        QList<QTreeWidgetItem*> rows;
        addIfNotEmpty(&rows, tr("Description"), share.description());
        addIfNotEmpty(&rows, tr("Type"), share.type());
        addIfNotEmpty(&rows, tr("Local Path"), share.local_path());
        rows.append(mk(tr("Current Uses"), QString::number(share.current_uses())));
        rows.append(mk(tr("Maximum Uses"), share.max_uses() == std::numeric_limits<uint32_t>::max()
                                               ? tr("Not limited")
                                               : QString::number(share.max_uses())));
        tree_->addTopLevelItem(sys_info_items::group(kNasIcon, QString::fromStdString(share.name()), rows));
    }
    for (int i = 0; i < tree_->topLevelItemCount(); ++i)
        tree_->topLevelItem(i)->setExpanded(true);
    fitColumns(1);
}

} // namespace common
