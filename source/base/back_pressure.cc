#include "base/back_pressure.h"

#include <utility>

namespace base {

BackPressure::BackPressure(PendingBytes pending_bytes, HoldReader hold_reader)
    : pending_bytes_(std::move(pending_bytes)), hold_reader_(std::move(hold_reader))
{
}

void BackPressure::onQueued()
{
    if (holding_ || pending_bytes_() <= kBound)
        return;
    holding_ = true;
    hold_reader_(true);
}

void BackPressure::onWritten()
{
    if (!holding_ || pending_bytes_() > kBound)
        return;
    // Cleared first: the reader, let go, may queue enough to be held again before this returns.
    holding_ = false;
    hold_reader_(false);
}

} // namespace base
