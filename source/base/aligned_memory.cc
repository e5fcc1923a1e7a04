#include "base/aligned_memory.h"

#include <cstdlib>

#include "base/logging/logging.h"

namespace base {

void* alignedAlloc(size_t size, size_t alignment)
{
    void* ptr = nullptr;
    if (posix_memalign(&ptr, alignment, size) != 0)
        ptr = nullptr;
    CHECK(ptr);
    return ptr;
}

} // namespace base
