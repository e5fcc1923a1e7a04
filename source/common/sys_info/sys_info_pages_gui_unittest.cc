#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDateTime>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <functional>

#include <memory>
#include <unistd.h>

#include "base/logging/log_capture_test_support.h"
#include "common/sys_info/sys_info_gui_test_support.h"
#include "common/sys_info/sys_info_report.h"
#include "common/sys_info/sys_info_widget_applications.h"
#include "common/sys_info/sys_info_widget_connections.h"
#include "common/sys_info/sys_info_widget_cpu.h"
#include "common/sys_info/sys_info_widget_devices.h"
#include "common/sys_info/sys_info_widget_dmi.h"
#include "common/sys_info/sys_info_widget_drivers.h"
#include "common/sys_info/sys_info_widget_drives.h"
#include "common/sys_info/sys_info_widget_env_vars.h"
#include "common/sys_info/sys_info_widget_event_logs.h"
#include "common/sys_info/sys_info_widget_licenses.h"
#include "common/sys_info/sys_info_widget_local_user_groups.h"
#include "common/sys_info/sys_info_widget_local_users.h"
#include "common/sys_info/sys_info_widget_monitors.h"
#include "common/sys_info/sys_info_widget_net_adapters.h"
#include "common/sys_info/sys_info_widget_net_shares.h"
#include "common/sys_info/sys_info_widget_open_files.h"
#include "common/sys_info/sys_info_widget_power_options.h"
#include "common/sys_info/sys_info_widget_printers.h"
#include "common/sys_info/sys_info_widget_processes.h"
#include "common/sys_info/sys_info_widget_routes.h"
#include "common/sys_info/sys_info_widget_services.h"
#include "common/sys_info/sys_info_widget_smart.h"
#include "common/sys_info/sys_info_widget_video_adapters.h"
#include "proto/system_info_constants.h"
#include "testing/qt_gtest_printers.h"
#include "testing/widgets/widget_application.h"

