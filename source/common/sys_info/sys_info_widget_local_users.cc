#include "common/sys_info/sys_info_widget_local_users.h"

#include <QTreeWidget>

#include "common/sys_info/formatter.h"
#include "common/sys_info/sys_info_items.h"
#include "proto/system_info_constants.h"

namespace common {

using sys_info_items::addIfNotEmpty;
using sys_info_items::mk;

SysInfoWidgetLocalUsers::SysInfoWidgetLocalUsers(QWidget* parent) : SysInfoWidget(parent)
{
    setObjectName("SysInfoLocalUsers");
    tree_ = createParameterTree();
}

SysInfoWidgetLocalUsers::~SysInfoWidgetLocalUsers() = default;

std::string SysInfoWidgetLocalUsers::category() const
{
    return proto::system_info::kSystemInfo_LocalUsers;
}

void SysInfoWidgetLocalUsers::setSystemInfo(const proto::system_info::SystemInfo& system_info)
{
    tree_->clear();
    if (!system_info.has_local_users())
    {
        tree_->setEnabled(false);
        return;
    }

    auto yes_no = [](bool value) { return value ? tr("Yes") : tr("No"); };
    for (const auto& user : system_info.local_users().local_user())
    {
        if (user.name().empty())
            continue;
        QList<QTreeWidgetItem*> rows;
        addIfNotEmpty(&rows, tr("Full Name"), user.full_name());
        addIfNotEmpty(&rows, tr("Home Directory"), user.home_dir());
        rows.append(mk(tr("Disabled"), yes_no(user.disabled())));
        rows.append(mk(tr("Password Expired"), yes_no(user.password_expired())));
        rows.append(mk(tr("Don't Expire Password"), yes_no(user.dont_expire_password())));
        rows.append(
            mk(tr("Last Logon"), user.last_logon_time() != 0
                                     ? Formatter::timeToString(static_cast<int64_t>(user.last_logon_time()))
                                     : tr("Never")));
        if (user.group_size() > 0)
        {
            QList<QTreeWidgetItem*> groups;
            for (const auto& group : user.group())
                groups.append(mk(QString::fromStdString(group.name()), QString()));
            rows.append(sys_info_items::group(nullptr, tr("Groups"), groups));
        }
        tree_->addTopLevelItem(sys_info_items::group(user.disabled() ? kLockedUserIcon : kUserIcon,
                                                     QString::fromStdString(user.name()), rows));
    }
    tree_->expandAll();
    fitColumns(1);
}

} // namespace common
