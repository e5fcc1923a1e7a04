#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>

#include "base/system_info/drive_health.h"
#include "base/system_info/physical_drives.h"
#include "base/system_info/system_tree_test_support.h"

namespace base {
namespace {

using proto::system_info::PhysicalDrives_Drive;

void putAtaText(QByteArray* sector, int first_word, const char* text)
{
    for (int i = 0; text[i]; ++i)
        (*sector)[2 * first_word + (i ^ 1)] = text[i];
}

void putWord(QByteArray* sector, int index, uint16_t value)
{
    (*sector)[2 * index] = static_cast<char>(value & 0xFF);
    (*sector)[2 * index + 1] = static_cast<char>(value >> 8);
}

TEST(DriveHealthTest, AtaIdentifyOverridesOnlyWithAModel)
{
    QByteArray identify(512, '\0');
    putAtaText(&identify, 27, "Samsung SSD 870 EVO 1TB                 ");
    putAtaText(&identify, 10, "  S5Y1NX0T123456    ");
    putAtaText(&identify, 23, "SVT02B6Q");
    putWord(&identify, 21, 16);
    struct Case
    {
        uint16_t rotation;
        uint32_t rate;
        PhysicalDrives_Drive::MediaType media;
    } cases[] = { { 1, 0, PhysicalDrives_Drive::MEDIA_TYPE_SOLID_STATE },
                  { 7200, 7200, PhysicalDrives_Drive::MEDIA_TYPE_ROTATING },
                  { 0x0400, 0, PhysicalDrives_Drive::MEDIA_TYPE_ROTATING },
                  { 0xFFFF, 0, PhysicalDrives_Drive::MEDIA_TYPE_ROTATING } };
    for (const Case& c : cases)
    {
        putWord(&identify, 217, c.rotation);
        PhysicalDrives_Drive drive;
        drive.set_media_type(PhysicalDrives_Drive::MEDIA_TYPE_ROTATING);
        ASSERT_TRUE(DriveHealth::applyAtaIdentify(identify, &drive));
        EXPECT_EQ(drive.model(), "Samsung SSD 870 EVO 1TB");
        EXPECT_EQ(drive.serial_number(), "S5Y1NX0T123456");
        EXPECT_EQ(drive.firmware_revision(), "SVT02B6Q");
        EXPECT_EQ(drive.buffer_size(), 8192u);
        EXPECT_EQ(drive.rotation_rate(), c.rate) << c.rotation;
        EXPECT_EQ(drive.media_type(), c.media) << c.rotation;
    }

    QByteArray blank(512, '\0');
    putAtaText(&blank, 27, "        ");
    putAtaText(&blank, 10, "SERIAL");
    PhysicalDrives_Drive untouched;
    untouched.set_serial_number("kept");
    EXPECT_FALSE(DriveHealth::applyAtaIdentify(blank, &untouched));
    EXPECT_FALSE(DriveHealth::applyAtaIdentify(identify.left(511), &untouched));
    EXPECT_EQ(untouched.serial_number(), "kept");
}

TEST(DriveHealthTest, SmartAttributesWithTheirThresholds)
{
    QByteArray attributes(512, '\0');
    QByteArray thresholds(512, '\0');
    auto entry = [](QByteArray* sector, int index, const uint8_t(&bytes)[12]) {
        std::memcpy(sector->data() + 2 + 12 * index, bytes, 12);
    };
    entry(&attributes, 0, { 5, 0x33, 0x00, 100, 99, 0x2A, 0, 0, 0, 0, 0, 0xEE });
    entry(&attributes, 1, { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11 });
    entry(&attributes, 2, { 9, 0x32, 0x00, 98, 97, 0, 0, 0, 0, 0, 1, 0 });
    entry(&thresholds, 0, { 9, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 });
    entry(&thresholds, 1, { 5, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 });
    PhysicalDrives_Drive drive;
    DriveHealth::addAtaSmart(attributes, thresholds, &drive);
    ASSERT_EQ(drive.smart_attribute_size(), 2);
    EXPECT_EQ(drive.smart_attribute(0).id(), 5u);
    EXPECT_EQ(drive.smart_attribute(0).status_flags(), 0x33u);
    EXPECT_EQ(drive.smart_attribute(0).value(), 100u);
    EXPECT_EQ(drive.smart_attribute(0).worst_value(), 99u);
    EXPECT_EQ(drive.smart_attribute(0).threshold(), 10u);
    EXPECT_EQ(drive.smart_attribute(0).raw(), 42u);
    EXPECT_EQ(drive.smart_attribute(1).raw(), uint64_t { 1 } << 40);
    EXPECT_EQ(drive.smart_attribute(1).threshold(), 0u);

    PhysicalDrives_Drive short_data;
    DriveHealth::addAtaSmart(attributes.left(100), thresholds, &short_data);
    EXPECT_EQ(short_data.smart_attribute_size(), 0);
}

TEST(DriveHealthTest, NvmeHealthLogAlwaysWithEightSensors)
{
    QByteArray log(512, '\0');
    log[0] = 0x04;
    log[1] = static_cast<char>(310 & 0xFF);
    log[2] = static_cast<char>(310 >> 8);
    log[3] = 100;
    log[5] = 3;
    const uint64_t read = 2;
    std::memcpy(log.data() + 32, &read, 8);
    log[32 + 8] = 1; // the high half of the 128-bit counter is not carried
    const uint32_t critical = 7;
    std::memcpy(log.data() + 196, &critical, 4);
    log[200] = static_cast<char>(310 & 0xFF);
    log[201] = static_cast<char>(310 >> 8);
    proto::system_info::PhysicalDrives_Drive_NvmeHealth health;
    ASSERT_TRUE(DriveHealth::readNvmeHealth(log, &health));
    EXPECT_EQ(health.critical_warning(), 4u);
    EXPECT_EQ(health.composite_temperature(), 310u);
    EXPECT_EQ(health.available_spare(), 100u);
    EXPECT_EQ(health.percentage_used(), 3u);
    EXPECT_EQ(health.data_units_read(), 2u);
    EXPECT_EQ(health.critical_temperature_time(), 7u);
    EXPECT_THAT(health.temperature_sensor(), testing::ElementsAre(310, 0, 0, 0, 0, 0, 0, 0));
    EXPECT_FALSE(DriveHealth::readNvmeHealth(log.left(511), &health));
}

TEST(PhysicalDrivesTest, DisksOfSysBlockWithTheirIdentity)
{
    test::SystemTree tree;
    const SystemFiles files = tree.files();
    auto block = [&](const QString& name, const QString& device_dir) {
        tree.makeDir(device_dir);
        tree.link("/sys/block/" + name, files.path(device_dir));
    };
    block("loop0", "/sys/devices/virtual/block/loop0");
    block("dm-0", "/sys/devices/virtual/block/dm-0");
    block("nvme0n1", "/sys/devices/virtual/nvme-subsystem/nvme-subsys0/nvme0n1");
    block("nvme0c0n1", "/sys/devices/pci0000:00/0000:00:1d.0/nvme/nvme0/nvme0c0n1");
    tree.write("/sys/devices/pci0000:00/0000:00:1d.0/nvme/nvme0/nvme0c0n1/hidden", "1\n");
    block("sr0", "/sys/devices/pci0000:00/0000:00:17.0/ata2/host1/target1:0:0/1:0:0:0/block/sr0");
    block("fd0", "/sys/devices/platform/floppy.0/block/fd0");
    const QString sda = "/sys/devices/pci0000:00/0000:00:17.0/ata1/host0/target0:0:0/0:0:0:0/block/sda";
    block("sda", sda);
    tree.write("/sys/devices/pci0000:00/0000:00:17.0/ata1/link1/ata_link/link1/sata_spd", "6.0 Gbps\n");
    tree.write(sda + "/device/vendor", "ATA     \n");
    tree.write(sda + "/device/model", "WDC WD10EZEX\n");
    tree.write(sda + "/device/rev", "1A01\n");
    tree.write(sda + "/queue/rotational", "1\n");
    // Unit Serial Number page whose length says more than the file holds.
    tree.write(sda + "/device/vpd_pg80", QByteArray("\x00\x80\x00\x40  WD-123\0junk", 16));
    const QString sdb =
        "/sys/devices/pci0000:00/0000:00:14.0/usb2/2-1/2-1:1.0/host6/target6:0:0/6:0:0:0/block/sdb";
    block("sdb", sdb);
    tree.write(sdb + "/device/vendor", "SanDisk\n");
    tree.write(sdb + "/removable", "1\n");
    block("vda", "/sys/devices/pci0000:00/0000:00:04.0/virtio1/block/vda");
    block("sdc", "/sys/devices/pci0000:00/0000:00:1f.2/ata5/host4/target4:0:0/4:0:0:0/block/sdc");

    EXPECT_EQ(PhysicalDrives::devicePaths(files),
              QStringList({ "/dev/nvme0n1", "/dev/sda", "/dev/sdb", "/dev/sdc", "/dev/vda" }));

    struct Case
    {
        const char* name;
        PhysicalDrives_Drive::BusType bus;
        const char* model;
    } cases[] = { { "nvme0n1", PhysicalDrives_Drive::BUS_TYPE_NVME, "" },
                  { "sda", PhysicalDrives_Drive::BUS_TYPE_SATA, "WDC WD10EZEX" },
                  { "sdb", PhysicalDrives_Drive::BUS_TYPE_USB, "SanDisk" },
                  { "sdc", PhysicalDrives_Drive::BUS_TYPE_ATA, "" },
                  { "vda", PhysicalDrives_Drive::BUS_TYPE_VIRTUAL, "" } };
    for (const Case& c : cases)
    {
        PhysicalDrives_Drive drive;
        PhysicalDrives::readIdentity(files, c.name, &drive);
        EXPECT_EQ(drive.bus_type(), c.bus) << c.name;
        EXPECT_EQ(drive.model(), c.model) << c.name;
    }
    PhysicalDrives_Drive sda_drive;
    PhysicalDrives::readIdentity(files, "sda", &sda_drive);
    EXPECT_EQ(sda_drive.serial_number(), "WD-123");
    EXPECT_EQ(sda_drive.firmware_revision(), "1A01");
    EXPECT_EQ(sda_drive.media_type(), PhysicalDrives_Drive::MEDIA_TYPE_ROTATING);
    PhysicalDrives_Drive sdb_drive;
    PhysicalDrives::readIdentity(files, "sdb", &sdb_drive);
    EXPECT_TRUE(sdb_drive.removable());
}

TEST(PhysicalDrivesTest, DrivesOfThisMachine)
{
    // Listed from sysfs; the sandbox of this machine may refuse opening the device itself, and a
    // drive that cannot be opened is left out.
    EXPECT_FALSE(PhysicalDrives::devicePaths(SystemFiles()).isEmpty()) << "this machine has a disk";
    proto::system_info::PhysicalDrives drives;
    PhysicalDrives::fill(SystemFiles(), &drives);
    for (const auto& drive : drives.drive())
    {
        EXPECT_GT(drive.size(), 0u) << drive.path();
        EXPECT_NE(drive.path().find("/dev/"), std::string::npos);
    }
}

} // namespace
} // namespace base
