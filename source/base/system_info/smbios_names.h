#ifndef BASE_SYSTEM_INFO_SMBIOS_NAMES_H
#define BASE_SYSTEM_INFO_SMBIOS_NAMES_H

#include <cstddef>
#include <cstdint>

namespace base {

// A display text of an SMBIOS code or bit number.
struct SmbiosName
{
    uint16_t code;
    const char* text;
};

// The text of |code| in |table|; empty when the code is not listed.
const char* smbiosName(const SmbiosName* table, size_t count, uint32_t code);

extern const SmbiosName kBaseboardTypes[];
extern const size_t kBaseboardTypesCount;
extern const SmbiosName kChassisTypes[];
extern const size_t kChassisTypesCount;
extern const SmbiosName kChassisStates[];
extern const size_t kChassisStatesCount;
extern const SmbiosName kChassisSecurity[];
extern const size_t kChassisSecurityCount;
extern const SmbiosName kProcessorTypes[];
extern const size_t kProcessorTypesCount;
extern const SmbiosName kProcessorStatus[];
extern const size_t kProcessorStatusCount;
extern const SmbiosName kMemoryArrayLocations[];
extern const size_t kMemoryArrayLocationsCount;
extern const SmbiosName kMemoryArrayUses[];
extern const size_t kMemoryArrayUsesCount;
extern const SmbiosName kMemoryErrorCorrections[];
extern const size_t kMemoryErrorCorrectionsCount;
extern const SmbiosName kMemoryTypes[];
extern const size_t kMemoryTypesCount;
extern const SmbiosName kFormFactors[];
extern const size_t kFormFactorsCount;
extern const SmbiosName kMemoryTechnologies[];
extern const size_t kMemoryTechnologiesCount;
extern const SmbiosName kCacheErrorCorrections[];
extern const size_t kCacheErrorCorrectionsCount;
extern const SmbiosName kSystemCacheTypes[];
extern const size_t kSystemCacheTypesCount;
extern const SmbiosName kAssociativities[];
extern const size_t kAssociativitiesCount;
extern const SmbiosName kConnectorTypes[];
extern const size_t kConnectorTypesCount;
extern const SmbiosName kPortTypes[];
extern const size_t kPortTypesCount;
extern const SmbiosName kSlotTypes[];
extern const size_t kSlotTypesCount;
extern const SmbiosName kSlotDataBusWidths[];
extern const size_t kSlotDataBusWidthsCount;
extern const SmbiosName kSlotUsages[];
extern const size_t kSlotUsagesCount;
extern const SmbiosName kOnBoardDeviceTypes[];
extern const size_t kOnBoardDeviceTypesCount;
extern const SmbiosName kProbeLocations[];
extern const size_t kProbeLocationsCount;
extern const SmbiosName kProbeStatus[];
extern const size_t kProbeStatusCount;
extern const SmbiosName kCoolingDeviceTypes[];
extern const size_t kCoolingDeviceTypesCount;
extern const SmbiosName kBootStatus[];
extern const size_t kBootStatusCount;
extern const SmbiosName kProcessorFamilies[];
extern const size_t kProcessorFamiliesCount;
extern const SmbiosName kProcessorUpgrades[];
extern const size_t kProcessorUpgradesCount;
extern const SmbiosName kMemoryTypeDetails[];
extern const size_t kMemoryTypeDetailsCount;
extern const SmbiosName kBiosCharacteristics[];
extern const size_t kBiosCharacteristicsCount;
extern const SmbiosName kBiosCharacteristicsExt1[];
extern const size_t kBiosCharacteristicsExt1Count;
extern const SmbiosName kBiosCharacteristicsExt2[];
extern const size_t kBiosCharacteristicsExt2Count;
extern const SmbiosName kSramTypes[];
extern const size_t kSramTypesCount;
extern const SmbiosName kSlotLengths[];
extern const size_t kSlotLengthsCount;
extern const SmbiosName kMemoryErrorTypes[];
extern const size_t kMemoryErrorTypesCount;
extern const SmbiosName kMemoryErrorGranularities[];
extern const size_t kMemoryErrorGranularitiesCount;
extern const SmbiosName kMemoryErrorOperations[];
extern const size_t kMemoryErrorOperationsCount;
extern const SmbiosName kFirmwareVersionFormats[];
extern const size_t kFirmwareVersionFormatsCount;
extern const SmbiosName kFirmwareIdFormats[];
extern const size_t kFirmwareIdFormatsCount;
extern const SmbiosName kFirmwareStates[];
extern const size_t kFirmwareStatesCount;
extern const SmbiosName kProcessorArchitectures[];
extern const size_t kProcessorArchitecturesCount;

} // namespace base

#endif // BASE_SYSTEM_INFO_SMBIOS_NAMES_H
