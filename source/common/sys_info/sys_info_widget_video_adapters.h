#ifndef COMMON_SYS_INFO_SYS_INFO_WIDGET_VIDEO_ADAPTERS_H
#define COMMON_SYS_INFO_SYS_INFO_WIDGET_VIDEO_ADAPTERS_H

#include "common/sys_info/sys_info_widget.h"

namespace common {

// The graphics adapters: names, bus location, memory, driver and sensor readings.
class SysInfoWidgetVideoAdapters final : public SysInfoWidget
{
    Q_OBJECT

public:
    explicit SysInfoWidgetVideoAdapters(QWidget* parent = nullptr);
    ~SysInfoWidgetVideoAdapters() final;

    std::string category() const final;
    void setSystemInfo(const proto::system_info::SystemInfo& system_info) final;
    QTreeWidget* treeWidget() final { return tree_; }

private:
    QTreeWidget* tree_;
};

} // namespace common

#endif // COMMON_SYS_INFO_SYS_INFO_WIDGET_VIDEO_ADAPTERS_H