namespace common {
namespace {

namespace si = proto::system_info;

// In the interface's language, English as the tests run, whatever the process's LANG.
QString localTime(int64_t time)
{
    return QLocale("en").toString(QDateTime::fromSecsSinceEpoch(time), QLocale::ShortFormat);
}

// One page fed one reply: the rows it must show, depth first (see test::treeRows).
struct PageCase
{
    const char* name;
    std::function<SysInfoWidget*()> create;
    std::function<void(si::SystemInfo*)> fill;
    QStringList rows;
    // List pages sort; their rows are compared in ascending order of the first column.
    bool sorted = false;
};

si::SystemInfo cpuReply(si::SystemInfo reply)
{
    si::Processor* cpu = reply.mutable_processor();
    auto* identity = cpu->add_identity();
    identity->set_name("Family");
    identity->set_value("6");
    cpu->set_packages(1);
    cpu->set_cores(4);
    cpu->set_threads(8);
    cpu->set_temperature(455);
    auto* data = cpu->add_cache();
    data->set_type(si::Processor::Cache::TYPE_DATA);
    data->set_level(1);
    data->set_size(32768);
    data->set_ways(8);
    data->set_line_size(64);
    data->set_sets(64);
    data->set_threads(2);
    auto* full = cpu->add_cache();
    full->set_type(si::Processor::Cache::TYPE_INSTRUCTION);
    full->set_level(1);
    full->set_ways(8);
    full->set_fully_associative(true);
    cpu->add_cache();
    auto* sse = cpu->add_instruction_set();
    sse->set_name("SSE4.2");
    sse->set_supported(true);
    cpu->add_instruction_set()->set_name("AVX-512");
    cpu->add_virtualization()->set_name("VMX");
    return reply;
}

const PageCase kPageCases[] = {
    { "cpu",
      [] { return new SysInfoWidgetCpu(); },
      [](si::SystemInfo* r) { *r = cpuReply(*r); },
      { "Processor Properties",
        "  Family | 6",
        "  Packages | 1",
        "  Physical Cores | 4",
        "  Logical Cores | 8",
        "  Temperature | 45.5 C",
        "Caches",
        "  L1 Data Cache",
        "    Size | 32 kB",
        "    Associativity | 8-way",
        "    Line Size | 64 bytes",
        "    Sets | 64",
        "    Shared By | 2 threads",
        "  L1 Instruction Cache",
        "    Associativity | Fully associative",
        "  L0 Cache",
        "Instruction Set",
        "  SSE4.2 | Yes",
        "  AVX-512 | No",
        "Virtualization Features",
        "  VMX | No" } },
    { "drives",
      [] { return new SysInfoWidgetDrives(); },
      [](si::SystemInfo* r) {
          auto* drive = r->mutable_physical_drives()->add_drive();
          drive->set_path("/dev/sda");
          drive->set_model("Disk 1");
          drive->set_serial_number("S1");
          drive->set_firmware_revision("F1");
          drive->set_bus_type(si::PhysicalDrives::Drive::BUS_TYPE_NVME);
          drive->set_size(1ULL << 40);
          drive->set_rotation_rate(7200);
          drive->set_buffer_size(64ULL << 20);
          drive->set_removable(true);
          drive->set_media_type(si::PhysicalDrives::Drive::MEDIA_TYPE_ROTATING);
          auto* odd = r->mutable_physical_drives()->add_drive();
          odd->set_path("/dev/sdb");
          odd->set_bus_type(static_cast<si::PhysicalDrives::Drive::BusType>(21));
          odd->set_media_type(si::PhysicalDrives::Drive::MEDIA_TYPE_SOLID_STATE);
          r->mutable_physical_drives()->add_drive();
      },
      { "Disk 1", "  Path | /dev/sda", "  Model | Disk 1", "  Serial Number | S1", "  Firmware Revision | F1",
        "  Bus Type | NVMe", "  Size | 1 TB", "  Media Type | Rotating", "  Rotation Rate | 7200 RPM",
        "  Cache Size | 64 MB", "  Removable | Yes", "/dev/sdb", "  Path | /dev/sdb",
        "  Media Type | Solid State", "  Removable | No", "", "  Removable | No" } },
    { "video_adapters",
      [] { return new SysInfoWidgetVideoAdapters(); },
      [](si::SystemInfo* r) {
          auto* a = r->mutable_video_adapters()->add_adapter();
          a->set_description("GPU");
          a->set_adapter_string("AS");
          a->set_bios_string("BS");
          a->set_chip_type("CT");
          a->set_dac_type("DT");
          a->set_driver_date("2024-01-02");
          a->set_driver_version("1.0");
          a->set_driver_provider("DP");
          a->set_memory_size(8ULL << 30);
          a->set_memory_used(1ULL << 30);
          a->set_shared_memory_size(2ULL << 30);
          a->set_shared_memory_used(1536);
          a->set_bus_number(0);
          a->set_device_number(0);
          a->set_function_number(0);
          a->set_driver_model(3100);
          a->set_temperature(455);
          a->set_temperature_max(900);
          a->set_fan_rpm(1200);
          a->set_fan_rpm_max(3000);
          a->set_power(705);
          a->set_memory_frequency(1999999);
          auto* b = r->mutable_video_adapters()->add_adapter();
          b->set_bus_number(-1);
          b->set_memory_size(1024);
          auto* nothing = r->mutable_video_adapters()->add_adapter();
          nothing->set_bus_number(-1);
      },
      { "GPU",
        "  Description | GPU",
        "  Adapter String | AS",
        "  BIOS String | BS",
        "  Chip Type | CT",
        "  DAC Type | DT",
        "  Location | Bus 0, device 0, function 0",
        "  Memory Size | 8 GB",
        "  Memory Used | 1 GB",
        "  Shared Memory Size | 2 GB",
        "  Shared Memory Used | 1.5 kB",
        "  Memory Frequency | 1 MHz",
        "  Driver Date | 2024-01-02",
        "  Driver Version | 1.0",
        "  Driver Provider | DP",
        "  Driver Model | WDDM 3.1",
        "  Temperature | 45.5 C",
        "  Maximum Temperature | 90.0 C",
        "  Fan Speed | 1200 RPM",
        "  Maximum Fan Speed | 3000 RPM",
        "  Power Usage | 70.5%",
        "",
        "  Memory Size | 1 kB" } },
    { "monitors",
      [] { return new SysInfoWidgetMonitors(); },
      [](si::SystemInfo* r) {
          auto* m = r->mutable_monitors()->add_monitor();
          m->set_system_name("DP-1");
          m->set_monitor_name("Screen");
          m->set_manufacturer_name("Maker");
          m->set_monitor_id("MKR0001");
          m->set_serial_number("123");
          m->set_edid_version(1);
          m->set_edid_revision(4);
          m->set_week_of_manufacture(12);
          m->set_year_of_manufacture(2023);
          m->set_max_horizontal_image_size(60);
          m->set_max_vertical_image_size(34);
          m->set_horizontal_resolution(2560);
          m->set_vertical_resoulution(1440);
          m->set_gamma(2.2);
          m->set_min_horizontal_rate(30);
          m->set_max_horizontal_rate(160);
          m->set_min_vertical_rate(48);
          m->set_max_vertical_rate(144);
          m->set_pixel_clock(148.5);
          m->set_max_pixel_clock(600);
          m->set_input_signal_type(si::Monitors::Monitor::INPUT_SIGNAL_TYPE_DIGITAL);
          m->set_default_gtf_supported(true);
          m->set_srgb_supported(true);
          auto* timing = m->add_timings();
          timing->set_width(1920);
          timing->set_height(1080);
          timing->set_frequency(60);
          auto* bare = r->mutable_monitors()->add_monitor();
          bare->set_system_name("HDMI-1");
          bare->set_week_of_manufacture(0);
          bare->set_year_of_manufacture(2020);
          auto* hidden = r->mutable_monitors()->add_monitor();
          hidden->set_monitor_name("no system name");
      },
      { "DP-1",
        "  Monitor Name | Screen",
        "  Manufacturer Name | Maker",
        "  Monitor ID | MKR0001",
        "  Serial Number | 123",
        "  EDID Version | 1.4",
        "  Date Of Manufacture | Week 12 / 2023",
        "  Gamma | 2.2",
        "  Image Size | 60x34 cm",
        "  Diagonal Size | 27.2\"",
        "  Resolution | 2560x1440",
        "  Horizontal Frequency | 30 - 160 kHz",
        "  Vertical Frequency | 48 - 144 Hz",
        "  Pixel Clock | 148.5 MHz",
        "  Maximum Pixel Clock | 600 MHz",
        "  Input Signal Type | Digital",
        "  Supported Features",
        "    Default GTF | Yes",
        "    Suspend | No",
        "    Standby | No",
        "    Active Off | No",
        "    Preferred Timing Mode | No",
        "    sRGB | Yes",
        "  Supported Video Modes",
        "    1920x1080 | 60 Hz",
        "HDMI-1",
        "  Input Signal Type | Unknown",
        "  Supported Features",
        "    Default GTF | No",
        "    Suspend | No",
        "    Standby | No",
        "    Active Off | No",
        "    Preferred Timing Mode | No",
        "    sRGB | No" } },
    { "printers",
      [] { return new SysInfoWidgetPrinters(); },
      [](si::SystemInfo* r) {
          auto* p = r->mutable_printers()->add_printer();
          p->set_name("Office");
          p->set_is_default(true);
          p->set_is_shared(true);
          p->set_port("usb://1");
          p->set_driver("Gutenprint");
          p->set_jobs_count(3);
          p->set_share_name("office");
          auto* q = r->mutable_printers()->add_printer();
          q->set_share_name("ignored");
      },
      { "Office", "  Default | Yes", "  Port | usb://1", "  Driver | Gutenprint", "  Shared | Yes",
        "  Share Name | office", "  Jobs Count | 3", "", "  Default | No", "  Shared | No",
        "  Jobs Count | 0" } },
    { "power_options",
      [] { return new SysInfoWidgetPowerOptions(); },
      [](si::SystemInfo* r) {
          auto* p = r->mutable_power_options();
          p->set_power_source(si::PowerOptions::POWER_SOURCE_DC_BATTERY);
          p->set_battery_status(si::PowerOptions::BATTERY_STATUS_CHARGING);
          p->set_battery_life_percent(80);
          p->set_full_battery_life_time(0);
          p->set_remaining_battery_life_time(3600);
          p->add_battery();
          auto* b = p->add_battery();
          b->set_device_name("BAT1");
          b->set_manufacturer("Cells");
          b->set_manufacture_date("2024");
          b->set_unique_id("U1");
          b->set_serial_number("S1");
          b->set_temperature("30 C");
          b->set_design_capacity(50000);
          b->set_type("Li-ion");
          b->set_full_charged_capacity(45000);
          b->set_depreciation(12);
          b->set_current_capacity(40000);
          b->set_voltage(12600);
          b->set_state(5);
      },
      { "Power Source | DC Battery",
        "Battery Status | Charging",
        "Battery Life Percent | 80%",
        "Remaining Battery Life Time | 1 hour 0 minutes 0 seconds",
        "Battery #2",
        "  Device Name | BAT1",
        "  Manufacturer | Cells",
        "  Manufacture Date | 2024",
        "  Unique Id | U1",
        "  Serial Number | S1",
        "  Temperature | 30 C",
        "  Design Capacity | 50000 mWh",
        "  Type | Li-ion",
        "  Full Charged Capacity | 45000 mWh",
        "  Depreciation | 12%",
        "  Current Capacity | 40000 mWh",
        "  Voltage | 12600 mV",
        "  State",
        "    Charging | Yes",
        "    Discharging | Yes" } },
    { "net_adapters",
      [] { return new SysInfoWidgetNetAdapters(); },
      [](si::SystemInfo* r) {
          auto* a = r->mutable_network_adapters()->add_adapter();
          a->set_adapter_name("Intel");
          a->set_connection_name("eth0");
          a->set_iface("Ethernet");
          a->set_speed(1000000000);
          a->set_mac("00:11:22:33:44:55");
          a->add_dhcp("10.0.0.1");
          auto* address = a->add_address();
          address->set_ip("10.0.0.2");
          address->set_mask("255.255.255.0");
          a->add_gateway("10.0.0.1");
          a->add_dns("1.1.1.1");
          a->add_dns("");
          r->mutable_network_adapters()->add_adapter();
      },
      { "eth0", "  Adapter Name | Intel", "  Interface Type | Ethernet", "  Connection Speed | 1 Gbps",
        "  MAC Address | 00:11:22:33:44:55", "  DHCP Enabled | No", "  DHCP Server | 10.0.0.1",
        "  Address | 10.0.0.2 / 255.255.255.0", "  Gateway | 10.0.0.1", "  DNS #1 | 1.1.1.1", "  DNS #2", "",
        "  DHCP Enabled | No" } },
    { "net_shares",
      [] { return new SysInfoWidgetNetShares(); },
      [](si::SystemInfo* r) {
          auto* s = r->mutable_network_shares()->add_share();
          s->set_name("public");
          s->set_description("Files");
          s->set_type("Disk");
          s->set_local_path("/srv/public");
          s->set_current_uses(2);
          s->set_max_uses(4294967295u);
          r->mutable_network_shares()->add_share()->set_name("zero");
      },
      { "public", "  Description | Files", "  Type | Disk", "  Local Path | /srv/public",
        "  Current Uses | 2", "  Maximum Uses | Not limited", "zero", "  Current Uses | 0",
        "  Maximum Uses | 0" } },
    { "licenses",
      [] { return new SysInfoWidgetLicenses(); },
      [](si::SystemInfo* r) {
          auto* l = r->mutable_licenses()->add_license();
          l->set_product_name("Office Suite");
          const int types[] = { 2, 3, 4, 5, 6, 7, 1 };
          for (int type : types)
          {
              auto* field = l->add_field();
              field->set_type(static_cast<si::Licenses::License::Field::Type>(type));
              field->set_value("v" + std::to_string(type));
          }
          l->add_field()->set_type(si::Licenses::License::Field::TYPE_OWNER);
          auto* empty = r->mutable_licenses()->add_license();
          empty->set_product_name("no filled fields");
          empty->add_field()->set_type(si::Licenses::License::Field::TYPE_OWNER);
      },
      { "Office Suite", "  Owner | v2", "  Organization | v3", "  Product Key | v4", "  Product ID | v5",
        "  License Version | v6", "  License Type | v7", "  Unknown Field | v1" } },
    { "local_users",
      [] { return new SysInfoWidgetLocalUsers(); },
      [](si::SystemInfo* r) {
          auto* u = r->mutable_local_users()->add_local_user();
          u->set_name("alice");
          u->set_full_name("Alice A.");
          u->set_home_dir("/home/alice");
          u->set_disabled(true);
          u->set_password_expired(true);
          u->set_dont_expire_password(true);
          u->set_last_logon_time(1);
          u->add_group()->set_name("wheel");
          u->add_group()->set_name("audio");
          r->mutable_local_users()->add_local_user()->set_name("bob");
          r->mutable_local_users()->add_local_user()->set_full_name("no name");
      },
      { "alice", "  Full Name | Alice A.", "  Home Directory | /home/alice", "  Disabled | Yes",
        "  Password Expired | Yes", "  Don't Expire Password | Yes", "  Last Logon | " + localTime(1),
        "  Groups", "    wheel", "    audio", "bob", "  Disabled | No", "  Password Expired | No",
        "  Don't Expire Password | No", "  Last Logon | Never" } },
    { "local_user_groups",
      [] { return new SysInfoWidgetLocalUserGroups(); },
      [](si::SystemInfo* r) {
          r->mutable_local_user_groups()->add_local_user_group()->set_name("wheel");
          r->mutable_local_user_groups()->add_local_user_group();
          r->mutable_local_user_groups()->add_local_user_group()->set_name("audio");
      },
      { "wheel", "audio" } },
    { "devices",
      [] { return new SysInfoWidgetDevices(); },
      [](si::SystemInfo* r) {
          auto* d = r->mutable_windows_devices()->add_device();
          d->set_friendly_name("Zeta");
          d->set_description("ignored");
          d->set_driver_vendor("Vendor");
          d->set_device_id("PCI\\1");
          auto* e = r->mutable_windows_devices()->add_device();
          e->set_description("Alpha");
          e->set_device_id("USB\\2");
          auto* none = r->mutable_windows_devices()->add_device();
          none->set_driver_vendor("no name");
      },
      { "Alpha |  | USB\\2", "Zeta | Vendor | PCI\\1" },
      true },
    { "applications",
      [] { return new SysInfoWidgetApplications(); },
      [](si::SystemInfo* r) {
          auto* a = r->mutable_applications()->add_application();
          a->set_name("vim");
          a->set_version("9.0");
          a->set_publisher("Debian");
          r->mutable_applications()->add_application()->set_name("bash");
      },
      { "bash", "vim | 9.0 | Debian" },
      true },
    { "drivers",
      [] { return new SysInfoWidgetDrivers(); },
      [](si::SystemInfo* r) {
          auto* d = r->mutable_drivers()->add_driver();
          d->set_name("e1000e");
          d->set_display_name("Intel Ethernet");
          d->set_description("NIC");
          d->set_status(si::Drivers::Driver::STATUS_RUNNING);
          d->set_startup_type(si::Drivers::Driver::STARTUP_TYPE_DISABLED);
          d->set_binary_path("/lib/modules/e1000e.ko");
          auto* odd = r->mutable_drivers()->add_driver();
          odd->set_display_name("Odd");
          odd->set_startup_type(static_cast<si::Drivers::Driver::StartupType>(6));
      },
      { "Intel Ethernet | e1000e | NIC | Running | Disabled | /lib/modules/e1000e.ko",
        "Odd |  |  | Unknown | Unknown" },
      true },
    { "services",
      [] { return new SysInfoWidgetServices(); },
      [](si::SystemInfo* r) {
          auto* s = r->mutable_services()->add_service();
          s->set_name("sshd");
          s->set_display_name("OpenSSH");
          s->set_description("Secure shell");
          s->set_status(si::Services::Service::STATUS_STOPPED);
          s->set_startup_type(si::Services::Service::STARTUP_TYPE_AUTO_START);
          s->set_binary_path("/usr/sbin/sshd");
          s->set_start_name("root");
      },
      { "OpenSSH | sshd | Secure shell | Stopped | Auto Start | root | /usr/sbin/sshd" },
      true },
    { "processes",
      [] { return new SysInfoWidgetProcesses(); },
      [](si::SystemInfo* r) {
          auto* idle = r->mutable_processes()->add_process();
          idle->set_user("alice");
          auto* named = r->mutable_processes()->add_process();
          named->set_pid(42);
          named->set_sid(3);
          named->set_user("alice");
          named->set_memory(2097152);
          named->set_path("/usr/bin/x");
          auto* unknown = r->mutable_processes()->add_process();
          unknown->set_pid(7);
          unknown->set_user("bob");
          unknown->set_name("x");
          unknown->set_memory(921600);
          auto* kernel = r->mutable_processes()->add_process();
          kernel->set_name("kworker");
          kernel->set_user("root");
      },
      // Names from A to Z whatever their case.
      { "kworker | 0 | 0 B | 0 | SYSTEM", "System Idle Process | 0 | 0 B | 0 | SYSTEM",
        "Unknown Process | 42 | 2 MB | 3 | alice | /usr/bin/x", "x | 7 | 900 kB | 0 | bob" },
      true },
    { "routes",
      [] { return new SysInfoWidgetRoutes(); },
      [](si::SystemInfo* r) {
          auto* route = r->mutable_routes()->add_route();
          route->set_destonation("0.0.0.0");
          route->set_mask("0.0.0.0");
          route->set_gateway("10.0.0.1");
          route->set_metric(100);
      },
      { "0.0.0.0 | 0.0.0.0 | 10.0.0.1 | 100" },
      true },
    { "connections",
      [] { return new SysInfoWidgetConnections(); },
      [](si::SystemInfo* r) {
          auto* c = r->mutable_connections()->add_connection();
          c->set_process_name("sshd");
          c->set_protocol("TCP");
          c->set_local_address("0.0.0.0");
          c->set_local_port(0);
          c->set_remote_address("0.0.0.0");
          c->set_remote_port(0);
          c->set_state("LISTEN");
          auto* d = r->mutable_connections()->add_connection();
          d->set_process_name("telvo");
          d->set_protocol("TCP");
          d->set_local_address("10.0.0.2");
          d->set_local_port(8050);
          d->set_remote_address("10.0.0.9");
          d->set_remote_port(51000);
          d->set_state("ESTABLISHED");
      },
      { "sshd | TCP | 0.0.0.0 | 0 | 0.0.0.0 |  | LISTEN",
        "telvo | TCP | 10.0.0.2 | 8050 | 10.0.0.9 | 51000 | ESTABLISHED" },
      true },
    { "open_files",
      [] { return new SysInfoWidgetOpenFiles(); },
      [](si::SystemInfo* r) {
          auto* f = r->mutable_open_files()->add_open_file();
          f->set_id(9);
          f->set_user_name("alice");
          f->set_lock_count(0);
          f->set_file_path("/srv/public/a.txt");
      },
      { "/srv/public/a.txt | alice | 0" },
      true },
    { "env_vars",
      [] { return new SysInfoWidgetEnvVars(); },
      [](si::SystemInfo* r) {
          auto* v = r->mutable_env_vars()->add_variable();
          v->set_name("PATH");
          v->set_value("/usr/bin");
          r->mutable_env_vars()->add_variable()->set_name("EMPTY");
      },
      { "EMPTY", "PATH | /usr/bin" },
      true },
};

void PrintTo(const PageCase& page_case, std::ostream* stream)
{
    *stream << page_case.name;
}

class SysInfoPagesTest : public testing::TestWithParam<PageCase>
{
protected:
    void SetUp() override
    {
        std::string error;
        ASSERT_TRUE(::test::ensureWidgetApplication(&error)) << error;
    }
};

// Every page: a reply with every field set shows the rows and formats of the page; a reply without
// the page's field leaves it empty and disabled; the picture of the filled page is kept.
TEST_P(SysInfoPagesTest, ReplyWithEveryFieldShowsThePagesRows)
{
    const PageCase& c = GetParam();
    std::unique_ptr<SysInfoWidget> page(c.create());

    si::SystemInfo reply;
    reply.mutable_header()->set_category(page->category());
    c.fill(&reply);
    page->setSystemInfo(reply);

    QTreeWidget* tree = page->treeWidget();
    ASSERT_TRUE(tree);
    EXPECT_TRUE(tree->isEnabled());
    // A list page opens in the order of its first column, from A to Z, as a click would sort it.
    if (c.sorted)
    {
        EXPECT_EQ(tree->sortColumn(), 0);
        EXPECT_EQ(tree->header()->sortIndicatorOrder(), Qt::AscendingOrder);
    }
    EXPECT_EQ(test::treeRows(tree), c.rows);
    test::keepScreenshot(page.get(), c.name);

    // A reply of the category without the page's field.
    si::SystemInfo without;
    without.mutable_header()->set_category(page->category());
    page->setSystemInfo(without);
    EXPECT_EQ(tree->topLevelItemCount(), 0);
    EXPECT_FALSE(tree->isEnabled());

    std::vector<si::SystemInfoRequest> requests = page->requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].category(), page->category());
}

