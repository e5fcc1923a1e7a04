#include "base/system_info/parallel_slices.h"

#include <algorithm>
#include <thread>
#include <vector>

namespace base {

void runInParallelSlices(size_t count, size_t max_threads, const std::function<void(size_t, size_t)>& work)
{
    if (count == 0)
        return;
    const size_t threads =
        std::clamp<size_t>(std::thread::hardware_concurrency(), 1, std::max<size_t>(max_threads, 1));
    const size_t slice = (count + threads - 1) / threads;
    std::vector<std::thread> helpers;
    for (size_t begin = slice; begin < count; begin += slice)
        helpers.emplace_back(work, begin, std::min(count, begin + slice));
    work(0, std::min(count, slice));
    for (std::thread& helper : helpers)
        helper.join();
}

} // namespace base
