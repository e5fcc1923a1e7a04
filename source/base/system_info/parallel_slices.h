#ifndef BASE_SYSTEM_INFO_PARALLEL_SLICES_H
#define BASE_SYSTEM_INFO_PARALLEL_SLICES_H

#include <cstddef>
#include <functional>

namespace base {

// Runs |work| over [0, count) cut into contiguous slices [begin, end), one per thread, up to
// |max_threads| and the machine's processors, the first slice, and every slice the system gives no
// thread for, on the calling thread; returns when all are done. For walks of /proc where the kernel builds
// every entry on its own.
void runInParallelSlices(size_t count, size_t max_threads, const std::function<void(size_t, size_t)>& work);

} // namespace base

#endif // BASE_SYSTEM_INFO_PARALLEL_SLICES_H
