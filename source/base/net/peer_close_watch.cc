#include "base/net/peer_close_watch.h"

#include <asio/post.hpp>

#include <sys/epoll.h>
#include <unistd.h>

#include "base/logging/logging.h"
#include "base/system_error.h"

namespace base {

struct PeerCloseWatch::State
{
    // Counts the watches: a completion of an earlier one finds a newer number and does nothing.
    uint64_t generation = 0;
    std::function<void()> on_close;
};

PeerCloseWatch::PeerCloseWatch(asio::io_context& io_context)
    : events_(io_context), state_(std::make_shared<State>())
{
}

PeerCloseWatch::~PeerCloseWatch()
{
    stop();
}

bool PeerCloseWatch::open()
{
    if (events_.is_open())
        return true;
    const int events = epoll_create1(EPOLL_CLOEXEC);
    if (events < 0)
    {
        LOG(ERROR) << "epoll_create1 failed:" << SystemError::last().toString();
        return false;
    }
    std::error_code error;
    events_.assign(events, error);
    if (error)
    {
        LOG(ERROR) << "Unable to watch the epoll instance:" << error;
        ::close(events);
        return false;
    }
    return true;
}

bool PeerCloseWatch::start(int socket, std::function<void()> on_close)
{
    stop();
    if (!open())
        return false;

    // Level-triggered and without EPOLLIN: data that waits unread does not count, a hang-up does
    // for as long as it lasts. EPOLLHUP and EPOLLERR are always reported.
    epoll_event event {};
    event.events = EPOLLRDHUP;
    event.data.fd = socket;
    if (epoll_ctl(events_.native_handle(), EPOLL_CTL_ADD, socket, &event) != 0)
    {
        LOG(ERROR) << "epoll_ctl failed:" << SystemError::last().toString();
        return false;
    }
    socket_ = socket;
    state_->on_close = std::move(on_close);

    // A hang-up from before the call has woken nobody: it is looked for here, and the wait below
    // catches every later one.
    epoll_event ready {};
    if (epoll_wait(events_.native_handle(), &ready, 1, 0) > 0)
    {
        asio::post(events_.get_executor(), [state = state_, generation = state_->generation]() {
            if (state->generation == generation && state->on_close)
                std::exchange(state->on_close, nullptr)();
        });
        return true;
    }
    waitForClose();
    return true;
}

void PeerCloseWatch::waitForClose()
{
    events_.async_wait(asio::posix::stream_descriptor::wait_read,
                       [state = state_, generation = state_->generation](const std::error_code& error) {
                           if (error || state->generation != generation || !state->on_close)
                               return;
                           std::exchange(state->on_close, nullptr)();
                       });
}

void PeerCloseWatch::stop()
{
    ++state_->generation;
    state_->on_close = nullptr;
    if (socket_ < 0)
        return;
    std::error_code ignored;
    events_.cancel(ignored);
    // The socket may be closed already, which has taken it out of the set.
    epoll_ctl(events_.native_handle(), EPOLL_CTL_DEL, socket_, nullptr);
    socket_ = -1;
}

} // namespace base
