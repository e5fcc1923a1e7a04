#ifndef BASE_NET_PEER_CLOSE_WATCH_H
#define BASE_NET_PEER_CLOSE_WATCH_H

#include <asio/io_context.hpp>
#include <asio/posix/stream_descriptor.hpp>

#include <cstdint>
#include <functional>
#include <memory>

namespace base {

// Tells once the peer of a connected stream socket (Unix or TCP) has closed its end or shut down
// its writing, without reading from the socket: a reader that holds back what has arrived still
// learns that nothing more comes and nobody waits for it any more. Lives on the thread of its
// io_context.
class PeerCloseWatch
{
public:
    explicit PeerCloseWatch(asio::io_context& io_context);
    ~PeerCloseWatch();

    // Watches |socket|, which must stay open while watched; |on_close| runs once from the event
    // loop when the peer has closed, also when it had before the call. Replaces any earlier watch.
    // False when the watch could not be set up (logged).
    bool start(int socket, std::function<void()> on_close);
    // Nothing of the current watch runs after this.
    void stop();

private:
    struct State;

    bool open();
    void waitForClose();

    // An epoll instance that holds the watched socket with the hang-up events alone: it becomes
    // readable when the peer closes, whatever data waits in the socket.
    asio::posix::stream_descriptor events_;
    int socket_ = -1;
    // Shared with the pending wait, which may complete after the watch is gone.
    std::shared_ptr<State> state_;

    PeerCloseWatch(const PeerCloseWatch&) = delete;
    PeerCloseWatch& operator=(const PeerCloseWatch&) = delete;
};

} // namespace base

#endif // BASE_NET_PEER_CLOSE_WATCH_H
