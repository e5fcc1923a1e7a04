#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "base/system_info/dmi_tables.h"
#include "base/system_info/system_tree_test_support.h"

namespace base {
namespace {

// One SMBIOS structure: its formatted area (type, length and handle are put in front) and strings.
QByteArray structure(uint8_t type, QByteArray formatted, const QList<QByteArray>& strings = {})
{
    formatted.prepend(QByteArray(4, '\0'));
    formatted[0] = static_cast<char>(type);
    formatted[1] = static_cast<char>(formatted.size());
    QByteArray result = formatted;
    for (const QByteArray& text : strings)
        result += text + '\0';
    if (strings.isEmpty())
        result += '\0';
    return result + '\0';
}

QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray result;
    for (int value : values)
        result += static_cast<char>(value);
    return result;
}

QByteArray table()
{
    // BIOS: vendor, version, segment E800h, date, ROM 1 MiB, characteristics bit 7 (PCI), release 5.17.
    QByteArray bios =
        bytes({ 1, 2, 0x00, 0xE8, 3, 0x0F, 0x80, 0, 0, 0, 0, 0, 0, 0, 0x01, 0x00, 5, 17, 0xFF, 0xFF });
    QByteArray processor(0x2A - 4, '\0');
    processor[0x04 - 4] = 1; // socket "CPU0"
    processor[0x05 - 4] = 3; // central processor
    processor[0x06 - 4] = static_cast<char>(0xFE);
    const uint64_t id = 0x906EA;
    std::memcpy(processor.data() + 0x08 - 4, &id, 8);
    processor[0x18 - 4] = 0x41; // populated, enabled
    processor[0x23 - 4] = static_cast<char>(0xFF);
    processor[0x28 - 4] = 0x00; // family 2 = 0100h
    processor[0x29 - 4] = 0x01;
    QByteArray empty_socket(0x1A - 4, '\0');
    QByteArray memory(0x1C - 4, '\0');
    memory[0x0C - 4] = 0x00; // 8192 MiB
    memory[0x0D - 4] = 0x20;
    memory[0x10 - 4] = 1;
    memory[0x12 - 4] = 0x1A; // DDR4
    memory[0x17 - 4] = 2;
    memory[0x1A - 4] = 3;
    // Cache: L2, enabled, 64 KiB units in the size word (2 x 64 KiB).
    QByteArray cache = bytes({ 1, 0x81, 0x00, 0x02, 0x80, 0x02, 0x80, 0x08, 0x00, 0x08, 0x00, 0, 5, 5, 7 });
    // Temperature probe: nominal 250, maximum unknown.
    QByteArray probe = bytes({ 1, 0x63, 0x00, 0x80, 0xFB, 0xFF, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xFA, 0x00 });
    // Mapped range 0 to 2 GiB - 1.
    QByteArray mapped = bytes({ 0, 0, 0, 0, 0xFF, 0xFF, 0x1F, 0x00, 0x10, 0x00, 1 });
    QByteArray slot(0x15 - 4, '\0');
    slot[0x10 - 4] = 1;
    return structure(0, bios, { "  Vendor\xe9  ", "1.2.3", "01/02/2024" }) +
           structure(4, processor, { "CPU0" }) + structure(4, empty_socket) +
           structure(17, memory, { "DIMM 0", "0000", "[Empty]" }) + structure(17, slot, { "DIMM 1" }) +
           structure(11, bytes({ 2 }), { "OEM one" }) + structure(7, cache, { "L2 Cache" }) +
           structure(28, probe, { "CPU Thermal Probe" }) + structure(19, mapped) +
           structure(127, QByteArray()) + structure(2, QByteArray(4, '\0'));
}

QByteArray dump(const QByteArray& table, uint32_t length)
{
    QByteArray header = bytes({ 0, 3, 4, 0 });
    header.append(reinterpret_cast<const char*>(&length), 4);
    return header + table;
}

TEST(DmiTablesTest, DecodesTheStructuresUpToTheEndOfTable)
{
    const QByteArray walked = table();
    proto::system_info::Dmi dmi;
    DmiTables::fillFromDump(dump(walked, walked.size()), &dmi);
    ASSERT_EQ(dmi.bios_size(), 1);
    EXPECT_EQ(dmi.bios(0).vendor(), "Vendor\xc3\xa9");
    EXPECT_EQ(dmi.bios(0).address(), 950272u);
    EXPECT_EQ(dmi.bios(0).rom_size(), 1024u * 1024);
    EXPECT_EQ(dmi.bios(0).revision(), "5.17");
    EXPECT_EQ(dmi.bios(0).firmware_revision(), "");
    EXPECT_THAT(dmi.bios(0).characteristic(), testing::ElementsAre("PCI is supported", "ACPI is supported"));
    ASSERT_EQ(dmi.processor_size(), 2);
    EXPECT_TRUE(dmi.processor(0).populated());
    EXPECT_EQ(dmi.processor(0).family(), "ARMv7");
    EXPECT_EQ(dmi.processor(0).type(), "Central Processor");
    EXPECT_EQ(dmi.processor(0).status(), "Enabled");
    EXPECT_EQ(dmi.processor(0).id(), 0x906EAu);
    EXPECT_EQ(dmi.processor(0).core_count(), 0u);
    EXPECT_FALSE(dmi.processor(1).populated());
    ASSERT_EQ(dmi.memory_device_size(), 2);
    EXPECT_TRUE(dmi.memory_device(0).present());
    EXPECT_EQ(dmi.memory_device(0).size(), 8589934592u);
    EXPECT_EQ(dmi.memory_device(0).type(), "DDR4");
    EXPECT_EQ(dmi.memory_device(0).manufacturer(), "");
    EXPECT_EQ(dmi.memory_device(0).part_number(), "");
    EXPECT_FALSE(dmi.memory_device(1).present());
    EXPECT_EQ(dmi.memory_device(1).location(), "DIMM 1");
    EXPECT_EQ(dmi.memory_device(1).size(), 0u);
    EXPECT_THAT(dmi.oem_string(), testing::ElementsAre("OEM one"));
    // The baseboard behind the End-of-Table structure is never read.
    EXPECT_EQ(dmi.baseboard_size(), 0);
    EXPECT_EQ(dmi.misc().smbios_version(), "3.4");
    ASSERT_EQ(dmi.cache_size(), 1);
    EXPECT_EQ(dmi.cache(0).level(), 2u);
    EXPECT_TRUE(dmi.cache(0).enabled());
    EXPECT_EQ(dmi.cache(0).max_size(), 2u * 64 * 1024);
    EXPECT_EQ(dmi.cache(0).supported_sram_type(), "Burst");
    EXPECT_EQ(dmi.cache(0).associativity(), "8-way Set-Associative");
    ASSERT_EQ(dmi.temperature_probe_size(), 1);
    EXPECT_EQ(dmi.temperature_probe(0).nominal_value(), 250);
    EXPECT_EQ(dmi.temperature_probe(0).max_value(), 0);
    EXPECT_EQ(dmi.temperature_probe(0).min_value(), -5);
    EXPECT_EQ(dmi.temperature_probe(0).location(), "Processor");
    EXPECT_EQ(dmi.temperature_probe(0).status(), "OK");
    ASSERT_EQ(dmi.memory_array_address_size(), 1);
    EXPECT_EQ(dmi.memory_array_address(0).end_address(), 2147483647u);
    EXPECT_EQ(dmi.memory_array_address(0).size(), 2147483648u);
    EXPECT_EQ(dmi.misc().structure_count(), 9u);
    EXPECT_EQ(dmi.misc().structure_size(), static_cast<uint32_t>(walked.size()));
}

TEST(DmiTablesTest, LengthsAreTrustedOnlyAsFarAsTheBytesGo)
{
    const QByteArray walked = table();
    // A header that claims more than is there walks what is there.
    proto::system_info::Dmi claimed;
    DmiTables::fillFromDump(dump(walked.left(60), 100000), &claimed);
    EXPECT_EQ(claimed.misc().structure_size(), 60u);
    EXPECT_EQ(claimed.misc().structure_count(), 1u);
    // A structure cut inside its strings ends the walk before it.
    proto::system_info::Dmi cut;
    DmiTables::fillFromDump(dump(walked.left(walked.indexOf("CPU0") + 2), 100000), &cut);
    EXPECT_EQ(cut.processor_size(), 0);
    proto::system_info::Dmi none;
    DmiTables::fillFromDump(dump(QByteArray(), 0), &none);
    DmiTables::fillFromDump(QByteArray("\x00\x03", 2), &none);
    EXPECT_FALSE(none.has_misc());
}

QByteArray word(uint16_t value)
{
    return bytes({ value & 0xFF, value >> 8 });
}

QByteArray withHandle(QByteArray structure, uint16_t handle)
{
    structure[2] = static_cast<char>(handle & 0xFF);
    structure[3] = static_cast<char>(handle >> 8);
    return structure;
}

proto::system_info::Dmi decode(const QByteArray& table)
{
    proto::system_info::Dmi dmi;
    DmiTables::fillFromDump(dump(table, table.size()), &dmi);
    return dmi;
}

TEST(DmiTablesTest, MemoryErrorsAndAdditionalInformation)
{
    // Memory error: bad read at device level while writing; the array address is unknown.
    const QByteArray error = bytes({ 0x04, 0x03, 0x04, 0x78, 0x56, 0x34, 0x12, 0x00, 0x00, 0x00, 0x80, 0x10,
                                     0x00, 0x00, 0x00, 0x40, 0x00, 0x00, 0x00 });
    // Additional information: entries of 6, 7 and 8 bytes, then one that claims more than is left.
    const QByteArray info = bytes({ 4,    6, 0x34, 0x12, 0x05, 1, 0x0A, 7, 0x00, 0x01, 0x00, 2, 0x34,
                                    0x12, 8, 0x00, 0x00, 0x00, 0, 1,    2, 3,    9,    0,    0, 0 });
    const proto::system_info::Dmi dmi =
        decode(structure(18, error) + structure(40, info, { "first", "second" }));

    ASSERT_EQ(dmi.memory_error_size(), 1);
    EXPECT_EQ(dmi.memory_error(0).type(), "Bad Read");
    EXPECT_EQ(dmi.memory_error(0).granularity(), "Device Level");
    EXPECT_EQ(dmi.memory_error(0).operation(), "Write");
    EXPECT_EQ(dmi.memory_error(0).syndrome(), 0x12345678u);
    EXPECT_EQ(dmi.memory_error(0).array_address(), 0u);
    EXPECT_EQ(dmi.memory_error(0).device_address(), 0x10u);
    EXPECT_EQ(dmi.memory_error(0).resolution(), 0x40u);

    ASSERT_EQ(dmi.additional_info_size(), 3);
    EXPECT_EQ(dmi.additional_info(0).text(), "first");
    EXPECT_EQ(dmi.additional_info(0).value(), "0x0A");
    EXPECT_EQ(dmi.additional_info(0).referenced_handle(), 0x1234u);
    EXPECT_EQ(dmi.additional_info(0).referenced_offset(), 5u);
    EXPECT_EQ(dmi.additional_info(1).text(), "second");
    EXPECT_EQ(dmi.additional_info(1).value(), "0x1234");
    EXPECT_EQ(dmi.additional_info(2).value(), "");
    EXPECT_EQ(dmi.additional_info(2).text(), "");
}

TEST(DmiTablesTest, OnBoardDevicesOfBothKindsInTableOrder)
{
    // Old-style list: an enabled video device; then an extended SATA controller at 0000:00:1f.2,
    // an extended device without a bus address, and a short one that is skipped.
    const QByteArray extended = bytes({ 1, 0x89, 2, 0x00, 0x00, 0x00, 0xFA });
    const QByteArray no_address = bytes({ 1, 0x05, 1, 0xFF, 0xFF, 0xFF, 0xFF });
    const proto::system_info::Dmi dmi = decode(
        structure(10, bytes({ 0x83, 1 }), { "Onboard VGA" }) + structure(41, extended, { "SATA" }) +
        structure(41, no_address, { "LAN" }) + structure(41, bytes({ 1, 0x85, 1, 0, 0, 0 }), { "cut" }));
    ASSERT_EQ(dmi.on_board_device_size(), 3);
    EXPECT_EQ(dmi.on_board_device(0).description(), "Onboard VGA");
    EXPECT_EQ(dmi.on_board_device(0).type(), "Video");
    EXPECT_TRUE(dmi.on_board_device(0).enabled());
    EXPECT_EQ(dmi.on_board_device(0).bus_address(), "");
    EXPECT_EQ(dmi.on_board_device(1).description(), "SATA");
    EXPECT_EQ(dmi.on_board_device(1).type(), "SATA Controller");
    EXPECT_TRUE(dmi.on_board_device(1).enabled());
    EXPECT_EQ(dmi.on_board_device(1).instance(), 2u);
    EXPECT_EQ(dmi.on_board_device(1).bus_address(), "0000:00:1f.2");
    EXPECT_EQ(dmi.on_board_device(2).description(), "LAN");
    EXPECT_FALSE(dmi.on_board_device(2).enabled());
    EXPECT_EQ(dmi.on_board_device(2).bus_address(), "");
    EXPECT_EQ(dmi.misc().structure_count(), 4u);
}

TEST(DmiTablesTest, TpmDevices)
{
    struct Case
    {
        QByteArray vendor;
        uint8_t major;
        uint8_t minor;
        QByteArray firmware;
        uint64_t characteristics;
        const char* vendor_id;
        const char* spec_version;
        const char* firmware_version;
        bool by_firmware;
        bool by_software;
    };
    const Case cases[] = {
        { bytes({ 0x41, 0x42, 0x43, 0x00 }), 1, 2, bytes({ 1, 2, 3, 4 }), 0x18, "ABC", "1.2", "3.4", true,
          true },
        { bytes({ 0x41, 0x0A, 0x42, 0x20 }), 2, 0, bytes({ 0x55, 0x00, 0x07, 0x00 }), 0x08, "AB", "2.0",
          "7.85", true, false },
        // Characteristics not supported (bit 2) hide every other bit; an unknown version has no firmware.
        { bytes({ 0x00, 0x41, 0x42, 0x43 }), 0, 0, bytes({ 1, 2, 3, 4 }), 0x1C, "", "", "", false, false },
        { bytes({ 0x49, 0x46, 0x58, 0x00 }), 3, 0, bytes({ 1, 2, 3, 4 }), 0x00, "IFX", "3.0", "", false,
          false },
    };
    for (const Case& c : cases)
    {
        QByteArray tpm =
            c.vendor + bytes({ c.major, c.minor }) + c.firmware + QByteArray(4, '\0') + bytes({ 1 });
        tpm.append(reinterpret_cast<const char*>(&c.characteristics), 8);
        tpm += QByteArray(4, '\0');
        ASSERT_EQ(tpm.size() + 4, 0x1F);
        const proto::system_info::Dmi dmi = decode(structure(43, tpm, { "TPM 2.0 Device" }));
        ASSERT_EQ(dmi.tpm_device_size(), 1) << c.vendor_id;
        const proto::system_info::Dmi_TpmDevice& device = dmi.tpm_device(0);
        EXPECT_EQ(device.vendor_id(), c.vendor_id);
        EXPECT_EQ(device.spec_version(), c.spec_version);
        EXPECT_EQ(device.firmware_version(), c.firmware_version);
        EXPECT_EQ(device.description(), "TPM 2.0 Device");
        EXPECT_EQ(device.configurable_by_firmware(), c.by_firmware) << c.vendor_id;
        EXPECT_EQ(device.configurable_by_software(), c.by_software) << c.vendor_id;
        EXPECT_FALSE(device.configurable_by_oem());
    }
    // One byte short of the characteristics' end: not a TPM structure.
    EXPECT_EQ(decode(structure(43, QByteArray(0x1E - 4, '\0'))).tpm_device_size(), 0);
}

TEST(DmiTablesTest, ProcessorExtensionsAndFirmwareInventoryNameWhatTheyReferTo)
{
    QByteArray processor(0x1A - 4, '\0');
    processor[0x10 - 4] = 1;
    QByteArray bios = bytes({ 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 });
    // Processor additional information for handle 0004h: a RISC-V RV64 block; one for an unknown
    // handle without the block.
    const QByteArray riscv = bytes({ 0x04, 0x00, 2, 0x07 });
    const QByteArray bare = bytes({ 0x99, 0x00 });
    // Firmware inventory: major/minor version, a UEFI GUID id, image size unknown, updatable and
    // write-protected, enabled, components BIOS, processor, unknown handle 002Ah; the count byte
    // claims four but only three handles fit.
    QByteArray firmware = bytes({ 1, 2, 0x01, 3, 0x01, 4, 5, 6 });
    firmware += QByteArray(8, '\xFF');
    firmware += bytes({ 0x03, 0x00, 0x04, 4 }) + word(0x0000) + word(0x0004) + word(0x002A);
    const QByteArray table =
        withHandle(structure(0, bios), 0x0000) +
        withHandle(structure(4, processor, { "RISC-V Core" }), 0x0004) + structure(44, riscv) +
        structure(44, bare) +
        structure(45, firmware, { "System Firmware", "1.22", "{8c8ce578}", "2024-01-02", "Vendor", "1.0" }) +
        structure(45,
                  bytes({ 0, 0, 0x80, 0, 0x80, 0, 0, 0 }) + QByteArray(8, '\0') + bytes({ 0, 0, 0x09, 0 }));
    const proto::system_info::Dmi dmi = decode(table);

    ASSERT_EQ(dmi.processor_info_ext_size(), 2);
    EXPECT_EQ(dmi.processor_info_ext(0).processor(), "RISC-V Core");
    EXPECT_EQ(dmi.processor_info_ext(0).architecture(), "64-bit RISC-V (RV64)");
    EXPECT_EQ(dmi.processor_info_ext(1).processor(), "");
    EXPECT_EQ(dmi.processor_info_ext(1).architecture(), "");

    ASSERT_EQ(dmi.firmware_inventory_size(), 2);
    const proto::system_info::Dmi_FirmwareInventory& first = dmi.firmware_inventory(0);
    EXPECT_EQ(first.name(), "System Firmware");
    EXPECT_EQ(first.version(), "1.22");
    EXPECT_EQ(first.version_format(), "Major/Minor");
    EXPECT_EQ(first.id(), "{8c8ce578}");
    EXPECT_EQ(first.id_format(), "UEFI GUID");
    EXPECT_EQ(first.release_date(), "2024-01-02");
    EXPECT_EQ(first.manufacturer(), "Vendor");
    EXPECT_EQ(first.lowest_version(), "1.0");
    EXPECT_EQ(first.image_size(), 0u);
    EXPECT_TRUE(first.updatable());
    EXPECT_TRUE(first.write_protected());
    EXPECT_EQ(first.state(), "Enabled");
    EXPECT_THAT(first.component(), testing::ElementsAre("BIOS", "RISC-V Core", "0x002a"));
    const proto::system_info::Dmi_FirmwareInventory& second = dmi.firmware_inventory(1);
    EXPECT_EQ(second.version_format(), "OEM-specific");
    EXPECT_EQ(second.id_format(), "OEM-specific");
    EXPECT_EQ(second.state(), "");
    EXPECT_TRUE(second.component().empty());
}

TEST(DmiTablesTest, EveryCutOfATableEndsTheWalkCleanly)
{
    const QByteArray full = table();
    uint32_t previous = 0;
    for (qsizetype cut = 0; cut <= full.size(); ++cut)
    {
        // Exactly the bytes of the cut, so a read past them lands outside the allocation.
        const QByteArray header = dump(QByteArray(), 0xFFFFFFFF);
        std::vector<char> exact(header.begin(), header.end());
        exact.insert(exact.end(), full.begin(), full.begin() + cut);
        proto::system_info::Dmi dmi;
        DmiTables::fillFromDump(QByteArray(exact.data(), static_cast<qsizetype>(exact.size())), &dmi);
        const uint32_t count = dmi.misc().structure_count();
        EXPECT_GE(count, previous) << cut;
        EXPECT_EQ(dmi.misc().structure_size(), dmi.has_misc() ? static_cast<uint32_t>(cut) : 0u) << cut;
        previous = count;
    }
    EXPECT_EQ(previous, 9u);
}

TEST(DmiTablesTest, DumpOfTheFirmwareFilesWithoutALengthLimit)
{
    test::SystemTree tree;
    const QByteArray big = table() + QByteArray(70000, '\0');
    tree.write("/sys/firmware/dmi/tables/DMI", big);
    tree.write("/sys/firmware/dmi/tables/smbios_entry_point", QByteArray("_SM3_\0\0\x03\x07", 9));
    const QByteArray smbios = DmiTables::smbiosDump(tree.files());
    ASSERT_EQ(smbios.size(), big.size() + 8);
    EXPECT_EQ(smbios[1], 3);
    EXPECT_EQ(smbios[2], 7);
    proto::system_info::Dmi dmi;
    DmiTables::fill(tree.files(), &dmi);
    EXPECT_EQ(dmi.bios_size(), 1);

    test::SystemTree empty;
    EXPECT_TRUE(DmiTables::smbiosDump(empty.files()).isEmpty());
}

} // namespace
} // namespace base
