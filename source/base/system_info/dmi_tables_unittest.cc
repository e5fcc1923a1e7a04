#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>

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
