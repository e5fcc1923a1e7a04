#ifndef HOST_SERVICE_CLIENT_H
#define HOST_SERVICE_CLIENT_H

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QVersionNumber>

#include <QPointer>

#include <chrono>
#include <cstdint>
#include <deque>
#include <vector>

#include "base/logging/log_context.h"
#include "base/net/tcp_channel.h"
#include "base/net/udp_channel.h"
#include "proto/peer.pb.h"

namespace host {

class UdpAttempt;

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
    // What may wait for the console's switch to UDP; past either the client stays on TCP.
    static constexpr size_t kMaxHeldMessages = 4096;
    static constexpr int64_t kMaxHeldBytes = 32 * 1024 * 1024;
    static constexpr std::chrono::milliseconds kUdpStartDelay { 7000 };
    static constexpr std::chrono::seconds kProbePeriod { 10 };
    static constexpr int kProbesPerTrain = 4;
    static constexpr int64_t kExcessLimit = 262144;
    // The largest message that every channel a console may be served on carries, with room for
    // each one's framing and seal.
    static constexpr qsizetype kMaxMessageSize = base::TcpChannel::kMaxMessageSize - 1024;

    Client(base::TcpChannel* tcp_channel, QObject* parent);
    ~Client() override;

    // For tests: the wait between start() and the UDP attempts.
    void setUdpStartDelay(std::chrono::milliseconds delay) { udp_start_delay_ = delay; }

    // Before start().
    void setFeature(Feature feature, bool enable);
    Features features() const { return features_; }

    // The STUN server serves the later UDP attempts of a relayed console; empty and 0 otherwise.
    void start(const QString& stun_host, uint16_t stun_port);
    // The reliable flag matters only on UDP; TCP delivers everything reliably. An empty message or
    // one larger than kMaxMessageSize would end the console's connection: it is dropped with a log
    // line instead, and false returned.
    bool send(uint8_t channel_id, const QByteArray& message, bool reliable);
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
    // The stored account the console logged in as, whatever the spelling it typed; the typed name
    // where the login recorded none.
    QString accountName() const;
    static QString accountOf(const base::TcpChannel& channel);
    const QString& stunHost() const { return stun_host_; }
    uint16_t stunPort() const { return stun_port_; }
    UdpState udpState() const { return udp_state_; }

    int64_t pendingBytes() const;
    int64_t excessPendingBytes() const;
    int64_t bandwidth() const;

    // Why the console is not read. Several may hold it at once, and it is read again only when
    // the last of them lets go.
    enum class ConsoleHold : uint32_t
    {
        AGENT = 1,   // the session's agent cannot take more
        REPLIES = 2, // the service's own answers wait to be sent
        TRAY = 4,    // the tray that relays the session cannot take more
        LOGIN = 8,   // the session's agent is still starting
        CHATS = 16   // another chat console cannot take more
    };

    // Stops or resumes reading the console (on TCP and UDP alike) for |reason|; a console held
    // before the session started is read only once it is let go.
    void holdConsole(ConsoleHold reason, bool hold);

signals:
    void sig_started();
    void sig_finished();
    void sig_channelChanged();
    // Some of what waits towards the console has left: pendingBytes() shrank.
    void sig_bytesWritten();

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
    enum class Path
    {
        TCP,
        UDP
    };
    struct ProbeRecord
    {
        TimePoint sent_time {};
        bool in_flight = false;
        bool busy = false;
        uint32_t train_id = 0;
        int64_t estimate = 0;
    };

    void onControlMessage(const QByteArray& buffer);
    void onUdpReply(const proto::peer::UdpReply& reply);
    void disconnectTcpChannel();

    void connectToUdp();
    void addAndStart(UdpAttempt* attempt);
    UdpAttempt* findAttempt(uint32_t id) const;
    void eraseAttempt(uint32_t id);
    void clearAttempts();
    void onAttemptConnected(uint32_t id, int64_t bandwidth);
    void onAttemptError(uint32_t id);
    void selectAttempt(UdpAttempt* attempt, int64_t bandwidth);
    void readUdpSwitch();
    void onUdpMessageReceived(uint8_t channel_id, const QByteArray& buffer);
    void onUdpErrorOccurred();
    void dropUdpChannel();
    void setUdpState(const base::Location& location, UdpState state);
    void startBandwidthProbing();
    void sendBandwidthProbe(Path path, TimePoint now);
    void onBandwidthProbeAck(Path path, const proto::peer::BandwidthProbeAck& ack);
    void onReceiveRate(const proto::peer::ReceiveRate& rate);
    void checkBandwidth();
    void publishBandwidth(int64_t bandwidth);
    void runProbeSchedule(TimePoint now);
    static TimePoint now();

    bool finished_ = false;
    bool started_ = false;
    uint32_t console_holds_ = 0;
    Features features_;
    base::TcpChannel* tcp_channel_;
    UdpState udp_state_ = UdpState::DISCONNECTED;
    QPointer<base::UdpChannel> udp_channel_;
    bool hold_udp_messages_ = false;
    std::deque<std::pair<uint8_t, QByteArray>> held_messages_;
    int64_t held_bytes_ = 0;
    std::vector<QPointer<UdpAttempt>> attempts_;
    QString stun_host_;
    uint16_t stun_port_ = 0;
    TimePoint next_probe_time_ {};
    TimePoint last_send_time_ {};
    // Bytes of session messages sent since the console's last receive-rate report.
    int64_t sent_since_report_ = 0;
    bool first_message_ = false;
    ProbeRecord tcp_probe_;
    ProbeRecord udp_probe_;
    uint32_t last_train_id_ = 0;
    int64_t published_bandwidth_ = 0;
    int64_t base_round_trip_ = 0;
    uint32_t round_trip_growth_ = 0;
    std::chrono::milliseconds udp_start_delay_ = kUdpStartDelay;
    proto::peer::ClientToHost incoming_control_;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(Client::Features)

} // namespace host

#endif // HOST_SERVICE_CLIENT_H
