#include "base/system_info/cpuid_util.h"

#include <algorithm>

#if defined(__x86_64__) || defined(__i386__)
#include <cpuid.h>
#endif

namespace base {

namespace {

void addSubleafs(const CpuidUtil::Executor& cpuid, uint32_t leaf, std::vector<CpuidUtil::Leaf>* leafs)
{
    auto add = [&](uint32_t subleaf) {
        leafs->push_back(cpuid(leaf, subleaf));
        return leafs->back();
    };
    auto allZero = [](const CpuidUtil::Leaf& l) {
        return l.eax == 0 && l.ebx == 0 && l.ecx == 0 && l.edx == 0;
    };

    switch (leaf)
    {
        case 0x4:
        case 0x8000001D:
            add(0);
            for (uint32_t subleaf = 1; subleaf < 32; ++subleaf)
            {
                const CpuidUtil::Leaf next = cpuid(leaf, subleaf);
                if ((next.eax & 0x1F) == 0)
                    break;
                leafs->push_back(next);
            }
            break;
        case 0x7:
        case 0x14:
        case 0x17:
        case 0x18:
        case 0x1D:
        case 0x20:
        case 0x23:
        case 0x24:
        {
            const uint32_t last = std::min<uint32_t>(cpuid(leaf, 0).eax, 31);
            for (uint32_t subleaf = 0; subleaf <= last; ++subleaf)
                add(subleaf);
            break;
        }
        case 0xB:
        case 0x1F:
        case 0x80000026:
            add(0);
            for (uint32_t subleaf = 1; subleaf < 32; ++subleaf)
            {
                const CpuidUtil::Leaf next = cpuid(leaf, subleaf);
                if (((next.ecx >> 8) & 0xFF) == 0)
                    break;
                leafs->push_back(next);
            }
            break;
        case 0xD:
            add(0);
            add(1);
            for (uint32_t subleaf = 2; subleaf < 32; ++subleaf)
            {
                const CpuidUtil::Leaf next = cpuid(leaf, subleaf);
                if (!allZero(next))
                    leafs->push_back(next);
            }
            break;
        case 0xF:
        case 0x10:
        case 0x12:
            add(0);
            for (uint32_t subleaf = 1; subleaf <= 3; ++subleaf)
            {
                const CpuidUtil::Leaf next = cpuid(leaf, subleaf);
                if (!allZero(next))
                    leafs->push_back(next);
            }
            break;
        default: add(0); break;
    }
}

void addRange(const CpuidUtil::Executor& cpuid, uint32_t first, uint32_t last,
              std::vector<CpuidUtil::Leaf>* leafs)
{
    for (uint32_t leaf = first; leaf <= last; ++leaf)
        addSubleafs(cpuid, leaf, leafs);
}

} // namespace

// static
CpuidUtil::Leaf CpuidUtil::execute(uint32_t leaf, uint32_t subleaf)
{
    Leaf result;
    result.leaf = leaf;
    result.subleaf = subleaf;
#if defined(__x86_64__) || defined(__i386__)
    __cpuid_count(leaf, subleaf, result.eax, result.ebx, result.ecx, result.edx);
#endif
    return result;
}

// static
std::vector<CpuidUtil::Leaf> CpuidUtil::dump(const Executor& cpuid)
{
    std::vector<Leaf> leafs;
    const uint32_t highest = cpuid(0, 0).eax;
    if (highest == 0)
        return leafs;
    addRange(cpuid, 0, std::min<uint32_t>(highest, 0x40), &leafs);

    if (cpuid(1, 0).ecx & (1u << 31))
    {
        const uint32_t hypervisor = cpuid(0x40000000, 0).eax;
        if (hypervisor <= 0x40000000)
            leafs.push_back(cpuid(0x40000000, 0));
        else
            addRange(cpuid, 0x40000000, std::min<uint32_t>(hypervisor, 0x40000010), &leafs);
    }

    const uint32_t extended = cpuid(0x80000000, 0).eax;
    if (extended > 0x80000000)
        addRange(cpuid, 0x80000000, std::min<uint32_t>(extended, 0x80000040), &leafs);

    const uint32_t centaur = cpuid(0xC0000000, 0).eax;
    if (centaur >= 0xC0000001 && centaur <= 0xC0000FFF)
        addRange(cpuid, 0xC0000000, std::min<uint32_t>(centaur, 0xC0000010), &leafs);
    return leafs;
}

} // namespace base
