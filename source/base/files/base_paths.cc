#include "base/files/base_paths.h"

namespace base {

// static
QString BasePaths::genericConfigDir()
{
    return "/etc";
}

// static
QString BasePaths::userHome()
{
    return qEnvironmentVariable("HOME");
}

// static
QString BasePaths::genericUserDataDir()
{
    const QString data_home = qEnvironmentVariable("XDG_DATA_HOME");
    if (!data_home.isEmpty())
        return data_home;
    const QString home = userHome();
    if (!home.isEmpty())
        return home + "/.local/share";
    return QString();
}

// static
QString BasePaths::appUserDataDir()
{
    return genericUserDataDir() + "/telvo";
}

// static
QString BasePaths::appConfigDir()
{
    return genericConfigDir() + "/telvo";
}

} // namespace base
