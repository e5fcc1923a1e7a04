#ifndef BASE_IPC_IPC_BATCH_BYTES_H
#define BASE_IPC_IPC_BATCH_BYTES_H

#include <cstddef>
#include <memory>

namespace base {

// The bytes of one write batch, appended frame by frame. Room is handed out uninitialized, so a
// frame is copied in once, and the storage is kept when the batch is cleared.
class IpcBatchBytes
{
public:
    // |size| more bytes at the end, for the caller to fill; valid until the next append.
    char* append(size_t size)
    {
        if (size > capacity_ - size_)
            grow(size);
        char* room = data_.get() + size_;
        size_ += size;
        return room;
    }

    void clear() { size_ = 0; }

    const char* data() const { return data_.get(); }
    size_t size() const { return size_; }
    size_t capacity() const { return capacity_; }

private:
    void grow(size_t size);

    std::unique_ptr<char[]> data_;
    size_t size_ = 0;
    size_t capacity_ = 0;
};

} // namespace base

#endif // BASE_IPC_IPC_BATCH_BYTES_H
