#include "base/system_info/dmi_tables.h"

#include <QHash>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "base/logging/logging.h"
#include "base/system_info/smbios_names.h"
#include "base/system_info/smbios_parser.h"

namespace base {

namespace {

// SMBIOS 3 tables may exceed the 64000 bytes of older ones; they are walked as far as they go.
constexpr qint64 kMaxTableSize = 4 * 1024 * 1024;

#define NAME(table, code) smbiosName(table, table##Count, code)

std::string version(uint8_t major, uint8_t minor)
{
    return std::to_string(major) + "." + std::to_string(minor);
}

void fillBios(const SmbiosTable& t, proto::system_info::Dmi_Bios* bios)
{
    bios->set_vendor(t.string(0x04));
    bios->set_version(t.string(0x05));
    bios->set_release_date(t.string(0x08));
    bios->set_address(static_cast<uint32_t>(t.word(0x06)) * 16);
    const uint8_t rom = t.byte(0x09);
    if (rom != 0xFF)
        bios->set_rom_size((static_cast<uint64_t>(rom) + 1) * 64 * 1024);
    else if (t.length() >= 0x1A)
    {
        const uint16_t extended = t.word(0x18);
        const uint64_t count = extended & 0x3FFF;
        const int unit = extended >> 14;
        if (unit == 0)
            bios->set_rom_size(count << 20);
        else if (unit == 1)
            bios->set_rom_size(count << 30);
    }
    if (t.length() >= 0x16 && t.byte(0x14) != 0xFF && t.byte(0x15) != 0xFF)
        bios->set_revision(version(t.byte(0x14), t.byte(0x15)));
    if (t.length() >= 0x18 && t.byte(0x16) != 0xFF && t.byte(0x17) != 0xFF)
        bios->set_firmware_revision(version(t.byte(0x16), t.byte(0x17)));
    const uint64_t characteristics = t.qword(0x0A);
    if (!(characteristics & (1u << 3)))
    {
        for (int bit = 4; bit < 32; ++bit)
        {
            if (characteristics & (uint64_t { 1 } << bit))
                bios->add_characteristic(NAME(kBiosCharacteristics, bit));
        }
    }
    auto extension = [&](int offset, int bits, const SmbiosName* table, size_t count) {
        if (t.length() <= offset)
            return;
        for (int bit = 0; bit < bits; ++bit)
        {
            if (t.byte(offset) & (1 << bit))
                bios->add_characteristic(smbiosName(table, count, bit));
        }
    };
    extension(0x12, 8, kBiosCharacteristicsExt1, kBiosCharacteristicsExt1Count);
    extension(0x13, 7, kBiosCharacteristicsExt2, kBiosCharacteristicsExt2Count);
    // Bits without a text of their own add nothing.
    auto* list = bios->mutable_characteristic();
    list->erase(std::remove(list->begin(), list->end(), std::string()), list->end());
}

void fillBaseboard(const SmbiosTable& t, proto::system_info::Dmi_Baseboard* board)
{
    board->set_manufacturer(t.string(0x04));
    board->set_product(t.string(0x05));
    board->set_version(t.string(0x06));
    board->set_serial_number(t.string(0x07));
    board->set_asset_tag(t.string(0x08));
    board->set_location(t.string(0x0A));
    if (t.length() >= 0x0E)
        board->set_type(NAME(kBaseboardTypes, t.byte(0x0D)));
    const uint8_t flags = t.byte(0x09);
    board->set_hosting_board(flags & 0x01);
    board->set_requires_daughter_board(flags & 0x02);
    board->set_removable(flags & 0x04);
    board->set_replaceable(flags & 0x08);
    board->set_hot_swappable(flags & 0x10);
}

void fillChassis(const SmbiosTable& t, proto::system_info::Dmi_Chassis* chassis)
{
    chassis->set_manufacturer(t.string(0x04));
    chassis->set_version(t.string(0x06));
    chassis->set_serial_number(t.string(0x07));
    chassis->set_asset_tag(t.string(0x08));
    chassis->set_type(NAME(kChassisTypes, t.byte(0x05) & 0x7F));
    chassis->set_lock_present(t.byte(0x05) & 0x80);
    if (t.length() > 0x09)
        chassis->set_boot_up_state(NAME(kChassisStates, t.byte(0x09)));
    if (t.length() > 0x0A)
        chassis->set_power_supply_state(NAME(kChassisStates, t.byte(0x0A)));
    if (t.length() > 0x0B)
        chassis->set_thermal_state(NAME(kChassisStates, t.byte(0x0B)));
    if (t.length() >= 0x0D)
        chassis->set_security_status(NAME(kChassisSecurity, t.byte(0x0C)));
    chassis->set_height(t.byte(0x11));
    chassis->set_power_cords(t.byte(0x12));
    if (t.length() >= 0x15)
    {
        const int sku = 0x15 + t.byte(0x13) * t.byte(0x14);
        if (sku < t.length())
            chassis->set_sku_number(t.string(sku));
    }
}

// A count byte, with its 16-bit extension when the byte says FFh.
uint32_t count(const SmbiosTable& t, int byte_offset, int word_offset)
{
    if (t.length() <= byte_offset)
        return 0;
    const uint8_t value = t.byte(byte_offset);
    if (value != 0xFF)
        return value;
    const uint16_t extended = t.word(word_offset);
    return extended == 0xFFFF ? 0 : extended;
}

void fillProcessor(const SmbiosTable& t, proto::system_info::Dmi_Processor* processor)
{
    processor->set_socket_designation(t.string(0x04));
    processor->set_type(NAME(kProcessorTypes, t.byte(0x05)));
    uint16_t family = t.byte(0x06);
    if (family == 0xFE)
        family = t.length() >= 0x2A ? t.word(0x28) : 0;
    processor->set_family(NAME(kProcessorFamilies, family));
    processor->set_manufacturer(t.string(0x07));
    processor->set_id(t.qword(0x08));
    processor->set_version(t.string(0x10));
    const uint8_t voltage = t.byte(0x11);
    processor->set_voltage((voltage & 0x80) ? (voltage & 0x7F) / 10.0 : 0.0);
    processor->set_external_clock(t.word(0x12));
    processor->set_max_speed(t.word(0x14));
    processor->set_current_speed(t.word(0x16));
    const uint8_t status = t.byte(0x18) & 0x07;
    processor->set_status(status == 7 ? "Other" : NAME(kProcessorStatus, status));
    processor->set_populated(t.byte(0x18) & 0x40);
    processor->set_socket(NAME(kProcessorUpgrades, t.byte(0x19)));
    processor->set_serial_number(t.string(0x20));
    processor->set_asset_tag(t.string(0x21));
    processor->set_part_number(t.string(0x22));
    processor->set_core_count(count(t, 0x23, 0x2A));
    processor->set_core_enabled(count(t, 0x24, 0x2C));
    processor->set_thread_count(count(t, 0x25, 0x2E));
    const uint16_t threads_enabled = t.word(0x30);
    processor->set_thread_enabled(threads_enabled == 0xFFFF ? 0 : threads_enabled);
    uint16_t characteristics = t.word(0x26);
    if (characteristics & 0x02)
        characteristics = 0;
    processor->set_support_64bit(characteristics & 0x04);
    processor->set_support_multi_core(characteristics & 0x08);
    processor->set_support_hardware_thread(characteristics & 0x10);
    processor->set_support_execute_protection(characteristics & 0x20);
    processor->set_support_enhanced_virtualization(characteristics & 0x40);
    processor->set_support_power_control(characteristics & 0x80);
    if (t.length() >= 0x33)
        processor->set_socket_type(t.string(0x32));
}

void fillMemoryArray(const SmbiosTable& t, proto::system_info::Dmi_MemoryArray* array)
{
    array->set_location(NAME(kMemoryArrayLocations, t.byte(0x04)));
    array->set_use(NAME(kMemoryArrayUses, t.byte(0x05)));
    array->set_error_correction(NAME(kMemoryErrorCorrections, t.byte(0x06)));
    const uint32_t capacity = t.dword(0x07);
    array->set_max_capacity(capacity == 0x80000000 ? t.qword(0x0F) : static_cast<uint64_t>(capacity) * 1024);
    array->set_device_count(t.word(0x0D));
}

void fillMemoryDevice(const SmbiosTable& t, proto::system_info::Dmi_MemoryDevice* device)
{
    const uint16_t size_word = t.word(0x0C);
    device->set_present(size_word != 0);
    device->set_location(t.string(0x10));
    if (!device->present())
        return;
    device->set_bank(t.string(0x11));
    uint64_t size = 0;
    if (size_word == 0x7FFF)
        size = t.length() >= 0x20 ? static_cast<uint64_t>(t.dword(0x1C) & 0x7FFFFFFF) << 20 : 0;
    else if (size_word != 0xFFFF)
        size = (size_word & 0x8000) ? static_cast<uint64_t>(size_word & 0x7FFF) << 10
                                    : static_cast<uint64_t>(size_word) << 20;
    device->set_size(size);
    auto width = [&](int offset) -> uint32_t {
        const uint16_t value = t.word(offset);
        return value == 0xFFFF ? 0 : value;
    };
    device->set_total_width(width(0x08));
    device->set_data_width(width(0x0A));
    device->set_form_factor(NAME(kFormFactors, t.byte(0x0E)));
    device->set_type(NAME(kMemoryTypes, t.byte(0x12)));
    QStringList details;
    for (int bit = 1; bit < 16; ++bit)
    {
        if (t.word(0x13) & (1 << bit))
            details.append(QString::fromUtf8(NAME(kMemoryTypeDetails, bit)));
    }
    details.removeAll(QString());
    device->set_type_detail(details.join(", ").toStdString());
    auto speed = [&](int offset, int extended) -> uint32_t {
        const uint16_t value = t.word(offset);
        if (value != 0xFFFF)
            return value;
        return t.dword(extended) & 0x7FFFFFFF;
    };
    device->set_speed(speed(0x15, 0x54));
    const std::string manufacturer = t.string(0x17);
    device->set_manufacturer(manufacturer == "0000" ? std::string() : manufacturer);
    device->set_serial_number(t.string(0x18));
    device->set_asset_tag(t.string(0x19));
    const std::string part = t.string(0x1A);
    device->set_part_number(part == "[Empty]" ? std::string() : part);
    device->set_rank(t.byte(0x1B) & 0x0F);
    device->set_configured_speed(speed(0x20, 0x58));
    device->set_min_voltage(t.word(0x22));
    device->set_max_voltage(t.word(0x24));
    device->set_configured_voltage(t.word(0x26));
    if (t.length() >= 0x29)
        device->set_technology(NAME(kMemoryTechnologies, t.byte(0x28)));
    device->set_firmware_version(t.string(0x2B));
    auto portion = [&](int offset) -> uint64_t {
        const uint64_t value = t.qword(offset);
        return value == ~uint64_t { 0 } ? 0 : value;
    };
    device->set_non_volatile_size(portion(0x34));
    device->set_volatile_size(portion(0x3C));
    device->set_cache_size(portion(0x44));
    device->set_logical_size(portion(0x4C));
}

// A cache size word in 1 KiB or 64 KiB units, or its 32-bit extension when the word says FFFFh.
uint64_t cacheSize(uint16_t value, uint32_t extended, bool has_extended)
{
    if (value != 0xFFFF)
        return (value & 0x8000) ? static_cast<uint64_t>(value & 0x7FFF) * 64 * 1024
                                : static_cast<uint64_t>(value) * 1024;
    if (!has_extended)
        return 0;
    return (extended & 0x80000000) ? static_cast<uint64_t>(extended & 0x7FFFFFFF) * 64 * 1024
                                   : static_cast<uint64_t>(extended) * 1024;
}

void fillCache(const SmbiosTable& t, proto::system_info::Dmi_Cache* cache)
{
    static const char* const kLocations[] = { "Internal", "External", "Reserved", "Unknown" };
    static const char* const kModes[] = { "Write Through", "Write Back", "Varies With Memory Address",
                                          "Unknown" };
    cache->set_designation(t.string(0x04));
    const uint16_t configuration = t.word(0x05);
    cache->set_level((configuration & 0x07) + 1);
    cache->set_socketed(configuration & 0x08);
    cache->set_location(kLocations[(configuration >> 5) & 0x03]);
    cache->set_enabled(configuration & 0x80);
    cache->set_mode(kModes[(configuration >> 8) & 0x03]);
    cache->set_max_size(cacheSize(t.word(0x07), t.dword(0x13), t.length() >= 0x17));
    cache->set_current_size(cacheSize(t.word(0x09), t.dword(0x17), t.length() >= 0x1B));
    const uint16_t supported = t.word(0x0B);
    QStringList sram;
    const struct
    {
        int bit;
        const char* name;
    } kSupported[] = { { 2, "Non-Burst" },
                       { 3, "Burst" },
                       { 4, "Pipeline Burst" },
                       { 5, "Synchronous" },
                       { 6, "Asynchronous" } };
    for (const auto& type : kSupported)
    {
        if (supported & (1 << type.bit))
            sram.append(type.name);
    }
    cache->set_supported_sram_type(sram.join(", ").toStdString());
    const uint16_t current = t.word(0x0D);
    for (int bit = 0; bit <= 6; ++bit)
    {
        if (current & (1 << bit))
        {
            cache->set_sram_type(NAME(kSramTypes, bit));
            break;
        }
    }
    cache->set_speed(t.byte(0x0F));
    if (t.length() >= 0x11)
        cache->set_error_correction_type(NAME(kCacheErrorCorrections, t.byte(0x10)));
    if (t.length() >= 0x12)
        cache->set_type(NAME(kSystemCacheTypes, t.byte(0x11)));
    if (t.length() >= 0x13)
        cache->set_associativity(NAME(kAssociativities, t.byte(0x12)));
}

void fillPortConnector(const SmbiosTable& t, proto::system_info::Dmi_PortConnector* port)
{
    port->set_internal_designator(t.string(0x04));
    port->set_internal_connector_type(NAME(kConnectorTypes, t.byte(0x05)));
    port->set_external_designator(t.string(0x06));
    port->set_external_connector_type(NAME(kConnectorTypes, t.byte(0x07)));
    port->set_type(NAME(kPortTypes, t.byte(0x08)));
}

// segment:bus:device.function, or empty when the structure gives no address.
std::string busAddress(uint16_t segment, uint8_t bus, uint8_t device_function)
{
    if (segment == 0xFFFF && bus == 0xFF && device_function == 0xFF)
        return std::string();
    char text[32];
    std::snprintf(text, sizeof(text), "%04x:%02x:%02x.%d", segment, bus, device_function >> 3,
                  device_function & 0x07);
    return text;
}

void fillSystemSlot(const SmbiosTable& t, proto::system_info::Dmi_SystemSlot* slot)
{
    slot->set_designation(t.string(0x04));
    slot->set_type(NAME(kSlotTypes, t.byte(0x05)));
    slot->set_data_bus_width(NAME(kSlotDataBusWidths, t.byte(0x06)));
    slot->set_usage(NAME(kSlotUsages, t.byte(0x07)));
    slot->set_length(NAME(kSlotLengths, t.byte(0x08)));
    slot->set_id(t.word(0x09));
    const bool unknown = t.byte(0x0B) & 0x01;
    const uint8_t first = unknown ? 0 : t.byte(0x0B);
    const uint8_t second = unknown ? 0 : t.byte(0x0C);
    slot->set_provides_5_volts(first & 0x02);
    slot->set_provides_3_volts(first & 0x04);
    slot->set_shared(first & 0x08);
    slot->set_supports_pme(second & 0x01);
    slot->set_supports_hot_plug(second & 0x02);
    slot->set_supports_smbus(second & 0x04);
    slot->set_supports_bifurcation(second & 0x08);
    if (t.length() >= 0x11)
        slot->set_bus_address(busAddress(t.word(0x0D), t.byte(0x0F), t.byte(0x10)));
}

void fillOnBoardDevices(const SmbiosTable& t, proto::system_info::Dmi* dmi)
{
    for (int i = 0; i < (t.length() - 4) / 2; ++i)
    {
        const uint8_t kind = t.byte(0x04 + 2 * i);
        proto::system_info::Dmi_OnBoardDevice* device = dmi->add_on_board_device();
        device->set_description(t.string(0x05 + 2 * i));
        device->set_type(NAME(kOnBoardDeviceTypes, kind & 0x7F));
        device->set_enabled(kind & 0x80);
    }
}

struct MappedRange
{
    uint64_t start = 0;
    uint64_t end = 0;
};

MappedRange mappedRange(const SmbiosTable& t, int extended_start, int minimum_extended_length)
{
    MappedRange range;
    const uint32_t start = t.dword(0x04);
    if (start == 0xFFFFFFFF)
    {
        if (t.length() >= minimum_extended_length)
        {
            range.start = t.qword(extended_start);
            range.end = t.qword(extended_start + 8);
        }
        return range;
    }
    range.start = static_cast<uint64_t>(start) * 1024;
    range.end = static_cast<uint64_t>(t.dword(0x08)) * 1024 + 1023;
    return range;
}

uint64_t rangeSize(const MappedRange& range)
{
    return range.start < range.end ? range.end - range.start + 1 : 0;
}

int32_t probeValue(const SmbiosTable& t, int offset)
{
    const uint16_t value = t.word(offset);
    return value == 0x8000 ? 0 : static_cast<int16_t>(value);
}

void fillProbe(const SmbiosTable& t, proto::system_info::Dmi_Probe* probe)
{
    probe->set_description(t.string(0x04));
    const uint8_t location = t.byte(0x05) & 0x1F;
    const uint8_t last_location = t.type() == 28 ? 0x0F : 0x0B;
    if (location >= 1 && location <= last_location)
        probe->set_location(NAME(kProbeLocations, location));
    probe->set_status(NAME(kProbeStatus, t.byte(0x05) >> 5));
    probe->set_max_value(probeValue(t, 0x06));
    probe->set_min_value(probeValue(t, 0x08));
    probe->set_resolution(probeValue(t, 0x0A));
    probe->set_tolerance(probeValue(t, 0x0C));
    probe->set_accuracy(probeValue(t, 0x0E));
    probe->set_nominal_value(probeValue(t, 0x14));
}

void fillCoolingDevice(const SmbiosTable& t, proto::system_info::Dmi_CoolingDevice* cooling)
{
    cooling->set_type(NAME(kCoolingDeviceTypes, t.byte(0x06) & 0x1F));
    cooling->set_status(NAME(kProbeStatus, t.byte(0x06) >> 5));
    cooling->set_unit_group(t.byte(0x07));
    const uint16_t speed = t.word(0x0C);
    cooling->set_nominal_speed(speed == 0x8000 ? 0 : speed);
    cooling->set_description(t.string(0x0E));
}

std::string bootStatus(uint8_t code)
{
    if (code >= 0xC0)
        return "Product-specific";
    if (code >= 0x80)
        return "OEM-specific";
    return NAME(kBootStatus, code);
}

void fillMemoryError(const SmbiosTable& t, proto::system_info::Dmi_MemoryError* error)
{
    auto address = [&](int offset) -> uint64_t {
        const uint32_t value = t.dword(offset);
        return value == 0x80000000 ? 0 : value;
    };
    error->set_type(NAME(kMemoryErrorTypes, t.byte(0x04)));
    error->set_granularity(NAME(kMemoryErrorGranularities, t.byte(0x05)));
    error->set_operation(NAME(kMemoryErrorOperations, t.byte(0x06)));
    error->set_syndrome(t.dword(0x07));
    error->set_array_address(address(0x0B));
    error->set_device_address(address(0x0F));
    error->set_resolution(address(0x13));
}

// The entries of an Additional Information structure; each is trusted only while it lies
// entirely inside the formatted area and is at least as long as its own header.
void fillAdditionalInfo(const SmbiosTable& t, proto::system_info::Dmi* dmi)
{
    const int wanted = t.byte(0x04);
    int position = 0x05;
    for (int counted = 0; counted < wanted; ++counted)
    {
        const int entry_length = t.byte(position);
        if (position + 5 > t.length() || entry_length < 5 || position + entry_length > t.length())
            break;
        proto::system_info::Dmi_AdditionalInfo* info = dmi->add_additional_info();
        info->set_referenced_handle(t.word(position + 0x01));
        info->set_referenced_offset(t.byte(position + 0x03));
        info->set_text(t.string(position + 0x04));
        int digits = 0;
        uint32_t value = 0;
        if (entry_length == 6)
        {
            digits = 2;
            value = t.byte(position + 0x05);
        }
        else if (entry_length == 7)
        {
            digits = 4;
            value = t.word(position + 0x05);
        }
        else if (entry_length == 9)
        {
            digits = 8;
            value = t.dword(position + 0x05);
        }
        if (digits != 0)
        {
            char text[16];
            std::snprintf(text, sizeof(text), "0x%0*X", digits, value);
            info->set_value(text);
        }
        position += entry_length;
    }
}

void fillOnBoardDeviceExt(const SmbiosTable& t, proto::system_info::Dmi_OnBoardDevice* device)
{
    device->set_description(t.string(0x04));
    device->set_type(NAME(kOnBoardDeviceTypes, t.byte(0x05) & 0x7F));
    device->set_enabled(t.byte(0x05) & 0x80);
    device->set_instance(t.byte(0x06));
    device->set_bus_address(busAddress(t.word(0x07), t.byte(0x09), t.byte(0x0A)));
}

// The printable characters of the four vendor bytes, up to the first NUL.
std::string tpmVendorId(const SmbiosTable& t)
{
    std::string vendor;
    for (int offset = 0x04; offset <= 0x07; ++offset)
    {
        const uint8_t c = t.byte(offset);
        if (c == 0)
            break;
        if (c >= 0x20 && c <= 0x7E)
            vendor += static_cast<char>(c);
    }
    return QString::fromLatin1(vendor).trimmed().toStdString();
}

void fillTpmDevice(const SmbiosTable& t, proto::system_info::Dmi_TpmDevice* tpm)
{
    tpm->set_vendor_id(tpmVendorId(t));
    const uint8_t major = t.byte(0x08);
    if (major != 0)
        tpm->set_spec_version(version(major, t.byte(0x09)));
    if (major == 1)
    {
        tpm->set_firmware_version(version(t.byte(0x0C), t.byte(0x0D)));
    }
    else if (major == 2)
    {
        const uint32_t firmware = t.dword(0x0A);
        tpm->set_firmware_version(std::to_string(firmware >> 16) + "." + std::to_string(firmware & 0xFFFF));
    }
    tpm->set_description(t.string(0x12));
    uint64_t characteristics = t.qword(0x13);
    if (characteristics & 0x04)
        characteristics = 0;
    tpm->set_configurable_by_firmware(characteristics & 0x08);
    tpm->set_configurable_by_software(characteristics & 0x10);
    tpm->set_configurable_by_oem(characteristics & 0x20);
}

// A format code: its own text, or "OEM-specific" for the vendor range.
std::string firmwareFormat(const SmbiosName* table, size_t count, uint8_t code)
{
    return code >= 0x80 ? "OEM-specific" : smbiosName(table, count, code);
}

void fillFirmwareInventory(const SmbiosTable& t, const QHash<uint16_t, std::string>& names,
                           proto::system_info::Dmi_FirmwareInventory* firmware)
{
    firmware->set_name(t.string(0x04));
    firmware->set_version(t.string(0x05));
    firmware->set_version_format(
        firmwareFormat(kFirmwareVersionFormats, kFirmwareVersionFormatsCount, t.byte(0x06)));
    firmware->set_id(t.string(0x07));
    firmware->set_id_format(firmwareFormat(kFirmwareIdFormats, kFirmwareIdFormatsCount, t.byte(0x08)));
    firmware->set_release_date(t.string(0x09));
    firmware->set_manufacturer(t.string(0x0A));
    firmware->set_lowest_version(t.string(0x0B));
    const uint64_t image_size = t.qword(0x0C);
    firmware->set_image_size(image_size == ~uint64_t { 0 } ? 0 : image_size);
    firmware->set_updatable(t.word(0x14) & 0x01);
    firmware->set_write_protected(t.word(0x14) & 0x02);
    firmware->set_state(NAME(kFirmwareStates, t.byte(0x16)));
    const int components = std::min<int>(t.byte(0x17), (t.length() - 0x18) / 2);
    for (int i = 0; i < components; ++i)
    {
        const uint16_t handle = t.word(0x18 + 2 * i);
        std::string name = names.value(handle);
        if (name.empty())
        {
            char text[8];
            std::snprintf(text, sizeof(text), "0x%04x", handle);
            name = text;
        }
        firmware->add_component(name);
    }
}

} // namespace

QByteArray DmiTables::smbiosDump(const SystemFiles& files)
{
    const QByteArray table = files.read("/sys/firmware/dmi/tables/DMI", kMaxTableSize).value_or(QByteArray());
    if (table.isEmpty())
    {
        LOG(ERROR) << "Unable to read SMBIOS table data";
        return QByteArray();
    }
    const QByteArray entry =
        files.read("/sys/firmware/dmi/tables/smbios_entry_point", 64).value_or(QByteArray());
    uint8_t major = 0;
    uint8_t minor = 0;
    if (entry.startsWith("_SM3_") && entry.size() >= 9)
    {
        major = static_cast<uint8_t>(entry[7]);
        minor = static_cast<uint8_t>(entry[8]);
    }
    else if (entry.startsWith("_SM_") && entry.size() >= 8)
    {
        major = static_cast<uint8_t>(entry[6]);
        minor = static_cast<uint8_t>(entry[7]);
    }
    QByteArray dump(SmbiosTableEnumerator::kHeaderSize, '\0');
    dump[1] = static_cast<char>(major);
    dump[2] = static_cast<char>(minor);
    const uint32_t length = static_cast<uint32_t>(table.size());
    std::memcpy(dump.data() + 4, &length, sizeof(length));
    return dump + table;
}

void DmiTables::fillFromDump(const QByteArray& dump, proto::system_info::Dmi* dmi)
{
    // Names of the structures that others refer to by handle.
    QHash<uint16_t, std::string> names;
    for (SmbiosTableEnumerator first(dump); !first.isAtEnd(); first.advance())
    {
        const SmbiosTable t(first.table());
        if (t.type() == 0)
            names.insert(t.handle(), "BIOS");
        else if (t.type() == 4 && t.length() >= 0x1A)
            names.insert(t.handle(), t.string(0x10).empty() ? t.string(0x04) : t.string(0x10));
        else if (t.type() == 16 && t.length() >= 0x0F)
            names.insert(t.handle(), smbiosName(kMemoryArrayUses, kMemoryArrayUsesCount, t.byte(0x05)));
        else if (t.type() == 17 && t.length() >= 0x15)
            names.insert(t.handle(), t.string(0x10));
    }

    SmbiosTableEnumerator tables(dump);
    uint32_t structures = 0;
    for (; !tables.isAtEnd(); tables.advance())
    {
        ++structures;
        const SmbiosTable t(tables.table());
        switch (t.type())
        {
            case 0:
                if (t.length() >= 0x12)
                    fillBios(t, dmi->add_bios());
                break;
            case 2:
                if (t.length() >= 0x08)
                    fillBaseboard(t, dmi->add_baseboard());
                break;
            case 3:
                if (t.length() >= 0x09)
                    fillChassis(t, dmi->add_chassis());
                break;
            case 4:
                if (t.length() >= 0x1A)
                    fillProcessor(t, dmi->add_processor());
                break;
            case 7:
                if (t.length() >= 0x0F)
                    fillCache(t, dmi->add_cache());
                break;
            case 8:
                if (t.length() >= 0x09)
                    fillPortConnector(t, dmi->add_port_connector());
                break;
            case 9:
                if (t.length() >= 0x0C)
                    fillSystemSlot(t, dmi->add_system_slot());
                break;
            case 10:
                if (t.length() >= 0x06)
                    fillOnBoardDevices(t, dmi);
                break;
            case 19:
                if (t.length() >= 0x0F)
                {
                    const MappedRange range = mappedRange(t, 0x0F, 0x1F);
                    proto::system_info::Dmi_MemoryArrayAddress* address = dmi->add_memory_array_address();
                    address->set_array(names.value(t.word(0x0C)));
                    address->set_start_address(range.start);
                    address->set_end_address(range.end);
                    address->set_size(rangeSize(range));
                    address->set_partition_width(t.byte(0x0E) == 0xFF ? 0 : t.byte(0x0E));
                }
                break;
            case 20:
                if (t.length() >= 0x13)
                {
                    const MappedRange range = mappedRange(t, 0x13, 0x23);
                    auto position = [&](int offset) -> uint32_t {
                        return t.byte(offset) == 0xFF ? 0 : t.byte(offset);
                    };
                    proto::system_info::Dmi_MemoryDeviceAddress* address = dmi->add_memory_device_address();
                    address->set_device(names.value(t.word(0x0C)));
                    address->set_start_address(range.start);
                    address->set_end_address(range.end);
                    address->set_size(rangeSize(range));
                    address->set_row_position(position(0x10));
                    address->set_interleave_position(position(0x11));
                    address->set_interleave_depth(position(0x12));
                }
                break;
            case 26:
            case 28:
            case 29:
                if (t.length() >= 0x14)
                {
                    fillProbe(t, t.type() == 26   ? dmi->add_voltage_probe()
                                 : t.type() == 28 ? dmi->add_temperature_probe()
                                                  : dmi->add_current_probe());
                }
                break;
            case 27:
                if (t.length() >= 0x0C)
                    fillCoolingDevice(t, dmi->add_cooling_device());
                break;
            case 32:
                if (t.length() >= 0x0B)
                    dmi->set_boot_status(bootStatus(t.byte(0x0A)));
                break;
            case 11:
            case 12:
                if (t.length() >= 0x05)
                {
                    for (int i = 0; i < t.byte(0x04); ++i)
                    {
                        const std::string text = t.stringAt(static_cast<uint8_t>(i + 1));
                        if (!text.empty())
                            (t.type() == 11 ? dmi->add_oem_string() : dmi->add_configuration_option())
                                ->assign(text);
                    }
                }
                break;
            case 16:
                if (t.length() >= 0x0F)
                    fillMemoryArray(t, dmi->add_memory_array());
                break;
            case 17:
                if (t.length() >= 0x15)
                    fillMemoryDevice(t, dmi->add_memory_device());
                break;
            case 18:
                if (t.length() >= 0x17)
                    fillMemoryError(t, dmi->add_memory_error());
                break;
            case 40:
                if (t.length() >= 0x05)
                    fillAdditionalInfo(t, dmi);
                break;
            case 41:
                if (t.length() >= 0x0B)
                    fillOnBoardDeviceExt(t, dmi->add_on_board_device());
                break;
            case 43:
                if (t.length() >= 0x1F)
                    fillTpmDevice(t, dmi->add_tpm_device());
                break;
            case 44:
                if (t.length() >= 0x06)
                {
                    proto::system_info::Dmi_ProcessorInfoExt* info = dmi->add_processor_info_ext();
                    info->set_processor(names.value(t.word(0x04)));
                    if (t.length() >= 0x08)
                        info->set_architecture(NAME(kProcessorArchitectures, t.byte(0x07)));
                }
                break;
            case 45:
                if (t.length() >= 0x18)
                    fillFirmwareInventory(t, names, dmi->add_firmware_inventory());
                break;
            default: break;
        }
    }
    if (structures == 0)
        return;
    proto::system_info::Dmi_Misc* misc = dmi->mutable_misc();
    misc->set_smbios_version(version(tables.majorVersion(), tables.minorVersion()));
    misc->set_structure_count(structures);
    misc->set_structure_size(tables.length());
}

void DmiTables::fill(const SystemFiles& files, proto::system_info::Dmi* dmi)
{
    fillFromDump(smbiosDump(files), dmi);
}

#undef NAME

} // namespace base
