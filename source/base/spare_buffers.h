#ifndef BASE_SPARE_BUFFERS_H
#define BASE_SPARE_BUFFERS_H

#include <QByteArray>

#include <cstddef>
#include <vector>

#include "base/threading/idle_release_timer.h"

namespace base {

// Buffers a channel has finished with, kept to fill the next messages into: a fresh large one
// costs a page fault for every 4 KiB, and the allocator hands freed blocks back to the kernel at
// whim, so a stream of large messages swung between fast and slow runs. What is kept stays within
// a budget in bytes, and goes back to the allocator once the buffers have not been asked for
// during a period (IdleReleaseTimer): a session that once moved a large reply would otherwise hold
// it until it ends. Nothing is kept until a buffer worth keeping has been asked for: a channel that
// only sends large messages (a file agent's packets) would fill the budget and never use it.
// Lives on one thread, whose event loop releases it.
class SpareBuffers
{
public:
    struct Limits
    {
        // Smaller buffers come from the allocator's own caches at no cost.
        qsizetype smallest_kept = 0;
        // The capacity of all kept buffers together; a larger buffer is never kept.
        qsizetype budget_bytes = 0;
        size_t max_count = 0;
    };

    explicit SpareBuffers(const Limits& limits);
    SpareBuffers(const SpareBuffers&) = delete;
    SpareBuffers& operator=(const SpareBuffers&) = delete;

    // Keeps |buffer| when nobody else holds it, it fits the limits and a buffer has been asked for.
    void keep(QByteArray&& buffer);
    // A kept buffer of at least |size| bytes' capacity, or a null one.
    QByteArray take(qsizetype size);

    qsizetype bytes() const { return bytes_; }

private:
    void releaseAll();

    const Limits limits_;
    std::vector<QByteArray> buffers_;
    qsizetype bytes_ = 0;
    bool asked_ = false;
    IdleReleaseTimer idle_release_;
};

} // namespace base

#endif // BASE_SPARE_BUFFERS_H
