#include "common/sys_info/sys_info_widget_monitors.h"

#include <QTreeWidget>

#include <cmath>
#include <limits>

#include "base/application/theme_icons.h"
#include "common/sys_info/sys_info_items.h"
#include "proto/system_info_constants.h"

namespace common {

using sys_info_items::addIfNotEmpty;
using sys_info_items::mk;

namespace {

bool notZero(double value)
{
    return std::abs(value) >= std::numeric_limits<double>::epsilon();
}

// Sets |icon| on |item| and everything below it, whatever they held.
void setIconEverywhere(QTreeWidgetItem* item, const QIcon& icon)
{
    item->setIcon(0, icon);
    for (int i = 0; i < item->childCount(); ++i)
        setIconEverywhere(item->child(i), icon);
}

} // namespace

SysInfoWidgetMonitors::SysInfoWidgetMonitors(QWidget* parent) : SysInfoWidget(parent)
{
    setObjectName("SysInfoMonitors");
    tree_ = createParameterTree();
}

SysInfoWidgetMonitors::~SysInfoWidgetMonitors() = default;

std::string SysInfoWidgetMonitors::category() const
{
    return proto::system_info::kSystemInfo_Monitors;
}

// static
QString
SysInfoWidgetMonitors::inputSignalTypeToString(proto::system_info::Monitors::Monitor::InputSignalType type)
{
    switch (type)
    {
        case proto::system_info::Monitors::Monitor::INPUT_SIGNAL_TYPE_ANALOG: return tr("Analog");
        case proto::system_info::Monitors::Monitor::INPUT_SIGNAL_TYPE_DIGITAL: return tr("Digital");
        default: return tr("Unknown");
    }
}

void SysInfoWidgetMonitors::setSystemInfo(const proto::system_info::SystemInfo& system_info)
{
    tree_->clear();
    if (!system_info.has_monitors())
    {
        tree_->setEnabled(false);
        return;
    }

    const QIcon icon = base::themeIcon(kImacIcon);
    for (const proto::system_info::Monitors::Monitor& monitor : system_info.monitors().monitor())
    {
        if (monitor.system_name().empty())
            continue;

        QList<QTreeWidgetItem*> rows;
        addIfNotEmpty(&rows, tr("Monitor Name"), monitor.monitor_name());
        addIfNotEmpty(&rows, tr("Manufacturer Name"), monitor.manufacturer_name());
        addIfNotEmpty(&rows, tr("Monitor ID"), monitor.monitor_id());
        addIfNotEmpty(&rows, tr("Serial Number"), monitor.serial_number());
        if (monitor.edid_version() != 0)
        {
            rows.append(mk(tr("EDID Version"),
                           QString("%1.%2").arg(monitor.edid_version()).arg(monitor.edid_revision())));
        }
        if (monitor.week_of_manufacture() != 0 && monitor.year_of_manufacture() != 0)
        {
            rows.append(
                mk(tr("Date Of Manufacture"),
                   tr("Week %1 / %2").arg(monitor.week_of_manufacture()).arg(monitor.year_of_manufacture())));
        }
        if (notZero(monitor.gamma()))
            rows.append(mk(tr("Gamma"), QString::number(monitor.gamma(), 'f', 1)));
        const int width = monitor.max_horizontal_image_size();
        const int height = monitor.max_vertical_image_size();
        if (width != 0 && height != 0)
        {
            rows.append(mk(tr("Image Size"), tr("%1x%2 cm").arg(width).arg(height)));
            const double inches =
                std::sqrt(static_cast<double>(width) * width + static_cast<double>(height) * height) / 2.54;
            rows.append(mk(tr("Diagonal Size"), QString("%1\"").arg(inches, 0, 'f', 1)));
        }
        if (monitor.horizontal_resolution() != 0 && monitor.vertical_resoulution() != 0)
        {
            rows.append(mk(
                tr("Resolution"),
                QString("%1x%2").arg(monitor.horizontal_resolution()).arg(monitor.vertical_resoulution())));
        }
        if (monitor.min_horizontal_rate() != 0 && monitor.max_horizontal_rate() != 0)
        {
            rows.append(
                mk(tr("Horizontal Frequency"),
                   tr("%1 - %2 kHz").arg(monitor.min_horizontal_rate()).arg(monitor.max_horizontal_rate())));
        }
        if (monitor.min_vertical_rate() != 0 && monitor.max_vertical_rate() != 0)
        {
            rows.append(
                mk(tr("Vertical Frequency"),
                   tr("%1 - %2 Hz").arg(monitor.min_vertical_rate()).arg(monitor.max_vertical_rate())));
        }
        if (notZero(monitor.pixel_clock()))
        {
            rows.append(
                mk(tr("Pixel Clock"), tr("%1 MHz").arg(QString::number(monitor.pixel_clock(), 'g',
                                                                       QLocale::FloatingPointShortest))));
        }
        if (monitor.max_pixel_clock() != 0)
            rows.append(mk(tr("Maximum Pixel Clock"), tr("%1 MHz").arg(monitor.max_pixel_clock())));
        rows.append(mk(tr("Input Signal Type"), inputSignalTypeToString(monitor.input_signal_type())));

        auto yes_no = [](bool value) { return value ? tr("Yes") : tr("No"); };
        rows.append(sys_info_items::group(
            nullptr, tr("Supported Features"),
            { mk("Default GTF", yes_no(monitor.default_gtf_supported())),
              mk("Suspend", yes_no(monitor.suspend_supported())),
              mk("Standby", yes_no(monitor.standby_supported())),
              mk("Active Off", yes_no(monitor.active_off_supported())),
              mk("Preferred Timing Mode", yes_no(monitor.preferred_timing_mode_supported())),
              mk("sRGB", yes_no(monitor.srgb_supported())) }));
        if (monitor.timings_size() > 0)
        {
            QList<QTreeWidgetItem*> modes;
            for (const auto& timing : monitor.timings())
            {
                modes.append(mk(QString("%1x%2").arg(timing.width()).arg(timing.height()),
                                tr("%1 Hz").arg(timing.frequency())));
            }
            rows.append(sys_info_items::group(nullptr, tr("Supported Video Modes"), modes));
        }

        QTreeWidgetItem* branch =
            sys_info_items::group(nullptr, QString::fromStdString(monitor.system_name()), rows);
        setIconEverywhere(branch, icon);
        tree_->addTopLevelItem(branch);
    }
    for (int i = 0; i < tree_->topLevelItemCount(); ++i)
        tree_->topLevelItem(i)->setExpanded(true);
    fitColumns(1);
}

} // namespace common
