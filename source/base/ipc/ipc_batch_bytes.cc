#include "base/ipc/ipc_batch_bytes.h"

#include <algorithm>
#include <cstring>

namespace base {

namespace {

constexpr size_t kSmallestCapacity = 4096;

} // namespace

void IpcBatchBytes::grow(size_t size)
{
    const size_t capacity = std::max({ capacity_ * 2, size_ + size, kSmallestCapacity });
    std::unique_ptr<char[]> data = std::make_unique_for_overwrite<char[]>(capacity);
    if (size_ > 0)
        std::memcpy(data.get(), data_.get(), size_);
    data_ = std::move(data);
    capacity_ = capacity;
}

} // namespace base
