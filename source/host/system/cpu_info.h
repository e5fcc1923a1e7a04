#ifndef HOST_SYSTEM_CPU_INFO_H
#define HOST_SYSTEM_CPU_INFO_H

#include <vector>

#include "base/system_info/cpuid_util.h"
#include "base/system_info/system_files.h"
#include "proto/system_info.pb.h"

namespace host {

// The Processor category: counts, temperature and what CPUID reports.
class CpuInfo
{
public:
    static void fill(const base::SystemFiles& files, proto::system_info::Processor* processor);

    // The identity values, caches and feature groups of a CPUID dump.
    static void fillCpuid(const std::vector<base::CpuidUtil::Leaf>& leafs,
                          proto::system_info::Processor* processor);

    // The hottest sensor of the processor's hardware monitors, in tenths of a degree; 0 without one.
    static uint32_t temperature(const base::SystemFiles& files);

private:
    CpuInfo() = delete;
};

} // namespace host

#endif // HOST_SYSTEM_CPU_INFO_H
