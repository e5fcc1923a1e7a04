#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/logging/log_capture_test_support.h"
#include "base/system_info/display_inventory.h"
#include "base/system_info/edid.h"
#include "base/system_info/system_tree_test_support.h"

namespace base {
namespace {

// A base block of a 27" Dell with a preferred 1920x1080 timing; the checksum is made last.
QByteArray edidBlock(int revision = 3)
{
    QByteArray edid(128, '\0');
    const uint8_t header[] = { 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00 };
    for (int i = 0; i < 8; ++i)
        edid[i] = static_cast<char>(header[i]);
    edid[8] = 0x10; // DEL
    edid[9] = static_cast<char>(0xAC);
    edid[10] = static_cast<char>(0xAB); // product 0x00AB
    edid[11] = 0x00;
    edid[16] = static_cast<char>(0xFF); // a model year, no week
    edid[17] = 30;
    edid[18] = 1;
    edid[19] = static_cast<char>(revision);
    edid[20] = static_cast<char>(0x80);
    edid[21] = 60;
    edid[22] = 34;
    edid[23] = 0x78;
    edid[24] = static_cast<char>(0xEA);
    edid[35] = 0x21; // 800x600@60, 640x480@60
    edid[36] = 0x08; // 1024x768@60
    edid[37] = static_cast<char>(0x80);
    const uint8_t standard[] = { 0xD1, 0xC0, 0xD1, 0x00, 0x01, 0x01, 0x00, 0x40 };
    for (int i = 0; i < 8; ++i)
        edid[38 + i] = static_cast<char>(standard[i]);
    for (int i = 46; i < 54; ++i)
        edid[i] = 0x01;
    // Detailed timing: 148.50 MHz, 1920 x 1080.
    const uint8_t timing[] = { 0x02, 0x3A, 0x80, 0x18, 0x71, 0x38, 0x2D, 0x40 };
    for (int i = 0; i < 8; ++i)
        edid[54 + i] = static_cast<char>(timing[i]);
    auto text = [&](int offset, uint8_t tag, const char* value) {
        edid[offset + 3] = static_cast<char>(tag);
        for (int i = 0; i < 13 && value[i]; ++i)
            edid[offset + 5 + i] = value[i];
    };
    text(72, 0xFC, " DELL U2720Q\n  ");
    text(90, 0xFF, "ABCDEFGHIJKLM");
    edid[108 + 3] = static_cast<char>(0xFD);
    edid[108 + 5] = 48;
    edid[108 + 6] = 75;
    edid[108 + 7] = 30;
    edid[108 + 8] = 83;
    edid[108 + 9] = 17;
    unsigned sum = 0;
    for (int i = 0; i < 127; ++i)
        sum += static_cast<uint8_t>(edid[i]);
    edid[127] = static_cast<char>((256 - sum % 256) % 256);
    return edid;
}

TEST(EdidTest, DecodesTheBaseBlock)
{
    const Edid edid(edidBlock() + QByteArray(128, '\x55'));
    ASSERT_TRUE(edid.isValid());
    EXPECT_EQ(edid.getManufacturerSignature(), "DEL");
    EXPECT_EQ(edid.manufacturerName(), "Dell");
    EXPECT_EQ(edid.monitorId(), "DEL00ab");
    EXPECT_EQ(edid.monitorName(), "DELL U2720Q");
    EXPECT_EQ(edid.serialNumber(), "ABCDEFGHIJKLM");
    EXPECT_EQ(edid.weekOfManufacture(), 0);
    EXPECT_EQ(edid.yearOfManufacture(), 2020);
    EXPECT_DOUBLE_EQ(edid.gamma(), 2.2);
    EXPECT_EQ(edid.horizontalResolution(), 1920);
    EXPECT_EQ(edid.verticalResolution(), 1080);
    EXPECT_DOUBLE_EQ(edid.pixelClock(), 148.5);
    EXPECT_EQ(edid.maxHorizontalRate(), 83);
    EXPECT_EQ(edid.maxSupportedPixelClock(), 170);

    struct Slot
    {
        int index;
        int revision;
        bool present;
        int width, height, frequency;
    } cases[] = { { 0, 3, true, 1920, 1080, 60 }, { 1, 3, true, 1920, 1200, 60 },
                  { 1, 2, true, 1920, 1920, 60 }, { 2, 3, false, 0, 0, 0 },
                  { 3, 3, false, 0, 0, 0 },       { 8, 3, false, 0, 0, 0 } };
    for (const Slot& slot : cases)
    {
        const Edid revised(edidBlock(slot.revision));
        int width = 0, height = 0, frequency = 0;
        EXPECT_EQ(revised.standardTimings(slot.index, &width, &height, &frequency), slot.present)
            << slot.index;
        if (slot.present)
        {
            EXPECT_EQ(width, slot.width);
            EXPECT_EQ(height, slot.height);
            EXPECT_EQ(frequency, slot.frequency);
        }
    }
}

TEST(EdidTest, RefusesShortOrDamagedBlocks)
{
    ScopedLogCapture log;
    EXPECT_FALSE(Edid(edidBlock().left(127)).isValid());
    QByteArray header = edidBlock();
    header[0] = 1;
    EXPECT_FALSE(Edid(header).isValid());
    QByteArray checksum = edidBlock();
    checksum[127] = static_cast<char>(checksum[127] + 0x35);
    EXPECT_FALSE(Edid(checksum).isValid());
    const std::string lines = log.take();
    EXPECT_THAT(lines, testing::HasSubstr("Invalid EDID data"));
    EXPECT_THAT(lines, testing::HasSubstr("Invalid EDID header:"));
    EXPECT_THAT(lines, testing::HasSubstr("Invalid EDID checksum: 53"));
}

TEST(DisplayInventoryTest, MonitorsOfTheConnectors)
{
    test::SystemTree tree;
    tree.write("/sys/class/drm/card0-HDMI-A-1/edid", edidBlock());
    tree.write("/sys/class/drm/card0-DP-1/edid", "");
    tree.write("/sys/class/drm/card0-DP-2/edid", edidBlock().left(100));
    tree.makeDir("/sys/class/drm/card0");
    proto::system_info::Monitors monitors;
    DisplayInventory::fillMonitors(tree.files(), &monitors);
    ASSERT_EQ(monitors.monitor_size(), 1);
    const auto& monitor = monitors.monitor(0);
    EXPECT_EQ(monitor.system_name(), "card0-HDMI-A-1");
    EXPECT_EQ(monitor.monitor_id(), "DEL00ab");
    EXPECT_EQ(monitor.vertical_resoulution(), 1080);
    EXPECT_EQ(monitor.input_signal_type(), proto::system_info::Monitors_Monitor::INPUT_SIGNAL_TYPE_DIGITAL);
    EXPECT_TRUE(monitor.standby_supported());
    EXPECT_TRUE(monitor.suspend_supported());
    EXPECT_TRUE(monitor.active_off_supported());
    EXPECT_TRUE(monitor.preferred_timing_mode_supported());
    EXPECT_FALSE(monitor.default_gtf_supported());
    EXPECT_FALSE(monitor.srgb_supported());
    std::vector<std::string> timings;
    for (const auto& timing : monitor.timings())
        timings.push_back(std::to_string(timing.width()) + "x" + std::to_string(timing.height()) + "@" +
                          std::to_string(timing.frequency()));
    EXPECT_THAT(timings, testing::ElementsAre("800x600@60", "640x480@60", "1024x768@60", "1152x870@75",
                                              "1920x1080@60", "1920x1200@60"));
}

TEST(DisplayInventoryTest, CardsWithPciNamesMemoryAndSensors)
{
    test::SystemTree tree;
    const QString device = "/sys/devices/pci0000:00/0000:0a:00.1";
    tree.link("/sys/class/drm/card0/device", tree.files().path(device));
    tree.makeDir("/sys/class/drm/card0-DP-1");
    tree.makeDir("/sys/class/drm/renderD128");
    tree.link("/sys/class/drm/card1/device", tree.files().path("/sys/devices/platform/simple-framebuffer.0"));
    tree.write(device + "/vbios_version", "113-D4120100-100\n");
    tree.write(device + "/mem_info_vram_total", "17163091968\n");
    tree.write(device + "/mem_info_gtt_used", "12345\n");
    tree.write(device + "/pp_dpm_mclk", "0: 96Mhz\n1: 456MHz *\n2: 1000Mhz\n");
    tree.write(device + "/hwmon/hwmon3/temp1_input", "65200\n");
    tree.write(device + "/hwmon/hwmon3/temp1_emergency", "115000\n");
    tree.write(device + "/hwmon/hwmon3/fan1_input", "1200\n");
    tree.write(device + "/hwmon/hwmon3/power1_average", "150000000\n");
    tree.write(device + "/hwmon/hwmon3/power1_cap", "300000000\n");
    tree.recordedOutput("lspci",
                        "0000:0a:00.1 \"VGA compatible controller\" \"Advanced Micro Devices, Inc.\" "
                        "\"Navi 21\"\n");
    proto::system_info::VideoAdapters adapters;
    DisplayInventory::fillVideoAdapters(tree.files(), &adapters);
    ASSERT_EQ(adapters.adapter_size(), 2);
    const auto& card = adapters.adapter(0);
    EXPECT_EQ(card.description(), "Advanced Micro Devices, Inc. Navi 21");
    EXPECT_EQ(card.adapter_string(), "Navi 21");
    EXPECT_EQ(card.bios_string(), "113-D4120100-100");
    EXPECT_EQ(card.memory_size(), 17163091968u);
    EXPECT_EQ(card.shared_memory_used(), 12345u);
    EXPECT_EQ(card.memory_frequency(), 456000000u);
    EXPECT_EQ(card.bus_number(), 10);
    EXPECT_EQ(card.device_number(), 0);
    EXPECT_EQ(card.function_number(), 1);
    EXPECT_EQ(card.temperature(), 652u);
    EXPECT_EQ(card.temperature_max(), 1150u);
    EXPECT_EQ(card.fan_rpm(), 1200u);
    EXPECT_EQ(card.power(), 500u);
    EXPECT_EQ(card.driver_version(), "");
    const auto& framebuffer = adapters.adapter(1);
    EXPECT_EQ(framebuffer.description(), "");
    EXPECT_EQ(framebuffer.bus_number(), -1);
}

} // namespace
} // namespace base
