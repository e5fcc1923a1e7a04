#ifndef COMMON_SYS_INFO_SYS_INFO_WIDGET_CPU_H
#define COMMON_SYS_INFO_SYS_INFO_WIDGET_CPU_H

#include "common/sys_info/sys_info_widget.h"

namespace common {

// The processor: its identity values, caches and CPUID features.
class SysInfoWidgetCpu final : public SysInfoWidget
{
    Q_OBJECT

public:
    explicit SysInfoWidgetCpu(QWidget* parent = nullptr);
    ~SysInfoWidgetCpu() final;

    std::string category() const final;
    void setSystemInfo(const proto::system_info::SystemInfo& system_info) final;
    QTreeWidget* treeWidget() final { return tree_; }

    QList<QTreeWidgetItem*> identityParameters(const proto::system_info::Processor& processor) const;
    QList<QTreeWidgetItem*> cacheParameters(const proto::system_info::Processor& processor) const;
    // |kind| 0 instruction set, 1 security, 2 power management, 3 virtualization, else other.
    QList<QTreeWidgetItem*> featureParameters(const proto::system_info::Processor& processor, int kind) const;

private:
    QTreeWidget* tree_;
};

} // namespace common

#endif // COMMON_SYS_INFO_SYS_INFO_WIDGET_CPU_H
