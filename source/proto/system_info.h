#ifndef PROTO_SYSTEM_INFO_H
#define PROTO_SYSTEM_INFO_H

#include <QDebug>

#include "proto/system_info.pb.h"

// Debug printers of the system-information package. Include this header wherever these types pass
// through Qt's metatype system (queued signals, variants), so that every use sees the same
// debug-stream operator. Product keys print masked.
namespace proto::system_info {

// The package's types under their qualified names; called by the process's start-up.
void registerMetaTypes();

QDebug operator<<(QDebug stream, EventLogsData_Direction value);
QDebug operator<<(QDebug stream, PowerOptions_BatteryStatus value);
QDebug operator<<(QDebug stream, PowerOptions_PowerSource value);

QDebug operator<<(QDebug stream, const SystemInfoRequest& message);
QDebug operator<<(QDebug stream, const EventLogsData& message);
QDebug operator<<(QDebug stream, const SystemInfo& message);
QDebug operator<<(QDebug stream, const SystemInfoHeader& message);
QDebug operator<<(QDebug stream, const Computer& message);
QDebug operator<<(QDebug stream, const OperatingSystem& message);
QDebug operator<<(QDebug stream, const Processor& message);
QDebug operator<<(QDebug stream, const Processor_Identity& message);
QDebug operator<<(QDebug stream, const Processor_Cache& message);
QDebug operator<<(QDebug stream, const Processor_Feature& message);
QDebug operator<<(QDebug stream, const LogicalDrives& message);
QDebug operator<<(QDebug stream, const LogicalDrives_Drive& message);
QDebug operator<<(QDebug stream, const Printers& message);
QDebug operator<<(QDebug stream, const Printers_Printer& message);
QDebug operator<<(QDebug stream, const NetworkAdapters& message);
QDebug operator<<(QDebug stream, const NetworkAdapters_Adapter& message);
QDebug operator<<(QDebug stream, const NetworkAdapters_Adapter_Address& message);
QDebug operator<<(QDebug stream, const NetworkShares& message);
QDebug operator<<(QDebug stream, const NetworkShares_Share& message);
QDebug operator<<(QDebug stream, const WindowsDevices& message);
QDebug operator<<(QDebug stream, const WindowsDevices_Device& message);
QDebug operator<<(QDebug stream, const VideoAdapters& message);
QDebug operator<<(QDebug stream, const VideoAdapters_Adapter& message);
QDebug operator<<(QDebug stream, const Monitors& message);
QDebug operator<<(QDebug stream, const Monitors_Monitor& message);
QDebug operator<<(QDebug stream, const Monitors_Monitor_Timing& message);
QDebug operator<<(QDebug stream, const PowerOptions& message);
QDebug operator<<(QDebug stream, const PowerOptions_Battery& message);
QDebug operator<<(QDebug stream, const Drivers& message);
QDebug operator<<(QDebug stream, const Drivers_Driver& message);
QDebug operator<<(QDebug stream, const Services& message);
QDebug operator<<(QDebug stream, const Services_Service& message);
QDebug operator<<(QDebug stream, const EnvironmentVariables& message);
QDebug operator<<(QDebug stream, const EnvironmentVariables_Variable& message);
QDebug operator<<(QDebug stream, const EventLogs& message);
QDebug operator<<(QDebug stream, const EventLogs_Event& message);
QDebug operator<<(QDebug stream, const Routes& message);
QDebug operator<<(QDebug stream, const Routes_Route& message);
QDebug operator<<(QDebug stream, const Connections& message);
QDebug operator<<(QDebug stream, const Connections_Connection& message);
QDebug operator<<(QDebug stream, const Licenses& message);
QDebug operator<<(QDebug stream, const Licenses_License& message);
QDebug operator<<(QDebug stream, const Licenses_License_Field& message);
QDebug operator<<(QDebug stream, const Applications& message);
QDebug operator<<(QDebug stream, const Applications_Application& message);
QDebug operator<<(QDebug stream, const OpenFiles& message);
QDebug operator<<(QDebug stream, const OpenFiles_OpenFile& message);
QDebug operator<<(QDebug stream, const LocalUsers& message);
QDebug operator<<(QDebug stream, const LocalUsers_LocalUser& message);
QDebug operator<<(QDebug stream, const LocalUsers_LocalUser_LocalUserGroup& message);
QDebug operator<<(QDebug stream, const LocalUserGroups& message);
QDebug operator<<(QDebug stream, const LocalUserGroups_LocalUserGroup& message);
QDebug operator<<(QDebug stream, const Processes& message);
QDebug operator<<(QDebug stream, const Processes_Process& message);
QDebug operator<<(QDebug stream, const PhysicalDrives& message);
QDebug operator<<(QDebug stream, const PhysicalDrives_Drive& message);
QDebug operator<<(QDebug stream, const PhysicalDrives_Drive_SmartAttribute& message);
QDebug operator<<(QDebug stream, const PhysicalDrives_Drive_NvmeHealth& message);
QDebug operator<<(QDebug stream, const Dmi& message);
QDebug operator<<(QDebug stream, const Dmi_Bios& message);
QDebug operator<<(QDebug stream, const Dmi_Baseboard& message);
QDebug operator<<(QDebug stream, const Dmi_Chassis& message);
QDebug operator<<(QDebug stream, const Dmi_Processor& message);
QDebug operator<<(QDebug stream, const Dmi_Cache& message);
QDebug operator<<(QDebug stream, const Dmi_PortConnector& message);
QDebug operator<<(QDebug stream, const Dmi_SystemSlot& message);
QDebug operator<<(QDebug stream, const Dmi_OnBoardDevice& message);
QDebug operator<<(QDebug stream, const Dmi_MemoryArray& message);
QDebug operator<<(QDebug stream, const Dmi_MemoryDevice& message);
QDebug operator<<(QDebug stream, const Dmi_MemoryError& message);
QDebug operator<<(QDebug stream, const Dmi_MemoryArrayAddress& message);
QDebug operator<<(QDebug stream, const Dmi_MemoryDeviceAddress& message);
QDebug operator<<(QDebug stream, const Dmi_Probe& message);
QDebug operator<<(QDebug stream, const Dmi_CoolingDevice& message);
QDebug operator<<(QDebug stream, const Dmi_AdditionalInfo& message);
QDebug operator<<(QDebug stream, const Dmi_TpmDevice& message);
QDebug operator<<(QDebug stream, const Dmi_ProcessorInfoExt& message);
QDebug operator<<(QDebug stream, const Dmi_FirmwareInventory& message);
QDebug operator<<(QDebug stream, const Dmi_Misc& message);

} // namespace proto::system_info

#endif // PROTO_SYSTEM_INFO_H
