#include "proto/system_info.h"

#include "proto/message_printer.h"

namespace proto::system_info {

// Every message under its nested name; the printed enums also under their flat names.
void registerMetaTypes()
{
    qRegisterMetaType<EventLogsData_Direction>("proto::system_info::EventLogsData_Direction");
    qRegisterMetaType<EventLogsData_Direction>("proto::system_info::EventLogsData::Direction");
    qRegisterMetaType<PowerOptions_BatteryStatus>("proto::system_info::PowerOptions_BatteryStatus");
    qRegisterMetaType<PowerOptions_BatteryStatus>("proto::system_info::PowerOptions::BatteryStatus");
    qRegisterMetaType<PowerOptions_PowerSource>("proto::system_info::PowerOptions_PowerSource");
    qRegisterMetaType<PowerOptions_PowerSource>("proto::system_info::PowerOptions::PowerSource");
    qRegisterMetaType<SystemInfoRequest>("proto::system_info::SystemInfoRequest");
    qRegisterMetaType<EventLogsData>("proto::system_info::EventLogsData");
    qRegisterMetaType<SystemInfo>("proto::system_info::SystemInfo");
    qRegisterMetaType<SystemInfoHeader>("proto::system_info::SystemInfoHeader");
    qRegisterMetaType<Computer>("proto::system_info::Computer");
    qRegisterMetaType<OperatingSystem>("proto::system_info::OperatingSystem");
    qRegisterMetaType<Processor>("proto::system_info::Processor");
    qRegisterMetaType<Processor_Identity>("proto::system_info::Processor::Identity");
    qRegisterMetaType<Processor_Cache>("proto::system_info::Processor::Cache");
    qRegisterMetaType<Processor_Feature>("proto::system_info::Processor::Feature");
    qRegisterMetaType<LogicalDrives>("proto::system_info::LogicalDrives");
    qRegisterMetaType<LogicalDrives_Drive>("proto::system_info::LogicalDrives::Drive");
    qRegisterMetaType<Printers>("proto::system_info::Printers");
    qRegisterMetaType<Printers_Printer>("proto::system_info::Printers::Printer");
    qRegisterMetaType<NetworkAdapters>("proto::system_info::NetworkAdapters");
    qRegisterMetaType<NetworkAdapters_Adapter>("proto::system_info::NetworkAdapters::Adapter");
    qRegisterMetaType<NetworkAdapters_Adapter_Address>(
        "proto::system_info::NetworkAdapters::Adapter::Address");
    qRegisterMetaType<NetworkShares>("proto::system_info::NetworkShares");
    qRegisterMetaType<NetworkShares_Share>("proto::system_info::NetworkShares::Share");
    qRegisterMetaType<WindowsDevices>("proto::system_info::WindowsDevices");
    qRegisterMetaType<WindowsDevices_Device>("proto::system_info::WindowsDevices::Device");
    qRegisterMetaType<VideoAdapters>("proto::system_info::VideoAdapters");
    qRegisterMetaType<VideoAdapters_Adapter>("proto::system_info::VideoAdapters::Adapter");
    qRegisterMetaType<Monitors>("proto::system_info::Monitors");
    qRegisterMetaType<Monitors_Monitor>("proto::system_info::Monitors::Monitor");
    qRegisterMetaType<Monitors_Monitor_Timing>("proto::system_info::Monitors::Monitor::Timing");
    qRegisterMetaType<PowerOptions>("proto::system_info::PowerOptions");
    qRegisterMetaType<PowerOptions_Battery>("proto::system_info::PowerOptions::Battery");
    qRegisterMetaType<Drivers>("proto::system_info::Drivers");
    qRegisterMetaType<Drivers_Driver>("proto::system_info::Drivers::Driver");
    qRegisterMetaType<Services>("proto::system_info::Services");
    qRegisterMetaType<Services_Service>("proto::system_info::Services::Service");
    qRegisterMetaType<EnvironmentVariables>("proto::system_info::EnvironmentVariables");
    qRegisterMetaType<EnvironmentVariables_Variable>("proto::system_info::EnvironmentVariables::Variable");
    qRegisterMetaType<EventLogs>("proto::system_info::EventLogs");
    qRegisterMetaType<EventLogs_Event>("proto::system_info::EventLogs::Event");
    qRegisterMetaType<Routes>("proto::system_info::Routes");
    qRegisterMetaType<Routes_Route>("proto::system_info::Routes::Route");
    qRegisterMetaType<Connections>("proto::system_info::Connections");
    qRegisterMetaType<Connections_Connection>("proto::system_info::Connections::Connection");
    qRegisterMetaType<Licenses>("proto::system_info::Licenses");
    qRegisterMetaType<Licenses_License>("proto::system_info::Licenses::License");
    qRegisterMetaType<Licenses_License_Field>("proto::system_info::Licenses::License::Field");
    qRegisterMetaType<Applications>("proto::system_info::Applications");
    qRegisterMetaType<Applications_Application>("proto::system_info::Applications::Application");
    qRegisterMetaType<OpenFiles>("proto::system_info::OpenFiles");
    qRegisterMetaType<OpenFiles_OpenFile>("proto::system_info::OpenFiles::OpenFile");
    qRegisterMetaType<LocalUsers>("proto::system_info::LocalUsers");
    qRegisterMetaType<LocalUsers_LocalUser>("proto::system_info::LocalUsers::LocalUser");
    qRegisterMetaType<LocalUsers_LocalUser_LocalUserGroup>(
        "proto::system_info::LocalUsers::LocalUser::LocalUserGroup");
    qRegisterMetaType<LocalUserGroups>("proto::system_info::LocalUserGroups");
    qRegisterMetaType<LocalUserGroups_LocalUserGroup>("proto::system_info::LocalUserGroups::LocalUserGroup");
    qRegisterMetaType<Processes>("proto::system_info::Processes");
    qRegisterMetaType<Processes_Process>("proto::system_info::Processes::Process");
    qRegisterMetaType<PhysicalDrives>("proto::system_info::PhysicalDrives");
    qRegisterMetaType<PhysicalDrives_Drive>("proto::system_info::PhysicalDrives::Drive");
    qRegisterMetaType<PhysicalDrives_Drive_SmartAttribute>(
        "proto::system_info::PhysicalDrives::Drive::SmartAttribute");
    qRegisterMetaType<PhysicalDrives_Drive_NvmeHealth>(
        "proto::system_info::PhysicalDrives::Drive::NvmeHealth");
    qRegisterMetaType<Dmi>("proto::system_info::Dmi");
    qRegisterMetaType<Dmi_Bios>("proto::system_info::Dmi::Bios");
    qRegisterMetaType<Dmi_Baseboard>("proto::system_info::Dmi::Baseboard");
    qRegisterMetaType<Dmi_Chassis>("proto::system_info::Dmi::Chassis");
    qRegisterMetaType<Dmi_Processor>("proto::system_info::Dmi::Processor");
    qRegisterMetaType<Dmi_Cache>("proto::system_info::Dmi::Cache");
    qRegisterMetaType<Dmi_PortConnector>("proto::system_info::Dmi::PortConnector");
    qRegisterMetaType<Dmi_SystemSlot>("proto::system_info::Dmi::SystemSlot");
    qRegisterMetaType<Dmi_OnBoardDevice>("proto::system_info::Dmi::OnBoardDevice");
    qRegisterMetaType<Dmi_MemoryArray>("proto::system_info::Dmi::MemoryArray");
    qRegisterMetaType<Dmi_MemoryDevice>("proto::system_info::Dmi::MemoryDevice");
    qRegisterMetaType<Dmi_MemoryError>("proto::system_info::Dmi::MemoryError");
    qRegisterMetaType<Dmi_MemoryArrayAddress>("proto::system_info::Dmi::MemoryArrayAddress");
    qRegisterMetaType<Dmi_MemoryDeviceAddress>("proto::system_info::Dmi::MemoryDeviceAddress");
    qRegisterMetaType<Dmi_Probe>("proto::system_info::Dmi::Probe");
    qRegisterMetaType<Dmi_CoolingDevice>("proto::system_info::Dmi::CoolingDevice");
    qRegisterMetaType<Dmi_AdditionalInfo>("proto::system_info::Dmi::AdditionalInfo");
    qRegisterMetaType<Dmi_TpmDevice>("proto::system_info::Dmi::TpmDevice");
    qRegisterMetaType<Dmi_ProcessorInfoExt>("proto::system_info::Dmi::ProcessorInfoExt");
    qRegisterMetaType<Dmi_FirmwareInventory>("proto::system_info::Dmi::FirmwareInventory");
    qRegisterMetaType<Dmi_Misc>("proto::system_info::Dmi::Misc");
}

namespace {

// A product key is shown only as present or absent, never its length.
std::string masked(const std::string& key)
{
    return key.empty() ? std::string() : std::string("***");
}

} // namespace

QDebug operator<<(QDebug stream, EventLogsData_Direction value)
{
    return printEnum(stream, EventLogsData_Direction_Name(value),
                     "proto::system_info::EventLogsData_Direction");
}

QDebug operator<<(QDebug stream, PowerOptions_BatteryStatus value)
{
    return printEnum(stream, PowerOptions_BatteryStatus_Name(value),
                     "proto::system_info::PowerOptions_BatteryStatus");
}

QDebug operator<<(QDebug stream, PowerOptions_PowerSource value)
{
    return printEnum(stream, PowerOptions_PowerSource_Name(value),
                     "proto::system_info::PowerOptions_PowerSource");
}

QDebug operator<<(QDebug stream, const SystemInfoRequest& message)
{
    return MessagePrinter(stream, "SystemInfoRequest")
        .text("category", message.category())
        .message("event_logs_data", message.has_event_logs_data(), message.event_logs_data())
        .done();
}

QDebug operator<<(QDebug stream, const EventLogsData& message)
{
    return MessagePrinter(stream, "EventLogsData")
        .field("type", static_cast<int>(message.type()))
        .field("record_count", message.record_count())
        .hex("cursor", message.cursor())
        .field("direction", message.direction())
        .done();
}

QDebug operator<<(QDebug stream, const SystemInfo& message)
{
    return MessagePrinter(stream, "SystemInfo")
        .message("header", message.has_header(), message.header())
        .message("computer", message.has_computer(), message.computer())
        .message("operating_system", message.has_operating_system(), message.operating_system())
        .message("processor", message.has_processor(), message.processor())
        .message("logical_drives", message.has_logical_drives(), message.logical_drives())
        .message("printers", message.has_printers(), message.printers())
        .message("network_adapters", message.has_network_adapters(), message.network_adapters())
        .message("network_shares", message.has_network_shares(), message.network_shares())
        .message("windows_devices", message.has_windows_devices(), message.windows_devices())
        .message("video_adapters", message.has_video_adapters(), message.video_adapters())
        .message("monitors", message.has_monitors(), message.monitors())
        .message("power_options", message.has_power_options(), message.power_options())
        .message("drivers", message.has_drivers(), message.drivers())
        .message("services", message.has_services(), message.services())
        .message("env_vars", message.has_env_vars(), message.env_vars())
        .message("event_logs", message.has_event_logs(), message.event_logs())
        .message("routes", message.has_routes(), message.routes())
        .message("connections", message.has_connections(), message.connections())
        .message("licenses", message.has_licenses(), message.licenses())
        .message("applications", message.has_applications(), message.applications())
        .message("open_files", message.has_open_files(), message.open_files())
        .message("local_users", message.has_local_users(), message.local_users())
        .message("local_user_groups", message.has_local_user_groups(), message.local_user_groups())
        .message("processes", message.has_processes(), message.processes())
        .message("physical_drives", message.has_physical_drives(), message.physical_drives())
        .message("dmi", message.has_dmi(), message.dmi())
        .done();
}

QDebug operator<<(QDebug stream, const SystemInfoHeader& message)
{
    return MessagePrinter(stream, "SystemInfoHeader").text("category", message.category()).done();
}

QDebug operator<<(QDebug stream, const Computer& message)
{
    return MessagePrinter(stream, "Computer")
        .text("name", message.name())
        .text("domain", message.domain())
        .text("workgroup", message.workgroup())
        .field("uptime", message.uptime())
        .done();
}

QDebug operator<<(QDebug stream, const OperatingSystem& message)
{
    return MessagePrinter(stream, "OperatingSystem")
        .text("name", message.name())
        .text("version", message.version())
        .text("arch", message.arch())
        .text("key", masked(message.key()))
        .field("install_date", message.install_date())
        .done();
}

QDebug operator<<(QDebug stream, const Processor& message)
{
    return MessagePrinter(stream, "Processor")
        .text("vendor", message.vendor())
        .text("model", message.model())
        .field("packages", message.packages())
        .field("cores", message.cores())
        .field("threads", message.threads())
        .field("temperature", message.temperature())
        .items("identity", message.identity())
        .items("cache", message.cache())
        .items("instruction_set", message.instruction_set())
        .items("security", message.security())
        .items("power_management", message.power_management())
        .items("virtualization", message.virtualization())
        .items("other", message.other())
        .done();
}

QDebug operator<<(QDebug stream, const Processor_Identity& message)
{
    return MessagePrinter(stream, "Identity")
        .text("name", message.name())
        .text("value", message.value())
        .done();
}

QDebug operator<<(QDebug stream, const Processor_Cache& message)
{
    return MessagePrinter(stream, "Cache")
        .field("type", static_cast<int>(message.type()))
        .field("level", message.level())
        .field("size", message.size())
        .field("ways", message.ways())
        .field("line_size", message.line_size())
        .field("sets", message.sets())
        .field("threads", message.threads())
        .field("fully_associative", message.fully_associative())
        .done();
}

QDebug operator<<(QDebug stream, const Processor_Feature& message)
{
    return MessagePrinter(stream, "Feature")
        .text("name", message.name())
        .field("supported", message.supported())
        .done();
}

QDebug operator<<(QDebug stream, const LogicalDrives& message)
{
    return MessagePrinter(stream, "LogicalDrives").items("drive", message.drive()).done();
}

QDebug operator<<(QDebug stream, const LogicalDrives_Drive& message)
{
    return MessagePrinter(stream, "Drive")
        .text("path", message.path())
        .text("file_system", message.file_system())
        .field("total_size", message.total_size())
        .field("free_size", message.free_size())
        .done();
}

QDebug operator<<(QDebug stream, const Printers& message)
{
    return MessagePrinter(stream, "Printers").items("printer", message.printer()).done();
}

QDebug operator<<(QDebug stream, const Printers_Printer& message)
{
    return MessagePrinter(stream, "Printer")
        .text("name", message.name())
        .field("is_default", message.is_default())
        .field("is_shared", message.is_shared())
        .text("port", message.port())
        .text("driver", message.driver())
        .field("jobs_count", message.jobs_count())
        .text("share_name", message.share_name())
        .done();
}

QDebug operator<<(QDebug stream, const NetworkAdapters& message)
{
    return MessagePrinter(stream, "NetworkAdapters").items("adapter", message.adapter()).done();
}

QDebug operator<<(QDebug stream, const NetworkAdapters_Adapter& message)
{
    return MessagePrinter(stream, "Adapter")
        .text("adapter_name", message.adapter_name())
        .text("connection_name", message.connection_name())
        .text("iface", message.iface())
        .field("speed", message.speed())
        .text("mac", message.mac())
        .field("dhcp_enabled", message.dhcp_enabled())
        .items("gateway", message.gateway())
        .items("address", message.address())
        .items("dns", message.dns())
        .items("dhcp", message.dhcp())
        .done();
}

QDebug operator<<(QDebug stream, const NetworkAdapters_Adapter_Address& message)
{
    return MessagePrinter(stream, "Address").text("ip", message.ip()).text("mask", message.mask()).done();
}

QDebug operator<<(QDebug stream, const NetworkShares& message)
{
    return MessagePrinter(stream, "NetworkShares").items("share", message.share()).done();
}

QDebug operator<<(QDebug stream, const NetworkShares_Share& message)
{
    return MessagePrinter(stream, "Share")
        .text("name", message.name())
        .text("description", message.description())
        .text("type", message.type())
        .text("local_path", message.local_path())
        .field("current_uses", message.current_uses())
        .field("max_uses", message.max_uses())
        .done();
}

QDebug operator<<(QDebug stream, const WindowsDevices& message)
{
    return MessagePrinter(stream, "WindowsDevices").items("device", message.device()).done();
}

QDebug operator<<(QDebug stream, const WindowsDevices_Device& message)
{
    return MessagePrinter(stream, "Device")
        .text("friendly_name", message.friendly_name())
        .text("description", message.description())
        .text("driver_vendor", message.driver_vendor())
        .text("device_id", message.device_id())
        .done();
}

QDebug operator<<(QDebug stream, const VideoAdapters& message)
{
    return MessagePrinter(stream, "VideoAdapters").items("adapter", message.adapter()).done();
}

QDebug operator<<(QDebug stream, const VideoAdapters_Adapter& message)
{
    return MessagePrinter(stream, "Adapter")
        .text("description", message.description())
        .text("adapter_string", message.adapter_string())
        .text("bios_string", message.bios_string())
        .text("chip_type", message.chip_type())
        .text("dac_type", message.dac_type())
        .text("driver_date", message.driver_date())
        .text("driver_version", message.driver_version())
        .text("driver_provider", message.driver_provider())
        .field("memory_size", message.memory_size())
        .field("memory_used", message.memory_used())
        .field("shared_memory_size", message.shared_memory_size())
        .field("shared_memory_used", message.shared_memory_used())
        .field("bus_number", message.bus_number())
        .field("device_number", message.device_number())
        .field("function_number", message.function_number())
        .field("driver_model", message.driver_model())
        .field("temperature", message.temperature())
        .field("temperature_max", message.temperature_max())
        .field("fan_rpm", message.fan_rpm())
        .field("fan_rpm_max", message.fan_rpm_max())
        .field("power", message.power())
        .field("memory_frequency", message.memory_frequency())
        .done();
}

QDebug operator<<(QDebug stream, const Monitors& message)
{
    return MessagePrinter(stream, "Monitors").items("monitor", message.monitor()).done();
}

QDebug operator<<(QDebug stream, const Monitors_Monitor& message)
{
    return MessagePrinter(stream, "Monitor")
        .text("system_name", message.system_name())
        .text("monitor_name", message.monitor_name())
        .text("manufacturer_name", message.manufacturer_name())
        .text("monitor_id", message.monitor_id())
        .text("serial_number", message.serial_number())
        .field("edid_version", message.edid_version())
        .field("edid_revision", message.edid_revision())
        .field("week_of_manufacture", message.week_of_manufacture())
        .field("year_of_manufacture", message.year_of_manufacture())
        .field("max_horizontal_image_size", message.max_horizontal_image_size())
        .field("max_vertical_image_size", message.max_vertical_image_size())
        .field("horizontal_resolution", message.horizontal_resolution())
        .field("vertical_resoulution", message.vertical_resoulution())
        .field("gamma", message.gamma())
        .field("min_horizontal_rate", message.min_horizontal_rate())
        .field("max_horizontal_rate", message.max_horizontal_rate())
        .field("min_vertical_rate", message.min_vertical_rate())
        .field("max_vertical_rate", message.max_vertical_rate())
        .field("pixel_clock", message.pixel_clock())
        .field("max_pixel_clock", message.max_pixel_clock())
        .field("input_signal_type", static_cast<int>(message.input_signal_type()))
        .field("default_gtf_supported", message.default_gtf_supported())
        .field("suspend_supported", message.suspend_supported())
        .field("standby_supported", message.standby_supported())
        .field("active_off_supported", message.active_off_supported())
        .field("preferred_timing_mode_supported", message.preferred_timing_mode_supported())
        .field("srgb_supported", message.srgb_supported())
        .items("timings", message.timings())
        .done();
}

QDebug operator<<(QDebug stream, const Monitors_Monitor_Timing& message)
{
    return MessagePrinter(stream, "Timing")
        .field("width", message.width())
        .field("height", message.height())
        .field("frequency", message.frequency())
        .done();
}

QDebug operator<<(QDebug stream, const PowerOptions& message)
{
    return MessagePrinter(stream, "PowerOptions")
        .field("power_source", message.power_source())
        .field("battery_status", message.battery_status())
        .field("full_battery_life_time", message.full_battery_life_time())
        .field("remaining_battery_life_time", message.remaining_battery_life_time())
        .field("battery_life_percent", message.battery_life_percent())
        .items("battery", message.battery())
        .done();
}

QDebug operator<<(QDebug stream, const PowerOptions_Battery& message)
{
    return MessagePrinter(stream, "Battery")
        .text("device_name", message.device_name())
        .text("manufacturer", message.manufacturer())
        .text("manufacture_date", message.manufacture_date())
        .text("unique_id", message.unique_id())
        .text("serial_number", message.serial_number())
        .text("temperature", message.temperature())
        .field("design_capacity", message.design_capacity())
        .text("type", message.type())
        .field("full_charged_capacity", message.full_charged_capacity())
        .field("depreciation", message.depreciation())
        .field("current_capacity", message.current_capacity())
        .field("voltage", message.voltage())
        .field("state", message.state())
        .done();
}

QDebug operator<<(QDebug stream, const Drivers& message)
{
    return MessagePrinter(stream, "Drivers").items("driver", message.driver()).done();
}

QDebug operator<<(QDebug stream, const Drivers_Driver& message)
{
    return MessagePrinter(stream, "Driver")
        .text("name", message.name())
        .text("display_name", message.display_name())
        .text("description", message.description())
        .field("status", static_cast<int>(message.status()))
        .field("startup_type", static_cast<int>(message.startup_type()))
        .text("binary_path", message.binary_path())
        .done();
}

QDebug operator<<(QDebug stream, const Services& message)
{
    return MessagePrinter(stream, "Services").items("service", message.service()).done();
}

QDebug operator<<(QDebug stream, const Services_Service& message)
{
    return MessagePrinter(stream, "Service")
        .text("name", message.name())
        .text("display_name", message.display_name())
        .text("description", message.description())
        .field("status", static_cast<int>(message.status()))
        .field("startup_type", static_cast<int>(message.startup_type()))
        .text("binary_path", message.binary_path())
        .text("start_name", message.start_name())
        .done();
}

QDebug operator<<(QDebug stream, const EnvironmentVariables& message)
{
    return MessagePrinter(stream, "EnvironmentVariables").items("variable", message.variable()).done();
}

QDebug operator<<(QDebug stream, const EnvironmentVariables_Variable& message)
{
    return MessagePrinter(stream, "Variable")
        .text("name", message.name())
        .text("value", message.value())
        .done();
}

QDebug operator<<(QDebug stream, const EventLogs& message)
{
    return MessagePrinter(stream, "EventLogs")
        .field("type", static_cast<int>(message.type()))
        .items("event", message.event())
        .hex("first_cursor", message.first_cursor())
        .hex("last_cursor", message.last_cursor())
        .field("at_newest", message.at_newest())
        .field("at_oldest", message.at_oldest())
        .done();
}

QDebug operator<<(QDebug stream, const EventLogs_Event& message)
{
    return MessagePrinter(stream, "Event")
        .field("level", static_cast<int>(message.level()))
        .field("time", message.time())
        .field("event_id", message.event_id())
        .text("source", message.source())
        .text("description", message.description())
        .done();
}

QDebug operator<<(QDebug stream, const Routes& message)
{
    return MessagePrinter(stream, "Routes").items("route", message.route()).done();
}

QDebug operator<<(QDebug stream, const Routes_Route& message)
{
    return MessagePrinter(stream, "Route")
        .text("destonation", message.destonation())
        .text("mask", message.mask())
        .text("gateway", message.gateway())
        .field("metric", message.metric())
        .done();
}

QDebug operator<<(QDebug stream, const Connections& message)
{
    return MessagePrinter(stream, "Connections").items("connection", message.connection()).done();
}

QDebug operator<<(QDebug stream, const Connections_Connection& message)
{
    return MessagePrinter(stream, "Connection")
        .text("process_name", message.process_name())
        .text("protocol", message.protocol())
        .text("local_address", message.local_address())
        .text("remote_address", message.remote_address())
        .field("local_port", message.local_port())
        .field("remote_port", message.remote_port())
        .text("state", message.state())
        .done();
}

QDebug operator<<(QDebug stream, const Licenses& message)
{
    return MessagePrinter(stream, "Licenses").items("license", message.license()).done();
}

QDebug operator<<(QDebug stream, const Licenses_License& message)
{
    return MessagePrinter(stream, "License")
        .text("product_name", message.product_name())
        .items("field", message.field())
        .done();
}

QDebug operator<<(QDebug stream, const Licenses_License_Field& message)
{
    return MessagePrinter(stream, "Field")
        .field("type", static_cast<int>(message.type()))
        .text("value", masked(message.value()))
        .done();
}

QDebug operator<<(QDebug stream, const Applications& message)
{
    return MessagePrinter(stream, "Applications").items("application", message.application()).done();
}

QDebug operator<<(QDebug stream, const Applications_Application& message)
{
    return MessagePrinter(stream, "Application")
        .text("name", message.name())
        .text("version", message.version())
        .text("publisher", message.publisher())
        .done();
}

QDebug operator<<(QDebug stream, const OpenFiles& message)
{
    return MessagePrinter(stream, "OpenFiles").items("open_file", message.open_file()).done();
}

QDebug operator<<(QDebug stream, const OpenFiles_OpenFile& message)
{
    return MessagePrinter(stream, "OpenFile")
        .field("id", message.id())
        .text("user_name", message.user_name())
        .field("lock_count", message.lock_count())
        .text("file_path", message.file_path())
        .done();
}

QDebug operator<<(QDebug stream, const LocalUsers& message)
{
    return MessagePrinter(stream, "LocalUsers").items("local_user", message.local_user()).done();
}

QDebug operator<<(QDebug stream, const LocalUsers_LocalUser& message)
{
    return MessagePrinter(stream, "LocalUser")
        .text("name", message.name())
        .text("full_name", message.full_name())
        .text("home_dir", message.home_dir())
        .items("group", message.group())
        .field("disabled", message.disabled())
        .field("password_expired", message.password_expired())
        .field("dont_expire_password", message.dont_expire_password())
        .field("last_logon_time", message.last_logon_time())
        .done();
}

QDebug operator<<(QDebug stream, const LocalUsers_LocalUser_LocalUserGroup& message)
{
    return MessagePrinter(stream, "LocalUserGroup").text("name", message.name()).done();
}

QDebug operator<<(QDebug stream, const LocalUserGroups& message)
{
    return MessagePrinter(stream, "LocalUserGroups")
        .items("local_user_group", message.local_user_group())
        .done();
}

QDebug operator<<(QDebug stream, const LocalUserGroups_LocalUserGroup& message)
{
    return MessagePrinter(stream, "LocalUserGroup").text("name", message.name()).done();
}

QDebug operator<<(QDebug stream, const Processes& message)
{
    return MessagePrinter(stream, "Processes").items("process", message.process()).done();
}

QDebug operator<<(QDebug stream, const Processes_Process& message)
{
    return MessagePrinter(stream, "Process")
        .text("name", message.name())
        .field("pid", message.pid())
        .field("sid", message.sid())
        .text("user", message.user())
        .text("path", message.path())
        .field("memory", message.memory())
        .done();
}

QDebug operator<<(QDebug stream, const PhysicalDrives& message)
{
    return MessagePrinter(stream, "PhysicalDrives").items("drive", message.drive()).done();
}

QDebug operator<<(QDebug stream, const PhysicalDrives_Drive& message)
{
    return MessagePrinter(stream, "Drive")
        .text("path", message.path())
        .text("model", message.model())
        .text("serial_number", message.serial_number())
        .text("firmware_revision", message.firmware_revision())
        .field("bus_type", static_cast<int>(message.bus_type()))
        .field("size", message.size())
        .field("rotation_rate", message.rotation_rate())
        .field("buffer_size", message.buffer_size())
        .field("removable", message.removable())
        .field("media_type", static_cast<int>(message.media_type()))
        .items("smart_attribute", message.smart_attribute())
        .message("nvme_health", message.has_nvme_health(), message.nvme_health())
        .done();
}

QDebug operator<<(QDebug stream, const PhysicalDrives_Drive_SmartAttribute& message)
{
    return MessagePrinter(stream, "SmartAttribute")
        .field("id", message.id())
        .field("status_flags", message.status_flags())
        .field("value", message.value())
        .field("worst_value", message.worst_value())
        .field("threshold", message.threshold())
        .field("raw", message.raw())
        .done();
}

QDebug operator<<(QDebug stream, const PhysicalDrives_Drive_NvmeHealth& message)
{
    return MessagePrinter(stream, "NvmeHealth")
        .field("critical_warning", message.critical_warning())
        .field("composite_temperature", message.composite_temperature())
        .items("temperature_sensor", message.temperature_sensor())
        .field("available_spare", message.available_spare())
        .field("available_spare_threshold", message.available_spare_threshold())
        .field("percentage_used", message.percentage_used())
        .field("data_units_read", message.data_units_read())
        .field("data_units_written", message.data_units_written())
        .field("host_read_commands", message.host_read_commands())
        .field("host_write_commands", message.host_write_commands())
        .field("controller_busy_time", message.controller_busy_time())
        .field("power_cycles", message.power_cycles())
        .field("power_on_hours", message.power_on_hours())
        .field("unsafe_shutdowns", message.unsafe_shutdowns())
        .field("media_errors", message.media_errors())
        .field("error_log_entries", message.error_log_entries())
        .field("warning_temperature_time", message.warning_temperature_time())
        .field("critical_temperature_time", message.critical_temperature_time())
        .done();
}

QDebug operator<<(QDebug stream, const Dmi& message)
{
    return MessagePrinter(stream, "Dmi")
        .items("bios", message.bios())
        .items("baseboard", message.baseboard())
        .items("chassis", message.chassis())
        .items("processor", message.processor())
        .items("cache", message.cache())
        .items("port_connector", message.port_connector())
        .items("system_slot", message.system_slot())
        .items("on_board_device", message.on_board_device())
        .items("oem_string", message.oem_string())
        .items("configuration_option", message.configuration_option())
        .items("memory_array", message.memory_array())
        .items("memory_device", message.memory_device())
        .items("memory_error", message.memory_error())
        .items("memory_array_address", message.memory_array_address())
        .items("memory_device_address", message.memory_device_address())
        .items("voltage_probe", message.voltage_probe())
        .items("cooling_device", message.cooling_device())
        .items("temperature_probe", message.temperature_probe())
        .items("current_probe", message.current_probe())
        .text("boot_status", message.boot_status())
        .items("additional_info", message.additional_info())
        .items("tpm_device", message.tpm_device())
        .items("processor_info_ext", message.processor_info_ext())
        .items("firmware_inventory", message.firmware_inventory())
        .message("misc", message.has_misc(), message.misc())
        .done();
}

QDebug operator<<(QDebug stream, const Dmi_Bios& message)
{
    return MessagePrinter(stream, "Bios")
        .text("vendor", message.vendor())
        .text("version", message.version())
        .text("release_date", message.release_date())
        .field("address", message.address())
        .field("rom_size", message.rom_size())
        .text("revision", message.revision())
        .text("firmware_revision", message.firmware_revision())
        .items("characteristic", message.characteristic())
        .done();
}

QDebug operator<<(QDebug stream, const Dmi_Baseboard& message)
{
    return MessagePrinter(stream, "Baseboard")
        .text("manufacturer", message.manufacturer())
        .text("product", message.product())
        .text("version", message.version())
        .text("serial_number", message.serial_number())
        .text("asset_tag", message.asset_tag())
        .text("location", message.location())
        .text("type", message.type())
        .field("hosting_board", message.hosting_board())
        .field("requires_daughter_board", message.requires_daughter_board())
        .field("removable", message.removable())
        .field("replaceable", message.replaceable())
        .field("hot_swappable", message.hot_swappable())
        .done();
}

QDebug operator<<(QDebug stream, const Dmi_Chassis& message)
{
    return MessagePrinter(stream, "Chassis")
        .text("manufacturer", message.manufacturer())
        .text("version", message.version())
        .text("serial_number", message.serial_number())
        .text("asset_tag", message.asset_tag())
        .text("sku_number", message.sku_number())
        .text("type", message.type())
        .text("boot_up_state", message.boot_up_state())
        .text("power_supply_state", message.power_supply_state())
        .text("thermal_state", message.thermal_state())
        .text("security_status", message.security_status())
        .field("lock_present", message.lock_present())
        .field("height", message.height())
        .field("power_cords", message.power_cords())
        .done();
}

QDebug operator<<(QDebug stream, const Dmi_Processor& message)
{
    return MessagePrinter(stream, "Processor")
        .field("populated", message.populated())
        .text("manufacturer", message.manufacturer())
        .text("version", message.version())
        .text("family", message.family())
        .text("type", message.type())
        .text("status", message.status())
        .text("socket_designation", message.socket_designation())
        .text("socket", message.socket())
        .text("socket_type", message.socket_type())
        .text("serial_number", message.serial_number())
        .text("asset_tag", message.asset_tag())
        .text("part_number", message.part_number())
        .field("id", message.id())
        .field("voltage", message.voltage())
        .field("external_clock", message.external_clock())
        .field("max_speed", message.max_speed())
        .field("current_speed", message.current_speed())
        .field("core_count", message.core_count())
        .field("core_enabled", message.core_enabled())
        .field("thread_count", message.thread_count())
        .field("thread_enabled", message.thread_enabled())
        .field("support_64bit", message.support_64bit())
        .field("support_multi_core", message.support_multi_core())
        .field("support_hardware_thread", message.support_hardware_thread())
        .field("support_execute_protection", message.support_execute_protection())
        .field("support_enhanced_virtualization", message.support_enhanced_virtualization())
        .field("support_power_control", message.support_power_control())
        .done();
}

QDebug operator<<(QDebug stream, const Dmi_Cache& message)
{
    return MessagePrinter(stream, "Cache")
        .text("designation", message.designation())
        .text("location", message.location())
        .text("mode", message.mode())
        .text("type", message.type())
        .text("sram_type", message.sram_type())
        .text("supported_sram_type", message.supported_sram_type())
        .text("error_correction_type", message.error_correction_type())
        .text("associativity", message.associativity())
        .field("level", message.level())
        .field("max_size", message.max_size())
        .field("current_size", message.current_size())
        .field("speed", message.speed())
        .field("enabled", message.enabled())
        .field("socketed", message.socketed())
        .done();
}

QDebug operator<<(QDebug stream, const Dmi_PortConnector& message)
{
    return MessagePrinter(stream, "PortConnector")
        .text("internal_designator", message.internal_designator())
        .text("internal_connector_type", message.internal_connector_type())
        .text("external_designator", message.external_designator())
        .text("external_connector_type", message.external_connector_type())
        .text("type", message.type())
        .done();
}

QDebug operator<<(QDebug stream, const Dmi_SystemSlot& message)
{
    return MessagePrinter(stream, "SystemSlot")
        .text("designation", message.designation())
        .text("type", message.type())
        .text("data_bus_width", message.data_bus_width())
        .text("usage", message.usage())
        .text("length", message.length())
        .text("bus_address", message.bus_address())
        .field("id", message.id())
        .field("provides_5_volts", message.provides_5_volts())
        .field("provides_3_volts", message.provides_3_volts())
        .field("shared", message.shared())
        .field("supports_pme", message.supports_pme())
        .field("supports_hot_plug", message.supports_hot_plug())
        .field("supports_smbus", message.supports_smbus())
        .field("supports_bifurcation", message.supports_bifurcation())
        .done();
}

QDebug operator<<(QDebug stream, const Dmi_OnBoardDevice& message)
{
    return MessagePrinter(stream, "OnBoardDevice")
        .text("description", message.description())
        .text("type", message.type())
        .text("bus_address", message.bus_address())
        .field("instance", message.instance())
        .field("enabled", message.enabled())
        .done();
}

QDebug operator<<(QDebug stream, const Dmi_MemoryArray& message)
{
    return MessagePrinter(stream, "MemoryArray")
        .text("location", message.location())
        .text("use", message.use())
        .text("error_correction", message.error_correction())
        .field("max_capacity", message.max_capacity())
        .field("device_count", message.device_count())
        .done();
}

QDebug operator<<(QDebug stream, const Dmi_MemoryDevice& message)
{
    return MessagePrinter(stream, "MemoryDevice")
        .field("present", message.present())
        .text("location", message.location())
        .text("bank", message.bank())
        .text("manufacturer", message.manufacturer())
        .text("serial_number", message.serial_number())
        .text("asset_tag", message.asset_tag())
        .text("part_number", message.part_number())
        .text("firmware_version", message.firmware_version())
        .field("size", message.size())
        .text("type", message.type())
        .text("type_detail", message.type_detail())
        .text("form_factor", message.form_factor())
        .text("technology", message.technology())
        .field("speed", message.speed())
        .field("configured_speed", message.configured_speed())
        .field("total_width", message.total_width())
        .field("data_width", message.data_width())
        .field("rank", message.rank())
        .field("min_voltage", message.min_voltage())
        .field("max_voltage", message.max_voltage())
        .field("configured_voltage", message.configured_voltage())
        .field("non_volatile_size", message.non_volatile_size())
        .field("volatile_size", message.volatile_size())
        .field("cache_size", message.cache_size())
        .field("logical_size", message.logical_size())
        .done();
}

QDebug operator<<(QDebug stream, const Dmi_MemoryError& message)
{
    return MessagePrinter(stream, "MemoryError")
        .text("type", message.type())
        .text("granularity", message.granularity())
        .text("operation", message.operation())
        .field("syndrome", message.syndrome())
        .field("array_address", message.array_address())
        .field("device_address", message.device_address())
        .field("resolution", message.resolution())
        .done();
}

QDebug operator<<(QDebug stream, const Dmi_MemoryArrayAddress& message)
{
    return MessagePrinter(stream, "MemoryArrayAddress")
        .text("array", message.array())
        .field("start_address", message.start_address())
        .field("end_address", message.end_address())
        .field("size", message.size())
        .field("partition_width", message.partition_width())
        .done();
}

QDebug operator<<(QDebug stream, const Dmi_MemoryDeviceAddress& message)
{
    return MessagePrinter(stream, "MemoryDeviceAddress")
        .text("device", message.device())
        .field("start_address", message.start_address())
        .field("end_address", message.end_address())
        .field("size", message.size())
        .field("row_position", message.row_position())
        .field("interleave_position", message.interleave_position())
        .field("interleave_depth", message.interleave_depth())
        .done();
}

QDebug operator<<(QDebug stream, const Dmi_Probe& message)
{
    return MessagePrinter(stream, "Probe")
        .text("description", message.description())
        .text("location", message.location())
        .text("status", message.status())
        .field("max_value", message.max_value())
        .field("min_value", message.min_value())
        .field("nominal_value", message.nominal_value())
        .field("tolerance", message.tolerance())
        .field("resolution", message.resolution())
        .field("accuracy", message.accuracy())
        .done();
}

QDebug operator<<(QDebug stream, const Dmi_CoolingDevice& message)
{
    return MessagePrinter(stream, "CoolingDevice")
        .text("description", message.description())
        .text("type", message.type())
        .text("status", message.status())
        .field("unit_group", message.unit_group())
        .field("nominal_speed", message.nominal_speed())
        .done();
}

QDebug operator<<(QDebug stream, const Dmi_AdditionalInfo& message)
{
    return MessagePrinter(stream, "AdditionalInfo")
        .text("text", message.text())
        .text("value", message.value())
        .field("referenced_handle", message.referenced_handle())
        .field("referenced_offset", message.referenced_offset())
        .done();
}

QDebug operator<<(QDebug stream, const Dmi_TpmDevice& message)
{
    return MessagePrinter(stream, "TpmDevice")
        .text("vendor_id", message.vendor_id())
        .text("spec_version", message.spec_version())
        .text("firmware_version", message.firmware_version())
        .text("description", message.description())
        .field("configurable_by_firmware", message.configurable_by_firmware())
        .field("configurable_by_software", message.configurable_by_software())
        .field("configurable_by_oem", message.configurable_by_oem())
        .done();
}

QDebug operator<<(QDebug stream, const Dmi_ProcessorInfoExt& message)
{
    return MessagePrinter(stream, "ProcessorInfoExt")
        .text("processor", message.processor())
        .text("architecture", message.architecture())
        .done();
}

QDebug operator<<(QDebug stream, const Dmi_FirmwareInventory& message)
{
    return MessagePrinter(stream, "FirmwareInventory")
        .text("name", message.name())
        .text("version", message.version())
        .text("version_format", message.version_format())
        .text("id", message.id())
        .text("id_format", message.id_format())
        .text("release_date", message.release_date())
        .text("manufacturer", message.manufacturer())
        .text("lowest_version", message.lowest_version())
        .text("state", message.state())
        .field("image_size", message.image_size())
        .field("updatable", message.updatable())
        .field("write_protected", message.write_protected())
        .items("component", message.component())
        .done();
}

QDebug operator<<(QDebug stream, const Dmi_Misc& message)
{
    return MessagePrinter(stream, "Misc")
        .text("smbios_version", message.smbios_version())
        .field("structure_count", message.structure_count())
        .field("structure_size", message.structure_size())
        .done();
}

} // namespace proto::system_info
