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
    // What one reply takes at most: well below the channel's limit for one message.
    static constexpr size_t kMaxReplyBytes = 4 * 1024 * 1024;

    // The size a reply is kept to (never more than kMaxReplyBytes), and whether it had to be cut
    // to it: a list keeps the entries that fit, another category goes without its content.
    struct Limit
    {
        size_t bytes = kMaxReplyBytes;
        bool cut = false;
    };

    explicit SystemInfoCollector(base::SystemFiles files = base::SystemFiles());

    proto::system_info::SystemInfo collect(const proto::system_info::SystemInfoRequest& request,
                                           Limit* limit = nullptr) const;

private:
    base::SystemFiles files_;
};

} // namespace host

#endif // HOST_SERVICE_WORKERS_SYSTEM_INFO_COLLECTOR_H
