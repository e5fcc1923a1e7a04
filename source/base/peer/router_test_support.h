#ifndef BASE_PEER_ROUTER_TEST_SUPPORT_H
#define BASE_PEER_ROUTER_TEST_SUPPORT_H

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>

#include <asio/ip/tcp.hpp>

#include <memory>

#include "base/crypto/secure_byte_array.h"
#include "base/net/tcp_channel.h"
#include "proto/router_host.pb.h"
#include "proto/router_peer.pb.h"

namespace base {

// A router on 127.0.0.1 that authenticates hosts anonymously with its own key pair, records what
// they send and sends them what a test tells it. Lives on the calling thread's asio loop.
class FakeRouter : public QObject
{
    Q_OBJECT

public:
    // On a free port with a new key pair.
    FakeRouter();
    // On |port| (0: a free one) with the key pair of |private_key|.
    FakeRouter(uint16_t port, const SecureByteArray& private_key);
    ~FakeRouter() override;

    uint16_t port() const { return port_; }
    const QByteArray& publicKey() const { return public_key_; }

    // Connections accepted so far, authenticated or not.
    int connectionCount() const { return connection_count_; }
    bool isHostConnected() const;

    // Everything the hosts sent, oldest first.
    const QList<proto::router::HostToRouter>& received() const { return received_; }
    // The first message received at or after |index| that carries telemetry; -1 when there is none.
    int telemetryIndex(int from = 0) const;

    // To the host of the current connection.
    void send(const proto::router::RouterToHost& message);
    void sendHostIdResponse(const std::string& error_code, uint64_t host_id,
                            const std::string& host_key = {});
    void sendCommand(const std::string& name);
    void sendOffer(const proto::router::ConnectionOffer& offer);
    // Bytes that need not be a message at all.
    void sendBytes(const QByteArray& bytes);

    // Closes the current connection, as a router going down would.
    void dropHost();

signals:
    // Each message of a host as it arrives, after it was recorded.
    void sig_messageReceived(const proto::router::HostToRouter& message);

private:
    void doAccept();

    SecureByteArray private_key_;
    QByteArray public_key_;
    asio::ip::tcp::acceptor acceptor_;
    uint16_t port_ = 0;
    QPointer<TcpChannel> channel_;
    int connection_count_ = 0;
    QList<proto::router::HostToRouter> received_;
    std::shared_ptr<bool> alive_;
};

} // namespace base

#endif // BASE_PEER_ROUTER_TEST_SUPPORT_H
