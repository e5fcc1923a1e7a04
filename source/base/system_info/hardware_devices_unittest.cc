#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/system_info/hardware_devices.h"
#include "base/system_info/system_tree_test_support.h"

namespace base {
namespace {

using proto::system_info::Drivers_Driver;

TEST(HardwareDevicesTest, LoadedModulesWithStateAutoloadAndModinfo)
{
    test::SystemTree tree;
    tree.write("/proc/modules", "snd_hda_intel 57344 3 - Live 0xffffffffc0a00000\n"
                                "loading_mod 1 0 - Loading 0x0\n"
                                "going 1 0 - Unloading 0x0\n"
                                "odd 1 0 - Weird 0x0\n"
                                "short 1 0 -\n");
    tree.write("/etc/modules-load.d/x.conf", "# comment\n\nsnd-hda-intel # sound\nnot_loaded\n");
    tree.write("/etc/modules", "going option=1\n");
    tree.recordedOutput("modinfo", "description: before any file\n"
                                   "filename:       /lib/modules/6.1/kernel/sound/snd-hda-intel.ko.zst\n"
                                   "description:    Intel HDA driver\n"
                                   "filename:       /lib/modules/6.1/going.ko\n");
    proto::system_info::Drivers drivers;
    HardwareDevices::fillDrivers(tree.files(), &drivers);
    ASSERT_EQ(drivers.driver_size(), 4);
    const Drivers_Driver& sound = drivers.driver(0);
    EXPECT_EQ(sound.name(), "snd_hda_intel");
    EXPECT_EQ(sound.display_name(), "snd_hda_intel");
    EXPECT_EQ(sound.description(), "Intel HDA driver");
    EXPECT_EQ(sound.binary_path(), "/lib/modules/6.1/kernel/sound/snd-hda-intel.ko.zst");
    EXPECT_EQ(sound.status(), Drivers_Driver::STATUS_RUNNING);
    EXPECT_EQ(sound.startup_type(), Drivers_Driver::STARTUP_TYPE_BOOT_START);
    EXPECT_EQ(drivers.driver(1).status(), Drivers_Driver::STATUS_START_PENDING);
    EXPECT_EQ(drivers.driver(1).startup_type(), Drivers_Driver::STARTUP_TYPE_DEMAND_START);
    EXPECT_EQ(drivers.driver(2).status(), Drivers_Driver::STATUS_STOP_PENDING);
    EXPECT_EQ(drivers.driver(2).startup_type(), Drivers_Driver::STARTUP_TYPE_BOOT_START);
    EXPECT_EQ(drivers.driver(2).description(), "");
    EXPECT_EQ(drivers.driver(3).status(), Drivers_Driver::STATUS_UNKNOWN);
}

TEST(HardwareDevicesTest, PciAndUsbDevicesWithTheirIds)
{
    test::SystemTree tree;
    auto pci = [&](const QString& address, const char* vendor, const char* device) {
        const QString dir = "/sys/bus/pci/devices/" + address;
        tree.write(dir + "/vendor", vendor);
        tree.write(dir + "/device", device);
        tree.write(dir + "/subsystem_vendor", "0x1028\n");
        tree.write(dir + "/subsystem_device", "0x09be\n");
        tree.write(dir + "/revision", "0x0c\n");
    };
    pci("0000:00:02.0", "0x8086\n", "0x9b61\n");
    pci("0000:00:1f.3", "0x8086\n", "0x02c8\n");
    tree.recordedOutput("lspci",
                        "0000:00:02.0 \"VGA compatible controller\" \"Intel Corporation\" \"Old name\"\n"
                        "0000:00:02.0 \"VGA compatible controller\" \"Intel Corporation\" \"UHD Graphics\" "
                        "-r0c \"Dell\" \"Device 09be\"\n"
                        "garbage\n");
    tree.write("/sys/bus/usb/devices/usb1/idVendor", "1d6b\n");
    tree.write("/sys/bus/usb/devices/usb1/idProduct", "0002\n");
    tree.write("/sys/bus/usb/devices/usb1/bcdDevice", "06.01\n");
    tree.write("/sys/bus/usb/devices/usb1/product", "xHCI Host Controller\n");
    tree.write("/sys/bus/usb/devices/usb1/manufacturer", "Linux xhci-hcd\n");
    tree.write("/sys/bus/usb/devices/1-1:1.0/idVendor", "046d\n");
    tree.write("/sys/bus/usb/devices/1-1.4/product", "Mouse\n");

    proto::system_info::WindowsDevices devices;
    HardwareDevices::fillDevices(tree.files(), &devices);
    ASSERT_EQ(devices.device_size(), 4);
    EXPECT_EQ(devices.device(0).friendly_name(), "UHD Graphics");
    EXPECT_EQ(devices.device(0).driver_vendor(), "Intel Corporation");
    EXPECT_EQ(devices.device(0).description(), "");
    EXPECT_EQ(devices.device(0).device_id(), "PCI\\VEN_8086&DEV_9B61&SUBSYS_09BE1028&REV_0C");
    // A device that lspci did not name keeps its id where consoles show a name.
    EXPECT_EQ(devices.device(1).friendly_name(), "");
    EXPECT_EQ(devices.device(1).description(), "PCI\\VEN_8086&DEV_02C8&SUBSYS_09BE1028&REV_0C");
    EXPECT_EQ(devices.device(2).friendly_name(), "Mouse");
    EXPECT_EQ(devices.device(2).device_id(), "");
    EXPECT_EQ(devices.device(3).device_id(), "USB\\VID_1D6B&PID_0002&REV_0601");
    EXPECT_EQ(devices.device(3).driver_vendor(), "Linux xhci-hcd");
}

} // namespace
} // namespace base
