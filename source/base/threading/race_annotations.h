#ifndef BASE_THREADING_RACE_ANNOTATIONS_H
#define BASE_THREADING_RACE_ANNOTATIONS_H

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

// Each hand-off is ordered through the closure object that Qt keeps for it, and through nothing else:
// an annotation shared by all hand-offs would order every closure after every other and hide the
// races between them. The copy that Qt stores is made on the posting thread, and its address is
// known to whichever thread runs or destroys it without reading anything the poster wrote.
template <typename Closure> class HandOff
{
public:
    explicit HandOff(Closure closure) : closure_(std::move(closure)) {}
    HandOff(const HandOff& other) : closure_(other.closure_) { TELVO_HAPPENS_BEFORE(this); }
    HandOff(HandOff&& other) : closure_(std::move(other.closure_)) { TELVO_HAPPENS_BEFORE(this); }
    ~HandOff() { TELVO_HAPPENS_AFTER(this); }

    void operator()()
    {
        TELVO_HAPPENS_AFTER(this);
        closure_();
        // Qt may free the closure on either thread.
        TELVO_HAPPENS_BEFORE(this);
    }

private:
    Closure closure_;
};

} // namespace internal

#endif

// Wraps a closure that is queued through Qt onto another thread, so that the checker sees the
// ordering that Qt's queue gives this closure: what the posting thread did before it comes before
// the closure runs, and the run comes before its destruction.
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
