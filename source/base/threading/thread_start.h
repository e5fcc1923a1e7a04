#ifndef BASE_THREADING_THREAD_START_H
#define BASE_THREADING_THREAD_START_H

#include <new>
#include <optional>
#include <system_error>
#include <thread>
#include <utility>

namespace base {

// Logs that a thread for |purpose| was refused, at most once per interval for the whole process
// (with the refusals counted since the line before).
void logThreadRefused(const char* purpose, const char* reason);

// The system may refuse a thread at any moment: the unit's task limit, or the machine's pid_max or
// threads-max, which any local account reaches by starting processes. std::thread then throws, and
// thrown on a worker's thread, through Qt's event loop or out of a destructor that ends the whole
// process. Callers that get no thread do the work another way (on their own thread, later, or not
// at all) and go on.
template <typename Function, typename... Args>
std::optional<std::thread> tryStartThread(const char* purpose, Function&& function, Args&&... args)
{
    try
    {
        return std::thread(std::forward<Function>(function), std::forward<Args>(args)...);
    }
    catch (const std::system_error& error)
    {
        logThreadRefused(purpose, error.what());
    }
    catch (const std::bad_alloc&)
    {
        logThreadRefused(purpose, "out of memory");
    }
    return std::nullopt;
}

} // namespace base

#endif // BASE_THREADING_THREAD_START_H
