#include "bench/process_cpu_time.h"

#include <time.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

namespace bench {

double cpuNanoseconds(pid_t peer)
{
    timespec own {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &own);
    double total = static_cast<double>(own.tv_sec) * 1e9 + static_cast<double>(own.tv_nsec);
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

} // namespace bench
