#ifndef BASE_NET_TCP_SERVER_H
#define BASE_NET_TCP_SERVER_H

#include <QList>
#include <QObject>
#include <QPointer>

#include <asio/ip/tcp.hpp>

#include <chrono>
#include <cstdint>
#include <deque>

#include "base/net/flood_guard.h"
#include "base/shared_pointer.h"

namespace base {

class ServerAuthenticator;
class TcpChannel;
class UserList;

// The listener for consoles that connect directly. Every accepted socket passes the flood guard,
// then runs the server side of the handshake on an NG channel; channels whose console has let 3 s
// pass since the accept or its previous message, or that are still authenticating after 10 s, are
// dropped; authenticated ones wait in a queue until the owner takes them. A socket whose address
// already has as many handshakes under way as it may waits, unread, until one of them ends, for at
// most 10 s. Lives on the thread that creates
// it, which must run the asio-based dispatcher.
class TcpServer : public QObject
{
    Q_OBJECT

public:
    using TimePoint = std::chrono::time_point<std::chrono::steady_clock, std::chrono::nanoseconds>;

    static constexpr std::chrono::seconds kPendingTimeout { 10 };
    // For each handshake message of the console, from the accept or its previous one: a console
    // answers at once, so a slot held longer is held by a stalled socket.
    static constexpr std::chrono::seconds kMessageTimeout { 3 };

    // Connects the tick of the worker whose thread this is (if any) to onTimer().
    explicit TcpServer(QObject* parent = nullptr);
    ~TcpServer() override;

    // An empty interface listens on every IPv4 and IPv6 address.
    bool start(uint16_t port, const QString& listen_interface);
    // The port listened on; 0 while not listening.
    uint16_t port() const;

    // Authenticators made after the call get this list; running ones keep theirs.
    void setUserList(SharedPointer<UserList> user_list);
    void setMaxPendingConnections(int count);
    void setMaxConnectionsPerMinute(int count);

    bool hasReadyConnections() const { return !ready_.isEmpty(); }
    // The oldest authenticated channel, paused; the caller owns it. Null when there is none.
    TcpChannel* nextReadyConnection();

    const FloodGuard& floodGuard() const { return flood_guard_; }
    int pendingCount() const { return static_cast<int>(pending_.size()); }
    // Sockets that wait for their address's turn; their handshake has not begun.
    int waitingCount() const { return static_cast<int>(waiting_.size()); }

public slots:
    // Drops pending channels that are too old.
    void onTimer(TimePoint now);

signals:
    void sig_newConnection();
    // A pending channel failed: its peer's address and the user name the console sent (empty when
    // it failed before naming one).
    void sig_errorOccurred(const QString& address, const QString& username);

private:
    struct PendingConnection
    {
        TcpChannel* channel;
        TimePoint start_time;
        QPointer<ServerAuthenticator> authenticator;
        asio::ip::address address;
    };

    struct WaitingConnection
    {
        asio::ip::tcp::socket socket;
        asio::ip::address address;
        TimePoint accept_time;
    };

    enum class ListenResult
    {
        LISTENING,
        NO_DUAL_STACK, // No socket for both families here; the IPv4 wildcard is the fallback.
        FAILED
    };

    ListenResult listen(const asio::ip::tcp::endpoint& endpoint, bool dual_stack);
    void doAccept();
    void onAccepted(asio::ip::tcp::socket socket);
    void startHandshake(asio::ip::tcp::socket socket, const asio::ip::address& address);
    // Starts the handshakes of the waiting sockets whose address has room again, oldest first; from
    // the loop, not from inside a channel's signal.
    void admitWaitingSoon();
    void admitWaiting();
    int pendingFrom(const asio::ip::address& address) const;
    void onChannelAuthenticated(const QPointer<TcpChannel>& channel,
                                const QPointer<ServerAuthenticator>& authenticator);
    void onChannelFailed(const QPointer<TcpChannel>& channel);
    void removePendingChannel(TcpChannel* channel);
    FloodGuard::PendingCounts pendingCounts(const asio::ip::tcp::socket& socket) const;
    // Drops the longest-silent pending channel of the address with the most of them.
    void dropOneOfBusiestAddress();
    void dropPending(const PendingConnection& pending);
    bool isStale(const PendingConnection& pending, TimePoint now) const;
    // The later of the accept and the console's latest handshake message.
    static TimePoint lastHeard(const PendingConnection& pending);

    SharedPointer<bool> alive_;
    asio::ip::tcp::acceptor acceptor_;
    SharedPointer<UserList> user_list_;
    FloodGuard flood_guard_;
    QList<PendingConnection> pending_;
    std::deque<WaitingConnection> waiting_;
    bool admit_posted_ = false;
    QList<TcpChannel*> ready_;
};

} // namespace base

#endif // BASE_NET_TCP_SERVER_H
