#ifndef BASE_THREADING_SPARE_PROCESSORS_H
#define BASE_THREADING_SPARE_PROCESSORS_H

#include <chrono>

namespace base {

// How many of the machine's processors were idle of late, from the kernel's counters (/proc/stat):
// work handed to another thread gains only where that thread finds a processor at once; on a
// loaded machine it waits for one and the hand-offs cost more than the thread gains. Any thread may
// ask, as often as it likes: the counters are read at most once a period, by the thread that asks
// first after it, and every caller of the process shares the figure.
class SpareProcessors
{
public:
    static constexpr std::chrono::milliseconds kPeriod { 100 };

    // The average number of idle processors over the last period; 0 until two periods have been
    // seen, or where the counters cannot be read.
    static double count();
};

// A stand-in for the kernel's counters while it lives: count() gives |count| on every thread, so
// that a test runs the same traffic as on an idle machine and as on a loaded one.
class ScopedSpareProcessorsForTesting
{
public:
    explicit ScopedSpareProcessorsForTesting(double count);
    ~ScopedSpareProcessorsForTesting();
    ScopedSpareProcessorsForTesting(const ScopedSpareProcessorsForTesting&) = delete;
    ScopedSpareProcessorsForTesting& operator=(const ScopedSpareProcessorsForTesting&) = delete;
};

} // namespace base

#endif // BASE_THREADING_SPARE_PROCESSORS_H
