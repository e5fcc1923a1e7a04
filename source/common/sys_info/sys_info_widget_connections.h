#ifndef COMMON_SYS_INFO_SYS_INFO_WIDGET_CONNECTIONS_H
#define COMMON_SYS_INFO_SYS_INFO_WIDGET_CONNECTIONS_H

#include "common/sys_info/sys_info_widget.h"

namespace common {

// The network connections with their processes, end points and states.
class SysInfoWidgetConnections final : public SysInfoWidget
{
    Q_OBJECT

public:
    explicit SysInfoWidgetConnections(QWidget* parent = nullptr);
    ~SysInfoWidgetConnections() final;

    std::string category() const final;
    void setSystemInfo(const proto::system_info::SystemInfo& system_info) final;
    QTreeWidget* treeWidget() final { return tree_; }

private:
    QTreeWidget* tree_;
};

} // namespace common

#endif // COMMON_SYS_INFO_SYS_INFO_WIDGET_CONNECTIONS_H
