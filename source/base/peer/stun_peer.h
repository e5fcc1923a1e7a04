#ifndef BASE_PEER_STUN_PEER_H
#define BASE_PEER_STUN_PEER_H

#include <QHostAddress>
#include <QObject>
#include <QString>

#include <cstdint>

#include "base/logging/log_context.h"

class QHostInfo;
class QSocketNotifier;
class QTimer;

namespace base {

class Location;

// Learns the host's external UDP endpoint (the address and port under which its datagrams leave the
// router) from the product's STUN server: one request datagram, one reply. On success the socket
// stays open and is handed over, so the UDP channel sends through the very translation the server
// saw. Up to three tries of 3 s each, every one with a new socket and transaction id. Lives on its
// owner's thread.
class StunPeer : public QObject
{
    Q_OBJECT

public:
    static constexpr uint32_t kMagic = 0xA0B1C2D3;
    static constexpr int kAttemptTimeoutMs = 3000;
    static constexpr int kMaxAttempts = 3;
    static constexpr int kMaxReplySize = 1024;

    explicit StunPeer(QObject* parent = nullptr);
    ~StunPeer() override;

    // Called once.
    void start(const QString& host, quint16 port);

    // The socket of the successful try, once; -1 afterwards or when there is none. The caller owns it.
    long long takeSocket();

    int attemptCount() const { return attempt_count_; }

signals:
    void sig_channelReady(const QString& external_address, quint16 external_port);
    void sig_errorOccurred();

private slots:
    void onAttempt();

private:
    void doStart();
    void doStop();
    void onHostResolved(const QHostInfo& info);
    void sendStunRequest(const QHostAddress& address);
    void onReadyRead();
    void onErrorOccurred(const Location& location);
    void closeSocket(long long* socket);

    QTimer* attempt_timer_;
    int attempt_count_ = 0;
    QString stun_host_;
    quint16 stun_port_ = 0;
    long long socket_ = -1;
    QSocketNotifier* read_notifier_;
    uint32_t transaction_id_ = 0;
    int lookup_id_ = -1;
    QHostAddress server_address_;
    long long ready_socket_ = -1;
    const LogContext log_;
};

} // namespace base

#endif // BASE_PEER_STUN_PEER_H
