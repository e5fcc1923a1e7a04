#ifndef BASE_PROCESS_PROCESS_UTIL_H
#define BASE_PROCESS_PROCESS_UTIL_H

#include <QString>

#include <cstdint>

namespace base {

// Facts about processes, read from /proc.
class ProcessUtil
{
public:
    using ProcessId = uint32_t;

    static ProcessId currentProcessId();
    // Root, or a set-user-id program (real and effective user ids differ).
    static bool isPrivileged();
    // The executable of |pid|; empty when it cannot be read.
    static QString filePath(ProcessId pid);
    // 0 when it cannot be read.
    static ProcessId parentProcessId(ProcessId pid);

private:
    ProcessUtil() = delete;
};

} // namespace base

#endif // BASE_PROCESS_PROCESS_UTIL_H
