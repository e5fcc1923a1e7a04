#include "base/peer/host_description.h"

#include <QSysInfo>

#include "base/strings/string_util.h"
#include "base/system_info/sys_info.h"

namespace base {

// static
std::string HostDescription::osName()
{
    return validName(SysInfo::operatingSystemName(), "Linux");
}

// static
std::string HostDescription::computerName()
{
    return validName(SysInfo::computerName(), "localhost");
}

// static
std::string HostDescription::arch()
{
    return QSysInfo::buildCpuArchitecture().toStdString();
}

// static
uint32_t HostDescription::cpuCores()
{
    return static_cast<uint32_t>(SysInfo::processorThreads());
}

// static
std::string HostDescription::validName(const QString& name, std::string_view fallback)
{
    std::string result;
    for (const char32_t code_point : name.toUcs4())
    {
        if (!QChar::isPrint(code_point))
            continue;

        const std::string utf8 = QString::fromUcs4(&code_point, 1).toStdString();
        if (result.size() + utf8.size() > kMaxNameSize)
            break;
        result += utf8;
    }

    const std::string_view trimmed = strTrimmed(result);
    if (trimmed.empty())
        return std::string(fallback);
    return std::string(trimmed);
}

} // namespace base