INSTANTIATE_TEST_SUITE_P(Pages, SysInfoPagesTest, testing::ValuesIn(kPageCases),
                         [](const testing::TestParamInfo<PageCase>& info) {
                             return std::string(info.param.name);
                         });

class SysInfoPageBehaviourTest : public testing::Test
{
protected:
    void SetUp() override
    {
        std::string error;
        ASSERT_TRUE(::test::ensureWidgetApplication(&error)) << error;
    }

    template <typename Page> static si::SystemInfo replyFor(const std::function<void(si::SystemInfo*)>& fill)
    {
        si::SystemInfo reply;
        fill(&reply);
        return reply;
    }
};

TEST_F(SysInfoPageBehaviourTest, IconsAndExpansionFollowThePageRules)
{
    const QStringList icons = { "microchip", "processor", "temperature", "check", "cancel",
                                "hdd",       "imac",      "locked-user", "user",  "electrical" };
    SysInfoWidgetCpu cpu;
    si::SystemInfo reply;
    reply = cpuReply(reply);
    cpu.setSystemInfo(reply);
    QTreeWidget* tree = cpu.treeWidget();
    EXPECT_EQ(test::iconName(tree->topLevelItem(0)->child(0)->icon(0), icons), "microchip");
    EXPECT_EQ(test::iconName(tree->topLevelItem(0)->child(4)->icon(0), icons), "temperature");
    EXPECT_EQ(test::iconName(tree->topLevelItem(1)->child(0)->child(0)->icon(0), icons), "processor");
    EXPECT_EQ(test::iconName(tree->topLevelItem(2)->child(0)->icon(0), icons), "check");
    EXPECT_EQ(test::iconName(tree->topLevelItem(2)->child(1)->icon(0), icons), "cancel");
    EXPECT_TRUE(tree->topLevelItem(1)->isExpanded());
    EXPECT_FALSE(tree->topLevelItem(2)->isExpanded());

    SysInfoWidgetLocalUsers users;
    si::SystemInfo users_reply;
    auto* alice = users_reply.mutable_local_users()->add_local_user();
    alice->set_name("alice");
    alice->set_disabled(true);
    alice->add_group()->set_name("wheel");
    users.setSystemInfo(users_reply);
    const QTreeWidgetItem* group = users.treeWidget()->topLevelItem(0);
    EXPECT_EQ(test::iconName(group->icon(0), icons), "locked-user");
    EXPECT_EQ(test::iconName(group->child(4)->child(0)->icon(0), icons), "locked-user");
    EXPECT_TRUE(group->child(4)->isExpanded());

    // An empty processor message enables an empty tree.
    si::SystemInfo empty;
    empty.mutable_processor();
    cpu.setSystemInfo(si::SystemInfo());
    EXPECT_FALSE(tree->isEnabled());
    cpu.setSystemInfo(empty);
    EXPECT_TRUE(tree->isEnabled()) << "the processor page enables its tree again";
    EXPECT_EQ(tree->topLevelItemCount(), 0);
}

