#ifndef HOST_HOST_UTILS_H
#define HOST_HOST_UTILS_H

#include <QStringList>

namespace host {

class HostUtils
{
public:
    // Writes what a bug report needs into the log: the build, the command line, the system and the
    // environment. |flags| does not change the report.
    static void printDebugInfo(unsigned int flags);

    // The end of the router's "remove" command; there is nothing to uninstall yet.
    static void uninstallApplication();

    // Splits |environment| (name=value entries) into the entries whose values may be logged and the
    // names of the others, both in their original order.
    static void splitEnvironment(const QStringList& environment, QStringList* shown, QStringList* hidden);

private:
    HostUtils() = delete;
};

} // namespace host

#endif // HOST_HOST_UTILS_H
