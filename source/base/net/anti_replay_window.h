#ifndef BASE_NET_ANTI_REPLAY_WINDOW_H
#define BASE_NET_ANTI_REPLAY_WINDOW_H

#include <array>
#include <cstdint>

namespace base {

// Remembers which datagram counters of a peer were accepted, over the 2048 most recent ones, so
// that a replayed or very old datagram is dropped. The check and the record are two steps: a
// datagram is checked before it is opened and recorded only once it has authenticated, so a forged
// datagram never moves the window.
class AntiReplayWindow
{
public:
    static constexpr uint64_t kSize = 2048;

    // True when a datagram with |counter| may be opened; changes nothing.
    bool precheck(uint64_t counter) const;

    // Records |counter|, which passed precheck() and whose datagram authenticated.
    void commit(uint64_t counter);

private:
    static constexpr uint64_t kWords = kSize / 64;

    bool isSet(uint64_t counter) const;
    void setSlot(uint64_t counter, bool value);

    uint64_t highest_ = 0;
    std::array<uint64_t, kWords> bitmap_ {};
};

} // namespace base

#endif // BASE_NET_ANTI_REPLAY_WINDOW_H
