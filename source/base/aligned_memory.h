#ifndef BASE_ALIGNED_MEMORY_H
#define BASE_ALIGNED_MEMORY_H

#include <cstddef>

namespace base {

// A heap block whose address is a multiple of |alignment|; released with free(). Never null: the
// process stops when no memory can be had.
void* alignedAlloc(size_t size, size_t alignment);

} // namespace base

#endif // BASE_ALIGNED_MEMORY_H