TEST_F(SysInfoPageBehaviourTest, ProcessesSortByNumbers)
{
    SysInfoWidgetProcesses page;
    si::SystemInfo reply;
    const std::pair<uint32_t, int64_t> processes[] = { { 10, 921600 }, { 9, 2097152 }, { 100, 1024 } };
    for (const auto& [pid, memory] : processes)
    {
        auto* process = reply.mutable_processes()->add_process();
        process->set_name("p" + std::to_string(pid));
        process->set_pid(pid);
        process->set_memory(memory);
    }
    page.setSystemInfo(reply);
    QTreeWidget* tree = page.treeWidget();
    auto column = [tree](int index) {
        QStringList texts;
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            texts.append(tree->topLevelItem(i)->text(index));
        return texts;
    };
    tree->sortItems(1, Qt::AscendingOrder);
    EXPECT_EQ(column(1), QStringList({ "9", "10", "100" }));
    tree->sortItems(2, Qt::AscendingOrder);
    EXPECT_EQ(column(2), QStringList({ "1 kB", "900 kB", "2 MB" }));
    // Names as a reader of the interface's language orders them (the process's own locale aside).
    const QLocale process_locale;
    QLocale::setDefault(QLocale("en"));
    tree->sortItems(0, Qt::AscendingOrder);
    QLocale::setDefault(process_locale);
    EXPECT_EQ(column(0), QStringList({ "p9", "p10", "p100" })) << "numbers in names sort by value";

    // Copy Value copies the identifier (column 1).
    tree->setCurrentItem(tree->topLevelItem(0));
    page.findChild<QAction*>("action_copy_value")->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), "9");
}

