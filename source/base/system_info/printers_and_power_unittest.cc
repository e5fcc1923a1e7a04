#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/system_info/printers_and_power.h"
#include "base/system_info/system_tree_test_support.h"

namespace base {
namespace {

using proto::system_info::PowerOptions;

TEST(PrintersAndPowerTest, CupsQueuesWithDefaultJobsAndOptions)
{
    test::SystemTree tree;
    tree.program(
        "lpstat",
        "case \"$1\" in\n"
        "-d) echo 'system default destination: office-2';;\n"
        "-o) printf 'office-2-17 ann 1024 Sat\\noffice-2-18 bob 1 Sat\\n-3 x\\nnodash\\nlaser-1 a 1\\n';;\n"
        "-e) printf 'office-2\\n\\nlaser\\nbroken\\n';;\n"
        "esac\n");
    tree.program("lpoptions",
                 "case \"$2\" in\n"
                 "office-2) echo \"device-uri=ipp://host/printers/p1 printer-make-and-model='HP Laser Jet' "
                 "printer-is-shared=true\";;\n"
                 "laser) echo \"printer-is-shared=True printer-make-and-model='open\";;\n"
                 "*) exit 1;;\n"
                 "esac\n");
    proto::system_info::Printers printers;
    PrintersAndPower::fillPrinters(tree.files(), &printers);
    ASSERT_EQ(printers.printer_size(), 3);
    const auto& office = printers.printer(0);
    EXPECT_EQ(office.name(), "office-2");
    EXPECT_TRUE(office.is_default());
    EXPECT_TRUE(office.is_shared());
    EXPECT_EQ(office.port(), "ipp://host/printers/p1");
    EXPECT_EQ(office.driver(), "HP Laser Jet");
    EXPECT_EQ(office.jobs_count(), 2u);
    const auto& laser = printers.printer(1);
    EXPECT_FALSE(laser.is_default());
    EXPECT_FALSE(laser.is_shared());
    EXPECT_EQ(laser.driver(), "");
    EXPECT_EQ(laser.jobs_count(), 1u);
    EXPECT_EQ(printers.printer(2).port(), "");
}

TEST(PrintersAndPowerTest, BatteriesAndMains)
{
    test::SystemTree tree;
    const SystemFiles files = tree.files();
    PowerOptions none;
    PrintersAndPower::fillPowerOptions(files, &none);
    EXPECT_EQ(none.battery_status(), PowerOptions::BATTERY_STATUS_NO_BATTERY);
    EXPECT_EQ(none.power_source(), PowerOptions::POWER_SOURCE_UNKNOWN);

    tree.write("/sys/class/power_supply/AC/type", "Mains\n");
    tree.write("/sys/class/power_supply/AC/online", "1\n");
    PowerOptions desktop;
    PrintersAndPower::fillPowerOptions(files, &desktop);
    EXPECT_EQ(desktop.battery_status(), PowerOptions::BATTERY_STATUS_NO_BATTERY);
    EXPECT_EQ(desktop.power_source(), PowerOptions::POWER_SOURCE_AC_LINE);

    const QString bat0 = "/sys/class/power_supply/BAT0/";
    tree.write(bat0 + "type", "Battery\n");
    tree.write(bat0 + "status", "Discharging\n");
    tree.write(bat0 + "capacity", "57\n");
    tree.write(bat0 + "capacity_level", "Normal\n");
    tree.write(bat0 + "model_name", "5B10W13930\n");
    tree.write(bat0 + "technology", "Li-poly\n");
    tree.write(bat0 + "energy_full_design", "50000000\n");
    tree.write(bat0 + "energy_full", "45000000\n");
    tree.write(bat0 + "energy_now", "25650000\n");
    tree.write(bat0 + "voltage_now", "12600000\n");
    tree.write(bat0 + "temp", "253\n");
    // Charge only: uAh with the design voltage, reported in mWh like every other battery.
    const QString bat1 = "/sys/class/power_supply/BAT1/";
    tree.write(bat1 + "type", "Battery\n");
    tree.write(bat1 + "status", "Charging\n");
    tree.write(bat1 + "serial_number", "SN1\n");
    tree.write(bat1 + "charge_full_design", "4000000\n");
    tree.write(bat1 + "charge_full", "5000000\n");
    tree.write(bat1 + "charge_now", "2000000\n");
    tree.write(bat1 + "voltage_min_design", "11100000\n");
    tree.write("/sys/class/power_supply/hid-mouse/type", "Battery\n");
    tree.write("/sys/class/power_supply/hid-mouse/scope", "Device\n");

    PowerOptions laptop;
    PrintersAndPower::fillPowerOptions(files, &laptop);
    EXPECT_EQ(laptop.power_source(), PowerOptions::POWER_SOURCE_DC_BATTERY);
    EXPECT_EQ(laptop.battery_status(), PowerOptions::BATTERY_STATUS_HIGH);
    EXPECT_EQ(laptop.battery_life_percent(), 57u);
    ASSERT_EQ(laptop.battery_size(), 2);
    const auto& first = laptop.battery(0);
    EXPECT_EQ(first.unique_id(), "BAT0");
    EXPECT_EQ(first.design_capacity(), 50000u);
    EXPECT_EQ(first.full_charged_capacity(), 45000u);
    EXPECT_EQ(first.current_capacity(), 25650u);
    EXPECT_EQ(first.depreciation(), 10u);
    EXPECT_EQ(first.voltage(), 12600u);
    EXPECT_EQ(first.temperature(), "25.3");
    EXPECT_EQ(first.state(), 4u | 8u);
    const auto& second = laptop.battery(1);
    EXPECT_EQ(second.unique_id(), "SN1");
    EXPECT_EQ(second.design_capacity(), 44400u);
    EXPECT_EQ(second.full_charged_capacity(), 55500u);
    EXPECT_EQ(second.current_capacity(), 22200u);
    EXPECT_EQ(second.depreciation(), 0u);
    EXPECT_EQ(second.state(), 1u | 8u);
    EXPECT_EQ(PrintersAndPower::cupsOption("a='x", "a"), "");
    EXPECT_EQ(PrintersAndPower::cupsOption("a=", "a"), "");
}

} // namespace
} // namespace base
