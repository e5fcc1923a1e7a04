#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/system_info/system_tree_test_support.h"
#include "host/system/cpu_info.h"

namespace host {
namespace {

using base::CpuidUtil;

CpuidUtil::Leaf leaf(uint32_t number, uint32_t subleaf, uint32_t eax, uint32_t ebx = 0, uint32_t ecx = 0,
                     uint32_t edx = 0)
{
    return CpuidUtil::Leaf { number, subleaf, eax, ebx, ecx, edx };
}

// "GenuineIntel" in EBX, EDX, ECX.
const CpuidUtil::Leaf kVendor = leaf(0, 0, 0x16, 0x756E6547, 0x6C65746E, 0x49656E69);

std::vector<std::string> identity(const proto::system_info::Processor& processor)
{
    std::vector<std::string> result;
    for (const auto& entry : processor.identity())
        result.push_back(entry.name() + "=" + entry.value());
    return result;
}

TEST(CpuInfoTest, IdentityFromTheVersionLeafs)
{
    struct Case
    {
        uint32_t eax;
        std::vector<std::string> expected;
    } cases[] = {
        { 0x000906EA,
          { "CPUID Vendor=GenuineIntel", "CPUID Version=000906EAh", "Family=06h", "Model=9Eh", "Stepping=0Ah",
            "Extended Model=09h", "Brand ID=00h" } },
        { 0x00800F11,
          { "CPUID Vendor=GenuineIntel", "CPUID Version=00800F11h", "Family=17h", "Model=01h", "Stepping=01h",
            "Extended Family=08h", "Brand ID=00h" } },
    };
    for (const Case& c : cases)
    {
        proto::system_info::Processor processor;
        CpuInfo::fillCpuid({ kVendor, leaf(1, 0, c.eax) }, &processor);
        EXPECT_EQ(identity(processor), c.expected);
    }

    proto::system_info::Processor processor;
    CpuInfo::fillCpuid(
        { leaf(0x16, 0, 3000, 4500, 0), leaf(0x40000000, 0, 0x40000001, 0x4B4D564B, 0x564B4D56, 0x4D) },
        &processor);
    EXPECT_EQ(identity(processor),
              (std::vector<std::string> { "Base Frequency=3000 MHz", "Max Frequency=4500 MHz",
                                          "Hypervisor=KVMKVMKVM" }));
}

TEST(CpuInfoTest, CachesFromLeafFour)
{
    // L1 data, L1 instruction, L2 and L3; sub-leaf 4 ends the list.
    const std::vector<CpuidUtil::Leaf> leafs = {
        leaf(4, 0, 0x00004121, 0x01C0003F, 63),
        leaf(4, 1, 0x00004122, 0x01C0003F, 63),
        leaf(4, 2, 0x00004143, 0x00C0003F, 1023),
        leaf(4, 3, 0x0003C163, 0x03C0003F, 8191),
        leaf(4, 4, 0),
        leaf(4, 5, 0x00004121, 0, 0),
    };
    proto::system_info::Processor processor;
    CpuInfo::fillCpuid(leafs, &processor);
    ASSERT_EQ(processor.cache_size(), 4);
    EXPECT_EQ(processor.cache(0).type(), proto::system_info::Processor_Cache::TYPE_DATA);
    EXPECT_EQ(processor.cache(1).type(), proto::system_info::Processor_Cache::TYPE_INSTRUCTION);
    EXPECT_EQ(processor.cache(2).type(), proto::system_info::Processor_Cache::TYPE_UNIFIED);
    EXPECT_EQ(processor.cache(0).level(), 1u);
    EXPECT_EQ(processor.cache(0).size(), 32768u);
    EXPECT_EQ(processor.cache(0).ways(), 8u);
    EXPECT_EQ(processor.cache(0).line_size(), 64u);
    EXPECT_EQ(processor.cache(0).threads(), 2u);
    EXPECT_EQ(processor.cache(3).level(), 3u);
    EXPECT_EQ(processor.cache(3).size(), 16u * 64 * 8192);
    EXPECT_EQ(processor.cache(3).threads(), 16u);

    proto::system_info::Processor none;
    CpuInfo::fillCpuid({ leaf(4, 0, 0) }, &none);
    EXPECT_EQ(none.cache_size(), 0);
}

TEST(CpuInfoTest, FeaturesAreOnePerNameSortedAndOredAcrossLeafs)
{
    auto supported = [](const auto& features, const std::string& name) -> std::optional<bool> {
        for (const auto& feature : features)
        {
            if (feature.name() == name)
                return feature.supported();
        }
        return std::nullopt;
    };
    const std::string ibpb = "Indirect Branch Prediction Barrier (IBPB)";

    proto::system_info::Processor without_extended;
    CpuInfo::fillCpuid({ leaf(1, 0, 0, 0, 0, 1), leaf(7, 0, 0) }, &without_extended);
    EXPECT_EQ(supported(without_extended.instruction_set(), "Floating-point Unit On-Chip (FPU)"), true);
    EXPECT_EQ(supported(without_extended.virtualization(), "Hypervisor"), false);
    EXPECT_EQ(supported(without_extended.security(), ibpb), false);
    EXPECT_EQ(supported(without_extended.instruction_set(), "LAHF / SAHF Instruction"), std::nullopt);
    const auto& names = without_extended.instruction_set();
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end(), [](const auto& a, const auto& b) {
        return QString::fromStdString(a.name()).compare(QString::fromStdString(b.name()),
                                                        Qt::CaseInsensitive) < 0;
    }));

    proto::system_info::Processor with_extended;
    CpuInfo::fillCpuid({ leaf(7, 0, 0), leaf(0x80000008, 0, 0, 1u << 12) }, &with_extended);
    EXPECT_EQ(supported(with_extended.security(), ibpb), true);
    EXPECT_EQ(std::count_if(with_extended.security().begin(), with_extended.security().end(),
                            [&](const auto& feature) { return feature.name() == ibpb; }),
              1);
}

TEST(CpuInfoTest, TemperatureOfTheProcessorMonitorsAndTheRealDump)
{
    base::test::SystemTree tree;
    tree.write("/sys/class/hwmon/hwmon0/name", "coretemp\n");
    tree.write("/sys/class/hwmon/hwmon0/temp1_input", "45000\n");
    tree.write("/sys/class/hwmon/hwmon0/temp2_input", "-1000\n");
    tree.write("/sys/class/hwmon/hwmon1/name", "k10temp\n");
    tree.write("/sys/class/hwmon/hwmon1/temp1_input", "52500\n");
    tree.write("/sys/class/hwmon/hwmon2/name", "nvme\n");
    tree.write("/sys/class/hwmon/hwmon2/temp1_input", "90000\n");
    EXPECT_EQ(CpuInfo::temperature(tree.files()), 525u);

    proto::system_info::Processor processor;
    CpuInfo::fill(base::SystemFiles(), &processor);
    EXPECT_GT(processor.threads(), 0u);
    EXPECT_GT(processor.cores(), 0u);
#if defined(__x86_64__)
    EXPECT_FALSE(processor.vendor().empty());
    EXPECT_GT(processor.identity_size(), 3);
    EXPECT_GT(processor.instruction_set_size(), 10);
#endif
}

} // namespace
} // namespace host