TEST_F(SysInfoPageBehaviourTest, ListPagesCopyTheColumnThePointerEntered)
{
    SysInfoWidgetConnections page;
    si::SystemInfo reply;
    auto* connection = reply.mutable_connections()->add_connection();
    connection->set_process_name("sshd");
    connection->set_local_port(22);
    page.setSystemInfo(reply);
    QTreeWidget* tree = page.treeWidget();
    tree->setCurrentItem(tree->topLevelItem(0));

    QAction* copy_value = page.findChild<QAction*>("action_copy_value");
    QApplication::clipboard()->setText("before");
    copy_value->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), "sshd") << "the first column before any pointer movement";
    emit tree->itemEntered(tree->topLevelItem(0), 3);
    copy_value->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), "22");
    emit tree->itemEntered(tree->topLevelItem(0), 5);
    copy_value->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), "22") << "an empty cell leaves the clipboard alone";

    // A double click copies the row's non-empty cells joined by blanks.
    emit tree->itemDoubleClicked(tree->topLevelItem(0), 0);
    EXPECT_EQ(QApplication::clipboard()->text(), "sshd 22");
}

TEST_F(SysInfoPageBehaviourTest, SmartShowsAttributesOrTheNvmeLogWithVerdicts)
{
    si::SystemInfo reply;
    reply.mutable_header()->set_category(si::kSystemInfo_Drives);
    auto* ata = reply.mutable_physical_drives()->add_drive();
    ata->set_model("ATA disk");
    struct Attribute
    {
        uint32_t id, flags, value, worst, threshold;
        uint64_t raw;
    };
    const Attribute attributes[] = { { 5, 0, 0, 0, 0, 1 },
                                     { 9, 1, 100, 90, 100, 0x1234 },
                                     { 194, 0, 100, 90, 100, 0 },
                                     { 255, 0, 101, 99, 100, 0 },
                                     { 14, 0, 1, 1, 1, 0 } };
    for (const Attribute& a : attributes)
    {
        auto* attribute = ata->add_smart_attribute();
        attribute->set_id(a.id);
        attribute->set_status_flags(a.flags);
        attribute->set_value(a.value);
        attribute->set_worst_value(a.worst);
        attribute->set_threshold(a.threshold);
        attribute->set_raw(a.raw);
    }
    ata->mutable_nvme_health()->set_critical_warning(1); // attributes win

    auto* nvme = reply.mutable_physical_drives()->add_drive();
    nvme->set_path("/dev/nvme0n1");
    auto* health = nvme->mutable_nvme_health();
    health->set_critical_warning(5 | 64);
    health->set_composite_temperature(310);
    for (uint32_t kelvin : { 0u, 300u, 172u, 173u, 473u, 474u, 310u, 310u, 310u, 310u })
        health->add_temperature_sensor(kelvin);
    health->set_available_spare(100);
    health->set_available_spare_threshold(10);
    health->set_percentage_used(3);
    health->set_data_units_read(1);
    health->set_data_units_written(2048);
    health->set_host_read_commands(5);
    health->set_host_write_commands(6);
    health->set_controller_busy_time(61);
    health->set_power_cycles(7);
    health->set_power_on_hours(1);
    health->set_unsafe_shutdowns(8);
    health->set_media_errors(9);
    health->set_error_log_entries(10);
    health->set_warning_temperature_time(1);
    health->set_critical_temperature_time(0);

    auto* bare = reply.mutable_physical_drives()->add_drive();
    bare->set_path("/dev/sdz");
    auto* cold = reply.mutable_physical_drives()->add_drive();
    cold->set_model("Cold NVMe");
    cold->mutable_nvme_health()->set_composite_temperature(474);

    SysInfoWidgetSmart page;
    page.setSystemInfo(reply);
    QTreeWidget* drives = page.driveList();
    ASSERT_EQ(test::treeRows(drives), QStringList({ "ATA disk", "/dev/nvme0n1", "/dev/sdz", "Cold NVMe" }));
    QTreeWidget* table = page.treeWidget();
    EXPECT_EQ(table->headerItem()->text(5), "Status");
    EXPECT_EQ(
        test::treeRows(table),
        QStringList({ "05 Reallocated Sectors Count | 0 | 0 | 0 | 000000000001 | OK. Always passed",
                      "09 Power-On Hours | 100 | 90 | 100 | 000000001234 | Warning. Value is pre-failure",
                      "C2 Temperature | 100 | 90 | 100 | 000000000000 | Warning. Value is not normal",
                      "FF Unknown Attribute | 101 | 99 | 100 | 000000000000 | OK. Value is normal",
                      "0E Unknown Attribute | 1 | 1 | 1 | 000000000000 | Warning. Value is not normal" }));

    drives->setCurrentItem(drives->topLevelItem(1));
    EXPECT_EQ(table->columnCount(), 3);
    EXPECT_EQ(
        test::treeRows(table),
        QStringList({ "Critical Warning | Spare capacity is below the threshold; Reliability is degraded | "
                      "00000000000045",
                      "Temperature | 37 C | 00000000000136",
                      "Temperature Sensor 2 | 27 C | 0000000000012C",
                      "Temperature Sensor 4 | -100 C | 000000000000AD",
                      "Temperature Sensor 5 | 200 C | 000000000001D9",
                      "Temperature Sensor 7 | 37 C | 00000000000136",
                      "Temperature Sensor 8 | 37 C | 00000000000136",
                      "Available Spare | 100% | 00000000000064",
                      "Available Spare Threshold | 10% | 0000000000000A",
                      "Percentage Used | 3% | 00000000000003",
                      "Data Read | 500 kB | 00000000000001",
                      "Data Written | 1000 MB | 00000000000800",
                      "Host Read Commands | 5 | 00000000000005",
                      "Host Write Commands | 6 | 00000000000006",
                      "Controller Busy Time | 1 hour 1 minute 0 seconds | 0000000000003D",
                      "Power Cycles | 7 | 00000000000007",
                      "Power-On Time | 1 hour 0 minutes 0 seconds | 00000000000001",
                      "Unsafe Shutdowns | 8 | 00000000000008",
                      "Media Errors | 9 | 00000000000009",
                      "Error Log Entries | 10 | 0000000000000A",
                      "Warning Temperature Time | 1 minute 0 seconds | 00000000000001",
                      "Critical Temperature Time | 0 seconds | 00000000000000" }));
    test::keepScreenshot(&page, "smart");

    drives->setCurrentItem(drives->topLevelItem(2));
    EXPECT_EQ(test::treeRows(table), QStringList({ "Health Data | Not available" }));
    // A temperature out of range is not shown at all.
    drives->setCurrentItem(drives->topLevelItem(3));
    EXPECT_FALSE(test::treeRows(table).join('\n').contains("Temperature |"));

    // The report holds one table per drive, whichever is selected.
    SysInfoReport report;
    page.buildReport(&report);
    ASSERT_EQ(report.tables().size(), 4);
    EXPECT_EQ(report.tables()[1].title, "/dev/nvme0n1");
    EXPECT_EQ(report.tables()[0].header.size(), 6);
    EXPECT_EQ(report.tables()[0].rows.size(), 5);

    page.setSystemInfo(si::SystemInfo());
    EXPECT_FALSE(drives->isEnabled());
    EXPECT_FALSE(table->isEnabled());
    SysInfoReport empty;
    page.buildReport(&empty);
    EXPECT_TRUE(empty.tables().isEmpty());
}

