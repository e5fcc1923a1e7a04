#ifndef BASE_THREADING_RACE_ANNOTATIONS_H
#define BASE_THREADING_RACE_ANNOTATIONS_H

#include <QAbstractEventDispatcher>
#include <QThread>

#include <utility>

// Qt's mutexes, semaphores and event queues synchronize in code that ThreadSanitizer does not see
// (Qt is not built with it, and its locks use futexes directly). Where work is handed from one
// thread to another through Qt, these annotations tell the checker about the ordering that Qt
// provides; in every other build they compile to nothing.

#if defined(__SANITIZE_THREAD__)
#define TELVO_THREAD_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define TELVO_THREAD_SANITIZER 1
#endif
#endif

#if defined(TELVO_THREAD_SANITIZER)
extern "C" void __tsan_acquire(void* address);
extern "C" void __tsan_release(void* address);
#define TELVO_HAPPENS_BEFORE(address) __tsan_release(static_cast<void*>(address))
#define TELVO_HAPPENS_AFTER(address) __tsan_acquire(static_cast<void*>(address))
#else
#define TELVO_HAPPENS_BEFORE(address) static_cast<void>(address)
#define TELVO_HAPPENS_AFTER(address) static_cast<void>(address)
#endif

namespace base {

#if defined(TELVO_THREAD_SANITIZER)

namespace internal {

// What a handed-off closure did, for whichever thread destroys it (Qt may free it on either).
inline char g_hand_off_done;

template <typename Closure> class HandOff
{
public:
    explicit HandOff(Closure closure) : closure_(std::move(closure)) {}
    HandOff(const HandOff&) = default;
    HandOff(HandOff&&) = default;
    ~HandOff() { TELVO_HAPPENS_AFTER(&g_hand_off_done); }

    void operator()()
    {
        // The dispatcher is found through Qt, whose memory the checker does not watch, so nothing of
        // this closure is read before the posting thread's wakeUp() is taken in.
        TELVO_HAPPENS_AFTER(QThread::currentThread()->eventDispatcher());
        closure_();
        TELVO_HAPPENS_BEFORE(&g_hand_off_done);
    }

private:
    Closure closure_;
};

} // namespace internal

#endif

// Wraps a closure that is queued through Qt onto a thread with the asio-based dispatcher, so that
// the checker sees the ordering that Qt's queue gives: what the posting thread did before its
// wakeUp() comes before the closure, and the closure comes before its destruction.
template <typename Closure> auto handOff(Closure closure)
{
#if defined(TELVO_THREAD_SANITIZER)
    return internal::HandOff<Closure>(std::move(closure));
#else
    return closure;
#endif
}

} // namespace base

#endif // BASE_THREADING_RACE_ANNOTATIONS_H
