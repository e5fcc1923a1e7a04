#include "common/sys_info/sys_info_widget_drives.h"

#include <QTreeWidget>

#include "base/application/theme_icons.h"
#include "common/sys_info/formatter.h"
#include "common/sys_info/sys_info_items.h"
#include "proto/system_info_constants.h"

namespace common {

using sys_info_items::addIfNotEmpty;
using sys_info_items::mk;

SysInfoWidgetDrives::SysInfoWidgetDrives(QWidget* parent) : SysInfoWidget(parent)
{
    setObjectName("SysInfoDrives");
    tree_ = createParameterTree();
}

SysInfoWidgetDrives::~SysInfoWidgetDrives() = default;

std::string SysInfoWidgetDrives::category() const
{
    return proto::system_info::kSystemInfo_Drives;
}

// static
QString SysInfoWidgetDrives::busTypeToString(int bus_type)
{
    static const char* const kNames[] = { "SCSI",
                                          "ATAPI",
                                          "ATA",
                                          "IEEE 1394",
                                          "SSA",
                                          "Fibre Channel",
                                          "USB",
                                          "RAID",
                                          "iSCSI",
                                          "SAS",
                                          "SATA",
                                          "SD",
                                          "MMC",
                                          "Virtual",
                                          "File Backed Virtual",
                                          "NVMe",
                                          "Storage Spaces",
                                          "SCM",
                                          "UFS",
                                          "NVMe-oF" };
    if (bus_type < 1 || bus_type > static_cast<int>(std::size(kNames)))
        return QString();
    return kNames[bus_type - 1];
}

void SysInfoWidgetDrives::setSystemInfo(const proto::system_info::SystemInfo& system_info)
{
    tree_->clear();
    tree_->setEnabled(system_info.has_physical_drives());
    if (!system_info.has_physical_drives())
        return;

    const QIcon icon = base::themeIcon(kHddIcon);
    for (const proto::system_info::PhysicalDrives::Drive& drive : system_info.physical_drives().drive())
    {
        QList<QTreeWidgetItem*> rows;
        addIfNotEmpty(&rows, tr("Path"), drive.path());
        addIfNotEmpty(&rows, tr("Model"), drive.model());
        addIfNotEmpty(&rows, tr("Serial Number"), drive.serial_number());
        addIfNotEmpty(&rows, tr("Firmware Revision"), drive.firmware_revision());
        addIfNotEmpty(&rows, tr("Bus Type"), busTypeToString(drive.bus_type()));
        if (drive.size() != 0)
            rows.append(mk(tr("Size"), Formatter::sizeToString(drive.size())));
        if (drive.media_type() != 0)
        {
            rows.append(
                mk(tr("Media Type"),
                   drive.media_type() == proto::system_info::PhysicalDrives::Drive::MEDIA_TYPE_SOLID_STATE
                       ? tr("Solid State")
                       : tr("Rotating")));
        }
        if (drive.rotation_rate() != 0)
            rows.append(mk(tr("Rotation Rate"), tr("%1 RPM").arg(drive.rotation_rate())));
        if (drive.buffer_size() != 0)
            rows.append(mk(tr("Cache Size"), Formatter::sizeToString(drive.buffer_size())));
        rows.append(mk(tr("Removable"), drive.removable() ? tr("Yes") : tr("No")));

        for (QTreeWidgetItem* row : rows)
            row->setIcon(0, icon);
        const std::string& title = drive.model().empty() ? drive.path() : drive.model();
        QTreeWidgetItem* item = sys_info_items::group(kHddIcon, QString::fromStdString(title), rows);
        tree_->addTopLevelItem(item);
        item->setExpanded(true);
    }
    fitColumns(1);
}

} // namespace common
