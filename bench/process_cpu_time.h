#ifndef BENCH_PROCESS_CPU_TIME_H
#define BENCH_PROCESS_CPU_TIME_H

#include <sys/types.h>

namespace bench {

// Nanoseconds on a processor so far: this process's (every thread, also those that ended), and
// every live thread's of |peer| as the scheduler counts them, to the nanosecond, so that a run of a
// few milliseconds can be measured.
double cpuNanoseconds(pid_t peer);

} // namespace bench

#endif // BENCH_PROCESS_CPU_TIME_H
