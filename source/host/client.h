#ifndef HOST_CLIENT_H
#define HOST_CLIENT_H

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QVersionNumber>

#include <chrono>
#include <cstdint>

#include "base/log_context.h"
#include "base/net/tcp_channel.h"
#include "proto/peer.pb.h"

namespace host {

// One authenticated console connection inside the service and the base of every session client.
// It owns the console's channel: peer-control messages (channel 254) are the connection's own,
// every other channel goes to the session subclass. The channel stays paused until the subclass
// reports sig_started, so no message reaches a session that is not ready. Lives on the service
// worker's thread and follows its tick.
class Client : public QObject
{
    Q_OBJECT

public:
    using TimePoint = std::chrono::time_point<std::chrono::steady_clock, std::chrono::nanoseconds>;

    enum Feature : uint32_t
    {
        FEATURE_UDP = 1,
        FEATURE_BANDWIDTH_PROBING = 2
    };
    Q_DECLARE_FLAGS(Features, Feature)
    Q_FLAG(Features)

    enum class UdpState
    {
        DISCONNECTED = 0,
        CONNECTED = 1,
        PROBED = 2,
        READY = 3
    };
    Q_ENUM(UdpState)

    // Takes the channel over (a failed check when there is none).
    Client(base::TcpChannel* tcp_channel, QObject* parent);
    ~Client() override;

    // Before start().
    void setFeature(Feature feature, bool enable);
    Features features() const { return features_; }

    // The STUN server serves the later UDP attempts of a relayed console; empty and 0 otherwise.
    void start(const QString& stun_host, uint16_t stun_port);
    // The reliable flag matters only on UDP; TCP delivers everything reliably.
    void send(uint8_t channel_id, const QByteArray& message, bool reliable);
    // Emits sig_finished the first time only.
    void finish();
    bool isFinished() const { return finished_; }

    uint32_t clientId() const;
    uint32_t sessionType() const;
    QVersionNumber version() const;
    QString address() const;
    QString computerName() const;
    QString displayName() const;
    QString userName() const;
    const QString& stunHost() const { return stun_host_; }
    uint16_t stunPort() const { return stun_port_; }
    UdpState udpState() const { return udp_state_; }

    int64_t pendingBytes() const;

signals:
    void sig_started();
    void sig_finished();
    void sig_channelChanged();

protected:
    // Sets the session up; emits sig_started once it can take messages.
    virtual void onStart() = 0;
    virtual void onMessage(uint8_t channel_id, const QByteArray& buffer) = 0;
    virtual void onBandwidthChanged(int64_t /* bytes_per_second */) {}
    // Overrides call the base first.
    virtual void onTimer(TimePoint now);

    // For sessions whose service is not built yet.
    void dropUnserved(uint8_t channel_id, const QByteArray& buffer);

    const base::LogContext log_;

private slots:
    void onTcpErrorOccurred(base::TcpChannel::ErrorCode error_code);
    void onTcpMessageReceived(quint8 tcp_channel_id, const QByteArray& buffer);

private:
    void onControlMessage(const QByteArray& buffer);
    void onUdpReply(const proto::peer::UdpReply& reply);
    void disconnectTcpChannel();

    bool finished_ = false;
    Features features_;
    base::TcpChannel* tcp_channel_;
    UdpState udp_state_ = UdpState::DISCONNECTED;
    QString stun_host_;
    uint16_t stun_port_ = 0;
    proto::peer::ClientToHost incoming_control_;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(Client::Features)

} // namespace host

#endif // HOST_CLIENT_H
