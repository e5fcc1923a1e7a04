#ifndef BASE_SYSTEM_INFO_CPUID_UTIL_H
#define BASE_SYSTEM_INFO_CPUID_UTIL_H

#include <cstdint>
#include <functional>
#include <vector>

namespace base {

// The CPUID instruction: one execution, or every leaf and sub-leaf that the processor reports.
class CpuidUtil
{
public:
    struct Leaf
    {
        uint32_t leaf = 0;
        uint32_t subleaf = 0;
        uint32_t eax = 0;
        uint32_t ebx = 0;
        uint32_t ecx = 0;
        uint32_t edx = 0;
    };

    // Executes one leaf; all zero on processors without the instruction.
    using Executor = std::function<Leaf(uint32_t leaf, uint32_t subleaf)>;
    static Leaf execute(uint32_t leaf, uint32_t subleaf);

    // The standard, hypervisor, extended and Centaur ranges with the sub-leaves that each leaf
    // defines, in collection order. The executor is a seam for tests.
    static std::vector<Leaf> dump(const Executor& executor = execute);

private:
    CpuidUtil() = delete;
};

} // namespace base

#endif // BASE_SYSTEM_INFO_CPUID_UTIL_H
