#include "base/net/anti_replay_window.h"

namespace base {

bool AntiReplayWindow::precheck(uint64_t counter) const
{
    if (counter == 0)
        return false;
    if (counter > highest_)
        return true;
    if (highest_ - counter >= kSize)
        return false;
    return !isSet(counter);
}

void AntiReplayWindow::commit(uint64_t counter)
{
    if (counter > highest_)
    {
        if (counter - highest_ >= kSize)
        {
            bitmap_.fill(0);
        }
        else
        {
            // These slots belonged to counters that now fall out of the window.
            for (uint64_t slot = highest_ + 1; slot <= counter; ++slot)
                setSlot(slot, false);
        }
        highest_ = counter;
    }
    setSlot(counter, true);
}

bool AntiReplayWindow::isSet(uint64_t counter) const
{
    return (bitmap_[(counter / 64) % kWords] >> (counter % 64)) & 1;
}

void AntiReplayWindow::setSlot(uint64_t counter, bool value)
{
    uint64_t& word = bitmap_[(counter / 64) % kWords];
    const uint64_t bit = uint64_t { 1 } << (counter % 64);
    word = value ? (word | bit) : (word & ~bit);
}

} // namespace base
