#include "common/sys_info/sys_info_widget_applications.h"

#include <QAction>
#include <QTreeWidget>

#include "base/application/theme_icons.h"
#include "proto/system_info_constants.h"

namespace common {

SysInfoWidgetApplications::SysInfoWidgetApplications(QWidget* parent) : SysInfoWidget(parent)
{
    setObjectName("SysInfoApplications");
    QList<QAction*> actions;
    tree_ = createListTree({ tr("Name"), tr("Version"), tr("Publisher") }, { 250, 100, 170 }, &actions);

    QAction* search = createAction("action_search_in_google", tr("Search in Google"));
    search->setVisible(webSearchAllowed());
    connect(search, &QAction::triggered, this, [this]() {
        QTreeWidgetItem* item = tree_->currentItem();
        if (!item)
            return;
        const QString name = item->text(0);
        if (!name.isEmpty())
            searchInGoogle(name);
    });
    setContextMenu(tree_, actions + QList<QAction*> { nullptr, search });
}

SysInfoWidgetApplications::~SysInfoWidgetApplications() = default;

std::string SysInfoWidgetApplications::category() const
{
    return proto::system_info::kSystemInfo_Applications;
}

void SysInfoWidgetApplications::setSystemInfo(const proto::system_info::SystemInfo& system_info)
{
    tree_->clear();
    if (!system_info.has_applications())
    {
        tree_->setEnabled(false);
        return;
    }
    const QIcon icon = base::themeIcon(kSoftwareIcon);
    for (const auto& application : system_info.applications().application())
    {
        addListRow(tree_, icon,
                   { QString::fromStdString(application.name()),
                     QString::fromStdString(application.version()),
                     QString::fromStdString(application.publisher()) });
    }
}

} // namespace common
