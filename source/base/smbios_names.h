#ifndef BASE_SMBIOS_NAMES_H
#define BASE_SMBIOS_NAMES_H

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

} // namespace base

#endif // BASE_SMBIOS_NAMES_H
