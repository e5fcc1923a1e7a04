#ifndef COMMON_SYS_INFO_SYS_INFO_WIDGET_LICENSES_H
#define COMMON_SYS_INFO_SYS_INFO_WIDGET_LICENSES_H

#include "common/sys_info/sys_info_widget.h"

namespace common {

// The licence records of installed software.
class SysInfoWidgetLicenses final : public SysInfoWidget
{
    Q_OBJECT

public:
    explicit SysInfoWidgetLicenses(QWidget* parent = nullptr);
    ~SysInfoWidgetLicenses() final;

    std::string category() const final;
    void setSystemInfo(const proto::system_info::SystemInfo& system_info) final;
    QTreeWidget* treeWidget() final { return tree_; }

private:
    QTreeWidget* tree_;
};

} // namespace common

#endif // COMMON_SYS_INFO_SYS_INFO_WIDGET_LICENSES_H
