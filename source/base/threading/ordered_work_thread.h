#ifndef BASE_THREADING_ORDERED_WORK_THREAD_H
#define BASE_THREADING_ORDERED_WORK_THREAD_H

// A standard header first: asio chooses its allocation functions by the library's configuration
// macros, and a file that came to asio before them would define those inline functions otherwise
// than every other file does.
#include <functional>
#include <memory>

#include <asio/io_context.hpp>
#include <asio/thread_pool.hpp>

namespace base {

// Takes heavy steps off an event loop's thread: each job runs on one thread of its own, and its
// continuation back on the owner's io_context, both in the order the jobs were posted. The thread
// starts with the first job. Owner-thread only, apart from what the jobs do.
class OrderedWorkThread
{
public:
    explicit OrderedWorkThread(asio::io_context& owner);
    // Waits for a job under way; jobs not begun and continuations not yet run are dropped.
    ~OrderedWorkThread();
    OrderedWorkThread(const OrderedWorkThread&) = delete;
    OrderedWorkThread& operator=(const OrderedWorkThread&) = delete;

    // |work| runs on the thread, then |done| on the owner's thread. Whatever the two share
    // must be handed over with them (the thread's writes are seen by |done|).
    void post(std::function<void()> work, std::function<void()> done);

    // Jobs whose continuation has not run yet.
    int pending() const { return pending_; }

private:
    asio::io_context& owner_;
    std::unique_ptr<asio::thread_pool> thread_;
    // Read and written on the owner's thread only; continuations that find it false are dropped.
    std::shared_ptr<bool> alive_;
    int pending_ = 0;
};

} // namespace base

#endif // BASE_THREADING_ORDERED_WORK_THREAD_H
