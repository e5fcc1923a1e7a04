#include "base/system_info/parallel_slices.h"

#include <algorithm>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include "base/threading/thread_start.h"

namespace base {

void runInParallelSlices(size_t count, size_t max_threads, const std::function<void(size_t, size_t)>& work)
{
    if (count == 0)
        return;
    const size_t threads =
        std::clamp<size_t>(std::thread::hardware_concurrency(), 1, std::max<size_t>(max_threads, 1));
    const size_t slice = (count + threads - 1) / threads;
    std::vector<std::thread> helpers;
    // The slices that got no thread of their own.
    std::vector<std::pair<size_t, size_t>> here = { { 0, std::min(count, slice) } };
    for (size_t begin = slice; begin < count; begin += slice)
    {
        const size_t end = std::min(count, begin + slice);
        if (std::optional<std::thread> helper = tryStartThread("a slice of a system list", work, begin, end))
            helpers.push_back(std::move(*helper));
        else
            here.emplace_back(begin, end);
    }
    for (const auto& [begin, end] : here)
        work(begin, end);
    for (std::thread& helper : helpers)
        helper.join();
}

} // namespace base
