#ifndef PROTO_SYSTEM_INFO_CONSTANTS_H
#define PROTO_SYSTEM_INFO_CONSTANTS_H

namespace proto::system_info {

// The category that a system-information request names, compared as exact, case-sensitive text.
inline constexpr char kSystemInfo_Computer[] = "B8D4F27A-6E13-4C95-9F80-2A5E7B31C6D9";
inline constexpr char kSystemInfo_OperatingSystem[] = "D9FE7CED-175C-4069-AB80-9B4F897EB376";
inline constexpr char kSystemInfo_Processor[] = "5C1A9F3E-6B84-4D27-A0E9-2F7C3D815B4A";
inline constexpr char kSystemInfo_LogicalDrives[] = "7A4E2C91-38DB-4F60-B5C3-1E9D0A67F284";
inline constexpr char kSystemInfo_Drives[] = "F46D7E01-D42D-45E8-9CF7-DDAD5630D568";
inline constexpr char kSystemInfo_Devices[] = "1451B77D-276E-47BB-989B-D8B61A468F8B";
inline constexpr char kSystemInfo_VideoAdapters[] = "D2867BED-1408-467C-8ABE-6BD8B32DE17B";
inline constexpr char kSystemInfo_Monitors[] = "344E1796-EFF2-4F4D-B48B-3A10CEA834B8";
inline constexpr char kSystemInfo_Printers[] = "19193E9A-D2A6-44F8-83D2-A6B0F8651DAC";
inline constexpr char kSystemInfo_PowerOptions[] = "838C76EA-D13F-4718-8C7E-D483221ECF99";
inline constexpr char kSystemInfo_Dmi[] = "3B7D95C4-1F0A-4E62-9A55-7C8E4D2B61F3";
inline constexpr char kSystemInfo_Drivers[] = "82E18359-39CC-41FA-A8DA-70077F1340FB";
inline constexpr char kSystemInfo_Services[] = "F56D910E-9A08-4459-8F11-F0F42817F0CD";
inline constexpr char kSystemInfo_EnvironmentVariables[] = "F06EA182-23FB-4347-9C9E-F66582C9EF71";
inline constexpr char kSystemInfo_EventLogs[] = "8F2499F5-30B8-42B5-82DF-6FBE0BCCDD6F";
inline constexpr char kSystemInfo_NetworkAdapters[] = "A27B3B0E-BF55-43B3-989B-40705DAF3290";
inline constexpr char kSystemInfo_Routes[] = "224C9198-FF86-40B6-96FD-19938B952021";
inline constexpr char kSystemInfo_Connections[] = "E720729A-7C96-4603-A46B-91FBC95420D6";
inline constexpr char kSystemInfo_NetworkShares[] = "EC295A1A-6CBD-4334-9697-38E542687902";
inline constexpr char kSystemInfo_Licenses[] = "7D3320B3-E5A6-43AD-8768-09F9304CEFC7";
inline constexpr char kSystemInfo_Applications[] = "E2057608-971B-439C-9A2E-31CB0BA6C6CC";
inline constexpr char kSystemInfo_OpenFiles[] = "F851332D-D70E-4D68-A30D-7A3F00E69324";
inline constexpr char kSystemInfo_LocalUsers[] = "00489EAB-09BF-4BB2-837C-0F975183698F";
inline constexpr char kSystemInfo_LocalUserGroups[] = "FDB3703C-A943-4A0B-873F-B980B0ACA0E5";
inline constexpr char kSystemInfo_Processes[] = "91165E05-A152-4B07-B988-EF8E48DA66C3";

// Every category, in the order of the reply's fields' table.
inline constexpr const char* kSystemInfoCategories[] = {
    kSystemInfo_Computer,      kSystemInfo_OperatingSystem,
    kSystemInfo_Processor,     kSystemInfo_LogicalDrives,
    kSystemInfo_Drives,        kSystemInfo_Devices,
    kSystemInfo_VideoAdapters, kSystemInfo_Monitors,
    kSystemInfo_Printers,      kSystemInfo_PowerOptions,
    kSystemInfo_Dmi,           kSystemInfo_Drivers,
    kSystemInfo_Services,      kSystemInfo_EnvironmentVariables,
    kSystemInfo_EventLogs,     kSystemInfo_NetworkAdapters,
    kSystemInfo_Routes,        kSystemInfo_Connections,
    kSystemInfo_NetworkShares, kSystemInfo_Licenses,
    kSystemInfo_Applications,  kSystemInfo_OpenFiles,
    kSystemInfo_LocalUsers,    kSystemInfo_LocalUserGroups,
    kSystemInfo_Processes,
};

} // namespace proto::system_info

#endif // PROTO_SYSTEM_INFO_CONSTANTS_H
