#ifndef COMMON_SYS_INFO_SYS_INFO_WIDGET_APPLICATIONS_H
#define COMMON_SYS_INFO_SYS_INFO_WIDGET_APPLICATIONS_H

#include "common/sys_info/sys_info_widget.h"

namespace common {

// The installed software packages with version and publisher.
class SysInfoWidgetApplications final : public SysInfoWidget
{
    Q_OBJECT

public:
    explicit SysInfoWidgetApplications(QWidget* parent = nullptr);
    ~SysInfoWidgetApplications() final;

    std::string category() const final;
    void setSystemInfo(const proto::system_info::SystemInfo& system_info) final;
    QTreeWidget* treeWidget() final { return tree_; }

private:
    QTreeWidget* tree_;
};

} // namespace common

#endif // COMMON_SYS_INFO_SYS_INFO_WIDGET_APPLICATIONS_H
