#include "base/threading/work_pool.h"

#include <asio/post.hpp>

#include <algorithm>
#include <chrono>

namespace base {

namespace {

constexpr std::chrono::microseconds kLookBeforeSleeping(50);

// Tells the processor that the thread spins, so that it spends less power and leaves more of the
// core to its sibling.
void relax()
{
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#else
    std::this_thread::yield();
#endif
}

} // namespace

WorkPool::WorkPool(asio::io_context& owner, int threads)
    : owner_(owner), max_threads_(std::max(threads, 0)), shared_(std::make_shared<Shared>())
{
}

WorkPool::~WorkPool()
{
    shared_->owner_alive = false;
    {
        std::lock_guard lock(shared_->mutex);
        shared_->stopping = true;
        shared_->jobs.clear();
    }
    shared_->wake.notify_all();
    for (std::thread& thread : threads_)
        thread.join();
}

// static
int WorkPool::threadsBeside(int wanted)
{
    const int processors = static_cast<int>(std::thread::hardware_concurrency());
    return std::clamp(processors - 1, 0, std::max(wanted, 0));
}

void WorkPool::post(Work work, std::function<void()> done, bool owner_may_run)
{
    bool start_thread = false;
    bool sleeping = false;
    {
        std::lock_guard lock(shared_->mutex);
        shared_->jobs.push_back({ std::move(work), std::move(done), owner_may_run });
        // A thread more only when every one is busy with a job of its own.
        start_thread = shared_->idle < static_cast<int>(shared_->jobs.size()) &&
                       static_cast<int>(threads_.size()) < max_threads_;
        sleeping = shared_->sleeping > 0;
    }
    if (start_thread)
    {
        const int index = static_cast<int>(threads_.size());
        threads_.emplace_back([shared = shared_, &owner = owner_, index] { run(shared, owner, index); });
        return;
    }
    if (sleeping)
        shared_->wake.notify_one();
}

bool WorkPool::runOneHere()
{
    Job job;
    {
        std::lock_guard lock(shared_->mutex);
        if (shared_->jobs.empty() || !shared_->jobs.front().owner_may_run)
            return false;
        job = std::move(shared_->jobs.front());
        shared_->jobs.pop_front();
        shared_->queued.store(static_cast<int>(shared_->jobs.size()), std::memory_order_relaxed);
    }
    job.work(max_threads_);
    job.work = nullptr;
    job.done();
    return true;
}

// static
void WorkPool::run(const std::shared_ptr<Shared>& shared, asio::io_context& owner, int index)
{
    std::unique_lock lock(shared->mutex);
    while (true)
    {
        ++shared->idle;
        if (shared->jobs.empty() && !shared->stopping)
        {
            // Jobs tend to come in bursts: a thread that looks for the next one a little while
            // before it sleeps spares the poster the wake-up, which costs both sides more than the
            // look.
            lock.unlock();
            const auto until = std::chrono::steady_clock::now() + kLookBeforeSleeping;
            while (shared->queued.load(std::memory_order_relaxed) == 0 &&
                   std::chrono::steady_clock::now() < until)
                relax();
            lock.lock();
        }
        ++shared->sleeping;
        shared->wake.wait(lock, [&] { return shared->stopping || !shared->jobs.empty(); });
        --shared->sleeping;
        --shared->idle;
        if (shared->stopping)
            return;

        Job job = std::move(shared->jobs.front());
        shared->jobs.pop_front();
        shared->queued.store(static_cast<int>(shared->jobs.size()), std::memory_order_relaxed);
        lock.unlock();
        job.work(index);
        job.work = nullptr;
        lock.lock();

        shared->finished.push_back(std::move(job.done));
        if (!shared->hand_back_posted)
        {
            shared->hand_back_posted = true;
            asio::post(owner, [shared] { handBack(shared); });
        }
    }
}

// static
void WorkPool::handBack(const std::shared_ptr<Shared>& shared)
{
    std::vector<std::function<void()>> finished;
    {
        std::lock_guard lock(shared->mutex);
        finished.swap(shared->finished);
        shared->hand_back_posted = false;
    }
    for (std::function<void()>& done : finished)
    {
        // A continuation may end the pool's owner, and the pool with it.
        if (!shared->owner_alive)
            return;
        done();
    }
}

} // namespace base
