#include "host/system/cpu_info.h"

#include <QHash>
#include <QStringList>

#include <algorithm>
#include <cstring>
#include <span>

#include "base/system_info/hardware_monitor.h"
#include "base/system_info/sys_info.h"
#include "host/system/cpuid_feature_tables.h"

namespace host {

namespace {

using base::CpuidUtil;
using Leafs = QHash<quint64, CpuidUtil::Leaf>;

const char* const kDriverNames[] = { "coretemp", "k10temp", "zenpower" };

quint64 key(uint32_t leaf, uint32_t subleaf)
{
    return (static_cast<quint64>(leaf) << 32) | subleaf;
}

const CpuidUtil::Leaf* find(const Leafs& leafs, uint32_t leaf, uint32_t subleaf = 0)
{
    const auto it = leafs.constFind(key(leaf, subleaf));
    return it == leafs.constEnd() ? nullptr : &*it;
}

uint32_t reg(const CpuidUtil::Leaf& leaf, int index)
{
    const uint32_t registers[] = { leaf.eax, leaf.ebx, leaf.ecx, leaf.edx };
    return registers[index];
}

// Register bytes, low byte first, cut at the first zero byte, as trimmed Latin-1.
QString registerText(std::initializer_list<uint32_t> registers)
{
    char bytes[16] = {};
    size_t size = 0;
    for (uint32_t value : registers)
    {
        std::memcpy(bytes + size, &value, sizeof(value));
        size += sizeof(value);
    }
    return QString::fromLatin1(bytes, static_cast<qsizetype>(strnlen(bytes, size))).trimmed();
}

QString hexText(uint32_t value, int width)
{
    return QString::number(value, 16).toUpper().rightJustified(width, QLatin1Char('0')) + QLatin1Char('h');
}

void addIdentity(proto::system_info::Processor* processor, const char* name, const QString& value)
{
    proto::system_info::Processor_Identity* identity = processor->add_identity();
    identity->set_name(name);
    identity->set_value(value.toStdString());
}

void fillIdentity(const Leafs& leafs, proto::system_info::Processor* processor)
{
    if (const CpuidUtil::Leaf* leaf = find(leafs, 0))
    {
        const QString vendor = registerText({ leaf->ebx, leaf->edx, leaf->ecx });
        if (!vendor.isEmpty())
            addIdentity(processor, "CPUID Vendor", vendor);
    }
    QString brand;
    for (uint32_t number : { 0x80000002u, 0x80000003u, 0x80000004u })
    {
        if (const CpuidUtil::Leaf* leaf = find(leafs, number))
            brand += registerText({ leaf->eax, leaf->ebx, leaf->ecx, leaf->edx });
    }
    brand = brand.simplified();
    if (!brand.isEmpty())
        addIdentity(processor, "CPUID CPU Name", brand);

    if (const CpuidUtil::Leaf* leaf = find(leafs, 1))
    {
        const uint32_t version = leaf->eax;
        const uint32_t stepping = version & 0xF;
        const uint32_t model = (version >> 4) & 0xF;
        const uint32_t family = (version >> 8) & 0xF;
        const uint32_t extended_model = (version >> 16) & 0xF;
        const uint32_t extended_family = (version >> 20) & 0xFF;
        uint32_t reported_family = family;
        uint32_t reported_model = model;
        if (family == 0xF)
        {
            reported_family = extended_family + 0xF;
            reported_model = extended_model * 16 + model;
        }
        else if (family == 6)
        {
            reported_model = extended_model * 16 + model;
        }
        addIdentity(processor, "CPUID Version", hexText(version, 8));
        if (const CpuidUtil::Leaf* extended = find(leafs, 0x80000001))
            addIdentity(processor, "Extended CPUID Version", hexText(extended->eax, 8));
        addIdentity(processor, "Family", hexText(reported_family, 2));
        addIdentity(processor, "Model", hexText(reported_model, 2));
        addIdentity(processor, "Stepping", hexText(stepping, 2));
        if (extended_family != 0)
            addIdentity(processor, "Extended Family", hexText(extended_family, 2));
        if (extended_model != 0)
            addIdentity(processor, "Extended Model", hexText(extended_model, 2));
        addIdentity(processor, "Brand ID", hexText(leaf->ebx & 0xFF, 2));
    }

    if (const CpuidUtil::Leaf* leaf = find(leafs, 0x16))
    {
        const struct
        {
            const char* name;
            uint32_t mhz;
        } frequencies[] = { { "Base Frequency", leaf->eax & 0xFFFF },
                            { "Max Frequency", leaf->ebx & 0xFFFF },
                            { "Bus Frequency", leaf->ecx & 0xFFFF } };
        for (const auto& frequency : frequencies)
        {
            if (frequency.mhz != 0)
                addIdentity(processor, frequency.name, QStringLiteral("%1 MHz").arg(frequency.mhz));
        }
    }

    if (const CpuidUtil::Leaf* leaf = find(leafs, 0x40000000))
    {
        const QString hypervisor = registerText({ leaf->ebx, leaf->ecx, leaf->edx });
        if (!hypervisor.isEmpty())
            addIdentity(processor, "Hypervisor", hypervisor);
    }
}

void fillCaches(const Leafs& leafs, proto::system_info::Processor* processor)
{
    uint32_t cache_leaf = 0;
    for (uint32_t candidate : { 0x4u, 0x8000001Du })
    {
        const CpuidUtil::Leaf* first = find(leafs, candidate);
        if (first && (first->eax & 0x1F) != 0)
        {
            cache_leaf = candidate;
            break;
        }
    }
    if (cache_leaf == 0)
        return;
    for (uint32_t subleaf = 0;; ++subleaf)
    {
        const CpuidUtil::Leaf* leaf = find(leafs, cache_leaf, subleaf);
        if (!leaf || (leaf->eax & 0x1F) == 0)
            break;
        proto::system_info::Processor_Cache* cache = processor->add_cache();
        switch (leaf->eax & 0x1F)
        {
            case 1: cache->set_type(proto::system_info::Processor_Cache::TYPE_DATA); break;
            case 2: cache->set_type(proto::system_info::Processor_Cache::TYPE_INSTRUCTION); break;
            case 3: cache->set_type(proto::system_info::Processor_Cache::TYPE_UNIFIED); break;
            default: break;
        }
        const uint32_t ways = (leaf->ebx >> 22) + 1;
        const uint32_t partitions = ((leaf->ebx >> 12) & 0x3FF) + 1;
        const uint32_t line_size = (leaf->ebx & 0xFFF) + 1;
        const uint64_t sets = static_cast<uint64_t>(leaf->ecx) + 1;
        cache->set_level((leaf->eax >> 5) & 0x7);
        cache->set_ways(ways);
        cache->set_line_size(line_size);
        cache->set_sets(static_cast<uint32_t>(sets));
        cache->set_size(static_cast<uint64_t>(ways) * partitions * line_size * sets);
        cache->set_threads(((leaf->eax >> 14) & 0xFFF) + 1);
        cache->set_fully_associative((leaf->eax >> 9) & 1);
    }
}

void fillFeatures(const Leafs& leafs, std::span<const CpuidFeature> table,
                  google::protobuf::RepeatedPtrField<proto::system_info::Processor_Feature>* features)
{
    QHash<QString, bool> flags;
    QStringList names;
    for (const CpuidFeature& row : table)
    {
        const CpuidUtil::Leaf* leaf = find(leafs, row.leaf, row.subleaf);
        if (!leaf)
            continue;
        const QString name = QString::fromLatin1(row.name);
        if (!flags.contains(name))
            names.append(name);
        bool& flag = flags[name];
        flag = flag || ((reg(*leaf, row.reg) >> row.bit) & 1);
    }
    names.sort(Qt::CaseInsensitive);
    for (const QString& name : names)
    {
        proto::system_info::Processor_Feature* feature = features->Add();
        feature->set_name(name.toStdString());
        feature->set_supported(flags.value(name));
    }
}

} // namespace

void CpuInfo::fillCpuid(const std::vector<CpuidUtil::Leaf>& dump, proto::system_info::Processor* processor)
{
    Leafs leafs;
    for (const CpuidUtil::Leaf& leaf : dump)
        leafs.insert(key(leaf.leaf, leaf.subleaf), leaf);
    fillIdentity(leafs, processor);
    fillCaches(leafs, processor);
    fillFeatures(leafs, kCpuidInstructionSet, processor->mutable_instruction_set());
    fillFeatures(leafs, kCpuidSecurity, processor->mutable_security());
    fillFeatures(leafs, kCpuidPowerManagement, processor->mutable_power_management());
    fillFeatures(leafs, kCpuidVirtualization, processor->mutable_virtualization());
    fillFeatures(leafs, kCpuidOther, processor->mutable_other());
}

uint32_t CpuInfo::temperature(const base::SystemFiles& files)
{
    uint32_t hottest = 0;
    for (const QString& entry : files.entries("/sys/class/hwmon"))
    {
        const QString dir = "/sys/class/hwmon/" + entry;
        const QString name = files.attribute(dir + "/name");
        if (std::any_of(std::begin(kDriverNames), std::end(kDriverNames),
                        [&](const char* driver) { return name == QLatin1String(driver); }))
        {
            hottest = std::max(hottest, base::maxHwmonTemperature(files, dir));
        }
    }
    return hottest;
}

void CpuInfo::fill(const base::SystemFiles& files, proto::system_info::Processor* processor)
{
    processor->set_vendor(base::SysInfo::processorVendor().toStdString());
    processor->set_model(base::SysInfo::processorName().toStdString());
    const QString cpuinfo = files.path("/proc/cpuinfo");
    processor->set_packages(static_cast<uint32_t>(base::SysInfo::processorPackages(cpuinfo)));
    processor->set_cores(static_cast<uint32_t>(base::SysInfo::processorCores(cpuinfo)));
    processor->set_threads(static_cast<uint32_t>(base::SysInfo::processorThreads()));
    processor->set_temperature(temperature(files));
    fillCpuid(CpuidUtil::dump(), processor);
}

} // namespace host
