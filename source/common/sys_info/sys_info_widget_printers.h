#ifndef COMMON_SYS_INFO_SYS_INFO_WIDGET_PRINTERS_H
#define COMMON_SYS_INFO_SYS_INFO_WIDGET_PRINTERS_H

#include "common/sys_info/sys_info_widget.h"

namespace common {

// The printers with their port, driver, sharing and queue.
class SysInfoWidgetPrinters final : public SysInfoWidget
{
    Q_OBJECT

public:
    explicit SysInfoWidgetPrinters(QWidget* parent = nullptr);
    ~SysInfoWidgetPrinters() final;

    std::string category() const final;
    void setSystemInfo(const proto::system_info::SystemInfo& system_info) final;
    QTreeWidget* treeWidget() final { return tree_; }

private:
    QTreeWidget* tree_;
};

} // namespace common

#endif // COMMON_SYS_INFO_SYS_INFO_WIDGET_PRINTERS_H
