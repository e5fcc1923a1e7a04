#ifndef COMMON_SYS_INFO_SYS_INFO_WIDGET_OPEN_FILES_H
#define COMMON_SYS_INFO_SYS_INFO_WIDGET_OPEN_FILES_H

#include "common/sys_info/sys_info_widget.h"

namespace common {

// The files that remote users hold open through the shares.
class SysInfoWidgetOpenFiles final : public SysInfoWidget
{
    Q_OBJECT

public:
    explicit SysInfoWidgetOpenFiles(QWidget* parent = nullptr);
    ~SysInfoWidgetOpenFiles() final;

    std::string category() const final;
    void setSystemInfo(const proto::system_info::SystemInfo& system_info) final;
    QTreeWidget* treeWidget() final { return tree_; }

private:
    QTreeWidget* tree_;
};

} // namespace common

#endif // COMMON_SYS_INFO_SYS_INFO_WIDGET_OPEN_FILES_H
