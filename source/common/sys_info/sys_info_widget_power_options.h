#ifndef COMMON_SYS_INFO_SYS_INFO_WIDGET_POWER_OPTIONS_H
#define COMMON_SYS_INFO_SYS_INFO_WIDGET_POWER_OPTIONS_H

#include "common/sys_info/sys_info_widget.h"

namespace common {

// How the computer is powered and the state of each battery.
class SysInfoWidgetPowerOptions final : public SysInfoWidget
{
    Q_OBJECT

public:
    explicit SysInfoWidgetPowerOptions(QWidget* parent = nullptr);
    ~SysInfoWidgetPowerOptions() final;

    std::string category() const final;
    void setSystemInfo(const proto::system_info::SystemInfo& system_info) final;
    QTreeWidget* treeWidget() final { return tree_; }

    static QString powerSourceToString(proto::system_info::PowerOptions::PowerSource source);
    static QString batteryStatusToString(proto::system_info::PowerOptions::BatteryStatus status);

private:
    QTreeWidget* tree_;
};

} // namespace common

#endif // COMMON_SYS_INFO_SYS_INFO_WIDGET_POWER_OPTIONS_H
