#ifndef BASE_IPC_IPC_SEND_BUFFER_H
#define BASE_IPC_IPC_SEND_BUFFER_H

#include <chrono>

namespace base {

// Decides how much of a link's writes the kernel may hold: more only while the reader keeps up.
// With the system's default (about 208 KiB) a writer that keeps a fast reader busy wakes for every
// fifth of a MiB, and those wake-ups, not the copies, are what a stream of small messages costs;
// a link whose reader is slow or has stopped keeps the default, so what it holds in the kernel
// stays small. A wait for room that ended soon after it began, twice in a row, shows a reader that
// keeps up; a long one shows one that has stopped. The kernel keeps what it already holds when
// the size comes down: a link that stops while grown holds at most the grown size (twice
// kGrownBytes, as the kernel counts), and once it moves on no more than the base, until its reader
// shows again that it keeps up.
class IpcSendBuffer
{
public:
    using Duration = std::chrono::steady_clock::duration;

    // Asked of the kernel while the reader keeps up.
    static constexpr int kGrownBytes = 1024 * 1024;
    static constexpr std::chrono::milliseconds kPromptWait { 20 };
    static constexpr std::chrono::milliseconds kStalledWait { 100 };
    static constexpr int kPromptWaitsToGrow = 2;

    enum class Change
    {
        NONE,
        GROW,  // To kGrownBytes.
        SHRINK // Back to the base.
    };

    // What the link's owner asked of the kernel; 0 for the system's default.
    void setBase(int bytes);
    int baseBytes() const { return base_bytes_; }

    // A wait for room in the socket ended after |waited|.
    Change onWaitEnded(Duration waited);
    // A new socket starts at the base.
    void reset();

private:
    int base_bytes_ = 0;
    int prompt_waits_ = 0;
    bool grown_ = false;
};

} // namespace base

#endif // BASE_IPC_IPC_SEND_BUFFER_H
