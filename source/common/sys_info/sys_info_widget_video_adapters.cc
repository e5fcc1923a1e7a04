#include "common/sys_info/sys_info_widget_video_adapters.h"

#include <QTreeWidget>

#include "common/sys_info/formatter.h"
#include "common/sys_info/sys_info_items.h"
#include "proto/system_info_constants.h"

namespace common {

using sys_info_items::addIfNotEmpty;
using sys_info_items::mk;

SysInfoWidgetVideoAdapters::SysInfoWidgetVideoAdapters(QWidget* parent) : SysInfoWidget(parent)
{
    setObjectName("SysInfoVideoAdapters");
    tree_ = createParameterTree();
}

SysInfoWidgetVideoAdapters::~SysInfoWidgetVideoAdapters() = default;

std::string SysInfoWidgetVideoAdapters::category() const
{
    return proto::system_info::kSystemInfo_VideoAdapters;
}

void SysInfoWidgetVideoAdapters::setSystemInfo(const proto::system_info::SystemInfo& system_info)
{
    tree_->clear();
    if (!system_info.has_video_adapters())
    {
        tree_->setEnabled(false);
        return;
    }

    auto temperature = [](uint32_t tenths) { return tr("%1 C").arg(tenths / 10.0, 0, 'f', 1); };
    for (const proto::system_info::VideoAdapters::Adapter& adapter : system_info.video_adapters().adapter())
    {
        QList<QTreeWidgetItem*> rows;
        auto add_size = [&rows](const QString& name, uint64_t size) {
            if (size != 0)
                rows.append(mk(name, Formatter::sizeToString(size), kMemoryIcon));
        };
        auto add_number = [&rows](const QString& name, uint32_t value, const QString& text,
                                  const char* icon) {
            if (value != 0)
                rows.append(mk(name, text, icon));
        };

        addIfNotEmpty(&rows, tr("Description"), adapter.description());
        addIfNotEmpty(&rows, tr("Adapter String"), adapter.adapter_string());
        addIfNotEmpty(&rows, tr("BIOS String"), adapter.bios_string());
        addIfNotEmpty(&rows, tr("Chip Type"), adapter.chip_type());
        addIfNotEmpty(&rows, tr("DAC Type"), adapter.dac_type());
        if (adapter.bus_number() >= 0 && adapter.device_number() >= 0 && adapter.function_number() >= 0)
        {
            rows.append(mk(tr("Location"), tr("Bus %1, device %2, function %3")
                                               .arg(adapter.bus_number())
                                               .arg(adapter.device_number())
                                               .arg(adapter.function_number())));
        }
        add_size(tr("Memory Size"), adapter.memory_size());
        add_size(tr("Memory Used"), adapter.memory_used());
        add_size(tr("Shared Memory Size"), adapter.shared_memory_size());
        add_size(tr("Shared Memory Used"), adapter.shared_memory_used());
        if (adapter.memory_frequency() != 0)
        {
            rows.append(mk(tr("Memory Frequency"), tr("%1 MHz").arg(adapter.memory_frequency() / 1000000),
                           kFrequencyIcon));
        }
        addIfNotEmpty(&rows, tr("Driver Date"), adapter.driver_date());
        addIfNotEmpty(&rows, tr("Driver Version"), adapter.driver_version());
        addIfNotEmpty(&rows, tr("Driver Provider"), adapter.driver_provider());
        add_number(
            tr("Driver Model"), adapter.driver_model(),
            tr("WDDM %1.%2").arg(adapter.driver_model() / 1000).arg((adapter.driver_model() % 1000) / 100),
            nullptr);
        add_number(tr("Temperature"), adapter.temperature(), temperature(adapter.temperature()),
                   kTemperatureIcon);
        add_number(tr("Maximum Temperature"), adapter.temperature_max(),
                   temperature(adapter.temperature_max()), kTemperatureIcon);
        add_number(tr("Fan Speed"), adapter.fan_rpm(), tr("%1 RPM").arg(adapter.fan_rpm()), kFanIcon);
        add_number(tr("Maximum Fan Speed"), adapter.fan_rpm_max(), tr("%1 RPM").arg(adapter.fan_rpm_max()),
                   kFanIcon);
        add_number(tr("Power Usage"), adapter.power(), QString("%1%").arg(adapter.power() / 10.0, 0, 'f', 1),
                   kElectricityIcon);

        if (!rows.isEmpty())
        {
            tree_->addTopLevelItem(
                sys_info_items::group(kVideoCardIcon, QString::fromStdString(adapter.description()), rows));
        }
    }
    for (int i = 0; i < tree_->topLevelItemCount(); ++i)
        tree_->topLevelItem(i)->setExpanded(true);
    fitColumns(1);
}

} // namespace common
