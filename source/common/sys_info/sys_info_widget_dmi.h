#ifndef COMMON_SYS_INFO_SYS_INFO_WIDGET_DMI_H
#define COMMON_SYS_INFO_SYS_INFO_WIDGET_DMI_H

#include <optional>

#include "common/sys_info/sys_info_widget.h"

namespace common {

// The SMBIOS structure tables: a tree of structure kinds above the parameters of what is selected.
class SysInfoWidgetDmi final : public SysInfoWidget
{
    Q_OBJECT

public:
    static constexpr int kKindCount = 25;

    explicit SysInfoWidgetDmi(QWidget* parent = nullptr);
    ~SysInfoWidgetDmi() final;

    std::string category() const final;
    void setSystemInfo(const proto::system_info::SystemInfo& system_info) final;
    // The table tree.
    QTreeWidget* treeWidget() final { return tree_; }
    // One table per group with every structure of the group.
    void buildReport(SysInfoReport* report) final;

    QTreeWidget* parameterTree() const { return tree_params_; }

    // Structure items of |kind| (all for a negative |index|), owned by the caller.
    QList<QTreeWidgetItem*> tableItems(int kind, int index) const;

private slots:
    void onCurrentTableChanged();

private:
    struct Kind;
    static const Kind* kinds();
    void addGroup(int kind, const char* icon, const QString& title, const QStringList& titles);

    QTreeWidget* tree_;
    QTreeWidget* tree_params_;
    std::optional<proto::system_info::Dmi> dmi_;
};

} // namespace common

#endif // COMMON_SYS_INFO_SYS_INFO_WIDGET_DMI_H
