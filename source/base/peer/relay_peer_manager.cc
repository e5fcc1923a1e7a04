#include "base/peer/relay_peer_manager.h"

#include "base/logging/logging.h"
#include "base/net/tcp_channel.h"
#include "base/net/tcp_server.h"
#include "base/peer/authenticator.h"
#include "base/peer/relay_peer.h"

namespace base {

RelayPeerManager::RelayPeerManager(QObject* parent)
    : QObject(parent), clock_([]() { return std::chrono::steady_clock::now(); })
{
    LOG(INFO) << "Ctor";

    Worker* worker = Worker::current_worker_;
    CHECK(worker) << "RelayPeerManager must be made on a worker's thread";
    connect(worker, &Worker::sig_tick, this, &RelayPeerManager::onTimer);
}

RelayPeerManager::~RelayPeerManager()
{
    LOG(INFO) << "Dtor";
}

void RelayPeerManager::addConnectionOffer(const proto::router::ConnectionOffer& offer,
                                          Authenticator* authenticator)
{
    if (pending_.size() >= kMaxPendingPeers)
    {
        LOG(ERROR) << "Too many pending relay connections:" << pending_.size();
        authenticator->deleteLater();
        return;
    }

    RelayPeer* peer = new RelayPeer(authenticator, this);
    connect(peer, &RelayPeer::sig_connectionError, this, &RelayPeerManager::onRelayConnectionError);
    connect(peer, &RelayPeer::sig_connectionReady, this, &RelayPeerManager::onRelayConnectionReady);
    connect(peer, &RelayPeer::sig_authenticationStarted, this, &RelayPeerManager::onAuthenticationStarted);

    pending_.append({ peer, clock_(), std::nullopt });
    peer->start(offer);
}

RelayPeerManager::PendingConnection RelayPeerManager::takePendingConnection()
{
    if (ready_.isEmpty())
        return { nullptr, proto::router::ConnectionOffer() };

    PendingConnection connection = ready_.takeFirst();
    connection.first->setParent(nullptr);
    return connection;
}

void RelayPeerManager::setClockForTesting(Clock clock)
{
    clock_ = std::move(clock);
}

void RelayPeerManager::onTimer(Worker::TimePoint now)
{
    for (auto it = pending_.begin(); it != pending_.end();)
    {
        if (!it->peer->hasChannel() && now - it->start_time >= kConnectTimeout)
        {
            LOG(WARNING) << "Dropped relay connection stuck in the connect phase";
        }
        else if (it->peer->hasChannel() && isStalled(*it, now))
        {
            LOG(WARNING) << "Dropped relayed console whose handshake stalled";
        }
        else
        {
            ++it;
            continue;
        }
        dropPeer(it->peer);
        it = pending_.erase(it);
    }
}

void RelayPeerManager::onAuthenticationStarted()
{
    for (PendingPeer& pending : pending_)
    {
        if (pending.peer == sender())
            pending.handshake_start = clock_();
    }
}

// static
bool RelayPeerManager::isStalled(const PendingPeer& pending, TimePoint now)
{
    // A relayed console holds a pending slot as a direct one does: the same deadlines bound it.
    const TimePoint start = pending.handshake_start.value_or(pending.start_time);
    TimePoint last_heard = start;
    if (const std::optional<std::chrono::steady_clock::time_point> received = pending.peer->lastReceived())
        last_heard = std::max(start, TimePoint(*received));
    return now - start >= TcpServer::kPendingTimeout || now - last_heard >= TcpServer::kMessageTimeout;
}

void RelayPeerManager::onRelayConnectionReady()
{
    RelayPeer* peer = qobject_cast<RelayPeer*>(sender());
    if (peer && peer->hasChannel())
    {
        TcpChannel* channel = peer->takeChannel();
        channel->setParent(this);

        proto::router::ConnectionOffer offer;
        offer.CopyFrom(peer->offer());
        ready_.append({ channel, std::move(offer) });
        emit sig_newPeerConnected();
    }

    cleanup();
}

void RelayPeerManager::onRelayConnectionError()
{
    cleanup();
}

void RelayPeerManager::cleanup()
{
    for (auto it = pending_.begin(); it != pending_.end();)
    {
        if (it->peer->isFinished())
        {
            dropPeer(it->peer);
            it = pending_.erase(it);
        }
        else
        {
            ++it;
        }
    }
}

void RelayPeerManager::dropPeer(RelayPeer* peer)
{
    // The peer is still running its signal's emission: it goes later, from the event loop.
    peer->disconnect(this);
    peer->deleteLater();
}

} // namespace base
