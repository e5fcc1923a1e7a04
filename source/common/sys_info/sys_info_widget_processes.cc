#include "common/sys_info/sys_info_widget_processes.h"

#include <QAction>
#include <QTreeWidget>

#include "base/application/theme_icons.h"
#include "common/sys_info/collated_tree_item.h"
#include "common/sys_info/formatter.h"
#include "proto/system_info_constants.h"

namespace common {

namespace {

// A row that keeps its process, so that the number columns sort by value.
class ProcessTreeItem final : public CollatedTreeItem
{
public:
    explicit ProcessTreeItem(const proto::system_info::Processes::Process& process) : process_(process) {}

    bool operator<(const QTreeWidgetItem& other) const final
    {
        const auto& that = static_cast<const ProcessTreeItem&>(other).process_;
        switch (treeWidget() ? treeWidget()->sortColumn() : 0)
        {
            case 1: return process_.pid() < that.pid();
            case 2: return process_.memory() < that.memory();
            case 3: return process_.sid() < that.sid();
            default: return CollatedTreeItem::operator<(other);
        }
    }

private:
    const proto::system_info::Processes::Process process_;
};

} // namespace

SysInfoWidgetProcesses::SysInfoWidgetProcesses(QWidget* parent) : SysInfoWidget(parent)
{
    setObjectName("SysInfoProcesses");
    tree_ = createTree({ tr("Name"), tr("ID"), tr("Memory"), tr("Session ID"), tr("User Name"), tr("Path") });
    tree_->setIndentation(0);
    tree_->setSortingEnabled(true);
    tree_->sortByColumn(0, Qt::AscendingOrder);
    const int widths[] = { 150, 50, 70, 60, 110 };
    for (int column = 0; column < static_cast<int>(std::size(widths)); ++column)
        tree_->setColumnWidth(column, widths[column]);
    setContextMenu(tree_, createCopyActions(tree_, true, 1));
}

SysInfoWidgetProcesses::~SysInfoWidgetProcesses() = default;

std::string SysInfoWidgetProcesses::category() const
{
    return proto::system_info::kSystemInfo_Processes;
}

void SysInfoWidgetProcesses::setSystemInfo(const proto::system_info::SystemInfo& system_info)
{
    tree_->clear();
    if (!system_info.has_processes())
    {
        tree_->setEnabled(false);
        return;
    }
    const QIcon icon = base::themeIcon(kHeartMonitorIcon);
    for (const proto::system_info::Processes::Process& process : system_info.processes().process())
    {
        QString name = QString::fromStdString(process.name());
        if (name.isEmpty())
            name = process.pid() != 0 ? tr("Unknown Process") : tr("System Idle Process");

        auto* item = new ProcessTreeItem(process);
        item->setIcon(0, icon);
        item->setText(0, name);
        item->setText(1, QString::number(process.pid()));
        item->setText(2, Formatter::sizeToString(static_cast<uint64_t>(process.memory())));
        item->setText(3, QString::number(process.sid()));
        item->setText(4, process.pid() == 0 ? QString("SYSTEM") : QString::fromStdString(process.user()));
        item->setText(5, QString::fromStdString(process.path()));
        tree_->addTopLevelItem(item);
    }
    // Process names are as long as their programs make them: the columns before the path fit them.
    fitColumns(5);
}

} // namespace common
