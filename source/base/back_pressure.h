#ifndef BASE_BACK_PRESSURE_H
#define BASE_BACK_PRESSURE_H

#include <cstdint>
#include <functional>

namespace base {

// Holds a reader back while the queue it feeds has more than kBound bytes waiting, and lets it read
// again once the queue has drained to the bound. A relay that stops reading leaves the rest with
// its peer's kernel buffers and, in turn, its peer's own queue: memory stays bounded at every hop
// and nothing is dropped.
class BackPressure
{
public:
    // The one bound of every relay, and the queue at which the desktop's overflow turns critical.
    static constexpr int64_t kBound = 1024 * 1024;

    using PendingBytes = std::function<int64_t()>;
    using HoldReader = std::function<void(bool hold)>;

    BackPressure(PendingBytes pending_bytes, HoldReader hold_reader);

    // After the reader's data went into the queue.
    void onQueued();
    // After some of the queue was written. The reader may be let go here and queue more at once.
    void onWritten();

    bool isHolding() const { return holding_; }

private:
    const PendingBytes pending_bytes_;
    const HoldReader hold_reader_;
    bool holding_ = false;
};

} // namespace base

#endif // BASE_BACK_PRESSURE_H
