#ifndef BASE_NET_BUCKET_POOL_H
#define BASE_NET_BUCKET_POOL_H

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>

namespace base {

// A per-thread cache of free memory blocks in power-of-two size classes from 64 bytes up, so that
// steady traffic of many small allocations (ENet's commands and packets) reaches the system
// allocator only when a class runs empty or full. Every block starts with a 16-byte header holding
// its size and class; a block freed on another thread goes to that thread's cache by its class.
template <size_t kClassCount> class BucketPool
{
    static_assert(kClassCount >= 1 && kClassCount <= 15, "the class table has 15 rows");

public:
    static constexpr size_t kHeaderSize = 16;
    static constexpr uint64_t kNoClass = std::numeric_limits<uint64_t>::max();

    BucketPool() = default;
    ~BucketPool()
    {
        for (Class& bucket : classes_)
        {
            while (bucket.head)
            {
                Header* next = bucket.head->next;
                std::free(bucket.head);
                bucket.head = next;
            }
        }
    }

    BucketPool(const BucketPool&) = delete;
    BucketPool& operator=(const BucketPool&) = delete;

    // The calling thread's pool, made on first use and destroyed with the thread.
    static BucketPool& current()
    {
        thread_local BucketPool pool;
        return pool;
    }

    static constexpr size_t blockSize(size_t class_index) { return size_t { 64 } << class_index; }
    static constexpr size_t maxFreeBlocks(size_t class_index) { return kMaxFree[class_index]; }

    // The class whose blocks hold |size| bytes behind the header; kNoClass when none does.
    static constexpr uint64_t classFor(size_t size)
    {
        if (size > std::numeric_limits<size_t>::max() - kHeaderSize)
            return kNoClass;
        const size_t need = size + kHeaderSize;
        for (size_t index = 0; index < kClassCount; ++index)
        {
            if (need <= blockSize(index))
                return index;
        }
        return kNoClass;
    }

    // Null when the system is out of memory or |size| cannot have a header.
    void* allocate(size_t size)
    {
        if (size > std::numeric_limits<size_t>::max() - kHeaderSize)
            return nullptr;
        const size_t need = size + kHeaderSize;
        const uint64_t class_index = classFor(size);

        Header* header;
        if (class_index == kNoClass)
        {
            header = static_cast<Header*>(std::malloc(need));
            if (!header)
                return nullptr;
            header->size = need;
        }
        else if (Class& bucket = classes_[class_index]; bucket.head)
        {
            header = bucket.head;
            bucket.head = header->next;
            --bucket.count;
            header->size = blockSize(class_index);
        }
        else
        {
            header = static_cast<Header*>(std::malloc(blockSize(class_index)));
            if (!header)
                return nullptr;
            header->size = blockSize(class_index);
        }
        header->class_index = class_index;
        return reinterpret_cast<unsigned char*>(header) + kHeaderSize;
    }

    void release(void* address)
    {
        if (!address)
            return;
        Header* header = reinterpret_cast<Header*>(static_cast<unsigned char*>(address) - kHeaderSize);
        const uint64_t class_index = header->class_index;
        if (class_index >= kClassCount)
        {
            std::free(header);
            return;
        }
        Class& bucket = classes_[class_index];
        if (bucket.count >= kMaxFree[class_index])
        {
            std::free(header);
            return;
        }
        header->next = bucket.head;
        bucket.head = header;
        ++bucket.count;
    }

    size_t freeBlocks(size_t class_index) const { return classes_[class_index].count; }

    // The bytes a block handed out by allocate() holds behind its header, at least what was asked.
    static size_t capacityOf(const void* address)
    {
        return reinterpret_cast<const Header*>(static_cast<const unsigned char*>(address) - kHeaderSize)
                   ->size -
               kHeaderSize;
    }

    // The class recorded in the header of a block handed out by allocate().
    static uint64_t classOf(const void* address)
    {
        return reinterpret_cast<const Header*>(static_cast<const unsigned char*>(address) - kHeaderSize)
            ->class_index;
    }

private:
    // On a free list the first word links to the next free block instead of holding the size.
    struct Header
    {
        union
        {
            uint64_t size;
            Header* next;
        };
        uint64_t class_index;
    };
    static_assert(sizeof(Header) == kHeaderSize);

    struct Class
    {
        Header* head = nullptr;
        size_t count = 0;
    };

    static constexpr std::array<size_t, 15> kMaxFree = { 256, 512, 64, 64, 64, 64, 16, 16,
                                                         16,  8,   8,  8,  4,  4,  2 };

    std::array<Class, kClassCount> classes_ {};
};

} // namespace base

#endif // BASE_NET_BUCKET_POOL_H
