#ifndef COMMON_SYS_INFO_SYS_INFO_WIDGET_PROCESSES_H
#define COMMON_SYS_INFO_SYS_INFO_WIDGET_PROCESSES_H

#include "common/sys_info/sys_info_widget.h"

namespace common {

// The running processes; the number columns sort by value.
class SysInfoWidgetProcesses final : public SysInfoWidget
{
    Q_OBJECT

public:
    explicit SysInfoWidgetProcesses(QWidget* parent = nullptr);
    ~SysInfoWidgetProcesses() final;

    std::string category() const final;
    void setSystemInfo(const proto::system_info::SystemInfo& system_info) final;
    QTreeWidget* treeWidget() final { return tree_; }

private:
    QTreeWidget* tree_;
};

} // namespace common

#endif // COMMON_SYS_INFO_SYS_INFO_WIDGET_PROCESSES_H
