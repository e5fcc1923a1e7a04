#include "base/linux/linux_util.h"

#include <QFile>

namespace base {

// static
bool LinuxUtil::isAltLinux()
{
    return QFile::exists("/etc/altlinux-release");
}

} // namespace base