si::EventLogs::Event event(int64_t time, int level, uint32_t id, const std::string& description)
{
    si::EventLogs::Event result;
    result.set_time(time);
    result.set_level(static_cast<si::EventLogs::Event::Level>(level));
    result.set_event_id(id);
    result.set_source("kernel");
    result.set_description(description);
    return result;
}

TEST_F(SysInfoPageBehaviourTest, EventLogsPageThroughTheHostsCursors)
{
    SysInfoWidgetEventLogs page;
    std::vector<si::SystemInfoRequest> sent;
    QObject::connect(&page, &SysInfoWidget::sig_systemInfoRequest,
                     [&sent](const si::SystemInfoRequest& request) { sent.push_back(request); });
    auto* first = page.findChild<QPushButton*>("button_first");
    auto* prev = page.findChild<QPushButton*>("button_prev");
    auto* next = page.findChild<QPushButton*>("button_next");
    auto* last = page.findChild<QPushButton*>("button_last");
    auto* type = page.findChild<QComboBox*>("combobox_type");
    auto* description = page.findChild<QPlainTextEdit*>("edit_description");

    // A refresh asks for the newest System records and locks the controls until the reply.
    std::vector<si::SystemInfoRequest> refresh = page.requests();
    ASSERT_EQ(refresh.size(), 1u);
    EXPECT_EQ(refresh[0].event_logs_data().type(), si::EventLogs::Event::TYPE_SYSTEM);
    EXPECT_EQ(refresh[0].event_logs_data().record_count(), 1000u);
    EXPECT_TRUE(refresh[0].event_logs_data().cursor().empty());
    EXPECT_EQ(refresh[0].event_logs_data().direction(), si::EventLogsData::DIRECTION_OLDER);
    EXPECT_FALSE(type->isEnabled());
    EXPECT_FALSE(next->isEnabled());

    const std::string long_text = std::string(151, 'a');
    si::SystemInfo reply;
    si::EventLogs* logs = reply.mutable_event_logs();
    logs->set_first_cursor(std::string("\x00first", 6));
    logs->set_last_cursor("last");
    logs->set_at_newest(true);
    *logs->add_event() = event(200, 8, 10, "  line one\n line   two ");
    *logs->add_event() = event(100, 1, 9, long_text);
    *logs->add_event() = event(300, 32, 11, std::string(150, 'b'));
    *logs->add_event() = event(50, 16, 12, "   ");
    page.setSystemInfo(reply);
    EXPECT_TRUE(type->isEnabled());
    EXPECT_FALSE(first->isEnabled());
    EXPECT_FALSE(prev->isEnabled());
    EXPECT_TRUE(next->isEnabled());
    EXPECT_TRUE(last->isEnabled());

    QTreeWidget* tree = page.treeWidget();
    tree->sortItems(0, Qt::AscendingOrder);
    EXPECT_EQ(test::treeRows(tree),
              QStringList({ localTime(50) + " | Audit Success | 12 | kernel",
                            localTime(100) + " | Unknown | 9 | kernel | " + QString(150, 'a') + "...",
                            localTime(200) + " | Error | 10 | kernel | line one line two",
                            localTime(300) + " | Audit Failure | 11 | kernel | " + QString(150, 'b') }));
    const QStringList icons = { "high-importance", "box-important", "info" };
    EXPECT_EQ(test::iconName(tree->topLevelItem(0)->icon(0), icons), "info");
    EXPECT_EQ(test::iconName(tree->topLevelItem(2)->icon(0), icons), "high-importance");
    EXPECT_EQ(test::iconName(tree->topLevelItem(3)->icon(0), icons), "box-important");
    tree->setCurrentItem(tree->topLevelItem(2));
    EXPECT_EQ(description->toPlainText(), "  line one\n line   two ");
    tree->setCurrentItem(tree->topLevelItem(0));
    EXPECT_EQ(description->toPlainText(), "   ");
    EXPECT_TRUE(description->isEnabled());
    test::keepScreenshot(&page, "event_logs");

    // "Next" returns the host's cursor byte for byte; a later refresh keeps it.
    next->click();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].event_logs_data().cursor(), "last");
    EXPECT_EQ(sent[0].event_logs_data().direction(), si::EventLogsData::DIRECTION_OLDER);
    page.setSystemInfo(reply);
    prev->setEnabled(true);
    prev->click();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1].event_logs_data().cursor(), std::string("\x00first", 6));
    EXPECT_EQ(sent[1].event_logs_data().direction(), si::EventLogsData::DIRECTION_NEWER);

    // Picking a type asks for its newest records at once.
    type->setEnabled(true);
    emit type->activated(1);
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[2].event_logs_data().type(), si::EventLogs::Event::TYPE_SECURITY);
    EXPECT_TRUE(sent[2].event_logs_data().cursor().empty());
    EXPECT_EQ(sent[2].event_logs_data().direction(), si::EventLogsData::DIRECTION_OLDER);

    // An empty page clears the panel; a reply without the field disables the list and paging only.
    si::SystemInfo empty;
    empty.mutable_event_logs();
    page.setSystemInfo(empty);
    EXPECT_TRUE(description->toPlainText().isEmpty());
    EXPECT_FALSE(description->isEnabled());
    page.setSystemInfo(si::SystemInfo());
    EXPECT_FALSE(tree->isEnabled());
    EXPECT_FALSE(next->isEnabled());
    EXPECT_TRUE(type->isEnabled());
}

