#ifndef BASE_PROCESS_CRASH_HANDLER_H
#define BASE_PROCESS_CRASH_HANDLER_H

#include <QString>

#include <signal.h>

#include <cstdint>

namespace base {

// Installs the handler that writes a crash report for SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT and
// SIGSYS to the log file and the standard error stream before the signal's default action runs.
void installCrashHandler(const QString& prefix);

// The descriptor the crash report is also written to; -1 for none.
void setCrashLogHandle(int64_t handle);

// Gives the calling thread an alternate signal stack of its own, so that a stack overflow on it
// still produces a report. Returns the stack to pass to releaseThreadCrashStack(), or null.
void* allocateThreadCrashStack();
void releaseThreadCrashStack(void* stack);

// Logging's debugger hooks.
void debugPrint(const char* text);
// A breakpoint trap: ends the process by SIGTRAP unless a debugger is attached.
void debugBreak();

// Builds the report text into |buffer| (at most |capacity| - 1 characters); returns its length.
// Async-signal-safe.
// A signal that a process sent (si_code <= 0) names the sender; a fault names its address.
size_t formatCrashReport(char* buffer, size_t capacity, int signal_number, const siginfo_t* info);

} // namespace base

#endif // BASE_PROCESS_CRASH_HANDLER_H
