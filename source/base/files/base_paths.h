#ifndef BASE_FILES_BASE_PATHS_H
#define BASE_FILES_BASE_PATHS_H

#include <QString>

namespace base {

// The standard directories of the host.
class BasePaths
{
public:
    static QString genericConfigDir();
    static QString userHome();
    static QString genericUserDataDir();
    static QString appUserDataDir();
    static QString appConfigDir();

private:
    BasePaths() = delete;
};

} // namespace base

#endif // BASE_FILES_BASE_PATHS_H
