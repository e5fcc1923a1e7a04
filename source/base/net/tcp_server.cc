#include "base/net/tcp_server.h"

#include <QTimer>

#include <asio/ip/v6_only.hpp>

#include <algorithm>
#include <unordered_map>

#include "base/logging/logging.h"
#include "base/net/tcp_channel_ng.h"
#include "base/peer/server_authenticator.h"
#include "base/peer/user_list.h"
#include "base/threading/asio_event_dispatcher.h"
#include "base/threading/worker.h"

namespace base {

namespace {

constexpr int kListenBacklog = 128;
constexpr std::chrono::milliseconds kAcceptRetryDelay { 1000 };
constexpr std::chrono::seconds kRateWindow { 60 };

} // namespace

TcpServer::TcpServer(QObject* parent)
    : QObject(parent), alive_(SharedPointer<bool>::make(true)), acceptor_(AsioEventDispatcher::ioContext())
{
    if (Worker* worker = Worker::current_worker_)
        connect(worker, &Worker::sig_tick, this, &TcpServer::onTimer);
}

TcpServer::~TcpServer()
{
    *alive_ = false;

    std::error_code ignored;
    acceptor_.close(ignored);

    // The channels go with their QObject parent; nothing is reported for them.
    ready_.clear();
    pending_.clear();
    waiting_.clear();
}

bool TcpServer::start(uint16_t port, const QString& listen_interface)
{
    if (acceptor_.is_open())
    {
        LOG(ERROR) << "Tcp server is already started";
        return false;
    }

    LOG(INFO).noquote() << "Listen interface:"
                        << (listen_interface.isEmpty() ? QString("ANY") : listen_interface) << ":" << port;

    if (!listen_interface.isEmpty())
    {
        std::error_code error_code;
        const asio::ip::address address =
            asio::ip::make_address(listen_interface.toLocal8Bit().toStdString(), error_code);
        if (error_code)
        {
            LOG(ERROR) << "Invalid listen address:" << listen_interface << "(" << error_code << ")";
            return false;
        }
        return listen(asio::ip::tcp::endpoint(address, port), false) == ListenResult::LISTENING;
    }

    // One socket for both families, whatever the system's default for IPv6-only sockets is; a
    // system without IPv6 gets the IPv4 wildcard instead.
    const ListenResult result = listen(asio::ip::tcp::endpoint(asio::ip::address_v6::any(), port), true);
    if (result != ListenResult::NO_DUAL_STACK)
        return result == ListenResult::LISTENING;
    return listen(asio::ip::tcp::endpoint(asio::ip::address_v4::any(), port), false) ==
           ListenResult::LISTENING;
}

TcpServer::ListenResult TcpServer::listen(const asio::ip::tcp::endpoint& endpoint, bool dual_stack)
{
    std::error_code error_code;
    acceptor_.open(endpoint.protocol(), error_code);
    if (error_code)
    {
        if (dual_stack)
        {
            LOG(WARNING) << "No IPv6 socket, listening on IPv4 only:" << error_code;
            return ListenResult::NO_DUAL_STACK;
        }
        LOG(ERROR) << "acceptor::open failed:" << error_code;
        return ListenResult::FAILED;
    }

    if (dual_stack)
    {
        acceptor_.set_option(asio::ip::v6_only(false), error_code);
        if (error_code)
        {
            LOG(WARNING) << "No dual-stack IPv6 socket, listening on IPv4 only:" << error_code;
            acceptor_.close(error_code);
            return ListenResult::NO_DUAL_STACK;
        }
    }

    // Failures from here on are final: a port in use is in use for IPv4 as well.
    std::error_code ignored;
    acceptor_.set_option(asio::ip::tcp::acceptor::reuse_address(true), error_code);
    if (error_code)
    {
        LOG(ERROR) << "acceptor::set_option failed:" << error_code;
        acceptor_.close(ignored);
        return ListenResult::FAILED;
    }

    acceptor_.bind(endpoint, error_code);
    if (error_code)
    {
        LOG(ERROR) << "acceptor::bind failed:" << error_code;
        acceptor_.close(ignored);
        return ListenResult::FAILED;
    }

    acceptor_.listen(kListenBacklog, error_code);
    if (error_code)
    {
        LOG(ERROR) << "acceptor::listen failed:" << error_code;
        acceptor_.close(ignored);
        return ListenResult::FAILED;
    }

    doAccept();
    return ListenResult::LISTENING;
}

uint16_t TcpServer::port() const
{
    std::error_code error_code;
    const asio::ip::tcp::endpoint endpoint = acceptor_.local_endpoint(error_code);
    return error_code ? 0 : endpoint.port();
}

void TcpServer::setUserList(SharedPointer<UserList> user_list)
{
    user_list_ = std::move(user_list);
}

void TcpServer::setMaxPendingConnections(int count)
{
    if (count <= 0)
    {
        LOG(ERROR) << "Invalid max pending connections:" << count;
        return;
    }
    flood_guard_.setMaxPending(count);
}

void TcpServer::setMaxConnectionsPerMinute(int count)
{
    if (count <= 0)
    {
        LOG(ERROR) << "Invalid max connections per minute:" << count;
        return;
    }
    flood_guard_.setRateLimit(kRateWindow, count);
}

TcpChannel* TcpServer::nextReadyConnection()
{
    if (ready_.isEmpty())
        return nullptr;

    TcpChannel* channel = ready_.takeFirst();
    channel->setParent(nullptr);
    return channel;
}

void TcpServer::onTimer(TimePoint now)
{
    QList<PendingConnection> stale;
    for (const PendingConnection& pending : std::as_const(pending_))
    {
        if (isStale(pending, now))
            stale.append(pending);
    }

    // A socket that waited for its address's turn as long as a whole handshake may take.
    const size_t waited_too_long = std::erase_if(waiting_, [now](const WaitingConnection& waiting) {
        return now - waiting.accept_time >= kPendingTimeout;
    });

    if (stale.isEmpty() && waited_too_long == 0)
        return;

    LOG(WARNING) << "Dropped stale pending connections:"
                 << stale.size() + static_cast<qsizetype>(waited_too_long);

    for (const PendingConnection& pending : std::as_const(stale))
        dropPending(pending);
}

void TcpServer::dropPending(const PendingConnection& pending)
{
    // A console that named a user and never proved its password has failed that login.
    const QString user_name =
        pending.authenticator ? QString::fromStdString(pending.authenticator->userName()) : QString();
    const QString address = QString::fromStdString(pending.channel->peerAddress());

    removePendingChannel(pending.channel);
    pending.channel->deleteLater();

    if (!user_name.isEmpty())
        emit sig_errorOccurred(address, user_name);
}

TcpServer::TimePoint TcpServer::lastHeard(const PendingConnection& pending)
{
    if (pending.authenticator && pending.authenticator->hasReceived())
        return std::max(pending.start_time, TimePoint(pending.authenticator->lastReceived()));
    return pending.start_time;
}

bool TcpServer::isStale(const PendingConnection& pending, TimePoint now) const
{
    return now - pending.start_time >= kPendingTimeout || now - lastHeard(pending) >= kMessageTimeout;
}

FloodGuard::PendingCounts TcpServer::pendingCounts(const asio::ip::tcp::socket& socket) const
{
    FloodGuard::PendingCounts counts;
    counts.total = pendingCount();
    counts.waiting = waitingCount();

    std::error_code error_code;
    const asio::ip::tcp::endpoint endpoint = socket.remote_endpoint(error_code);

    std::unordered_map<asio::ip::address, int, FloodGuard::AddressHash> per_address;
    for (const PendingConnection& pending : std::as_const(pending_))
        counts.busiest_address = std::max(counts.busiest_address, ++per_address[pending.address]);
    if (!error_code)
    {
        counts.from_address = per_address[endpoint.address()];
        counts.waiting_from_address = static_cast<int>(
            std::count_if(waiting_.cbegin(), waiting_.cend(), [&](const WaitingConnection& waiting) {
                return waiting.address == endpoint.address();
            }));
    }
    return counts;
}

void TcpServer::dropOneOfBusiestAddress()
{
    std::unordered_map<asio::ip::address, int, FloodGuard::AddressHash> per_address;
    const asio::ip::address* busiest = nullptr;
    for (const PendingConnection& pending : std::as_const(pending_))
    {
        const int count = ++per_address[pending.address];
        if (!busiest || count > per_address[*busiest])
            busiest = &pending.address;
    }
    if (!busiest)
        return;

    const PendingConnection* quietest = nullptr;
    for (const PendingConnection& pending : std::as_const(pending_))
    {
        if (pending.address == *busiest && (!quietest || lastHeard(pending) < lastHeard(*quietest)))
            quietest = &pending;
    }

    LOG(TRACE).noquote() << "Pending connection limit reached; dropped the quietest pending connection of"
                         << QString::fromStdString(busiest->to_string());
    dropPending(PendingConnection(*quietest));
}

void TcpServer::doAccept()
{
    acceptor_.async_accept(
        [this, alive = alive_](const std::error_code& error_code, asio::ip::tcp::socket socket) mutable {
            if (!*alive)
                return;

            if (error_code)
            {
                if (error_code == asio::error::operation_aborted)
                    return;

                LOG(ERROR) << "Error while accepting connection:" << error_code;
                QTimer::singleShot(kAcceptRetryDelay, Qt::PreciseTimer, this, [this, alive]() {
                    if (*alive)
                        doAccept();
                });
                return;
            }

            onAccepted(std::move(socket));
        });
}

void TcpServer::onAccepted(asio::ip::tcp::socket socket)
{
    const FloodGuard::Admission admission = flood_guard_.check(socket, pendingCounts(socket));
    if (admission == FloodGuard::Admission::REFUSE)
    {
        LOG(TRACE) << "Connection rejected by flood guard";
        doAccept();
        return;
    }
    std::error_code error_code;
    const asio::ip::address address = socket.remote_endpoint(error_code).address();
    if (admission == FloodGuard::Admission::WAIT)
    {
        waiting_.push_back({ std::move(socket), address, std::chrono::steady_clock::now() });
        doAccept();
        return;
    }
    if (admission == FloodGuard::Admission::ADMIT_IN_PLACE_OF_BUSIEST)
        dropOneOfBusiestAddress();

    startHandshake(std::move(socket), address);
    doAccept();
}

void TcpServer::startHandshake(asio::ip::tcp::socket socket, const asio::ip::address& address)
{
    ServerAuthenticator* authenticator = new ServerAuthenticator();
    authenticator->setUserList(user_list_);

    TcpChannel* channel = new TcpChannelNG(TcpChannel::Type::DIRECT, std::move(socket), authenticator, this);
    const QPointer<TcpChannel> guarded_channel(channel);
    const QPointer<ServerAuthenticator> guarded_authenticator(authenticator);

    connect(channel, &TcpChannel::sig_authenticated, this, [this, guarded_channel, guarded_authenticator]() {
        onChannelAuthenticated(guarded_channel, guarded_authenticator);
    });
    connect(channel, &TcpChannel::sig_errorOccurred, this,
            [this, guarded_channel]() { onChannelFailed(guarded_channel); });

    pending_.append({ channel, std::chrono::steady_clock::now(), guarded_authenticator, address });
    channel->doAuthentication();
}

int TcpServer::pendingFrom(const asio::ip::address& address) const
{
    return static_cast<int>(
        std::count_if(pending_.cbegin(), pending_.cend(),
                      [&](const PendingConnection& pending) { return pending.address == address; }));
}

void TcpServer::admitWaitingSoon()
{
    if (waiting_.empty() || admit_posted_)
        return;
    admit_posted_ = true;
    QTimer::singleShot(0, this, [this]() {
        admit_posted_ = false;
        admitWaiting();
    });
}

void TcpServer::admitWaiting()
{
    for (auto it = waiting_.begin(); it != waiting_.end() && pendingCount() < flood_guard_.maxPending();)
    {
        if (pendingFrom(it->address) >= FloodGuard::kMaxPendingPerAddress)
        {
            ++it;
            continue;
        }
        asio::ip::tcp::socket socket = std::move(it->socket);
        const asio::ip::address address = it->address;
        it = waiting_.erase(it);
        startHandshake(std::move(socket), address);
    }
}

void TcpServer::onChannelAuthenticated(const QPointer<TcpChannel>& channel,
                                       const QPointer<ServerAuthenticator>& authenticator)
{
    if (!channel)
        return;

    removePendingChannel(channel);

    // A console that only checks whether it can log in gets nothing more.
    if (authenticator && authenticator->probe())
    {
        channel->deleteLater();
        return;
    }

    ready_.append(channel);
    emit sig_newConnection();
}

void TcpServer::onChannelFailed(const QPointer<TcpChannel>& channel)
{
    if (!channel)
        return;

    removePendingChannel(channel);
    emit sig_errorOccurred(QString::fromStdString(channel->peerAddress()),
                           QString::fromStdString(channel->userName()));
    channel->deleteLater();
}

void TcpServer::removePendingChannel(TcpChannel* channel)
{
    disconnect(channel, nullptr, this, nullptr);

    for (auto it = pending_.begin(); it != pending_.end(); ++it)
    {
        if (it->channel == channel)
        {
            pending_.erase(it);
            admitWaitingSoon();
            return;
        }
    }
}

} // namespace base
