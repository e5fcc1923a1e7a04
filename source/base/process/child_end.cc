#include "base/process/child_end.h"

#include <poll.h>
#include <signal.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace base {

namespace {

// True when collected; |status| stays -1 when somebody else collected it.
bool tryCollect(pid_t child, int* status)
{
    pid_t result;
    do
        result = waitpid(child, status, WNOHANG);
    while (result < 0 && errno == EINTR);
    if (result < 0 && errno == ECHILD)
        *status = -1;
    return result == child || (result < 0 && errno == ECHILD);
}

} // namespace

bool waitForChildProcess(pid_t child, std::chrono::milliseconds timeout, int* status)
{
    *status = -1;
    if (tryCollect(child, status))
        return true;
    // Readable once the child has ended; without a descriptor the wait is a coarser poll.
    const int pidfd = static_cast<int>(syscall(SYS_pidfd_open, child, 0));
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;)
    {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            break;
        if (pidfd >= 0)
        {
            pollfd ended = { pidfd, POLLIN, 0 };
            poll(&ended, 1, static_cast<int>(left.count()));
        }
        else
        {
            usleep(static_cast<useconds_t>(std::min<int64_t>(left.count(), 50) * 1000));
        }
        if (tryCollect(child, status))
        {
            if (pidfd >= 0)
                close(pidfd);
            return true;
        }
    }
    if (pidfd >= 0)
        close(pidfd);
    return tryCollect(child, status);
}

int endChildProcess(pid_t child, pid_t target, std::chrono::milliseconds grace)
{
    int status = -1;
    if (tryCollect(child, &status))
        return status;
    // SIGTERM first: a stopped process that is continued then finds it waiting.
    kill(target, SIGTERM);
    kill(target, SIGCONT);
    if (waitForChildProcess(child, grace, &status))
        return status;
    kill(target, SIGKILL);
    pid_t result;
    do
        result = waitpid(child, &status, 0);
    while (result < 0 && errno == EINTR);
    return result == child ? status : -1;
}

} // namespace base
