#ifndef COMMON_SYS_INFO_SYS_INFO_WIDGET_DRIVES_H
#define COMMON_SYS_INFO_SYS_INFO_WIDGET_DRIVES_H

#include "common/sys_info/sys_info_widget.h"

namespace common {

// The physical drives: identity, interface, size and media of each.
class SysInfoWidgetDrives final : public SysInfoWidget
{
    Q_OBJECT

public:
    explicit SysInfoWidgetDrives(QWidget* parent = nullptr);
    ~SysInfoWidgetDrives() final;

    std::string category() const final;
    void setSystemInfo(const proto::system_info::SystemInfo& system_info) final;
    QTreeWidget* treeWidget() final { return tree_; }

    // The name of a bus type of 1 to 20; empty otherwise.
    static QString busTypeToString(int bus_type);

private:
    QTreeWidget* tree_;
};

} // namespace common

#endif // COMMON_SYS_INFO_SYS_INFO_WIDGET_DRIVES_H
