#ifndef HOST_SYSTEM_CPUID_FEATURE_TABLES_H
#define HOST_SYSTEM_CPUID_FEATURE_TABLES_H

#include <cstdint>

namespace host {

// One processor feature: a bit of one CPUID register (0 EAX, 1 EBX, 2 ECX, 3 EDX). A name may
// stand in several rows, one per vendor's leaf; the feature is present when any of them says so.
struct CpuidFeature
{
    uint32_t leaf;
    uint32_t subleaf;
    uint8_t reg;
    uint8_t bit;
    const char* name;
};

extern const CpuidFeature kCpuidInstructionSet[116];
extern const CpuidFeature kCpuidSecurity[40];
extern const CpuidFeature kCpuidPowerManagement[35];
extern const CpuidFeature kCpuidVirtualization[25];
extern const CpuidFeature kCpuidOther[69];

} // namespace host

#endif // HOST_SYSTEM_CPUID_FEATURE_TABLES_H
