#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QVariant>

#include "proto/proto_test_support.h"
#include "proto/system_info.h"

namespace proto::system_info {
namespace {

using test::bytes;
using test::debugString;

TEST(SystemInfoWireTest, RequestCarriesCategoryAndPagingAtTheirNumbers)
{
    SystemInfoRequest request;
    request.set_category("AB");
    EventLogsData* paging = request.mutable_event_logs_data();
    paging->set_type(EventLogs_Event::TYPE_SYSTEM);
    paging->set_record_count(1000);
    paging->set_cursor(std::string("\x00\x7f", 2));
    paging->set_direction(EventLogsData::DIRECTION_NEWER);
    EXPECT_EQ(request.SerializeAsString(), bytes("0a 02 4142 5a 0b 0803 10e807 1a02007f 2001"));

    // Zero values are not written; an empty sub-message still is.
    paging->Clear();
    EXPECT_EQ(request.SerializeAsString(), bytes("0a 02 4142 5a 00"));
    EXPECT_EQ(EventLogsData().SerializeAsString(), "");
}

TEST(SystemInfoWireTest, ReplyFieldNumbersOfTheCategories)
{
    SystemInfo reply;
    reply.mutable_header()->set_category("C");
    reply.mutable_physical_drives();
    reply.mutable_dmi();
    EXPECT_EQ(reply.SerializeAsString(), bytes("0a03 0a0143 ca0100 d20100"));
}

// One message of each payload group with every field set, against bytes written by hand.
TEST(SystemInfoWireTest, PayloadMessagesWithEveryFieldSet)
{
    Processor_Cache cache;
    cache.set_type(Processor_Cache::TYPE_DATA);
    cache.set_level(1);
    cache.set_size(32768);
    cache.set_ways(8);
    cache.set_line_size(64);
    cache.set_sets(64);
    cache.set_threads(2);
    cache.set_fully_associative(true);
    EXPECT_EQ(cache.SerializeAsString(), bytes("0802 1001 18808002 2008 2840 3040 3802 4001"));

    PhysicalDrives_Drive_NvmeHealth health;
    health.set_critical_warning(1);
    health.set_composite_temperature(310);
    health.add_temperature_sensor(310);
    health.add_temperature_sensor(0);
    health.set_available_spare(4);
    health.set_available_spare_threshold(5);
    health.set_percentage_used(6);
    health.set_data_units_read(7);
    health.set_data_units_written(8);
    health.set_host_read_commands(9);
    health.set_host_write_commands(10);
    health.set_controller_busy_time(11);
    health.set_power_cycles(12);
    health.set_power_on_hours(13);
    health.set_unsafe_shutdowns(14);
    health.set_media_errors(15);
    health.set_error_log_entries(16);
    health.set_warning_temperature_time(17);
    health.set_critical_temperature_time(18);
    EXPECT_EQ(health.SerializeAsString(),
              bytes("0801 10b602 1a03b60200 2004 2805 3006 3807 4008 4809 500a 580b 600c 680d 700e 780f "
                    "800110 880111 900112"));

    Monitors_Monitor monitor;
    monitor.set_vertical_resoulution(1080);
    monitor.set_gamma(2.2);
    EXPECT_EQ(monitor.SerializeAsString(), bytes("68b808 719a99999999990140"));
    Monitors_Monitor_Timing timing;
    timing.set_width(1024);
    timing.set_height(768);
    timing.set_frequency(60);
    EXPECT_EQ(timing.SerializeAsString(), bytes("088008 108006 183c"));

    Routes_Route route;
    route.set_destonation("a");
    route.set_mask("b");
    route.set_gateway("c");
    route.set_metric(100);
    EXPECT_EQ(route.SerializeAsString(), bytes("0a0161 120162 1a0163 2064"));
    NetworkShares_Share share;
    share.set_max_uses(4294967295u);
    EXPECT_EQ(share.SerializeAsString(), bytes("30ffffffff0f"));

    Processes_Process process;
    process.set_name("x");
    process.set_pid(1);
    process.set_sid(2);
    process.set_user("u");
    process.set_path("p");
    process.set_memory(-1);
    EXPECT_EQ(process.SerializeAsString(), bytes("0a0178 1001 1802 220175 2a0170 30ffffffffffffffffff01"));

    Dmi dmi;
    dmi.add_oem_string("o");
    dmi.set_boot_status("ok");
    Dmi_Misc* misc = dmi.mutable_misc();
    misc->set_smbios_version("3.4");
    misc->set_structure_count(2);
    misc->set_structure_size(3);
    EXPECT_EQ(dmi.SerializeAsString(), bytes("4a016f a201026f6b ca0109 0a03332e34 1002 1803"));

    Dmi_Probe probe;
    probe.set_description("d");
    probe.set_location("l");
    probe.set_status("s");
    probe.set_max_value(1);
    probe.set_min_value(-5);
    probe.set_nominal_value(250);
    probe.set_tolerance(2);
    probe.set_resolution(3);
    probe.set_accuracy(4);
    EXPECT_EQ(probe.SerializeAsString(),
              bytes("0a0164 12016c 1a0173 2001 28fbffffffffffffffff01 30fa01 3802 4003 4804"));
}

TEST(SystemInfoWireTest, OpenEnumsKeepUnknownNumbers)
{
    PhysicalDrives_Drive drive;
    drive.set_bus_type(static_cast<PhysicalDrives_Drive_BusType>(21));
    PhysicalDrives_Drive parsed;
    ASSERT_TRUE(parsed.ParseFromString(drive.SerializeAsString()));
    EXPECT_EQ(parsed.bus_type(), 21);
    EXPECT_EQ(PhysicalDrives_Drive::BUS_TYPE_NVME, 16);
    EXPECT_EQ(PhysicalDrives_Drive::BUS_TYPE_STORAGE_SPACES, 17);
}

TEST(SystemInfoPrinterTest, MessagesPrintEveryFieldInOrder)
{
    Computer computer;
    computer.set_name("host1");
    computer.set_uptime(3600);
    EXPECT_EQ(debugString(computer), R"(Computer( name: "host1" domain: "" workgroup: "" uptime: 3600 ))");

    LogicalDrives drives;
    drives.add_drive()->set_path("/");
    drives.add_drive()->set_total_size(5);
    EXPECT_EQ(debugString(drives),
              R"(LogicalDrives( drive# 0 : Drive( path: "/" file_system: "" total_size: 0 free_size: 0 ) )"
              R"(drive# 1 : Drive( path: "" file_system: "" total_size: 5 free_size: 0 ) ))");

    SystemInfo reply;
    reply.mutable_header()->set_category("X");
    reply.mutable_processes();
    EXPECT_EQ(debugString(reply),
              R"(SystemInfo( header: SystemInfoHeader( category: "X" ) processes: Processes( ) ))");

    Processor processor;
    EXPECT_EQ(debugString(processor),
              R"(Processor( vendor: "" model: "" packages: 0 cores: 0 threads: 0 temperature: 0 ))");

    Dmi_Probe probe;
    probe.set_min_value(-5);
    EXPECT_THAT(debugString(probe), testing::HasSubstr("min_value: -5 "));

    PhysicalDrives_Drive_NvmeHealth health;
    for (int i = 0; i < 8; ++i)
        health.add_temperature_sensor(300 + i);
    EXPECT_THAT(
        debugString(health),
        testing::HasSubstr("temperature_sensor# 0 : 300 temperature_sensor# 1 : 301 temperature_sensor# 2 "
                           ": 302 temperature_sensor# 3 : 303 temperature_sensor# 4 : 304 "
                           "temperature_sensor# 5 : 305 temperature_sensor# 6 : 306 "
                           "temperature_sensor# 7 : 307 available_spare:"));

    Monitors_Monitor monitor;
    monitor.set_gamma(2.2);
    EXPECT_THAT(debugString(monitor), testing::HasSubstr("vertical_resoulution: 0 gamma: 2.2 "));
    EXPECT_THAT(debugString(Routes_Route()), testing::StartsWith("Route( destonation: "));

    PhysicalDrives_Drive drive;
    EXPECT_THAT(debugString(drive), testing::Not(testing::HasSubstr("nvme_health")));
    drive.mutable_nvme_health();
    EXPECT_THAT(debugString(drive), testing::HasSubstr("nvme_health: NvmeHealth( "));
}

TEST(SystemInfoPrinterTest, EnumsAndBytes)
{
    PowerOptions power;
    power.set_power_source(PowerOptions::POWER_SOURCE_DC_BATTERY);
    power.set_battery_status(static_cast<PowerOptions_BatteryStatus>(9));
    EXPECT_EQ(debugString(power),
              "PowerOptions( power_source: POWER_SOURCE_DC_BATTERY battery_status: "
              "proto::system_info::PowerOptions_BatteryStatus(UNKNOWN) full_battery_life_time: 0 "
              "remaining_battery_life_time: 0 battery_life_percent: 0 )");

    EventLogsData paging;
    paging.set_type(EventLogs_Event::TYPE_SECURITY);
    paging.set_cursor(std::string("\x00\x7f\xff", 3));
    EXPECT_EQ(debugString(paging),
              R"(EventLogsData( type: 2 record_count: 0 cursor: "007fff" direction: DIRECTION_OLDER ))");
    paging.clear_cursor();
    EXPECT_THAT(debugString(paging), testing::HasSubstr(R"(cursor: "" )"));
}

TEST(SystemInfoPrinterTest, ProductKeysAreMasked)
{
    OperatingSystem os;
    EXPECT_THAT(debugString(os), testing::HasSubstr(R"(key: "" )"));
    os.set_key("ABCDE-FGHIJ-KLMNO-PQRST-UVWXY");
    EXPECT_THAT(debugString(os), testing::HasSubstr(R"(key: "***" )"));
    EXPECT_THAT(debugString(os), testing::Not(testing::HasSubstr("ABCDE")));

    Licenses_License_Field field;
    field.set_type(Licenses_License_Field::TYPE_PRODUCT_KEY);
    field.set_value("ABCDE-FGHIJ-KLMNO-PQRST-UVWXY");
    EXPECT_EQ(debugString(field), R"(Field( type: 4 value: "***" ))");
}

TEST(SystemInfoPrinterTest, BothGroupMessagesPrintAlike)
{
    LocalUserGroups_LocalUserGroup group;
    group.set_name("admins");
    LocalUsers_LocalUser_LocalUserGroup member;
    member.set_name("admins");
    EXPECT_EQ(debugString(group), debugString(member));
    EXPECT_EQ(debugString(group), R"(LocalUserGroup( name: "admins" ))");
}

TEST(SystemInfoMetaTypeTest, TypesAreRegisteredUnderTheirNestedNames)
{
    EXPECT_THAT(
        test::unregisteredTypes(
            { "proto::system_info::SystemInfo", "proto::system_info::Processor::Identity",
              "proto::system_info::PhysicalDrives::Drive::NvmeHealth",
              "proto::system_info::LocalUsers::LocalUser::LocalUserGroup", "proto::system_info::Dmi::Bios",
              "proto::system_info::PowerOptions_PowerSource", "proto::system_info::PowerOptions::PowerSource",
              "proto::system_info::PowerOptions::BatteryStatus",
              "proto::system_info::EventLogsData::Direction" }),
        testing::IsEmpty());
    EXPECT_EQ(QMetaType::fromName("proto::system_info::EventLogsData::Direction"),
              QMetaType::fromType<EventLogsData_Direction>());

    // Printing through the metatype's hook uses the printer.
    Computer computer;
    computer.set_name("h");
    QString text;
    QDebug(&text) << QVariant::fromValue(computer);
    EXPECT_THAT(text.toStdString(), testing::HasSubstr("Computer(name:\"h\""));
}

} // namespace
} // namespace proto::system_info
