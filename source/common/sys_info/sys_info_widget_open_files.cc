#include "common/sys_info/sys_info_widget_open_files.h"

#include <QAction>
#include <QTreeWidget>

#include "base/application/theme_icons.h"
#include "proto/system_info_constants.h"

namespace common {

SysInfoWidgetOpenFiles::SysInfoWidgetOpenFiles(QWidget* parent) : SysInfoWidget(parent)
{
    setObjectName("SysInfoOpenFiles");
    QList<QAction*> actions;
    tree_ =
        createListTree({ tr("File Path"), tr("User Name"), tr("Lock Count") }, { 250, 120, 100 }, &actions);
    setContextMenu(tree_, actions);
}

SysInfoWidgetOpenFiles::~SysInfoWidgetOpenFiles() = default;

std::string SysInfoWidgetOpenFiles::category() const
{
    return proto::system_info::kSystemInfo_OpenFiles;
}

void SysInfoWidgetOpenFiles::setSystemInfo(const proto::system_info::SystemInfo& system_info)
{
    tree_->clear();
    if (!system_info.has_open_files())
    {
        tree_->setEnabled(false);
        return;
    }
    const QIcon icon = base::themeIcon(kNasIcon);
    for (const auto& file : system_info.open_files().open_file())
    {
        addListRow(tree_, icon,
                   { QString::fromStdString(file.file_path()), QString::fromStdString(file.user_name()),
                     QString::number(file.lock_count()) });
    }
}

} // namespace common
