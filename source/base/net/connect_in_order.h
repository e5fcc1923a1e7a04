#ifndef BASE_NET_CONNECT_IN_ORDER_H
#define BASE_NET_CONNECT_IN_ORDER_H

#include <asio/ip/tcp.hpp>

#include <iterator>
#include <system_error>
#include <utility>

namespace base {

// Connects |socket| to the resolved |endpoints| in their order, trying the next one after a failed
// attempt, as asio::async_connect does. Unlike asio::async_connect it touches the socket only while
// |alive()| holds, so the socket's owner may be destroyed while an attempt is pending; asio's version
// reads the destroyed socket when the cancelled attempt completes. |handler| gets the outcome of the
// last attempt and its endpoint, and is not called once |alive()| is false.
template <typename Alive, typename Handler>
void connectInOrder(asio::ip::tcp::socket& socket, const asio::ip::tcp::resolver::results_type& endpoints,
                    Alive alive, Handler handler)
{
    struct Attempt
    {
        static void start(asio::ip::tcp::socket& socket, asio::ip::tcp::resolver::results_type endpoints,
                          asio::ip::tcp::resolver::results_type::const_iterator it, Alive alive,
                          Handler handler)
        {
            const asio::ip::tcp::endpoint endpoint = it->endpoint();
            socket.async_connect(
                endpoint, [&socket, endpoints = std::move(endpoints), it, endpoint, alive = std::move(alive),
                           handler = std::move(handler)](const std::error_code& error) mutable {
                    if (!alive())
                        return;
                    const auto next = std::next(it);
                    if (!error || error == asio::error::operation_aborted || next == endpoints.end())
                    {
                        handler(error, endpoint);
                        return;
                    }
                    std::error_code ignored;
                    socket.close(ignored);
                    start(socket, std::move(endpoints), next, std::move(alive), std::move(handler));
                });
        }
    };

    if (endpoints.empty())
    {
        handler(asio::error::not_found, asio::ip::tcp::endpoint());
        return;
    }
    Attempt::start(socket, endpoints, endpoints.begin(), std::move(alive), std::move(handler));
}

} // namespace base

#endif // BASE_NET_CONNECT_IN_ORDER_H
