#ifndef BASE_NET_CONNECT_IN_ORDER_H
#define BASE_NET_CONNECT_IN_ORDER_H

#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>

#include <iterator>
#include <string>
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

// asio's resolver starts a thread of its own on the first resolve of an io_context, and a thread the
// system refuses (the unit's task limit, a machine whose process table is full) is thrown out of
// async_resolve, through the caller's event handler, which ends the process. |handler| gets the
// refusal as the resolve's error instead, from the io_context's loop.
template <typename Handler>
void resolveOrFail(asio::ip::tcp::resolver& resolver, const std::string& host, const std::string& service,
                   Handler handler)
{
    try
    {
        resolver.async_resolve(host, service, handler);
    }
    catch (const std::system_error& error)
    {
        asio::post(resolver.get_executor(), [handler = std::move(handler), code = error.code()]() mutable {
            handler(code, asio::ip::tcp::resolver::results_type());
        });
    }
}

} // namespace base

#endif // BASE_NET_CONNECT_IN_ORDER_H
