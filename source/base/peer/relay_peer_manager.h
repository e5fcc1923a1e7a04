#ifndef BASE_PEER_RELAY_PEER_MANAGER_H
#define BASE_PEER_RELAY_PEER_MANAGER_H

#include <QList>
#include <QObject>

#include <chrono>
#include <functional>
#include <optional>
#include <utility>

#include "base/threading/worker.h"
#include "proto/router_peer.pb.h"

namespace base {

class Authenticator;
class RelayPeer;
class TcpChannel;

// Turns the router's connection offers into authenticated console channels: one relay peer per
// offer, at most 16 at a time, and the channels of the peers that succeeded queued with their
// offers. A peer stuck before its channel goes after 30 s; one whose console lets 3 s pass since the
// start of the handshake or its previous message, or is still authenticating after 10 s, goes as a
// direct console's would. Lives on a worker's thread and follows its tick.
class RelayPeerManager : public QObject
{
    Q_OBJECT

public:
    using TimePoint = Worker::TimePoint;
    using Clock = std::function<TimePoint()>;
    using PendingConnection = std::pair<TcpChannel*, proto::router::ConnectionOffer>;

    static constexpr int kMaxPendingPeers = 16;
    static constexpr std::chrono::seconds kConnectTimeout { 30 };

    explicit RelayPeerManager(QObject* parent);
    ~RelayPeerManager() override;

    // Takes ownership of |authenticator| in every case; a refused offer is dropped silently.
    void addConnectionOffer(const proto::router::ConnectionOffer& offer, Authenticator* authenticator);

    bool hasPendingConnections() const { return !ready_.isEmpty(); }
    // The oldest authenticated channel, now owned by the caller, with its offer; a null channel and
    // an empty offer when none waits.
    PendingConnection takePendingConnection();

    // The start times of peers come from this clock; tests give it the same synthetic time as the tick.
    void setClockForTesting(Clock clock);

signals:
    void sig_newPeerConnected();

private slots:
    void onTimer(base::Worker::TimePoint now);
    void onRelayConnectionReady();
    void onRelayConnectionError();

private:
    struct PendingPeer
    {
        RelayPeer* peer;
        TimePoint start_time;
        // When the channel began the console's handshake; unset before.
        std::optional<TimePoint> handshake_start;
    };

    void onAuthenticationStarted();
    // The console's handshake has run too long in all, or its console has been silent too long.
    static bool isStalled(const PendingPeer& pending, TimePoint now);
    void cleanup();
    void dropPeer(RelayPeer* peer);

    QList<PendingPeer> pending_;
    QList<PendingConnection> ready_;
    Clock clock_;

    Q_DISABLE_COPY_MOVE(RelayPeerManager)
};

} // namespace base

#endif // BASE_PEER_RELAY_PEER_MANAGER_H
