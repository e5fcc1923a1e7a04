#ifndef BENCH_PROCESS_CPU_TIME_H
#define BENCH_PROCESS_CPU_TIME_H

#include <sys/types.h>

#include <chrono>

namespace bench {

// Nanoseconds on a processor so far of this process (every thread, also those that ended).
double ownCpuNanoseconds();

// Nanoseconds on a processor so far of every live thread of |peer| as the scheduler counts them, to
// the nanosecond, so that a run of a few milliseconds can be measured.
double peerCpuNanoseconds(pid_t peer);

// Both of the above.
double cpuNanoseconds(pid_t peer);

// What the turns of one contender took, in a benchmark that runs several side by side in turns.
struct TurnTally
{
    std::chrono::steady_clock::duration time {};
    double cpu = 0; // Seconds on a processor.

    double seconds() const { return std::chrono::duration<double>(time).count(); }
};

} // namespace bench

#endif // BENCH_PROCESS_CPU_TIME_H
