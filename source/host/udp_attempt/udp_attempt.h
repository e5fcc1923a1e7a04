#ifndef HOST_UDP_ATTEMPT_UDP_ATTEMPT_H
#define HOST_UDP_ATTEMPT_UDP_ATTEMPT_H

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>

#include <chrono>
#include <memory>

#include "base/crypto/key_pair.h"
#include "base/logging/log_context.h"
#include "base/net/udp_channel.h"
#include "proto/peer.pb.h"

namespace base {
class DatagramDecryptor;
class DatagramEncryptor;
} // namespace base

namespace host {

// One way of moving a console connection that runs over TCP onto an encrypted UDP path. The base
// holds what every way shares: the id, a fresh X25519 key pair and IV, the one channel, the key
// agreement with the console's reply, a single probe that proves the path both ways and gives a
// first bandwidth estimate, and a 15 s time-out. Each kind decides how its channel is opened and
// which request it sends. The owner deletes an attempt (deferred) after either outcome.
class UdpAttempt : public QObject
{
    Q_OBJECT

public:
    static constexpr std::chrono::seconds kTimeout { 15 };
    static constexpr int kProbeSize = 4096;
    static constexpr uint32_t kAes256Gcm = 2;

    UdpAttempt(quint32 request_id, QObject* parent);
    ~UdpAttempt() override;

    bool isValid() const;
    quint32 requestId() const { return request_id_; }

    // Hands the channel over with every connection to this attempt cut; the caller re-parents it
    // before the attempt goes.
    QPointer<base::UdpChannel> takeChannel();

    // The address the console is known to come from (that of its direct TCP connection): the
    // channel then takes a peer from there only, so nobody else can take the console's place
    // before it arrives. Before start(); a STUN reply's endpoint replaces it.
    void setConsoleAddress(const QString& address) { console_address_ = address; }

    virtual void start() = 0;
    virtual void onReply(const proto::peer::UdpReply& reply) = 0;

    // The probe: 4096 bytes, byte i holding i mod 256.
    static QByteArray probePayload();
    // Bytes per second from one probe's round trip.
    static int64_t bandwidthFromRoundTrip(std::chrono::nanoseconds elapsed);

    // For tests and the console side: the public half of the keys.
    QByteArray publicKey() const { return key_pair_.publicKey(); }
    const QByteArray& iv() const { return iv_; }

signals:
    void sig_connected(quint32 request_id, qint64 bandwidth);
    void sig_failed(quint32 request_id);
    void sig_message(const QByteArray& buffer);

protected:
    base::UdpChannel* createChannel();
    base::UdpChannel* channel() const { return channel_; }
    void startTimeout();
    void sendMessage(const proto::peer::HostToClient& message);
    bool applyCrypto(const proto::peer::UdpReply& reply);
    void fail();
    // The reply's endpoint is one the host may send to: a unicast IPv4 address that is not
    // loopback, unspecified, broadcast or multicast, and a port of 1 to 65535. Logs a refusal.
    bool isUsableEndpoint(const proto::peer::UdpReply& reply) const;
    // Fills the key offer that every request carries.
    template <typename Request> void fillOffer(Request* request) const
    {
        request->set_request_id(request_id_);
        request->set_encryptions(kAes256Gcm);
        request->set_public_key(key_pair_.publicKey().toStdString());
        request->set_iv(iv_.toStdString());
    }

    const base::LogContext log_;

private:
    bool deriveCrypto(const proto::peer::UdpReply& reply, std::unique_ptr<base::DatagramEncryptor>* encryptor,
                      std::unique_ptr<base::DatagramDecryptor>* decryptor);
    void onChannelReady();
    void onChannelMessage(quint8 channel_id, const QByteArray& buffer);
    void sendProbeIfReady();

    const quint32 request_id_;
    base::KeyPair key_pair_;
    QByteArray iv_;
    QPointer<base::UdpChannel> channel_;
    QString console_address_;
    bool connected_ = false;
    bool channel_ready_ = false;
    bool crypto_ready_ = false;
    bool probe_sent_ = false;
    std::chrono::steady_clock::time_point probe_time_;
};

} // namespace host

#endif // HOST_UDP_ATTEMPT_UDP_ATTEMPT_H
