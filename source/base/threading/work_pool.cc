#include "base/threading/work_pool.h"

#include <asio/post.hpp>

#include <algorithm>
#include <optional>

#include "base/threading/thread_start.h"

namespace base {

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
        noteFront(*shared_);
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
    bool wake = false;
    {
        std::lock_guard lock(shared_->mutex);
        shared_->jobs.push_back({ std::move(work), std::move(done), owner_may_run });
        noteFront(*shared_);
        // A thread more only when every one is busy with a job of its own.
        start_thread = shared_->idle < static_cast<int>(shared_->jobs.size()) &&
                       static_cast<int>(threads_.size()) < max_threads_;
        // A thread already on its way up wakes the next itself when it finds more queued: a burst of
        // jobs costs the owner one wake-up, the most expensive call it makes for the pool.
        wake = !start_thread && shared_->sleeping > 0 && shared_->waking == 0;
        if (wake)
            ++shared_->waking;
    }
    if (start_thread)
    {
        const int index = static_cast<int>(threads_.size());
        std::optional<std::thread> thread = tryStartThread(
            "a work pool", [shared = shared_, &owner = owner_, index] { run(shared, owner, index); });
        if (thread)
        {
            threads_.push_back(std::move(*thread));
            return;
        }
        // The threads there are take the job once they are free; with none, the owner's loop does.
        if (threads_.empty())
        {
            asio::post(owner_, [shared = shared_, index = max_threads_] { runOnOwner(shared, index); });
            return;
        }
        std::lock_guard lock(shared_->mutex);
        wake = shared_->sleeping > 0 && shared_->waking == 0;
        if (wake)
            ++shared_->waking;
    }
    if (wake)
        shared_->wake.notify_one();
}

bool WorkPool::runOneHere()
{
    return takeOneHere(false);
}

bool WorkPool::runOneHereWhileNoneUnderWay()
{
    return takeOneHere(true);
}

bool WorkPool::takeOneHere(bool only_while_none_under_way)
{
    Job job;
    {
        std::lock_guard lock(shared_->mutex);
        if (shared_->jobs.empty() || !shared_->jobs.front().owner_may_run)
            return false;
        // A thread started and not yet waiting for work counts as under way: it takes the job next.
        const int under_way = static_cast<int>(threads_.size()) - shared_->idle;
        if (only_while_none_under_way && under_way > 0)
            return false;
        job = std::move(shared_->jobs.front());
        shared_->jobs.pop_front();
        noteFront(*shared_);
    }
    job.work(max_threads_);
    job.work = nullptr;
    job.done();
    return true;
}

// static
void WorkPool::runOnOwner(const std::shared_ptr<Shared>& shared, int index)
{
    if (!shared->owner_alive)
        return;
    Job job;
    {
        std::lock_guard lock(shared->mutex);
        // A pool thread that started later, or runOneHere(), may have taken it meanwhile.
        if (shared->jobs.empty())
            return;
        job = std::move(shared->jobs.front());
        shared->jobs.pop_front();
        noteFront(*shared);
    }
    job.work(index);
    job.work = nullptr;
    job.done();
}

// static
void WorkPool::noteFront(Shared& shared)
{
    shared.front_for_owner.store(!shared.jobs.empty() && shared.jobs.front().owner_may_run,
                                 std::memory_order_relaxed);
}

// static
void WorkPool::run(const std::shared_ptr<Shared>& shared, asio::io_context& owner, int index)
{
    std::unique_lock lock(shared->mutex);
    while (true)
    {
        ++shared->idle;
        while (!shared->stopping && shared->jobs.empty())
        {
            ++shared->sleeping;
            shared->wake.wait(lock);
            --shared->sleeping;
            // Every return counts, spurious ones too: the count may fall short, never overshoot,
            // so no job is left with every thread asleep.
            if (shared->waking > 0)
                --shared->waking;
        }
        --shared->idle;
        if (shared->stopping)
            return;

        Job job = std::move(shared->jobs.front());
        shared->jobs.pop_front();
        noteFront(*shared);
        const bool wake_next = !shared->jobs.empty() && shared->sleeping > shared->waking;
        if (wake_next)
            ++shared->waking;
        lock.unlock();
        if (wake_next)
            shared->wake.notify_one();
        job.work(index);
        job.work = nullptr;
        lock.lock();

        shared->finished.push_back(std::move(job.done));
        if (!shared->hand_back_posted)
        {
            shared->hand_back_posted = true;
            // The post may wake the owner's thread, a system call: the owner's own posts do not
            // wait for it on the mutex.
            lock.unlock();
            asio::post(owner, [shared] { handBack(shared); });
            lock.lock();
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
