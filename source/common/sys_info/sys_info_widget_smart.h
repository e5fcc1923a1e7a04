#ifndef COMMON_SYS_INFO_SYS_INFO_WIDGET_SMART_H
#define COMMON_SYS_INFO_SYS_INFO_WIDGET_SMART_H

#include <optional>

#include "common/sys_info/sys_info_widget.h"

namespace common {

// The health of the physical drives: a drive list above the ATA attributes or the NVMe health log
// of the selected drive, each with the verdicts and units made here.
class SysInfoWidgetSmart final : public SysInfoWidget
{
    Q_OBJECT

public:
    explicit SysInfoWidgetSmart(QWidget* parent = nullptr);
    ~SysInfoWidgetSmart() final;

    std::string category() const final;
    void setSystemInfo(const proto::system_info::SystemInfo& system_info) final;
    // The health table.
    QTreeWidget* treeWidget() final { return tree_health_; }
    // One table per drive, whichever is selected.
    void buildReport(SysInfoReport* report) final;

    QTreeWidget* driveList() const { return tree_; }

    // |index| is a valid position in the stored drives.
    QString driveTitle(int index) const;
    QStringList healthHeader(int index) const;
    QList<QTreeWidgetItem*> healthItems(int index) const;
    QList<QTreeWidgetItem*> ataHealth(int index) const;
    QList<QTreeWidgetItem*> nvmeHealth(int index) const;

    static QString attributeName(uint32_t id);

private slots:
    void onCurrentDriveChanged();

private:
    QTreeWidget* tree_;
    QTreeWidget* tree_health_;
    std::optional<proto::system_info::PhysicalDrives> drives_;
};

} // namespace common

#endif // COMMON_SYS_INFO_SYS_INFO_WIDGET_SMART_H
