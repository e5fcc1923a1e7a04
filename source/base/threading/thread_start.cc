#include "base/threading/thread_start.h"

#include <mutex>

#include "base/logging/logging.h"
#include "base/logging/repeated_event_log.h"

namespace base {

void logThreadRefused(const char* purpose, const char* reason)
{
    // Every thread of the process may be refused at once, over and over, while the system is full.
    static std::mutex mutex;
    static RepeatedEventLog refusals;
    int64_t count = 0;
    {
        std::lock_guard lock(mutex);
        count = refusals.add();
    }
    if (count > 0)
    {
        LOG(WARNING).noquote().nospace()
            << "Unable to start a thread for " << purpose << ": " << reason << "; going on without it ("
            << count << " refused since the last line)";
    }
}

} // namespace base
