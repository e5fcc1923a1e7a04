#include "base/threading/ordered_work_thread.h"

#include <asio/post.hpp>

namespace base {

OrderedWorkThread::OrderedWorkThread(asio::io_context& owner)
    : owner_(owner), alive_(std::make_shared<bool>(true))
{
}

OrderedWorkThread::~OrderedWorkThread()
{
    *alive_ = false;
    if (!thread_)
        return;
    thread_->stop();
    thread_->join();
}

void OrderedWorkThread::post(std::function<void()> work, std::function<void()> done)
{
    if (!thread_)
        thread_ = std::make_unique<asio::thread_pool>(1);
    ++pending_;
    asio::post(*thread_, [this, work = std::move(work), done = std::move(done), alive = alive_]() mutable {
        work();
        // |this| is touched only on the owner's thread, and only while the flag says it exists.
        asio::post(owner_, [this, done = std::move(done), alive = std::move(alive)]() {
            if (!*alive)
                return;
            --pending_;
            done();
        });
    });
}

} // namespace base
