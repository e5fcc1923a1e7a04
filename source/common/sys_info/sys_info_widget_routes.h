#ifndef COMMON_SYS_INFO_SYS_INFO_WIDGET_ROUTES_H
#define COMMON_SYS_INFO_SYS_INFO_WIDGET_ROUTES_H

#include "common/sys_info/sys_info_widget.h"

namespace common {

// The routing table.
class SysInfoWidgetRoutes final : public SysInfoWidget
{
    Q_OBJECT

public:
    explicit SysInfoWidgetRoutes(QWidget* parent = nullptr);
    ~SysInfoWidgetRoutes() final;

    std::string category() const final;
    void setSystemInfo(const proto::system_info::SystemInfo& system_info) final;
    QTreeWidget* treeWidget() final { return tree_; }

private:
    QTreeWidget* tree_;
};

} // namespace common

#endif // COMMON_SYS_INFO_SYS_INFO_WIDGET_ROUTES_H
