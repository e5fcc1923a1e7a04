#ifndef HOST_SERVICE_WORKERS_SYSTEM_INFO_COLLECTOR_H
#define HOST_SERVICE_WORKERS_SYSTEM_INFO_COLLECTOR_H

#include "base/system_info/system_files.h"
#include "proto/system_info.pb.h"

namespace host {

// Builds the reply to one system-information request: the header echoing the requested category
// and that one category collected afresh from the system below |files|.
class SystemInfoCollector
{
public:
    explicit SystemInfoCollector(base::SystemFiles files = base::SystemFiles());

    proto::system_info::SystemInfo collect(const proto::system_info::SystemInfoRequest& request) const;

private:
    base::SystemFiles files_;
};

} // namespace host

#endif // HOST_SERVICE_WORKERS_SYSTEM_INFO_COLLECTOR_H
