#ifndef BASE_THREADING_WORK_POOL_H
#define BASE_THREADING_WORK_POOL_H

// A standard header first: asio chooses its allocation functions by the library's configuration
// macros, and a file that came to asio before them would define those inline functions otherwise
// than every other file does.
#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include <asio/io_context.hpp>

namespace base {

// Takes heavy steps off an event loop's thread onto up to a given number of threads of its own,
// started as the work needs them. Jobs start in the order they were posted, several at once, and
// each job's continuation runs back on the owner's io_context after its work; continuations of
// jobs that finished close together run in one handler there, so a burst of jobs costs the owner's
// thread one wake-up. There is no order between continuations: callers that need one keep it.
// Owner-thread only, apart from what the jobs do.
class WorkPool
{
public:
    // |work| gets the index (below threads()) of the pool thread it runs on, so that it can use
    // state of that thread's own.
    using Work = std::function<void(int thread)>;

    WorkPool(asio::io_context& owner, int threads);
    // Waits for the jobs under way; jobs not begun and continuations not yet run are dropped.
    ~WorkPool();
    WorkPool(const WorkPool&) = delete;
    WorkPool& operator=(const WorkPool&) = delete;

    // The most threads the pool runs; 0 when it was made with none, and then nothing may be posted.
    int threads() const { return max_threads_; }

    // |work| runs on a pool thread, then |done| on the owner's thread; when the system refuses the
    // pool every thread, |work| runs on the owner's thread from its loop (with the index threads()). Whatever
    // the two share must be handed over with them (the thread's writes are seen by |done|). A job that
    // |owner_may_run| may instead be run by runOneHere().
    void post(Work work, std::function<void()> done, bool owner_may_run = false);

    // Runs the oldest job that no pool thread has begun on the calling owner's thread, when it may,
    // with the index threads(), and its continuation right after; false when there is none. An
    // owner with nothing else to do takes its share so: no wake-up of its own thread is needed.
    bool runOneHere();
    // The same, but only while no pool thread is running a job. Where the pool's threads have
    // processors of their own, the job under way ends soon and the ones queued behind it are theirs
    // as well: an owner that takes one only holds back its own work meanwhile.
    bool runOneHereWhileNoneUnderWay();

    // Whether the oldest job not begun may be run by the owner, without the mutex: a channel asks
    // at every step whether it has cipher work to take back. The answer may be stale by the time it
    // is used, and runOneHere() decides.
    bool hasJobForOwner() const { return shared_->front_for_owner.load(std::memory_order_relaxed); }

    // The number of threads for cipher work beside an I/O thread: up to |wanted|, and never more
    // than the machine's processors less the one the I/O thread needs.
    static int threadsBeside(int wanted);

private:
    struct Job
    {
        Work work;
        std::function<void()> done;
        bool owner_may_run = false;
    };

    // What the threads and the owner's hand-back handler share.
    struct Shared
    {
        std::mutex mutex;
        std::condition_variable wake;
        std::deque<Job> jobs;
        std::vector<std::function<void()>> finished;
        int idle = 0;
        int sleeping = 0;
        // Threads asked to wake that have not yet come back from their wait.
        int waking = 0;
        bool stopping = false;
        bool hand_back_posted = false;
        // Whether jobs.front() may be run by the owner, kept at every change of the queue.
        std::atomic<bool> front_for_owner = false;
        // Read and written on the owner's thread only: handlers that find it false do nothing.
        bool owner_alive = true;
    };

    bool takeOneHere(bool only_while_none_under_way);
    // Under the mutex, after the queue changed.
    static void noteFront(Shared& shared);
    static void run(const std::shared_ptr<Shared>& shared, asio::io_context& owner, int index);
    static void handBack(const std::shared_ptr<Shared>& shared);
    // Runs the oldest job not begun on the owner's thread, for a pool that got no thread at all.
    static void runOnOwner(const std::shared_ptr<Shared>& shared, int index);

    asio::io_context& owner_;
    const int max_threads_;
    std::shared_ptr<Shared> shared_;
    std::vector<std::thread> threads_;
};

} // namespace base

#endif // BASE_THREADING_WORK_POOL_H
