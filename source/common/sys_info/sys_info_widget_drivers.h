#ifndef COMMON_SYS_INFO_SYS_INFO_WIDGET_DRIVERS_H
#define COMMON_SYS_INFO_SYS_INFO_WIDGET_DRIVERS_H

#include "common/sys_info/sys_info_widget.h"

namespace common {

// The drivers with their state, start type and file.
class SysInfoWidgetDrivers final : public SysInfoWidget
{
    Q_OBJECT

public:
    explicit SysInfoWidgetDrivers(QWidget* parent = nullptr);
    ~SysInfoWidgetDrivers() final;

    std::string category() const final;
    void setSystemInfo(const proto::system_info::SystemInfo& system_info) final;
    QTreeWidget* treeWidget() final { return tree_; }

    static QString statusToString(proto::system_info::Drivers::Driver::Status status);
    static QString startupTypeToString(proto::system_info::Drivers::Driver::StartupType startup_type);

private:
    QTreeWidget* tree_;
};

} // namespace common

#endif // COMMON_SYS_INFO_SYS_INFO_WIDGET_DRIVERS_H
