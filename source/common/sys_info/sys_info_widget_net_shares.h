#ifndef COMMON_SYS_INFO_SYS_INFO_WIDGET_NET_SHARES_H
#define COMMON_SYS_INFO_SYS_INFO_WIDGET_NET_SHARES_H

#include "common/sys_info/sys_info_widget.h"

namespace common {

// The network shares with their paths and users.
class SysInfoWidgetNetShares final : public SysInfoWidget
{
    Q_OBJECT

public:
    explicit SysInfoWidgetNetShares(QWidget* parent = nullptr);
    ~SysInfoWidgetNetShares() final;

    std::string category() const final;
    void setSystemInfo(const proto::system_info::SystemInfo& system_info) final;
    QTreeWidget* treeWidget() final { return tree_; }

private:
    QTreeWidget* tree_;
};

} // namespace common

#endif // COMMON_SYS_INFO_SYS_INFO_WIDGET_NET_SHARES_H
