#include "base/threading/spare_processors.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <thread>

namespace base {

namespace {

struct Sample
{
    uint64_t total = 0;
    uint64_t idle = 0;
};

// The first line of /proc/stat: "cpu" and the ticks of every kind summed over all processors.
bool readCounters(Sample* sample)
{
    const int fd = open("/proc/stat", O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    char text[512];
    const ssize_t size = read(fd, text, sizeof(text) - 1);
    close(fd);
    if (size < 4 || text[0] != 'c' || text[1] != 'p' || text[2] != 'u' || text[3] != ' ')
        return false;
    text[size] = '\0';

    // user nice system idle iowait irq softirq steal; guest time is counted in user time already.
    const char* cursor = text + 4;
    Sample counted;
    for (int i = 0; i < 8; ++i)
    {
        char* end = nullptr;
        const uint64_t ticks = std::strtoull(cursor, &end, 10);
        if (end == cursor)
            break;
        cursor = end;
        counted.total += ticks;
        if (i == 3 || i == 4)
            counted.idle += ticks;
    }
    *sample = counted;
    return counted.total > 0;
}

int64_t nowNanoseconds()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

struct State
{
    std::atomic<int64_t> next_sample_ns { 0 };
    // Idle processors, in thousandths.
    std::atomic<int64_t> idle_milli { 0 };
    // A test's figure, in thousandths; negative when the counters decide.
    std::atomic<int64_t> stand_in_milli { -1 };
    std::mutex sampling;
    Sample last;
    bool have_last = false;
};

State& state()
{
    static State shared;
    return shared;
}

} // namespace

// static
double SpareProcessors::count()
{
    State& shared = state();
    const int64_t stand_in = shared.stand_in_milli.load(std::memory_order_relaxed);
    if (stand_in >= 0)
        return static_cast<double>(stand_in) / 1000.0;
    const int64_t now = nowNanoseconds();
    if (now >= shared.next_sample_ns.load(std::memory_order_relaxed))
    {
        std::unique_lock lock(shared.sampling, std::try_to_lock);
        if (lock.owns_lock() && now >= shared.next_sample_ns.load(std::memory_order_relaxed))
        {
            shared.next_sample_ns.store(
                now + std::chrono::duration_cast<std::chrono::nanoseconds>(kPeriod).count(),
                std::memory_order_relaxed);
            Sample sample;
            if (!readCounters(&sample))
            {
                shared.have_last = false;
                shared.idle_milli.store(0, std::memory_order_relaxed);
            }
            else
            {
                if (shared.have_last && sample.total > shared.last.total && sample.idle >= shared.last.idle)
                {
                    static const int processors = std::max(1u, std::thread::hardware_concurrency());
                    const uint64_t idle = sample.idle - shared.last.idle;
                    const uint64_t total = sample.total - shared.last.total;
                    shared.idle_milli.store(static_cast<int64_t>(idle * 1000 * processors / total),
                                            std::memory_order_relaxed);
                }
                shared.last = sample;
                shared.have_last = true;
            }
        }
    }
    return static_cast<double>(shared.idle_milli.load(std::memory_order_relaxed)) / 1000.0;
}

ScopedSpareProcessorsForTesting::ScopedSpareProcessorsForTesting(double count)
{
    state().stand_in_milli.store(static_cast<int64_t>(std::max(count, 0.0) * 1000),
                                 std::memory_order_relaxed);
}

ScopedSpareProcessorsForTesting::~ScopedSpareProcessorsForTesting()
{
    state().stand_in_milli.store(-1, std::memory_order_relaxed);
}

} // namespace base
