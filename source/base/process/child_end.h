#ifndef BASE_PROCESS_CHILD_END_H
#define BASE_PROCESS_CHILD_END_H

#include <sys/types.h>

#include <chrono>

namespace base {

// Ends |child|, a child of the calling process, whatever state it is in and whatever it does with
// signals: a stopped process keeps every signal but SIGKILL pending, and a process may ignore or
// block SIGTERM. |target| is what the signals go to: the child itself, or (negative) its process
// group. The target is asked with SIGTERM and continued, and killed once |grace| has passed
// without the child's end; then the child is collected. Blocks until then. Returns the child's
// wait status, or -1 when somebody else collected it.
int endChildProcess(pid_t child, pid_t target, std::chrono::milliseconds grace);

// Waits up to |timeout| for |child| to end and collects it; true when it has (or was collected by
// somebody else), with its wait status in |status|.
bool waitForChildProcess(pid_t child, std::chrono::milliseconds timeout, int* status);

} // namespace base

#endif // BASE_PROCESS_CHILD_END_H
