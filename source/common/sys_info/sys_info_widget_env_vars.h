#ifndef COMMON_SYS_INFO_SYS_INFO_WIDGET_ENV_VARS_H
#define COMMON_SYS_INFO_SYS_INFO_WIDGET_ENV_VARS_H

#include "common/sys_info/sys_info_widget.h"

namespace common {

// The environment variables of the host.
class SysInfoWidgetEnvVars final : public SysInfoWidget
{
    Q_OBJECT

public:
    explicit SysInfoWidgetEnvVars(QWidget* parent = nullptr);
    ~SysInfoWidgetEnvVars() final;

    std::string category() const final;
    void setSystemInfo(const proto::system_info::SystemInfo& system_info) final;
    QTreeWidget* treeWidget() final { return tree_; }

private:
    QTreeWidget* tree_;
};

} // namespace common

#endif // COMMON_SYS_INFO_SYS_INFO_WIDGET_ENV_VARS_H
