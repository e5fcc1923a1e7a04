#include "common/sys_info/sys_info_widget_dmi.h"

#include <QAction>
#include <QCoreApplication>
#include <QSplitter>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <functional>

#include "common/desktop/isolated_cell_delegate.h"
#include "common/sys_info/formatter.h"
#include "common/sys_info/sys_info_items.h"
#include "common/sys_info/sys_info_report.h"
#include "proto/system_info_constants.h"

namespace common {

namespace si = proto::system_info;
using sys_info_items::mk;

namespace {

// Every text of this page, marked with its context for the catalogues.
QString dmiTr(const char* text)
{
    return QCoreApplication::translate("SysInfoWidgetDmi", text);
}

QString utf8(const std::string& text)
{
    return QString::fromStdString(text);
}

// The rows of one structure, by the kinds of value of the parameter tables.
class Rows
{
public:
    Rows& text(const char* label, const std::string& value)
    {
        if (!value.empty())
            rows_.append(mk(dmiTr(label), utf8(value)));
        return *this;
    }
    Rows& number(const char* label, uint64_t value, bool always = false)
    {
        if (value != 0 || always)
            rows_.append(mk(dmiTr(label), QString::number(value)));
        return *this;
    }
    Rows& size(const char* label, uint64_t value)
    {
        if (value != 0)
            rows_.append(mk(dmiTr(label), Formatter::sizeToString(value)));
        return *this;
    }
    Rows& hex(const char* label, uint64_t value)
    {
        if (value != 0)
            rows_.append(mk(dmiTr(label), QString("0x%1").arg(value, 0, 16).toUpper().replace("0X", "0x")));
        return *this;
    }
    Rows& yesNo(const char* label, bool value)
    {
        rows_.append(mk(dmiTr(label), value ? dmiTr(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Yes"))
                                            : dmiTr(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "No"))));
        return *this;
    }
    // |pattern| (translated) with the value; left out when 0.
    Rows& unit(const char* label, const char* pattern, uint64_t value, const char* icon = nullptr)
    {
        if (value != 0)
            rows_.append(mk(dmiTr(label), dmiTr(pattern).arg(value), icon));
        return *this;
    }
    Rows& row(const QString& label, const QString& value)
    {
        rows_.append(mk(label, value));
        return *this;
    }
    Rows& group(const char* label, const QList<QTreeWidgetItem*>& children)
    {
        rows_.append(sys_info_items::group(nullptr, dmiTr(label), children));
        return *this;
    }
    QList<QTreeWidgetItem*> take() { return std::move(rows_); }

private:
    QList<QTreeWidgetItem*> rows_;
};

QString firstOf(std::initializer_list<std::string> fields, const QString& fallback)
{
    for (const std::string& field : fields)
    {
        if (!field.empty())
            return utf8(field);
    }
    return fallback;
}

QString numbered(const char* pattern, int index)
{
    return dmiTr(pattern).arg(index + 1);
}

QString probeReading(int kind, int32_t value, const QString& unit)
{
    const QString number = kind == 17 ? QString::number(value / 10.0, 'f', 1) : QString::number(value);
    return QString("%1 %2").arg(number, unit);
}

QList<QTreeWidgetItem*> probeRows(int kind, const si::Dmi::Probe& probe)
{
    const QString unit = kind == 15   ? dmiTr(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "mV"))
                         : kind == 17 ? dmiTr(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "C"))
                                      : dmiTr(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "mA"));
    Rows rows;
    rows.text(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Description"), probe.description())
        .text(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Location"), probe.location())
        .text(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Status"), probe.status());
    const std::pair<const char*, int32_t> readings[] = {
        { QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Nominal Value"), probe.nominal_value() },
        { QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Maximum Value"), probe.max_value() },
        { QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Minimum Value"), probe.min_value() },
        { QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Tolerance"), probe.tolerance() }
    };
    for (const auto& [label, value] : readings)
    {
        if (value != 0)
            rows.row(dmiTr(label), probeReading(kind, value, unit));
    }
    if (probe.resolution() != 0)
    {
        const QString number = kind == 17 ? QString::number(probe.resolution() / 1000.0, 'f', 3)
                                          : QString::number(probe.resolution() / 10.0, 'f', 1);
        rows.row(dmiTr(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Resolution")),
                 QString("%1 %2").arg(number, unit));
    }
    if (probe.accuracy() != 0)
        rows.row(dmiTr(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Accuracy")),
                 QString("%1%").arg(probe.accuracy() / 100.0, 0, 'f', 2));
    return rows.take();
}

QList<QTreeWidgetItem*> addressRows(const char* first_label, const std::string& first, uint64_t start,
                                    uint64_t end, uint64_t size)
{
    Rows rows;
    rows.text(first_label, first);
    if (size != 0)
    {
        rows.row(dmiTr(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Starting Address")),
                 QString("0x%1").arg(QString::number(start, 16).toUpper()));
        rows.row(dmiTr(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Ending Address")),
                 QString("0x%1").arg(QString::number(end, 16).toUpper()));
        rows.size(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Size"), size);
    }
    return rows.take();
}

QList<QTreeWidgetItem*> stringRows(const char* pattern,
                                   const google::protobuf::RepeatedPtrField<std::string>& list)
{
    Rows rows;
    for (int i = 0; i < list.size(); ++i)
        rows.row(numbered(pattern, i), utf8(list[i]));
    return rows.take();
}

} // namespace

// One structure kind: its group, how many structures it has, and each structure's title and rows.
struct SysInfoWidgetDmi::Kind
{
    const char* group;
    const char* icon;
    // Single-item kinds have a fixed title and one structure when there is something to show.
    const char* single_title;
    std::function<int(const si::Dmi&)> count;
    std::function<QString(const si::Dmi&, int)> title;
    std::function<QList<QTreeWidgetItem*>(const si::Dmi&, int)> rows;
};

// static
const SysInfoWidgetDmi::Kind* SysInfoWidgetDmi::kinds()
{
    static const Kind kKinds[kKindCount] = {
        { QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "BIOS"), kMicrochipIcon, nullptr,
          [](const si::Dmi& d) { return d.bios_size(); },
          [](const si::Dmi& d, int i) {
              return firstOf({ d.bios(i).vendor() }, dmiTr(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "BIOS")));
          },
          [](const si::Dmi& d, int i) {
              const auto& b = d.bios(i);
              Rows rows;
              rows.text(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Vendor"), b.vendor())
                  .text(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Version"), b.version())
                  .text(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Release Date"), b.release_date());
              rows.hex(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Address"), b.address())
                  .size(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "ROM Size"), b.rom_size())
                  .text(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Revision"), b.revision());
              rows.text(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Firmware Revision"), b.firmware_revision());
              if (b.characteristic_size() > 0)
              {
                  QList<QTreeWidgetItem*> list;
                  for (const std::string& c : b.characteristic())
                      list.append(mk(utf8(c), QString()));
                  rows.group(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Characteristics"), list);
              }
              return rows.take();
          } },
        { QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Motherboard"), kMotherboardIcon, nullptr,
          [](const si::Dmi& d) { return d.baseboard_size(); },
          [](const si::Dmi& d, int i) {
              return firstOf({ d.baseboard(i).product(), d.baseboard(i).manufacturer() },
                             numbered(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Board %1"), i));
          },
          [](const si::Dmi& d, int i) {
              const auto& b = d.baseboard(i);
              Rows rows;
              rows.text(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Manufacturer"), b.manufacturer())
                  .text(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Product"), b.product())
                  .text(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Version"), b.version());
              rows.text(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Serial Number"), b.serial_number())
                  .text(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Asset Tag"), b.asset_tag());
              rows.text(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Location in Chassis"), b.location())
                  .text(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Type"), b.type());
              Rows features;
              features.yesNo(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Hosting Board"), b.hosting_board())
                  .yesNo(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Requires Daughter Board"),
                         b.requires_daughter_board())
                  .yesNo(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Removable"), b.removable())
                  .yesNo(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Replaceable"), b.replaceable())
                  .yesNo(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Hot Swappable"), b.hot_swappable());
              rows.group(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Features"), features.take());
              return rows.take();
          } },
        { QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Chassis"), kComputerCaseIcon, nullptr,
          [](const si::Dmi& d) { return d.chassis_size(); },
          [](const si::Dmi& d, int i) {
              return firstOf({ d.chassis(i).type(), d.chassis(i).manufacturer() },
                             numbered(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Chassis %1"), i));
          },
          [](const si::Dmi& d, int i) {
              const auto& c = d.chassis(i);
              Rows rows;
              rows.text(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Manufacturer"), c.manufacturer())
                  .text(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Type"), c.type())
                  .yesNo(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Lock Present"), c.lock_present());
              rows.text(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Version"), c.version())
                  .text(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Serial Number"), c.serial_number())
                  .text(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Asset Tag"), c.asset_tag());
              rows.text(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "SKU Number"), c.sku_number())
                  .text(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Boot-up State"), c.boot_up_state());
              rows.text(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Power Supply State"), c.power_supply_state())
                  .text(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Thermal State"), c.thermal_state());
              rows.text(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Security Status"), c.security_status())
                  .unit(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Height"),
                        QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "%1 U"), c.height());
              rows.number(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Power Cords"), c.power_cords());
              return rows.take();
          } },
        { QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Processors"), kMicrochipIcon, nullptr,
          [](const si::Dmi& d) { return d.processor_size(); },
          [](const si::Dmi& d, int i) {
              return firstOf({ d.processor(i).version(), d.processor(i).socket_designation() },
                             numbered(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Processor %1"), i));
          },
          [](const si::Dmi& d, int i) {
              const auto& p = d.processor(i);
              Rows rows;
              if (!p.populated())
                  return rows
                      .row(dmiTr(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Installed")),
                           dmiTr(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "No")))
                      .take();
              rows.text(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Manufacturer"), p.manufacturer())
                  .text(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Version"), p.version())
                  .text(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Family"), p.family());
              rows.text(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Type"), p.type())
                  .text(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Status"), p.status())
                  .text(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Socket Designation"), p.socket_designation());
              rows.text(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Socket"), p.socket())
                  .text(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Socket Type"), p.socket_type());
              if (p.id() != 0)
                  rows.row(dmiTr(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "ID")),
                           QString(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "%1"))
                               .arg(p.id(), 16, 16, QChar('0'))
                               .toUpper());
              if (p.voltage() > 0)
                  rows.row(dmiTr(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Voltage")),
                           dmiTr(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "%1 V")).arg(p.voltage(), 0, 'f', 1));
              rows.unit(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "External Clock"),
                        QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "%1 MHz"), p.external_clock(), kFrequencyIcon);
              rows.unit(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Max Speed"),
                        QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "%1 MHz"), p.max_speed(), kFrequencyIcon);
              rows.unit(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Current Speed"),
                        QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "%1 MHz"), p.current_speed(), kFrequencyIcon);
              rows.number(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Core Count"), p.core_count())
                  .number(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Cores Enabled"), p.core_enabled());
              rows.number(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Thread Count"), p.thread_count())
                  .number(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Threads Enabled"), p.thread_enabled());
              rows.text(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Serial Number"), p.serial_number())
                  .text(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Asset Tag"), p.asset_tag());
              rows.text(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Part Number"), p.part_number())
                  .yesNo(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "64-bit Capable"), p.support_64bit());
              rows.yesNo(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Multi-Core"), p.support_multi_core())
                  .yesNo(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Hardware Thread"),
                         p.support_hardware_thread());
              rows.yesNo(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Execute Protection"),
                         p.support_execute_protection());
              rows.yesNo(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Enhanced Virtualization"),
                         p.support_enhanced_virtualization());
              rows.yesNo(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Power/Performance Control"),
                         p.support_power_control());
              return rows.take();
          } },
        { QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Caches"), kMicrochipIcon, nullptr,
          [](const si::Dmi& d) { return d.cache_size(); },
          [](const si::Dmi& d, int i) {
              return firstOf(
                  { d.cache(i).designation() },
                  dmiTr(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "L%1 Cache")).arg(d.cache(i).level()));
          },
          [](const si::Dmi& d, int i) {
              const auto& c = d.cache(i);
              Rows rows;
              rows.text(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Socket Designation"), c.designation())
                  .number(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Level"), c.level(), true)
                  .text(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Type"), c.type());
              rows.size(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Installed Size"), c.current_size())
                  .size(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Maximum Size"), c.max_size());
              rows.text(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Location"), c.location())
                  .text(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Operational Mode"), c.mode())
                  .text(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "SRAM Type"), c.sram_type());
              rows.text(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Supported SRAM Types"),
                        c.supported_sram_type());
              rows.text(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Error Correction Type"),
                        c.error_correction_type())
                  .text(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Associativity"), c.associativity());
              rows.unit(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Speed"),
                        QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "%1 ns"), c.speed())
                  .yesNo(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Enabled"), c.enabled())
                  .yesNo(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Socketed"), c.socketed());
              return rows.take();
          } },
        { QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Port Connectors"), kPs2MaleIcon, nullptr,
          [](const si::Dmi& d) { return d.port_connector_size(); },
          [](const si::Dmi& d, int i) {
              const auto& p = d.port_connector(i);
              return firstOf({ p.external_designator(), p.internal_designator(), p.type() },
                             numbered(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Port %1"), i));
          },
          [](const si::Dmi& d, int i) {
              const auto& p = d.port_connector(i);
              Rows rows;
              rows.text(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Port Type"), p.type())
                  .text(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Internal Designator"),
                        p.internal_designator());
              rows.text(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Internal Connector Type"),
                        p.internal_connector_type());
              rows.text(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "External Designator"),
                        p.external_designator());
              rows.text(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "External Connector Type"),
                        p.external_connector_type());
              return rows.take();
          } },
        { QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "System Slots"), kPs2MaleIcon, nullptr,
          [](const si::Dmi& d) { return d.system_slot_size(); },
          [](const si::Dmi& d, int i) {
              return firstOf({ d.system_slot(i).designation(), d.system_slot(i).type() },
                             numbered(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Slot %1"), i));
          },
          [](const si::Dmi& d, int i) {
              const auto& s = d.system_slot(i);
              Rows rows;
              rows.text(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Designation"), s.designation())
                  .text(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Type"), s.type())
                  .text(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Data Bus Width"), s.data_bus_width());
              rows.text(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Current Usage"), s.usage())
                  .text(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Length"), s.length())
                  .text(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Bus Address"), s.bus_address());
              rows.number(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "ID"), s.id(), true);
              Rows characteristics;
              characteristics
                  .yesNo(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "5 V Provided"), s.provides_5_volts())
                  .yesNo(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "3.3 V Provided"), s.provides_3_volts())
                  .yesNo(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Shared"), s.shared())
                  .yesNo(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "PME Signal"), s.supports_pme())
                  .yesNo(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Hot Plug"), s.supports_hot_plug())
                  .yesNo(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "SMBus Signal"), s.supports_smbus())
                  .yesNo(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Bifurcation"), s.supports_bifurcation());
              rows.group(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Characteristics"), characteristics.take());
              return rows.take();
          } },
        { QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "On-board Devices"), kNetworkCardIcon, nullptr,
          [](const si::Dmi& d) { return d.on_board_device_size(); },
          [](const si::Dmi& d, int i) {
              return firstOf({ d.on_board_device(i).description(), d.on_board_device(i).type() },
                             numbered(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Device %1"), i));
          },
          [](const si::Dmi& d, int i) {
              const auto& o = d.on_board_device(i);
              Rows rows;
              rows.text(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Description"), o.description())
                  .text(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Type"), o.type())
                  .number(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Type Instance"), o.instance());
              rows.text(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Bus Address"), o.bus_address())
                  .yesNo(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Enabled"), o.enabled());
              return rows.take();
          } },
        { QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "OEM Strings"), kFileDocumentIcon,
          QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "OEM Strings"),
          [](const si::Dmi& d) { return d.oem_string_size() > 0 ? 1 : 0; }, nullptr,
          [](const si::Dmi& d, int) {
              return stringRows(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "String %1"), d.oem_string());
          } },
        { QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Configuration Options"), kGearIcon,
          QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Configuration Options"),
          [](const si::Dmi& d) { return d.configuration_option_size() > 0 ? 1 : 0; }, nullptr,
          [](const si::Dmi& d, int) {
              return stringRows(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Option %1"), d.configuration_option());
          } },
        { QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Memory Arrays"), kMemorySlotIcon, nullptr,
          [](const si::Dmi& d) { return d.memory_array_size(); },
          [](const si::Dmi& d, int i) {
              return firstOf({ d.memory_array(i).use(), d.memory_array(i).location() },
                             numbered(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Array %1"), i));
          },
          [](const si::Dmi& d, int i) {
              const auto& a = d.memory_array(i);
              Rows rows;
              rows.text(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Location"), a.location())
                  .text(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Use"), a.use())
                  .text(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Error Correction"), a.error_correction());
              rows.size(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Maximum Capacity"), a.max_capacity())
                  .number(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Number of Devices"), a.device_count(), true);
              return rows.take();
          } },
        { QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Memory Devices"), kMemorySlotIcon, nullptr,
          [](const si::Dmi& d) { return d.memory_device_size(); },
          [](const si::Dmi& d, int i) {
              return firstOf({ d.memory_device(i).location(), d.memory_device(i).bank() },
                             numbered(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Device %1"), i));
          },
          [](const si::Dmi& d, int i) {
              const auto& m = d.memory_device(i);
              Rows rows;
              rows.text(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Location"), m.location())
                  .text(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Bank"), m.bank());
              if (!m.present())
                  return rows
                      .row(dmiTr(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Installed")),
                           dmiTr(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "No")))
                      .take();
              rows.text(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Manufacturer"), m.manufacturer())
                  .size(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Size"), m.size())
                  .text(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Type"), m.type());
              rows.text(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Type Detail"), m.type_detail())
                  .text(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Form Factor"), m.form_factor());
              rows.text(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Technology"), m.technology())
                  .unit(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Speed"),
                        QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "%1 MT/s"), m.speed(), kFrequencyIcon);
              rows.unit(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Configured Speed"),
                        QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "%1 MT/s"), m.configured_speed(),
                        kFrequencyIcon);
              rows.unit(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Total Width"),
                        QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "%1 bit"), m.total_width())
                  .unit(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Data Width"),
                        QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "%1 bit"), m.data_width());
              rows.number(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Rank"), m.rank())
                  .unit(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Minimum Voltage"),
                        QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "%1 mV"), m.min_voltage());
              rows.unit(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Maximum Voltage"),
                        QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "%1 mV"), m.max_voltage());
              rows.unit(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Configured Voltage"),
                        QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "%1 mV"), m.configured_voltage());
              rows.text(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Part Number"), m.part_number())
                  .text(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Serial Number"), m.serial_number());
              rows.text(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Asset Tag"), m.asset_tag())
                  .text(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Firmware Version"), m.firmware_version());
              rows.size(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Non-volatile Size"), m.non_volatile_size())
                  .size(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Volatile Size"), m.volatile_size());
              rows.size(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Cache Size"), m.cache_size())
                  .size(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Logical Size"), m.logical_size());
              return rows.take();
          } },
        { QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Memory Errors"), kMemorySlotIcon, nullptr,
          [](const si::Dmi& d) { return d.memory_error_size(); },
          [](const si::Dmi&, int i) {
              return numbered(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Record %1"), i);
          },
          [](const si::Dmi& d, int i) {
              const auto& e = d.memory_error(i);
              Rows rows;
              rows.text(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Type"), e.type())
                  .text(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Granularity"), e.granularity())
                  .text(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Operation"), e.operation());
              rows.hex(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Vendor Syndrome"), e.syndrome())
                  .hex(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Memory Array Address"), e.array_address());
              rows.hex(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Device Address"), e.device_address())
                  .unit(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Resolution"),
                        QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "%1 bytes"), e.resolution());
              return rows.take();
          } },
        { QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Memory Array Addresses"), kMemorySlotIcon, nullptr,
          [](const si::Dmi& d) { return d.memory_array_address_size(); },
          [](const si::Dmi& d, int i) {
              return firstOf({ d.memory_array_address(i).array() },
                             numbered(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Range %1"), i));
          },
          [](const si::Dmi& d, int i) {
              const auto& a = d.memory_array_address(i);
              QList<QTreeWidgetItem*> rows =
                  addressRows(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Array"), a.array(), a.start_address(),
                              a.end_address(), a.size());
              rows.append(
                  Rows()
                      .number(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Partition Width"), a.partition_width())
                      .take());
              return rows;
          } },
        { QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Memory Device Addresses"), kMemorySlotIcon, nullptr,
          [](const si::Dmi& d) { return d.memory_device_address_size(); },
          [](const si::Dmi& d, int i) {
              return firstOf({ d.memory_device_address(i).device() },
                             numbered(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Range %1"), i));
          },
          [](const si::Dmi& d, int i) {
              const auto& a = d.memory_device_address(i);
              QList<QTreeWidgetItem*> rows =
                  addressRows(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Device"), a.device(), a.start_address(),
                              a.end_address(), a.size());
              rows.append(Rows()
                              .number(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Partition Row Position"),
                                      a.row_position())
                              .number(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Interleave Position"),
                                      a.interleave_position())
                              .number(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Interleaved Data Depth"),
                                      a.interleave_depth())
                              .take());
              return rows;
          } },
        { QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Voltage Probes"), kElectricalIcon, nullptr,
          [](const si::Dmi& d) { return d.voltage_probe_size(); },
          [](const si::Dmi& d, int i) {
              return firstOf({ d.voltage_probe(i).description(), d.voltage_probe(i).location() },
                             numbered(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Probe %1"), i));
          },
          [](const si::Dmi& d, int i) { return probeRows(15, d.voltage_probe(i)); } },
        { QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Cooling Devices"), kHeartMonitorIcon, nullptr,
          [](const si::Dmi& d) { return d.cooling_device_size(); },
          [](const si::Dmi& d, int i) {
              return firstOf({ d.cooling_device(i).description(), d.cooling_device(i).type() },
                             numbered(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Device %1"), i));
          },
          [](const si::Dmi& d, int i) {
              const auto& c = d.cooling_device(i);
              Rows rows;
              rows.text(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Description"), c.description())
                  .text(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Type"), c.type())
                  .text(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Status"), c.status());
              rows.number(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Cooling Unit Group"), c.unit_group())
                  .unit(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Nominal Speed"),
                        QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "%1 rpm"), c.nominal_speed());
              return rows.take();
          } },
        { QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Temperature Probes"), kElectricalIcon, nullptr,
          [](const si::Dmi& d) { return d.temperature_probe_size(); },
          [](const si::Dmi& d, int i) {
              return firstOf({ d.temperature_probe(i).description(), d.temperature_probe(i).location() },
                             numbered(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Probe %1"), i));
          },
          [](const si::Dmi& d, int i) { return probeRows(17, d.temperature_probe(i)); } },
        { QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Current Probes"), kElectricalIcon, nullptr,
          [](const si::Dmi& d) { return d.current_probe_size(); },
          [](const si::Dmi& d, int i) {
              return firstOf({ d.current_probe(i).description(), d.current_probe(i).location() },
                             numbered(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Probe %1"), i));
          },
          [](const si::Dmi& d, int i) { return probeRows(18, d.current_probe(i)); } },
        { QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "System Boot"), kRestartIcon,
          QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "System Boot"),
          [](const si::Dmi& d) { return d.boot_status().empty() ? 0 : 1; }, nullptr,
          [](const si::Dmi& d, int) {
              return Rows()
                  .text(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Boot Status"), d.boot_status())
                  .take();
          } },
        { QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Additional Information"), kFileDocumentIcon, nullptr,
          [](const si::Dmi& d) { return d.additional_info_size(); },
          [](const si::Dmi& d, int i) {
              return firstOf({ d.additional_info(i).text() },
                             numbered(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Entry %1"), i));
          },
          [](const si::Dmi& d, int i) {
              const auto& a = d.additional_info(i);
              Rows rows;
              rows.text(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "String"), a.text())
                  .text(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Value"), a.value());
              rows.row(dmiTr(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Referenced Handle")),
                       QString("0x%1").arg(a.referenced_handle(), 4, 16, QChar('0')));
              rows.row(dmiTr(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Referenced Offset")),
                       QString("0x%1").arg(a.referenced_offset(), 2, 16, QChar('0')));
              return rows.take();
          } },
        { QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "TPM Device"), kCertificateIcon, nullptr,
          [](const si::Dmi& d) { return d.tpm_device_size(); },
          [](const si::Dmi& d, int i) {
              return firstOf({ d.tpm_device(i).description(), d.tpm_device(i).vendor_id() },
                             numbered(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Device %1"), i));
          },
          [](const si::Dmi& d, int i) {
              const auto& t = d.tpm_device(i);
              Rows rows;
              rows.text(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Description"), t.description())
                  .text(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Vendor ID"), t.vendor_id());
              rows.text(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "TPM Version"), t.spec_version())
                  .text(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Firmware Version"), t.firmware_version());
              Rows characteristics;
              characteristics
                  .yesNo(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Configurable by Firmware"),
                         t.configurable_by_firmware())
                  .yesNo(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Configurable by Software"),
                         t.configurable_by_software())
                  .yesNo(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Configurable by OEM"),
                         t.configurable_by_oem());
              rows.group(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Characteristics"), characteristics.take());
              return rows.take();
          } },
        { QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Processor Additional Information"), kMicrochipIcon, nullptr,
          [](const si::Dmi& d) { return d.processor_info_ext_size(); },
          [](const si::Dmi& d, int i) {
              return firstOf({ d.processor_info_ext(i).processor(), d.processor_info_ext(i).architecture() },
                             numbered(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Entry %1"), i));
          },
          [](const si::Dmi& d, int i) {
              const auto& p = d.processor_info_ext(i);
              return Rows()
                  .text(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Processor"), p.processor())
                  .text(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Architecture"), p.architecture())
                  .take();
          } },
        { QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Firmware Inventory"), kProcessorIcon, nullptr,
          [](const si::Dmi& d) { return d.firmware_inventory_size(); },
          [](const si::Dmi& d, int i) {
              return firstOf({ d.firmware_inventory(i).name() },
                             numbered(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Firmware %1"), i));
          },
          [](const si::Dmi& d, int i) {
              const auto& f = d.firmware_inventory(i);
              Rows rows;
              rows.text(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Name"), f.name())
                  .text(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Manufacturer"), f.manufacturer())
                  .text(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Version"), f.version());
              rows.text(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Version Format"), f.version_format())
                  .text(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Lowest Supported Version"),
                        f.lowest_version());
              rows.text(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Release Date"), f.release_date())
                  .text(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "ID"), f.id())
                  .text(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "ID Format"), f.id_format());
              rows.text(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "State"), f.state())
                  .size(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Image Size"), f.image_size())
                  .yesNo(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Updatable"), f.updatable());
              rows.yesNo(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Write-protected"), f.write_protected());
              if (f.component_size() > 0)
                  rows.group(
                      QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Associated Components"),
                      stringRows(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Component %1"), f.component()));
              return rows.take();
          } },
        { QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Misc"), kInfoIcon,
          QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "DMI Properties"),
          [](const si::Dmi& d) { return d.has_misc() ? 1 : 0; }, nullptr,
          [](const si::Dmi& d, int) {
              const auto& m = d.misc();
              Rows rows;
              rows.text(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "SMBIOS Version"), m.smbios_version())
                  .number(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Structures"), m.structure_count());
              rows.unit(QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Structures Size"),
                        QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "%1 bytes"), m.structure_size());
              return rows.take();
          } },
    };
    return kKinds;
}

SysInfoWidgetDmi::SysInfoWidgetDmi(QWidget* parent) : SysInfoWidget(parent)
{
    setObjectName("SysInfoDmi");
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName("verticalLayout");
    layout->setContentsMargins(0, 0, 0, 0);
    auto* splitter = new QSplitter(Qt::Vertical, this);
    splitter->setObjectName("splitter");
    auto tree = [splitter](const char* name, const QStringList& header) {
        auto* result = new QTreeWidget(splitter);
        result->setObjectName(name);
        result->setContextMenuPolicy(Qt::CustomContextMenu);
        result->setDropIndicatorShown(false);
        result->setItemDelegate(new IsolatedCellDelegate(result));
        result->setHeaderLabels(header);
        splitter->addWidget(result);
        return result;
    };
    tree_ = tree("tree", { QCoreApplication::translate("SysInfoDmi", "Table") });
    tree_params_ = tree("tree_params", { QCoreApplication::translate("SysInfoDmi", "Parameter"),
                                         QCoreApplication::translate("SysInfoDmi", "Value") });
    splitter->setSizes({ 250, 250 });
    layout->addWidget(splitter);

    QAction* copy_row =
        createAction("action_copy_row", QCoreApplication::translate("SysInfoDmi", "Copy Row"));
    QAction* copy_name =
        createAction("action_copy_name", QCoreApplication::translate("SysInfoDmi", "Copy Name"));
    QAction* copy_value =
        createAction("action_copy_value", QCoreApplication::translate("SysInfoDmi", "Copy Value"));
    auto current = [this]() { return menuTree() ? menuTree()->currentItem() : nullptr; };
    connect(copy_row, &QAction::triggered, this, [current]() { copyRow(current()); });
    connect(copy_name, &QAction::triggered, this, [current]() { copyColumn(current(), 0); });
    connect(copy_value, &QAction::triggered, this, [current]() { copyColumn(current(), 1); });
    setContextMenu(tree_, { copy_row, copy_name, copy_value });
    setContextMenu(tree_params_, { copy_row, copy_name, copy_value });
    connect(tree_, &QTreeWidget::currentItemChanged, this, &SysInfoWidgetDmi::onCurrentTableChanged);
    connect(tree_params_, &QTreeWidget::itemDoubleClicked, this,
            [](QTreeWidgetItem* item) { copyRow(item); });
}

SysInfoWidgetDmi::~SysInfoWidgetDmi() = default;

std::string SysInfoWidgetDmi::category() const
{
    return si::kSystemInfo_Dmi;
}

void SysInfoWidgetDmi::setSystemInfo(const si::SystemInfo& system_info)
{
    tree_->clear();
    tree_->setRootIsDecorated(false);
    tree_params_->clear();
    dmi_.reset();

    const bool present = system_info.has_dmi();
    tree_->setEnabled(present);
    tree_params_->setEnabled(present);
    if (!present)
        return;

    dmi_ = system_info.dmi();
    for (int kind = 0; kind < kKindCount; ++kind)
    {
        const Kind& k = kinds()[kind];
        const int count = k.count(*dmi_);
        if (count == 0)
            continue;
        QStringList titles;
        if (k.single_title)
        {
            titles.append(dmiTr(k.group));
        }
        else
        {
            for (int i = 0; i < count; ++i)
                titles.append(k.title(*dmi_, i));
        }
        addGroup(kind, k.icon, dmiTr(k.group), titles);
    }
    fitColumns(1);
    if (tree_->topLevelItemCount() > 0)
        tree_->setCurrentItem(tree_->topLevelItem(0));
}

void SysInfoWidgetDmi::addGroup(int kind, const char* icon, const QString& title, const QStringList& titles)
{
    QList<QTreeWidgetItem*> children;
    if (titles.size() >= 2)
    {
        for (int i = 0; i < titles.size(); ++i)
        {
            QTreeWidgetItem* child = mk(titles[i], QString());
            child->setData(0, Qt::UserRole, kind);
            child->setData(0, Qt::UserRole + 1, i);
            children.append(child);
        }
    }
    QTreeWidgetItem* group = sys_info_items::group(icon, title, children);
    group->setData(0, Qt::UserRole, kind);
    group->setData(0, Qt::UserRole + 1, -1);
    if (!children.isEmpty())
        tree_->setRootIsDecorated(true);
    tree_->addTopLevelItem(group);
}

QList<QTreeWidgetItem*> SysInfoWidgetDmi::tableItems(int kind, int index) const
{
    if (!dmi_ || kind < 0 || kind >= kKindCount)
        return {};
    const Kind& k = kinds()[kind];
    if (k.single_title)
        return { sys_info_items::group(k.icon, dmiTr(k.single_title), k.rows(*dmi_, 0)) };

    const int count = k.count(*dmi_);
    QList<QTreeWidgetItem*> items;
    for (int i = 0; i < count; ++i)
    {
        if (index < 0 || i == index)
            items.append(sys_info_items::group(k.icon, k.title(*dmi_, i), k.rows(*dmi_, i)));
    }
    return items;
}

void SysInfoWidgetDmi::onCurrentTableChanged()
{
    tree_params_->clear();
    QTreeWidgetItem* current = tree_->currentItem();
    if (!current || !dmi_)
        return;
    tree_params_->addTopLevelItems(
        tableItems(current->data(0, Qt::UserRole).toInt(), current->data(0, Qt::UserRole + 1).toInt()));
    tree_params_->expandAll();
    for (int column = 0; column < tree_params_->columnCount(); ++column)
        tree_params_->resizeColumnToContents(column);
}

void SysInfoWidgetDmi::buildReport(SysInfoReport* report)
{
    if (!dmi_)
        return;
    const QList<QString> header = { tree_params_->headerItem()->text(0),
                                    tree_params_->headerItem()->text(1) };
    for (int i = 0; i < tree_->topLevelItemCount(); ++i)
    {
        QTreeWidgetItem* group = tree_->topLevelItem(i);
        const QList<QTreeWidgetItem*> items = tableItems(group->data(0, Qt::UserRole).toInt(), -1);
        report->addItems(group->text(0), header, items);
        qDeleteAll(items);
    }
}

} // namespace common