// A viewer running as root must not start a browser: the search actions are not offered there.
TEST_F(SysInfoPageBehaviourTest, WebSearchIsNotOfferedToAPrivilegedViewer)
{
    ASSERT_EQ(geteuid(), 0u) << "the tests run as root";
    EXPECT_FALSE(SysInfoWidget::webSearchAllowed());
    SysInfoWidgetDevices devices;
    SysInfoWidgetApplications applications;
    EXPECT_FALSE(devices.findChild<QAction*>("action_find_device")->isVisible());
    EXPECT_FALSE(applications.findChild<QAction*>("action_search_in_google")->isVisible());

    EXPECT_EQ(SysInfoWidget::searchUrl("a b&c").toString(QUrl::FullyEncoded).toStdString(),
              "https://www.google.com/search?q=a%20b%26c");
}

TEST_F(SysInfoPageBehaviourTest, DmiShowsEveryStructureKindAndReportsThemAll)
{
    si::SystemInfo reply;
    si::Dmi* dmi = reply.mutable_dmi();
    auto* bios = dmi->add_bios();
    bios->set_address(0xE0000);
    bios->set_rom_size(16ULL << 20);
    bios->add_characteristic("PCI supported");
    for (const char* location : { "DIMM 0", "DIMM 1", "" })
    {
        auto* device = dmi->add_memory_device();
        device->set_location(location);
        device->set_present(std::string(location) == "DIMM 0");
        device->set_size(8ULL << 30);
        device->set_speed(3200);
    }
    auto* cpu = dmi->add_processor();
    cpu->set_version("should not show");
    auto* present_cpu = dmi->add_processor();
    present_cpu->set_populated(true);
    present_cpu->set_id(0x906EA);
    present_cpu->set_voltage(1.5);
    present_cpu->set_max_speed(4000);
    dmi->add_cache()->set_level(2);
    auto* probe = dmi->add_temperature_probe();
    probe->set_nominal_value(455);
    probe->set_resolution(125);
    probe->set_accuracy(50);
    probe->set_min_value(-50);
    auto* voltage = dmi->add_voltage_probe();
    voltage->set_nominal_value(12000);
    voltage->set_resolution(15);
    auto* info = dmi->add_additional_info();
    info->set_referenced_handle(0x1F);
    info->set_referenced_offset(5);
    auto* range = dmi->add_memory_array_address();
    range->set_array("A");
    range->set_size(1024);
    dmi->add_memory_array_address()->set_array("empty");
    dmi->add_oem_string("first");
    dmi->add_oem_string("");
    dmi->mutable_misc()->set_smbios_version("3.4");

    SysInfoWidgetDmi page;
    page.setSystemInfo(reply);
    QTreeWidget* tables = page.treeWidget();
    EXPECT_EQ(
        test::treeRows(tables),
        QStringList({ "BIOS", "Processors", "  should not show", "  Processor 2", "Caches", "OEM Strings",
                      "Memory Devices", "  DIMM 0", "  DIMM 1", "  Device 3", "Memory Array Addresses", "  A",
                      "  empty", "Voltage Probes", "Temperature Probes", "Additional Information", "Misc" }));
    EXPECT_TRUE(tables->rootIsDecorated());
    // The first group is shown at once: the BIOS, titled by the fallback.
    EXPECT_EQ(test::treeRows(page.parameterTree()),
              QStringList({ "BIOS", "  Address | 0xE0000", "  ROM Size | 16 MB", "  Characteristics",
                            "    PCI supported" }));

    struct Selection
    {
        int group;
        int child; // -1: the group itself
        QStringList rows;
    };
    const Selection selections[] = {
        { 1,
          -1,
          { "should not show", "  Installed | No", "Processor 2", "  ID | 00000000000906EA",
            "  Voltage | 1.5 V", "  Max Speed | 4000 MHz", "  64-bit Capable | No", "  Multi-Core | No",
            "  Hardware Thread | No", "  Execute Protection | No", "  Enhanced Virtualization | No",
            "  Power/Performance Control | No" } },
        { 2, -1, { "L2 Cache", "  Level | 2", "  Enabled | No", "  Socketed | No" } },
        { 3, -1, { "OEM Strings", "  String 1 | first", "  String 2" } },
        { 4, 1, { "DIMM 1", "  Location | DIMM 1", "  Installed | No" } },
        { 5,
          -1,
          { "A", "  Array | A", "  Starting Address | 0x0", "  Ending Address | 0x0", "  Size | 1 kB",
            "empty", "  Array | empty" } },
        { 6, -1, { "Probe 1", "  Nominal Value | 12000 mV", "  Resolution | 1.5 mV" } },
        { 7,
          -1,
          { "Probe 1", "  Nominal Value | 45.5 C", "  Minimum Value | -5.0 C", "  Resolution | 0.125 C",
            "  Accuracy | 0.50%" } },
        { 8, -1, { "Entry 1", "  Referenced Handle | 0x001f", "  Referenced Offset | 0x05" } },
        { 9, -1, { "DMI Properties", "  SMBIOS Version | 3.4" } },
    };
    for (const Selection& s : selections)
    {
        SCOPED_TRACE(s.group);
        QTreeWidgetItem* group = tables->topLevelItem(s.group);
        tables->setCurrentItem(s.child < 0 ? group : group->child(s.child));
        EXPECT_EQ(test::treeRows(page.parameterTree()), s.rows);
    }
    test::keepScreenshot(&page, "dmi");

    // The report lists every structure of every group, whatever is selected.
    SysInfoReport report;
    page.buildReport(&report);
    ASSERT_EQ(report.tables().size(), tables->topLevelItemCount());
    EXPECT_EQ(report.tables()[4].title, "Memory Devices");
    EXPECT_EQ(report.tables()[4].rows.size(), 4 + 3 + 2) << "three structures with their rows";
    EXPECT_EQ(report.tables().last().title, "Misc");

    // Without the field: both trees empty and disabled, and nothing for the report.
    page.setSystemInfo(si::SystemInfo());
    EXPECT_FALSE(tables->isEnabled());
    EXPECT_FALSE(page.parameterTree()->isEnabled());
    SysInfoReport empty;
    page.buildReport(&empty);
    EXPECT_TRUE(empty.tables().isEmpty());
}

} // namespace
} // namespace common
