#include "base/net/flood_guard.h"

#include <QtEndian>

#include <algorithm>

#include "base/logging/logging.h"

namespace base {

namespace {

constexpr FloodGuard::Duration kWarningInterval = std::chrono::seconds(30);

// A warning is due when none was written yet or the previous one is at least 30 s old.
bool isWarningDue(FloodGuard::TimePoint now, FloodGuard::TimePoint last_warning)
{
    return last_warning == FloodGuard::TimePoint() || now - last_warning >= kWarningInterval;
}

} // namespace

uint64_t FloodGuard::AddressHash::operator()(const asio::ip::address& address) const
{
    if (address.is_v4())
        return address.to_v4().to_uint();

    // The scope id is left out: addresses that differ only in it share a bucket and stay distinct
    // keys.
    const asio::ip::address_v6::bytes_type bytes = address.to_v6().to_bytes();
    return qFromLittleEndian<quint64>(bytes.data()) ^ qFromLittleEndian<quint64>(bytes.data() + 8);
}

FloodGuard::Admission FloodGuard::check(const asio::ip::tcp::socket& socket, const PendingCounts& pending)
{
    const TimePoint now = std::chrono::steady_clock::now();
    if (!checkAddress(now, socket))
        return Admission::REFUSE;

    std::error_code error_code;
    const asio::ip::tcp::endpoint endpoint = socket.remote_endpoint(error_code);
    if (!error_code && pending.from_address >= kMaxPendingPerAddress)
    {
        // An address's burst waits rather than being closed; what waits is bounded per address and,
        // against many addresses, by the pending cap.
        if (pending.waiting_from_address < kMaxWaitingPerAddress && pending.waiting < max_pending_)
            return Admission::WAIT;
        checkPendingFromAddress(now, endpoint.address(), pending.from_address);
        return Admission::REFUSE;
    }

    // Stalled sockets from a few addresses must not lock every other address out: the busiest one
    // gives up a slot as long as that leaves it with no fewer than the newcomer.
    if (pending.total >= max_pending_ && pending.busiest_address >= pending.from_address + 2)
        return Admission::ADMIT_IN_PLACE_OF_BUSIEST;
    return checkPending(now, pending.total) ? Admission::ADMIT : Admission::REFUSE;
}

void FloodGuard::setMaxPending(int max_pending)
{
    max_pending_ = max_pending;
    CHECK(max_pending_ > 0);
}

void FloodGuard::setRateLimit(std::chrono::seconds window, int max_per_window)
{
    CHECK(window.count() > 0);
    CHECK(max_per_window > 0);

    window_ = window;
    increment_ = window_ / max_per_window;
}

bool FloodGuard::checkAddress(TimePoint now, const asio::ip::tcp::socket& socket)
{
    if (!socket.is_open())
        return true;

    std::error_code error_code;
    const asio::ip::tcp::endpoint endpoint = socket.remote_endpoint(error_code);
    if (error_code)
        return true;

    return checkAddress(now, endpoint.address());
}

bool FloodGuard::checkAddress(TimePoint now, const asio::ip::address& address)
{
    auto it = table_.find(address);
    if (it != table_.end())
    {
        AddressState& state = it->second;
        const TimePoint candidate = std::max(state.arrival, now) + increment_;
        if (candidate - now <= window_)
        {
            state.arrival = candidate;
            return true;
        }

        ++state.rate_rejections;
        if (isWarningDue(now, last_rate_warning_))
        {
            LOG(WARNING).noquote().nospace()
                << "Per-address rate limit hit for " << QString::fromStdString(address.to_string())
                << "; rejected " << state.rate_rejections << " connection(s) since last warning";
            state.rate_rejections = 0;
            last_rate_warning_ = now;
        }
        return false;
    }

    if (table_.size() >= kMaxTrackedAddresses)
    {
        // An arrival time that has passed carries nothing: a new entry would start from now. Counts
        // not yet reported go with it.
        std::erase_if(table_, [now](const auto& entry) { return entry.second.arrival <= now; });
        if (table_.size() >= kMaxTrackedAddresses)
            return true;
    }

    table_.emplace(address, AddressState { now + increment_ });
    return true;
}

bool FloodGuard::checkPendingFromAddress(TimePoint now, const asio::ip::address& address,
                                         int pending_from_address)
{
    if (pending_from_address < kMaxPendingPerAddress)
        return true;

    // Every address that gets here has just passed the rate limit, so it has its entry unless the
    // table was full.
    auto it = table_.find(address);
    int rejections = 1;
    if (it != table_.end())
        rejections = ++it->second.pending_rejections;

    if (isWarningDue(now, last_address_pending_warning_))
    {
        LOG(WARNING).noquote().nospace()
            << "Pending connection limit per address reached for "
            << QString::fromStdString(address.to_string()) << " (" << pending_from_address << "); rejected "
            << rejections << " connection(s) since last warning";
        if (it != table_.end())
            it->second.pending_rejections = 0;
        last_address_pending_warning_ = now;
    }
    return false;
}

bool FloodGuard::checkPending(TimePoint now, int pending)
{
    if (pending < max_pending_)
        return true;

    ++pending_rejections_;
    if (!isWarningDue(now, last_pending_warning_))
        return false;

    LOG(WARNING).noquote().nospace() << "Pending connection limit reached (" << pending << "); rejected "
                                     << pending_rejections_ << " connection(s) since last warning";
    pending_rejections_ = 0;
    last_pending_warning_ = now;
    return false;
}

} // namespace base
