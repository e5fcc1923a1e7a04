#ifndef BASE_NET_FLOOD_GUARD_H
#define BASE_NET_FLOOD_GUARD_H

#include <asio/ip/address.hpp>
#include <asio/ip/tcp.hpp>

#include <chrono>
#include <cstdint>
#include <unordered_map>

namespace base {

// Decides whether an accepted socket may go on to authentication: a per-address rate limit (GCRA in
// its virtual-scheduling form), then a cap on the connections still authenticating from that address
// (those beyond it wait their turn, up to a bound) and one on all of them, so that a few silent
// sockets from one address cannot hold every slot. Used on the server's thread only.
class FloodGuard
{
public:
    using TimePoint = std::chrono::time_point<std::chrono::steady_clock, std::chrono::nanoseconds>;
    using Duration = std::chrono::nanoseconds;

    struct AddressHash
    {
        uint64_t operator()(const asio::ip::address& address) const;
    };

    FloodGuard() = default;

    // Connections from one address still authenticating.
    static constexpr int kMaxPendingPerAddress = 3;
    // Connections from one address that wait, unread, for one of its authenticating ones to finish:
    // several consoles behind one address, or one console opening several sessions, come at once.
    static constexpr int kMaxWaitingPerAddress = 8;

    enum class Admission
    {
        ADMIT,
        // Its address has as many authenticating as it may: the socket waits for one of them to end.
        WAIT,
        // The pending cap is full, but one address holds at least two more slots than the socket's:
        // the server drops one of that address's pending connections and admits the socket.
        ADMIT_IN_PLACE_OF_BUSIEST,
        REFUSE
    };

    struct PendingCounts
    {
        int total = 0;
        int from_address = 0;         // Those of |total| from the socket's address.
        int busiest_address = 0;      // The most of |total| that come from any one address.
        int waiting = 0;              // Connections waiting for their address's turn, from any address.
        int waiting_from_address = 0; // Those of |waiting| from the socket's address.
    };

    // The only test the server calls.
    Admission check(const asio::ip::tcp::socket& socket, const PendingCounts& pending);

    // |max_pending| must be greater than 0.
    void setMaxPending(int max_pending);
    // Both must be greater than 0.
    void setRateLimit(std::chrono::seconds window, int max_per_window);

    bool checkAddress(TimePoint now, const asio::ip::tcp::socket& socket);
    bool checkAddress(TimePoint now, const asio::ip::address& address);
    bool checkPending(TimePoint now, int pending);
    bool checkPendingFromAddress(TimePoint now, const asio::ip::address& address, int pending_from_address);

    int maxPending() const { return max_pending_; }
    Duration increment() const { return increment_; }
    Duration window() const { return window_; }
    size_t trackedAddresses() const { return table_.size(); }

private:
    // Purging the table when it is full is linear, so this also bounds that work.
    static constexpr size_t kMaxTrackedAddresses = 10000;

    int max_pending_ = 32;
    Duration increment_ = std::chrono::seconds(1);
    Duration window_ = std::chrono::seconds(60);
    struct AddressState
    {
        TimePoint arrival; // The theoretical arrival time of the rate limit.
        // Refusals not yet reported: each warning line names one address and counts only its own.
        int rate_rejections = 0;
        int pending_rejections = 0;
    };
    std::unordered_map<asio::ip::address, AddressState, AddressHash> table_;

    TimePoint last_rate_warning_ {};
    TimePoint last_pending_warning_ {};
    int pending_rejections_ = 0;
    TimePoint last_address_pending_warning_ {};
};

} // namespace base

#endif // BASE_NET_FLOOD_GUARD_H
