#include "common/sys_info/sys_info_widget_devices.h"

#include <QAction>
#include <QTreeWidget>

#include "base/application/theme_icons.h"
#include "common/sys_info/collated_tree_item.h"
#include "proto/system_info_constants.h"

namespace common {

SysInfoWidgetDevices::SysInfoWidgetDevices(QWidget* parent) : SysInfoWidget(parent)
{
    setObjectName("SysInfoDevices");
    tree_ = createTree({ tr("Name"), tr("Driver Vendor"), tr("Device ID") });
    tree_->setIndentation(0);
    tree_->setSortingEnabled(true);
    tree_->sortByColumn(0, Qt::AscendingOrder);
    tree_->setMouseTracking(true);
    tree_->setColumnWidth(0, 200);
    tree_->setColumnWidth(1, 90);
    tree_->setColumnWidth(2, 90);

    QAction* copy_row = createAction("action_copy_row", tr("Copy Row"));
    connect(copy_row, &QAction::triggered, this, [this]() { copyRow(tree_->currentItem()); });
    QAction* copy_value = createAction("action_copy_value", tr("Copy Value"));
    connect(copy_value, &QAction::triggered, this,
            [this]() { copyColumn(tree_->currentItem(), current_column_); });
    QAction* find_device = createAction("action_find_device", tr("Search in Google"));
    find_device->setVisible(webSearchAllowed());
    connect(find_device, &QAction::triggered, this, [this]() {
        // The name says what the device is; the other cells may be empty.
        QTreeWidgetItem* item = tree_->currentItem();
        if (!item)
            return;
        const QString text = item->text(0);
        if (!text.isEmpty())
            searchInGoogle(text);
    });
    setContextMenu(tree_, { copy_row, copy_value, nullptr, find_device });
    connect(tree_, &QTreeWidget::itemDoubleClicked, this, [](QTreeWidgetItem* item) { copyRow(item); });
    connect(tree_, &QTreeWidget::itemEntered, this,
            [this](QTreeWidgetItem*, int column) { current_column_ = column; });
}

SysInfoWidgetDevices::~SysInfoWidgetDevices() = default;

std::string SysInfoWidgetDevices::category() const
{
    return proto::system_info::kSystemInfo_Devices;
}

void SysInfoWidgetDevices::setSystemInfo(const proto::system_info::SystemInfo& system_info)
{
    tree_->clear();
    if (!system_info.has_windows_devices())
    {
        tree_->setEnabled(false);
        return;
    }

    const QIcon icon = base::themeIcon(kNetworkCardIcon);
    for (const proto::system_info::WindowsDevices::Device& device : system_info.windows_devices().device())
    {
        QString name = QString::fromStdString(device.friendly_name());
        if (name.isEmpty())
            name = QString::fromStdString(device.description());
        if (name.isEmpty())
            continue;
        auto* item = new CollatedTreeItem();
        item->setIcon(0, icon);
        item->setText(0, name);
        item->setText(1, QString::fromStdString(device.driver_vendor()));
        item->setText(2, QString::fromStdString(device.device_id()));
        tree_->addTopLevelItem(item);
    }
}

} // namespace common
