#ifndef BASE_PEER_RELAY_PEER_H
#define BASE_PEER_RELAY_PEER_H

#include <QByteArray>
#include <QObject>
#include <QPointer>

#include <asio/ip/tcp.hpp>

#include <chrono>
#include <memory>
#include <optional>
#include <system_error>

#include "base/logging/location.h"
#include "base/logging/log_context.h"
#include "base/net/tcp_channel.h"
#include "base/shared_pointer.h"
#include "proto/router_peer.pb.h"

namespace base {

class Authenticator;

// One connection of the host to the relay that a router's connection offer names: it resolves the
// relay, connects, sends the greeting with the sealed relay token, and then lets an encrypted channel
// run the server side of the console's authentication on the same socket. Used for one offer only.
class RelayPeer : public QObject
{
    Q_OBJECT

public:
    // Takes ownership of |authenticator|, which the channel runs after the greeting.
    RelayPeer(Authenticator* authenticator, QObject* parent);
    ~RelayPeer() override;

    // Called once, right after construction.
    void start(const proto::router::ConnectionOffer& offer);

    bool isFinished() const { return is_finished_; }
    const proto::router::ConnectionOffer& offer() const { return offer_; }

    bool hasChannel() const { return channel_ != nullptr; }
    // When the console's latest handshake message arrived on the channel; nothing before its first.
    std::optional<std::chrono::steady_clock::time_point> lastReceived() const;
    // The caller owns the channel; null when there is none (or it was taken).
    TcpChannel* takeChannel();

signals:
    // The greeting is out and the channel runs the console's handshake.
    void sig_authenticationStarted();
    // The channel has authenticated the console and can be taken.
    void sig_connectionReady();
    // No value when resolving, connecting or the greeting failed; the channel's error code when the
    // authentication failed.
    void sig_connectionError(std::optional<base::TcpChannel::ErrorCode> error_code);

private:
    void onConnected();
    void onGreetingSent();
    void onErrorOccurred(const Location& location, const std::error_code& error);

    std::unique_ptr<Authenticator> authenticator_;
    proto::router::ConnectionOffer offer_;
    bool is_finished_ = false;

    uint32_t message_size_ = 0; // Big-endian: the first four bytes on the wire.
    QByteArray message_;

    SharedPointer<bool> alive_;
    asio::ip::tcp::socket socket_;
    asio::ip::tcp::resolver resolver_;

    TcpChannel* channel_ = nullptr;
    // The channel's, while it runs the handshake.
    QPointer<Authenticator> handshake_;
    const LogContext log_context_;

    Q_DISABLE_COPY_MOVE(RelayPeer)
};

} // namespace base

#endif // BASE_PEER_RELAY_PEER_H
