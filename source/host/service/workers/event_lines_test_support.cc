#include "host/service/workers/event_lines_test_support.h"

#include <utility>

#include "testing/core_application.h"

namespace host {

void EventLines::record(const QString& line)
{
    std::scoped_lock lock(mutex_);
    lines_.append(line);
}

QStringList EventLines::take()
{
    std::scoped_lock lock(mutex_);
    return std::exchange(lines_, {});
}

bool EventLines::waitFor(const QString& line, std::chrono::milliseconds timeout)
{
    return test::waitUntil(
        [&] {
            std::scoped_lock lock(mutex_);
            return lines_.contains(line);
        },
        timeout);
}

} // namespace host
