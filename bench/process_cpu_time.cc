#include "bench/process_cpu_time.h"

#include <time.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

namespace bench {

double ownCpuNanoseconds()
{
    timespec own {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &own);
    return static_cast<double>(own.tv_sec) * 1e9 + static_cast<double>(own.tv_nsec);
}

double peerCpuNanoseconds(pid_t peer)
{
    double total = 0;
    // The first field of a thread's schedstat is its time on a processor.
    std::error_code error;
    for (const auto& task :
         std::filesystem::directory_iterator("/proc/" + std::to_string(peer) + "/task", error))
    {
        std::ifstream schedstat(task.path() / "schedstat");
        double run_time = 0;
        if (schedstat >> run_time)
            total += run_time;
    }
    return total;
}

double cpuNanoseconds(pid_t peer)
{
    return ownCpuNanoseconds() + peerCpuNanoseconds(peer);
}

} // namespace bench
