#ifndef BASE_IPC_IPC_SPARE_BUFFERS_H
#define BASE_IPC_IPC_SPARE_BUFFERS_H

#include <QByteArray>

#include <vector>

namespace base {

// Large buffers a channel has finished with, kept to receive the next large messages into: a fresh
// one costs a page fault for every 4 KiB, and the allocator hands freed blocks back to the kernel at
// whim, so a relay of 64 KiB messages swung between fast and slow runs. The buffers kept stay
// within a budget, except that the largest is kept whatever its size. Only a channel that receives
// large messages keeps any: one that only sends them (a file agent's packets, the service's upload
// packets) would hold megabytes for as long as its session lasts, never to use them.
class IpcSpareBuffers
{
public:
    // Smaller buffers come from the allocator's own caches at no cost.
    static constexpr qsizetype kSmallestKept = 64 * 1024;
    // Enough for one write batch of messages in flight (see IpcWriteQueue::kMaxBatchBytes) and the
    // one behind it.
    static constexpr qsizetype kBudgetBytes = 2 * 1024 * 1024;

    // Keeps |buffer| when nobody else holds it, it is worth keeping and a large message has been
    // asked for.
    void keep(QByteArray&& buffer);
    // A kept buffer of at least |size| bytes' capacity, or a null one. Asking for a large one is
    // what makes buffers worth keeping from then on.
    QByteArray take(qsizetype size);

    qsizetype bytes() const { return bytes_; }

private:
    std::vector<QByteArray> buffers_;
    qsizetype bytes_ = 0;
    bool receives_large_ = false;
};

} // namespace base

#endif // BASE_IPC_IPC_SPARE_BUFFERS_H
