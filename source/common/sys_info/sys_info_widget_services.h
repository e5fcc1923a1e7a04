#ifndef COMMON_SYS_INFO_SYS_INFO_WIDGET_SERVICES_H
#define COMMON_SYS_INFO_SYS_INFO_WIDGET_SERVICES_H

#include "common/sys_info/sys_info_widget.h"

namespace common {

// The services with their state, start type, account and executable.
class SysInfoWidgetServices final : public SysInfoWidget
{
    Q_OBJECT

public:
    explicit SysInfoWidgetServices(QWidget* parent = nullptr);
    ~SysInfoWidgetServices() final;

    std::string category() const final;
    void setSystemInfo(const proto::system_info::SystemInfo& system_info) final;
    QTreeWidget* treeWidget() final { return tree_; }

    static QString statusToString(proto::system_info::Services::Service::Status status);
    static QString startupTypeToString(proto::system_info::Services::Service::StartupType startup_type);

private:
    QTreeWidget* tree_;
};

} // namespace common

#endif // COMMON_SYS_INFO_SYS_INFO_WIDGET_SERVICES_H
