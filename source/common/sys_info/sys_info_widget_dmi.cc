#include "common/sys_info/sys_info_widget_dmi.h"

#include <QAction>
#include <QCoreApplication>
#include <QSplitter>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <functional>

#include "common/sys_info/formatter.h"
#include "common/sys_info/sys_info_items.h"
#include "common/sys_info/sys_info_report.h"
#include "proto/system_info_constants.h"

namespace common {

namespace si = proto::system_info;
using sys_info_items::mk;

namespace {

QString tr(const char* text)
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
            rows_.append(mk(tr(label), utf8(value)));
        return *this;
    }
    Rows& number(const char* label, uint64_t value, bool always = false)
    {
        if (value != 0 || always)
            rows_.append(mk(tr(label), QString::number(value)));
        return *this;
    }
    Rows& size(const char* label, uint64_t value)
    {
        if (value != 0)
            rows_.append(mk(tr(label), Formatter::sizeToString(value)));
        return *this;
    }
    Rows& hex(const char* label, uint64_t value)
    {
        if (value != 0)
            rows_.append(mk(tr(label), QString("0x%1").arg(value, 0, 16).toUpper().replace("0X", "0x")));
        return *this;
    }
    Rows& yesNo(const char* label, bool value)
    {
        rows_.append(mk(tr(label), value ? tr("Yes") : tr("No")));
        return *this;
    }
    // |pattern| (translated) with the value; left out when 0.
    Rows& unit(const char* label, const char* pattern, uint64_t value, const char* icon = nullptr)
    {
        if (value != 0)
            rows_.append(mk(tr(label), tr(pattern).arg(value), icon));
        return *this;
    }
    Rows& row(const QString& label, const QString& value)
    {
        rows_.append(mk(label, value));
        return *this;
    }
    Rows& group(const char* label, const QList<QTreeWidgetItem*>& children)
    {
        rows_.append(sys_info_items::group(nullptr, tr(label), children));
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
    return tr(pattern).arg(index + 1);
}

QString probeReading(int kind, int32_t value, const QString& unit)
{
    const QString number = kind == 17 ? QString::number(value / 10.0, 'f', 1) : QString::number(value);
    return QString("%1 %2").arg(number, unit);
}

QList<QTreeWidgetItem*> probeRows(int kind, const si::Dmi::Probe& probe)
{
    const QString unit = kind == 15 ? tr("mV") : kind == 17 ? tr("C") : tr("mA");
    Rows rows;
    rows.text("Description", probe.description())
        .text("Location", probe.location())
        .text("Status", probe.status());
    const std::pair<const char*, int32_t> readings[] = { { "Nominal Value", probe.nominal_value() },
                                                         { "Maximum Value", probe.max_value() },
                                                         { "Minimum Value", probe.min_value() },
                                                         { "Tolerance", probe.tolerance() } };
    for (const auto& [label, value] : readings)
    {
        if (value != 0)
            rows.row(tr(label), probeReading(kind, value, unit));
    }
    if (probe.resolution() != 0)
    {
        const QString number = kind == 17 ? QString::number(probe.resolution() / 1000.0, 'f', 3)
                                          : QString::number(probe.resolution() / 10.0, 'f', 1);
        rows.row(tr("Resolution"), QString("%1 %2").arg(number, unit));
    }
    if (probe.accuracy() != 0)
        rows.row(tr("Accuracy"), QString("%1%").arg(probe.accuracy() / 100.0, 0, 'f', 2));
    return rows.take();
}

QList<QTreeWidgetItem*> addressRows(const char* first_label, const std::string& first, uint64_t start,
                                    uint64_t end, uint64_t size)
{
    Rows rows;
    rows.text(first_label, first);
    if (size != 0)
    {
        rows.row(tr("Starting Address"), QString("0x%1").arg(QString::number(start, 16).toUpper()));
        rows.row(tr("Ending Address"), QString("0x%1").arg(QString::number(end, 16).toUpper()));
        rows.size("Size", size);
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
          [](const si::Dmi& d, int i) { return firstOf({ d.bios(i).vendor() }, tr("BIOS")); },
          [](const si::Dmi& d, int i) {
              const auto& b = d.bios(i);
              Rows rows;
              rows.text("Vendor", b.vendor())
                  .text("Version", b.version())
                  .text("Release Date", b.release_date());
              rows.hex("Address", b.address()).size("ROM Size", b.rom_size()).text("Revision", b.revision());
              rows.text("Firmware Revision", b.firmware_revision());
              if (b.characteristic_size() > 0)
              {
                  QList<QTreeWidgetItem*> list;
                  for (const std::string& c : b.characteristic())
                      list.append(mk(utf8(c), QString()));
                  rows.group("Characteristics", list);
              }
              return rows.take();
          } },
        { QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Motherboard"), kMotherboardIcon, nullptr,
          [](const si::Dmi& d) { return d.baseboard_size(); },
          [](const si::Dmi& d, int i) {
              return firstOf({ d.baseboard(i).product(), d.baseboard(i).manufacturer() },
                             numbered("Board %1", i));
          },
          [](const si::Dmi& d, int i) {
              const auto& b = d.baseboard(i);
              Rows rows;
              rows.text("Manufacturer", b.manufacturer())
                  .text("Product", b.product())
                  .text("Version", b.version());
              rows.text("Serial Number", b.serial_number()).text("Asset Tag", b.asset_tag());
              rows.text("Location in Chassis", b.location()).text("Type", b.type());
              Rows features;
              features.yesNo("Hosting Board", b.hosting_board())
                  .yesNo("Requires Daughter Board", b.requires_daughter_board())
                  .yesNo("Removable", b.removable())
                  .yesNo("Replaceable", b.replaceable())
                  .yesNo("Hot Swappable", b.hot_swappable());
              rows.group("Features", features.take());
              return rows.take();
          } },
        { QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Chassis"), kComputerCaseIcon, nullptr,
          [](const si::Dmi& d) { return d.chassis_size(); },
          [](const si::Dmi& d, int i) {
              return firstOf({ d.chassis(i).type(), d.chassis(i).manufacturer() }, numbered("Chassis %1", i));
          },
          [](const si::Dmi& d, int i) {
              const auto& c = d.chassis(i);
              Rows rows;
              rows.text("Manufacturer", c.manufacturer())
                  .text("Type", c.type())
                  .yesNo("Lock Present", c.lock_present());
              rows.text("Version", c.version())
                  .text("Serial Number", c.serial_number())
                  .text("Asset Tag", c.asset_tag());
              rows.text("SKU Number", c.sku_number()).text("Boot-up State", c.boot_up_state());
              rows.text("Power Supply State", c.power_supply_state())
                  .text("Thermal State", c.thermal_state());
              rows.text("Security Status", c.security_status()).unit("Height", "%1 U", c.height());
              rows.number("Power Cords", c.power_cords());
              return rows.take();
          } },
        { QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Processors"), kMicrochipIcon, nullptr,
          [](const si::Dmi& d) { return d.processor_size(); },
          [](const si::Dmi& d, int i) {
              return firstOf({ d.processor(i).version(), d.processor(i).socket_designation() },
                             numbered("Processor %1", i));
          },
          [](const si::Dmi& d, int i) {
              const auto& p = d.processor(i);
              Rows rows;
              if (!p.populated())
                  return rows.row(tr("Installed"), tr("No")).take();
              rows.text("Manufacturer", p.manufacturer())
                  .text("Version", p.version())
                  .text("Family", p.family());
              rows.text("Type", p.type())
                  .text("Status", p.status())
                  .text("Socket Designation", p.socket_designation());
              rows.text("Socket", p.socket()).text("Socket Type", p.socket_type());
              if (p.id() != 0)
                  rows.row(tr("ID"), QString("%1").arg(p.id(), 16, 16, QChar('0')).toUpper());
              if (p.voltage() > 0)
                  rows.row(tr("Voltage"), tr("%1 V").arg(p.voltage(), 0, 'f', 1));
              rows.unit("External Clock", "%1 MHz", p.external_clock(), kFrequencyIcon);
              rows.unit("Max Speed", "%1 MHz", p.max_speed(), kFrequencyIcon);
              rows.unit("Current Speed", "%1 MHz", p.current_speed(), kFrequencyIcon);
              rows.number("Core Count", p.core_count()).number("Cores Enabled", p.core_enabled());
              rows.number("Thread Count", p.thread_count()).number("Threads Enabled", p.thread_enabled());
              rows.text("Serial Number", p.serial_number()).text("Asset Tag", p.asset_tag());
              rows.text("Part Number", p.part_number()).yesNo("64-bit Capable", p.support_64bit());
              rows.yesNo("Multi-Core", p.support_multi_core())
                  .yesNo("Hardware Thread", p.support_hardware_thread());
              rows.yesNo("Execute Protection", p.support_execute_protection());
              rows.yesNo("Enhanced Virtualization", p.support_enhanced_virtualization());
              rows.yesNo("Power/Performance Control", p.support_power_control());
              return rows.take();
          } },
        { QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Caches"), kMicrochipIcon, nullptr,
          [](const si::Dmi& d) { return d.cache_size(); },
          [](const si::Dmi& d, int i) {
              return firstOf({ d.cache(i).designation() }, tr("L%1 Cache").arg(d.cache(i).level()));
          },
          [](const si::Dmi& d, int i) {
              const auto& c = d.cache(i);
              Rows rows;
              rows.text("Socket Designation", c.designation())
                  .number("Level", c.level(), true)
                  .text("Type", c.type());
              rows.size("Installed Size", c.current_size()).size("Maximum Size", c.max_size());
              rows.text("Location", c.location())
                  .text("Operational Mode", c.mode())
                  .text("SRAM Type", c.sram_type());
              rows.text("Supported SRAM Types", c.supported_sram_type());
              rows.text("Error Correction Type", c.error_correction_type())
                  .text("Associativity", c.associativity());
              rows.unit("Speed", "%1 ns", c.speed())
                  .yesNo("Enabled", c.enabled())
                  .yesNo("Socketed", c.socketed());
              return rows.take();
          } },
        { QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Port Connectors"), kPs2MaleIcon, nullptr,
          [](const si::Dmi& d) { return d.port_connector_size(); },
          [](const si::Dmi& d, int i) {
              const auto& p = d.port_connector(i);
              return firstOf({ p.external_designator(), p.internal_designator(), p.type() },
                             numbered("Port %1", i));
          },
          [](const si::Dmi& d, int i) {
              const auto& p = d.port_connector(i);
              Rows rows;
              rows.text("Port Type", p.type()).text("Internal Designator", p.internal_designator());
              rows.text("Internal Connector Type", p.internal_connector_type());
              rows.text("External Designator", p.external_designator());
              rows.text("External Connector Type", p.external_connector_type());
              return rows.take();
          } },
        { QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "System Slots"), kPs2MaleIcon, nullptr,
          [](const si::Dmi& d) { return d.system_slot_size(); },
          [](const si::Dmi& d, int i) {
              return firstOf({ d.system_slot(i).designation(), d.system_slot(i).type() },
                             numbered("Slot %1", i));
          },
          [](const si::Dmi& d, int i) {
              const auto& s = d.system_slot(i);
              Rows rows;
              rows.text("Designation", s.designation())
                  .text("Type", s.type())
                  .text("Data Bus Width", s.data_bus_width());
              rows.text("Current Usage", s.usage())
                  .text("Length", s.length())
                  .text("Bus Address", s.bus_address());
              rows.number("ID", s.id(), true);
              Rows characteristics;
              characteristics.yesNo("5 V Provided", s.provides_5_volts())
                  .yesNo("3.3 V Provided", s.provides_3_volts())
                  .yesNo("Shared", s.shared())
                  .yesNo("PME Signal", s.supports_pme())
                  .yesNo("Hot Plug", s.supports_hot_plug())
                  .yesNo("SMBus Signal", s.supports_smbus())
                  .yesNo("Bifurcation", s.supports_bifurcation());
              rows.group("Characteristics", characteristics.take());
              return rows.take();
          } },
        { QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "On-board Devices"), kNetworkCardIcon, nullptr,
          [](const si::Dmi& d) { return d.on_board_device_size(); },
          [](const si::Dmi& d, int i) {
              return firstOf({ d.on_board_device(i).description(), d.on_board_device(i).type() },
                             numbered("Device %1", i));
          },
          [](const si::Dmi& d, int i) {
              const auto& o = d.on_board_device(i);
              Rows rows;
              rows.text("Description", o.description())
                  .text("Type", o.type())
                  .number("Type Instance", o.instance());
              rows.text("Bus Address", o.bus_address()).yesNo("Enabled", o.enabled());
              return rows.take();
          } },
        { QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "OEM Strings"), kFileDocumentIcon,
          QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "OEM Strings"),
          [](const si::Dmi& d) { return d.oem_string_size() > 0 ? 1 : 0; }, nullptr,
          [](const si::Dmi& d, int) { return stringRows("String %1", d.oem_string()); } },
        { QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Configuration Options"), kGearIcon,
          QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Configuration Options"),
          [](const si::Dmi& d) { return d.configuration_option_size() > 0 ? 1 : 0; }, nullptr,
          [](const si::Dmi& d, int) { return stringRows("Option %1", d.configuration_option()); } },
        { QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Memory Arrays"), kMemorySlotIcon, nullptr,
          [](const si::Dmi& d) { return d.memory_array_size(); },
          [](const si::Dmi& d, int i) {
              return firstOf({ d.memory_array(i).use(), d.memory_array(i).location() },
                             numbered("Array %1", i));
          },
          [](const si::Dmi& d, int i) {
              const auto& a = d.memory_array(i);
              Rows rows;
              rows.text("Location", a.location())
                  .text("Use", a.use())
                  .text("Error Correction", a.error_correction());
              rows.size("Maximum Capacity", a.max_capacity())
                  .number("Number of Devices", a.device_count(), true);
              return rows.take();
          } },
        { QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Memory Devices"), kMemorySlotIcon, nullptr,
          [](const si::Dmi& d) { return d.memory_device_size(); },
          [](const si::Dmi& d, int i) {
              return firstOf({ d.memory_device(i).location(), d.memory_device(i).bank() },
                             numbered("Device %1", i));
          },
          [](const si::Dmi& d, int i) {
              const auto& m = d.memory_device(i);
              Rows rows;
              rows.text("Location", m.location()).text("Bank", m.bank());
              if (!m.present())
                  return rows.row(tr("Installed"), tr("No")).take();
              rows.text("Manufacturer", m.manufacturer()).size("Size", m.size()).text("Type", m.type());
              rows.text("Type Detail", m.type_detail()).text("Form Factor", m.form_factor());
              rows.text("Technology", m.technology()).unit("Speed", "%1 MT/s", m.speed(), kFrequencyIcon);
              rows.unit("Configured Speed", "%1 MT/s", m.configured_speed(), kFrequencyIcon);
              rows.unit("Total Width", "%1 bit", m.total_width())
                  .unit("Data Width", "%1 bit", m.data_width());
              rows.number("Rank", m.rank()).unit("Minimum Voltage", "%1 mV", m.min_voltage());
              rows.unit("Maximum Voltage", "%1 mV", m.max_voltage());
              rows.unit("Configured Voltage", "%1 mV", m.configured_voltage());
              rows.text("Part Number", m.part_number()).text("Serial Number", m.serial_number());
              rows.text("Asset Tag", m.asset_tag()).text("Firmware Version", m.firmware_version());
              rows.size("Non-volatile Size", m.non_volatile_size()).size("Volatile Size", m.volatile_size());
              rows.size("Cache Size", m.cache_size()).size("Logical Size", m.logical_size());
              return rows.take();
          } },
        { QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Memory Errors"), kMemorySlotIcon, nullptr,
          [](const si::Dmi& d) { return d.memory_error_size(); },
          [](const si::Dmi&, int i) { return numbered("Record %1", i); },
          [](const si::Dmi& d, int i) {
              const auto& e = d.memory_error(i);
              Rows rows;
              rows.text("Type", e.type())
                  .text("Granularity", e.granularity())
                  .text("Operation", e.operation());
              rows.hex("Vendor Syndrome", e.syndrome()).hex("Memory Array Address", e.array_address());
              rows.hex("Device Address", e.device_address()).unit("Resolution", "%1 bytes", e.resolution());
              return rows.take();
          } },
        { QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Memory Array Addresses"), kMemorySlotIcon, nullptr,
          [](const si::Dmi& d) { return d.memory_array_address_size(); },
          [](const si::Dmi& d, int i) {
              return firstOf({ d.memory_array_address(i).array() }, numbered("Range %1", i));
          },
          [](const si::Dmi& d, int i) {
              const auto& a = d.memory_array_address(i);
              QList<QTreeWidgetItem*> rows =
                  addressRows("Array", a.array(), a.start_address(), a.end_address(), a.size());
              rows.append(Rows().number("Partition Width", a.partition_width()).take());
              return rows;
          } },
        { QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Memory Device Addresses"), kMemorySlotIcon, nullptr,
          [](const si::Dmi& d) { return d.memory_device_address_size(); },
          [](const si::Dmi& d, int i) {
              return firstOf({ d.memory_device_address(i).device() }, numbered("Range %1", i));
          },
          [](const si::Dmi& d, int i) {
              const auto& a = d.memory_device_address(i);
              QList<QTreeWidgetItem*> rows =
                  addressRows("Device", a.device(), a.start_address(), a.end_address(), a.size());
              rows.append(Rows()
                              .number("Partition Row Position", a.row_position())
                              .number("Interleave Position", a.interleave_position())
                              .number("Interleaved Data Depth", a.interleave_depth())
                              .take());
              return rows;
          } },
        { QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Voltage Probes"), kElectricalIcon, nullptr,
          [](const si::Dmi& d) { return d.voltage_probe_size(); },
          [](const si::Dmi& d, int i) {
              return firstOf({ d.voltage_probe(i).description(), d.voltage_probe(i).location() },
                             numbered("Probe %1", i));
          },
          [](const si::Dmi& d, int i) { return probeRows(15, d.voltage_probe(i)); } },
        { QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Cooling Devices"), kHeartMonitorIcon, nullptr,
          [](const si::Dmi& d) { return d.cooling_device_size(); },
          [](const si::Dmi& d, int i) {
              return firstOf({ d.cooling_device(i).description(), d.cooling_device(i).type() },
                             numbered("Device %1", i));
          },
          [](const si::Dmi& d, int i) {
              const auto& c = d.cooling_device(i);
              Rows rows;
              rows.text("Description", c.description()).text("Type", c.type()).text("Status", c.status());
              rows.number("Cooling Unit Group", c.unit_group())
                  .unit("Nominal Speed", "%1 rpm", c.nominal_speed());
              return rows.take();
          } },
        { QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Temperature Probes"), kElectricalIcon, nullptr,
          [](const si::Dmi& d) { return d.temperature_probe_size(); },
          [](const si::Dmi& d, int i) {
              return firstOf({ d.temperature_probe(i).description(), d.temperature_probe(i).location() },
                             numbered("Probe %1", i));
          },
          [](const si::Dmi& d, int i) { return probeRows(17, d.temperature_probe(i)); } },
        { QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Current Probes"), kElectricalIcon, nullptr,
          [](const si::Dmi& d) { return d.current_probe_size(); },
          [](const si::Dmi& d, int i) {
              return firstOf({ d.current_probe(i).description(), d.current_probe(i).location() },
                             numbered("Probe %1", i));
          },
          [](const si::Dmi& d, int i) { return probeRows(18, d.current_probe(i)); } },
        { QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "System Boot"), kRestartIcon,
          QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "System Boot"),
          [](const si::Dmi& d) { return d.boot_status().empty() ? 0 : 1; }, nullptr,
          [](const si::Dmi& d, int) { return Rows().text("Boot Status", d.boot_status()).take(); } },
        { QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Additional Information"), kFileDocumentIcon, nullptr,
          [](const si::Dmi& d) { return d.additional_info_size(); },
          [](const si::Dmi& d, int i) {
              return firstOf({ d.additional_info(i).text() }, numbered("Entry %1", i));
          },
          [](const si::Dmi& d, int i) {
              const auto& a = d.additional_info(i);
              Rows rows;
              rows.text("String", a.text()).text("Value", a.value());
              rows.row(tr("Referenced Handle"),
                       QString("0x%1").arg(a.referenced_handle(), 4, 16, QChar('0')));
              rows.row(tr("Referenced Offset"),
                       QString("0x%1").arg(a.referenced_offset(), 2, 16, QChar('0')));
              return rows.take();
          } },
        { QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "TPM Device"), kCertificateIcon, nullptr,
          [](const si::Dmi& d) { return d.tpm_device_size(); },
          [](const si::Dmi& d, int i) {
              return firstOf({ d.tpm_device(i).description(), d.tpm_device(i).vendor_id() },
                             numbered("Device %1", i));
          },
          [](const si::Dmi& d, int i) {
              const auto& t = d.tpm_device(i);
              Rows rows;
              rows.text("Description", t.description()).text("Vendor ID", t.vendor_id());
              rows.text("Specification Version", t.spec_version())
                  .text("Firmware Version", t.firmware_version());
              Rows characteristics;
              characteristics.yesNo("Configurable by Firmware", t.configurable_by_firmware())
                  .yesNo("Configurable by Software", t.configurable_by_software())
                  .yesNo("Configurable by OEM", t.configurable_by_oem());
              rows.group("Characteristics", characteristics.take());
              return rows.take();
          } },
        { QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Processor Additional Information"), kMicrochipIcon, nullptr,
          [](const si::Dmi& d) { return d.processor_info_ext_size(); },
          [](const si::Dmi& d, int i) {
              return firstOf({ d.processor_info_ext(i).processor(), d.processor_info_ext(i).architecture() },
                             numbered("Entry %1", i));
          },
          [](const si::Dmi& d, int i) {
              const auto& p = d.processor_info_ext(i);
              return Rows().text("Processor", p.processor()).text("Architecture", p.architecture()).take();
          } },
        { QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Firmware Inventory"), kProcessorIcon, nullptr,
          [](const si::Dmi& d) { return d.firmware_inventory_size(); },
          [](const si::Dmi& d, int i) {
              return firstOf({ d.firmware_inventory(i).name() }, numbered("Firmware %1", i));
          },
          [](const si::Dmi& d, int i) {
              const auto& f = d.firmware_inventory(i);
              Rows rows;
              rows.text("Name", f.name()).text("Manufacturer", f.manufacturer()).text("Version", f.version());
              rows.text("Version Format", f.version_format())
                  .text("Lowest Supported Version", f.lowest_version());
              rows.text("Release Date", f.release_date()).text("ID", f.id()).text("ID Format", f.id_format());
              rows.text("State", f.state())
                  .size("Image Size", f.image_size())
                  .yesNo("Updatable", f.updatable());
              rows.yesNo("Write-protected", f.write_protected());
              if (f.component_size() > 0)
                  rows.group("Associated Components", stringRows("Component %1", f.component()));
              return rows.take();
          } },
        { QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "Misc"), kInfoIcon,
          QT_TRANSLATE_NOOP("SysInfoWidgetDmi", "DMI Properties"),
          [](const si::Dmi& d) { return d.has_misc() ? 1 : 0; }, nullptr,
          [](const si::Dmi& d, int) {
              const auto& m = d.misc();
              Rows rows;
              rows.text("SMBIOS Version", m.smbios_version()).number("Structures", m.structure_count());
              rows.unit("Structures Size", "%1 bytes", m.structure_size());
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
            titles.append(tr(k.group));
        }
        else
        {
            for (int i = 0; i < count; ++i)
                titles.append(k.title(*dmi_, i));
        }
        addGroup(kind, k.icon, tr(k.group), titles);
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
        return { sys_info_items::group(k.icon, tr(k.single_title), k.rows(*dmi_, 0)) };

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
