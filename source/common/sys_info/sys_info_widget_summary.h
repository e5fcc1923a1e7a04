#ifndef COMMON_SYS_INFO_SYS_INFO_WIDGET_SUMMARY_H
#define COMMON_SYS_INFO_SYS_INFO_WIDGET_SUMMARY_H

#include <QVersionNumber>

#include <optional>

#include "common/sys_info/sys_info_widget.h"

namespace common {

// The first page: an overview of the computer, the product versions, the operating system,
// motherboard, processor, BIOS, memory and logical drives, from every reply the view receives.
class SysInfoWidgetSummary final : public SysInfoWidget
{
    Q_OBJECT

public:
    explicit SysInfoWidgetSummary(QWidget* parent = nullptr);
    ~SysInfoWidgetSummary() final;

    std::string category() const final;
    std::vector<proto::system_info::SystemInfoRequest> requests() const final;
    void setSystemInfo(const proto::system_info::SystemInfo& system_info) final;
    QTreeWidget* treeWidget() final { return tree_; }

    // Shown from the next rebuild on; an empty version shows no row.
    void setClientVersion(const QVersionNumber& version);
    void setHostVersion(const QVersionNumber& version);
    void setRouterVersion(const QVersionNumber& version);

private:
    void rebuild();

    QTreeWidget* tree_;
    std::optional<proto::system_info::Computer> computer_;
    std::optional<proto::system_info::OperatingSystem> operating_system_;
    std::optional<proto::system_info::Processor> processor_;
    std::optional<proto::system_info::Dmi> dmi_;
    std::optional<proto::system_info::LogicalDrives> logical_drives_;
    QString router_version_;
    QString host_version_;
    QString client_version_;
};

} // namespace common

#endif // COMMON_SYS_INFO_SYS_INFO_WIDGET_SUMMARY_H
