#include "common/sys_info/sys_info_widget_printers.h"

#include <QTreeWidget>

#include "base/application/theme_icons.h"
#include "base/logging/logging.h"
#include "common/sys_info/sys_info_items.h"
#include "proto/system_info_constants.h"

namespace common {

using sys_info_items::addIfNotEmpty;
using sys_info_items::mk;

SysInfoWidgetPrinters::SysInfoWidgetPrinters(QWidget* parent) : SysInfoWidget(parent)
{
    setObjectName("SysInfoPrinters");
    tree_ = createParameterTree();
}

SysInfoWidgetPrinters::~SysInfoWidgetPrinters() = default;

std::string SysInfoWidgetPrinters::category() const
{
    return proto::system_info::kSystemInfo_Printers;
}

void SysInfoWidgetPrinters::setSystemInfo(const proto::system_info::SystemInfo& system_info)
{
    tree_->clear();
    if (!system_info.has_printers())
    {
        LOG(INFO) << "No printers";
        tree_->setEnabled(false);
        return;
    }

    const QIcon icon = base::themeIcon(kPrinterIcon);
    for (const proto::system_info::Printers::Printer& printer : system_info.printers().printer())
    {
        QList<QTreeWidgetItem*> rows;
        rows.append(mk(tr("Default"), printer.is_default() ? tr("Yes") : tr("No")));
        addIfNotEmpty(&rows, tr("Port"), printer.port());
        addIfNotEmpty(&rows, tr("Driver"), printer.driver());
        rows.append(mk(tr("Shared"), printer.is_shared() ? tr("Yes") : tr("No")));
        if (printer.is_shared())
            addIfNotEmpty(&rows, tr("Share Name"), printer.share_name());
        rows.append(mk(tr("Jobs Count"), QString::number(printer.jobs_count())));
        for (QTreeWidgetItem* row : rows)
            row->setIcon(0, icon);
        tree_->addTopLevelItem(
            sys_info_items::group(kPrinterIcon, QString::fromStdString(printer.name()), rows));
    }
    for (int i = 0; i < tree_->topLevelItemCount(); ++i)
        tree_->topLevelItem(i)->setExpanded(true);
    fitColumns(1);
}

} // namespace common
