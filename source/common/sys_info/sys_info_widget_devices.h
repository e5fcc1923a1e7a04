#ifndef COMMON_SYS_INFO_SYS_INFO_WIDGET_DEVICES_H
#define COMMON_SYS_INFO_SYS_INFO_WIDGET_DEVICES_H

#include "common/sys_info/sys_info_widget.h"

namespace common {

// The devices as a flat, sortable table of name, driver vendor and device identifier.
class SysInfoWidgetDevices final : public SysInfoWidget
{
    Q_OBJECT

public:
    explicit SysInfoWidgetDevices(QWidget* parent = nullptr);
    ~SysInfoWidgetDevices() final;

    std::string category() const final;
    void setSystemInfo(const proto::system_info::SystemInfo& system_info) final;
    QTreeWidget* treeWidget() final { return tree_; }

private:
    QTreeWidget* tree_;
    // The column the pointer entered last: the one "Copy Value" copies.
    int current_column_ = 0;
};

} // namespace common

#endif // COMMON_SYS_INFO_SYS_INFO_WIDGET_DEVICES_H
