#include "base/system_info/sys_info.h"

#include <cstdint>
#include <cstring>

#if defined(__x86_64__) || defined(__i386__)
#include <cpuid.h>
#endif

namespace base {

namespace {

struct CpuidRegisters
{
    uint32_t eax = 0;
    uint32_t ebx = 0;
    uint32_t ecx = 0;
    uint32_t edx = 0;
};

CpuidRegisters cpuid(uint32_t leaf)
{
    CpuidRegisters registers;
#if defined(__x86_64__) || defined(__i386__)
    __cpuid_count(leaf, 0, registers.eax, registers.ebx, registers.ecx, registers.edx);
#else
    (void)leaf;
#endif
    return registers;
}

QString latin1UpToZero(const char* bytes, size_t size)
{
    return QString::fromLatin1(bytes, static_cast<qsizetype>(strnlen(bytes, size)));
}

} // namespace

// static
QString SysInfo::processorName()
{
    const uint32_t highest = cpuid(0x80000000).eax;
    if (highest <= 0x80000001)
        return QString();

    char buffer[48] = {};
    const uint32_t last = highest < 0x80000004 ? highest : 0x80000004;
    for (uint32_t leaf = 0x80000002; leaf <= last; ++leaf)
    {
        const CpuidRegisters registers = cpuid(leaf);
        const uint32_t words[] = { registers.eax, registers.ebx, registers.ecx, registers.edx };
        memcpy(buffer + (leaf - 0x80000002) * sizeof(words), words, sizeof(words));
    }

    QString name = latin1UpToZero(buffer, sizeof(buffer));
    for (const char* mark : { "(TM)", "(tm)", "(R)", "CPU", "Quad-Core Processor", "Six-Core Processor",
                              "Eight-Core Processor" })
    {
        name.remove(QLatin1String(mark));
    }
    return name.trimmed();
}

// static
QString SysInfo::processorVendor()
{
    const CpuidRegisters registers = cpuid(0);
    char identification[12];
    memcpy(identification, &registers.ebx, 4);
    memcpy(identification + 4, &registers.edx, 4);
    memcpy(identification + 8, &registers.ecx, 4);
    return processorVendor(latin1UpToZero(identification, sizeof(identification)).trimmed());
}

// static
QString SysInfo::processorVendor(const QString& identification)
{
    static constexpr struct
    {
        const char* identification;
        const char* vendor;
    } kVendors[] = { { "GenuineIntel", "Intel Corporation" },
                     { "AuthenticAMD", "Advanced Micro Devices, Inc." },
                     { "AMDisbetter!", "Advanced Micro Devices, Inc." },
                     { "CentaurHauls", "Centaur" },
                     { "CyrixInstead", "Cyrix" },
                     { "TransmetaCPU", "Transmeta" },
                     { "GenuineTMx86", "Transmeta" },
                     { "Geode by NSC", "National Semiconductor" },
                     { "NexGenDriven", "NexGen" },
                     { "RiseRiseRise", "Rise" },
                     { "SiS SiS SiS", "SiS" },
                     { "UMC UMC UMC", "UMC" },
                     { "VIA VIA VIA", "VIA" },
                     { "Vortex86 SoC", "Vortex" },
                     { "KVMKVMKVMKVM", "KVM" },
                     { "Microsoft Hv", "Microsoft Hyper-V or Windows Virtual PC" },
                     { "VMwareVMware", "VMware" },
                     { "XenVMMXenVMM", "Xen HVM" } };

    for (const auto& row : kVendors)
    {
        if (identification == QLatin1String(row.identification))
            return QString::fromLatin1(row.vendor);
    }
    return identification;
}

} // namespace base
