#ifndef COMMON_SYS_INFO_SYS_INFO_WIDGET_MONITORS_H
#define COMMON_SYS_INFO_SYS_INFO_WIDGET_MONITORS_H

#include "common/sys_info/sys_info_widget.h"

namespace common {

// The monitors with what their EDID declares: identity, date, size, ranges, features, modes.
class SysInfoWidgetMonitors final : public SysInfoWidget
{
    Q_OBJECT

public:
    explicit SysInfoWidgetMonitors(QWidget* parent = nullptr);
    ~SysInfoWidgetMonitors() final;

    std::string category() const final;
    void setSystemInfo(const proto::system_info::SystemInfo& system_info) final;
    QTreeWidget* treeWidget() final { return tree_; }

    static QString inputSignalTypeToString(proto::system_info::Monitors::Monitor::InputSignalType type);

private:
    QTreeWidget* tree_;
};

} // namespace common

#endif // COMMON_SYS_INFO_SYS_INFO_WIDGET_MONITORS_H
