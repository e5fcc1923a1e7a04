#ifndef BASE_SYSTEM_INFO_PROCESS_LIST_H
#define BASE_SYSTEM_INFO_PROCESS_LIST_H

#include "base/system_info/system_files.h"
#include "proto/system_info.pb.h"

namespace base {

class LocalAccounts;

// The running processes of /proc in ascending id order, zombies left out.
class ProcessList
{
public:
    static void fill(const SystemFiles& files, const LocalAccounts& accounts,
                     proto::system_info::Processes* processes);

    // The numeric entries of /proc, ascending by value.
    static QList<uint> processIds(const SystemFiles& files);
    // The last path component of the executable, " (deleted)" removed; the kernel's short name when
    // the executable cannot be read.
    static QString processName(const SystemFiles& files, uint pid);

private:
    ProcessList() = delete;
};

} // namespace base

#endif // BASE_SYSTEM_INFO_PROCESS_LIST_H
