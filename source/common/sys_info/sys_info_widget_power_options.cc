#include "common/sys_info/sys_info_widget_power_options.h"

#include <QTreeWidget>

#include "common/sys_info/formatter.h"
#include "common/sys_info/sys_info_items.h"
#include "proto/system_info_constants.h"

namespace common {

using sys_info_items::addIfNotEmpty;
using sys_info_items::mk;

namespace si = proto::system_info;

SysInfoWidgetPowerOptions::SysInfoWidgetPowerOptions(QWidget* parent) : SysInfoWidget(parent)
{
    setObjectName("SysInfoPowerOptions");
    tree_ = createParameterTree();
    tree_->setIndentation(25);
}

SysInfoWidgetPowerOptions::~SysInfoWidgetPowerOptions() = default;

std::string SysInfoWidgetPowerOptions::category() const
{
    return si::kSystemInfo_PowerOptions;
}

// static
QString SysInfoWidgetPowerOptions::powerSourceToString(si::PowerOptions::PowerSource source)
{
    switch (source)
    {
        case si::PowerOptions::POWER_SOURCE_DC_BATTERY: return tr("DC Battery");
        case si::PowerOptions::POWER_SOURCE_AC_LINE: return tr("AC Line");
        default: return tr("Unknown");
    }
}

// static
QString SysInfoWidgetPowerOptions::batteryStatusToString(si::PowerOptions::BatteryStatus status)
{
    switch (status)
    {
        case si::PowerOptions::BATTERY_STATUS_HIGH: return tr("High");
        case si::PowerOptions::BATTERY_STATUS_LOW: return tr("Low");
        case si::PowerOptions::BATTERY_STATUS_CRITICAL: return tr("Critical");
        case si::PowerOptions::BATTERY_STATUS_CHARGING: return tr("Charging");
        case si::PowerOptions::BATTERY_STATUS_NO_BATTERY: return tr("No Battery");
        default: return tr("Unknown");
    }
}

void SysInfoWidgetPowerOptions::setSystemInfo(const si::SystemInfo& system_info)
{
    tree_->clear();
    if (!system_info.has_power_options())
    {
        tree_->setEnabled(false);
        return;
    }

    const si::PowerOptions& power = system_info.power_options();
    QList<QTreeWidgetItem*> top;
    top.append(mk(tr("Power Source"), powerSourceToString(power.power_source()), kElectricalIcon));
    top.append(mk(tr("Battery Status"), batteryStatusToString(power.battery_status()), kElectricalIcon));
    const bool has_battery = power.battery_status() != si::PowerOptions::BATTERY_STATUS_UNKNOWN &&
                             power.battery_status() != si::PowerOptions::BATTERY_STATUS_NO_BATTERY;
    if (has_battery)
    {
        top.append(mk(tr("Battery Life Percent"), QString("%1%").arg(power.battery_life_percent()),
                      kElectricalIcon));
        if (power.full_battery_life_time() != 0)
        {
            top.append(mk(tr("Full Battery Life Time"),
                          Formatter::delayToString(
                              std::chrono::seconds(static_cast<int64_t>(power.full_battery_life_time()))),
                          kElectricalIcon));
        }
        if (power.remaining_battery_life_time() != 0)
        {
            top.append(mk(tr("Remaining Battery Life Time"),
                          Formatter::delayToString(std::chrono::seconds(
                              static_cast<int64_t>(power.remaining_battery_life_time()))),
                          kElectricalIcon));
        }
    }
    tree_->addTopLevelItems(top);
    tree_->setIndentation(power.battery_size() > 0 ? 20 : 0);

    for (int i = 0; i < power.battery_size(); ++i)
    {
        const si::PowerOptions::Battery& battery = power.battery(i);
        QList<QTreeWidgetItem*> rows;
        auto add_number = [&rows](const QString& name, uint32_t value, const QString& text) {
            if (value != 0)
                rows.append(mk(name, text));
        };
        addIfNotEmpty(&rows, tr("Device Name"), battery.device_name());
        addIfNotEmpty(&rows, tr("Manufacturer"), battery.manufacturer());
        addIfNotEmpty(&rows, tr("Manufacture Date"), battery.manufacture_date());
        addIfNotEmpty(&rows, tr("Unique Id"), battery.unique_id());
        addIfNotEmpty(&rows, tr("Serial Number"), battery.serial_number());
        addIfNotEmpty(&rows, tr("Temperature"), battery.temperature(), kTemperatureIcon);
        add_number(tr("Design Capacity"), battery.design_capacity(),
                   tr("%1 mWh").arg(battery.design_capacity()));
        addIfNotEmpty(&rows, tr("Type"), battery.type());
        add_number(tr("Full Charged Capacity"), battery.full_charged_capacity(),
                   tr("%1 mWh").arg(battery.full_charged_capacity()));
        add_number(tr("Depreciation"), battery.depreciation(), QString("%1%").arg(battery.depreciation()));
        add_number(tr("Current Capacity"), battery.current_capacity(),
                   tr("%1 mWh").arg(battery.current_capacity()));
        add_number(tr("Voltage"), battery.voltage(), tr("%1 mV").arg(battery.voltage()));

        QList<QTreeWidgetItem*> states;
        const struct
        {
            uint32_t bit;
            QString text;
        } kStates[] = {
            { 1, tr("Charging") }, { 2, tr("Critical") }, { 4, tr("Discharging") }, { 8, tr("Power OnLine") }
        };
        for (const auto& state : kStates)
        {
            if (battery.state() & state.bit)
                states.append(mk(state.text, tr("Yes")));
        }
        if (!states.isEmpty())
            rows.append(sys_info_items::group(nullptr, tr("State"), states));

        if (!rows.isEmpty())
            tree_->addTopLevelItem(
                sys_info_items::group(kElectricalIcon, tr("Battery #%1").arg(i + 1), rows));
    }
    for (int i = 0; i < tree_->topLevelItemCount(); ++i)
        tree_->topLevelItem(i)->setExpanded(true);
    fitColumns(1);
}

} // namespace common
