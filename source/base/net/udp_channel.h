#ifndef BASE_NET_UDP_CHANNEL_H
#define BASE_NET_UDP_CHANNEL_H

#include <QByteArray>
#include <QObject>
#include <QString>

#include <enet/enet.h>

#include <cstdint>
#include <deque>
#include <memory>
#include <utility>
#include <vector>

#include "base/logging/log_context.h"
#include "base/logging/repeated_event_log.h"
#include "base/net/anti_replay_window.h"
#include "base/net/connected_enet_socket.h"
#include "base/net/enet_receive_batch.h"
#include "base/net/enet_send_batch.h"

class QSocketNotifier;

namespace base {

class DatagramDecryptor;
class DatagramEncryptor;
class Location;

// The encrypted message channel of a console connection once a UDP path is found: one ENet host
// whose one peer carries the messages, one message per ENet packet on the ENet channel of the
// message's channel id. Every packet is sealed with its own counter, and a counter is accepted once.
// The channel knows nothing of sessions: it moves byte arrays tagged with a channel id. A new channel
// is paused: what arrives waits, undecrypted, until the owner resumes it. A paused channel with its
// keys holds its peer back: ENet keeps what it has acknowledged, up to kMaxHeldBytes, and leaves
// the rest unacknowledged, so the peer sends it again once the channel reads; nothing is dropped.
// A hold longer than the peer's ENet timeout ends the connection. With the console's address known,
// datagrams from any other address are dropped before ENet reads them, so a stranger gets no answer.
// A channel that waits for its peer (bound, or on an adopted socket) lets up to kCandidatePeers
// connect, as anyone who reaches the port may, be it from the console's own address: each is sent
// what the owner sent so far, and the first whose packet opens with the key becomes the peer, the
// others are let go. A candidate whose packet does not open is let go at once, and a connect
// request that finds every slot taken frees the next slot in turn, so no stranger keeps one for
// long. The socket is connected to the peer once the peer is known for sure (the one the channel
// connected to, or the first that proved the key). Lives on its owner's thread.
class UdpChannel : public QObject
{
    Q_OBJECT

public:
    enum class Mode
    {
        UNKNOWN = 0,
        READY_SOCKET = 1,
        BIND = 2,
        CONNECT = 3
    };
    Q_ENUM(Mode)

    // Counter (8 bytes), reserved (2 bytes) and the tag (16 bytes) before the ciphertext.
    static constexpr int64_t kPacketOverhead = 26;
    static constexpr int64_t kMaxPacketSize = 5 * 1024 * 1024;
    static constexpr size_t kMaxPooledPackets = 64;
    // The buffers of the pooled packets together: a packet of megabytes is not kept for the next.
    static constexpr size_t kMaxPooledBytes = 4 * 1024 * 1024;
    // What ENet takes from the peer and keeps for a paused channel, besides what waited when the
    // hold began and the packets it was putting together then (all of it within
    // kMaxAssembledBytes); beyond it the peer's packets stay unacknowledged.
    static constexpr int64_t kMaxHeldBytes = 1024 * 1024;
    // What ENet may keep for a channel that delivers, besides the packets it was putting together
    // when it reached this: large messages on several channels, and the ones that wait behind a
    // fragment the peer has to send again.
    static constexpr int64_t kMaxAssembledBytes = 20 * 1024 * 1024;
    // Peers that may wait at once, before one has proved the key, on a channel that waits for its
    // peer.
    static constexpr size_t kCandidatePeers = 8;
    // The largest packet a candidate may send, and what ENet keeps for each until one has proved
    // the key: the console's first message is a small one, and a stranger gets no megabytes held.
    static constexpr int64_t kMaxCandidateBytes = 64 * 1024;

    explicit UdpChannel(QObject* parent = nullptr);
    ~UdpChannel() override;

    // Binds every local IPv4 address on *port; with 0 the chosen port is written back before the
    // call returns, and a failure leaves it 0.
    void bind(unsigned short* port);
    // Adopts an already bound UDP socket, which the channel then owns.
    void bind(long long socket);
    void connectTo(const QString& address, unsigned short port);

    // Sends hole-punching datagrams to the peer's endpoint. The channel also takes the address as the
    // only one a peer may connect from.
    void setPeerAddress(const QString& address, unsigned short port);
    // Only datagrams from |address| (IPv4 text, or IPv4-mapped IPv6) reach ENet; an empty text lets
    // any through, and a text that names no IPv4 address lets none through.
    void setAllowedPeerAddress(const QString& address);

    void setEncryptor(std::unique_ptr<DatagramEncryptor> encryptor);
    void setDecryptor(std::unique_ptr<DatagramDecryptor> decryptor);

    void send(unsigned char channel_id, const QByteArray& message, bool reliable);
    void setPaused(bool paused);

    int64_t pendingBytes() const { return pending_bytes_ + unsent_bytes_; }
    uint32_t roundTripTime() const;

    Mode mode() const { return mode_; }
    // The port of the channel's socket; 0 without one.
    unsigned short localPort() const;
    bool isOpen() const { return static_cast<bool>(host_); }
    // A peer is connected: before one has proved the key, any candidate.
    bool isConnected() const { return connected_; }
    size_t pooledPackets() const { return pool_.size(); }
    size_t pooledBytes() const { return pooled_bytes_; }
    // The buffers kept for reuse: the pool's and the one messages are opened into.
    size_t heldBufferBytes() const
    {
        return pooled_bytes_ + static_cast<size_t>(receive_buffer_.capacity()) + received_.heldBytes();
    }
    // What the peer sent that waits for the owner to resume the channel.
    int64_t heldBytes() const;

    // The datagram that opens a path through the host's translating router.
    static QByteArray punchHoleDatagram();

signals:
    void sig_ready();
    void sig_errorOccurred();
    void sig_messageReceived(unsigned char channel_id, const QByteArray& buffer);
    // The peer acknowledged some of what was sent, so pendingBytes() shrank.
    void sig_bytesWritten();

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    struct ENetHostDeleter
    {
        void operator()(ENetHost* host) const;
    };
    struct ENetPeerDeleter
    {
        void operator()(ENetPeer* peer) const;
    };
    struct ENetPacketDeleter
    {
        void operator()(ENetPacket* packet) const;
    };
    using HostPtr = std::unique_ptr<ENetHost, ENetHostDeleter>;
    using PeerPtr = std::unique_ptr<ENetPeer, ENetPeerDeleter>;
    using PacketPtr = std::unique_ptr<ENetPacket, ENetPacketDeleter>;
    // A message waiting for ENet, kept as it was given: it is sealed only when ENet takes it, so
    // the sealed bytes are still in the cache when ENet sends them.
    struct UnsentMessage
    {
        unsigned char channel_id;
        QByteArray message;
        bool reliable;
    };

    static void onPacketFreed(ENetPacket* packet);
    // ENet's intercept callback: 1 drops the datagram just received, 0 lets ENet read it.
    static int filterDatagram(ENetHost* host, ENetEvent* event);

    bool beginOpening(Mode mode);
    HostPtr createHost(const ENetAddress* address);
    void start();
    void processEvents();
    void serviceHost();
    // Paused with its keys and its peer: ENet answers the peer, but keeps what arrives.
    bool holdsPeer() const { return paused_ && connected_ && decryptor_ != nullptr; }
    void serviceHeld();
    // A bound channel whose peer has not proved the key yet.
    bool awaitsProof() const { return mode_ != Mode::CONNECT && !peer_; }
    // enet_host_service with the channel's datagram filter in effect.
    int serviceOnce(ENetEvent* event);
    void onPeerConnected(ENetPeer* peer);
    void configurePeer(ENetPeer* peer);
    bool isCandidate(const ENetPeer* peer) const;
    // Lets a candidate go, without a word to it.
    void dropCandidate(ENetPeer* peer);
    // |peer| proved the key: it becomes the peer and the other candidates go.
    void adoptCandidate(ENetPeer* peer);
    // Before ENet reads a connect request that would find every slot taken.
    void makeRoomForConnect();
    // From now on the kernel takes only the peer's datagrams, and sends to it on a cached route.
    void connectSocketToPeer();
    // ENet's calls on the channel's socket inside it take the connected path and the batch.
    ConnectedEnetSocket::Scope socketScope();
    void flush();
    void onMessageReceived(ENetPeer* from, unsigned char channel_id, PacketPtr packet);
    void onAuthenticationFailed(ENetPeer* from);
    void reportUnreported();
    void onReadyCheck();
    void onErrorOccurred(const Location& location);
    void close();
    PacketPtr acquirePacket(int64_t size, unsigned flags);
    // Null after reporting the error.
    PacketPtr seal(const QByteArray& message, bool reliable);
    void releasePacket(ENetPacket* packet);
    // Hands the unsent packets to ENet while it has sent everything it was given.
    void handOver();
    bool sealAndGiveToEnet(ENetPeer* peer, unsigned char channel_id, const QByteArray& message,
                           bool reliable);
    bool waitsOnChannel(unsigned char channel_id) const;
    void sendPunchHole(const ENetAddress& address);

    QSocketNotifier* read_notifier_;
    HostPtr host_;
    PeerPtr peer_;
    // Connected peers of a channel that waits for its peer, while none has proved the key; ENet's.
    std::vector<ENetPeer*> candidates_;
    // What the owner sent before a peer proved the key, for the candidates that come later.
    std::vector<UnsentMessage> sent_to_candidates_;
    // The slot the next connect request that finds none free takes.
    size_t next_evicted_ = 0;
    int timer_id_ = 0;
    std::unique_ptr<DatagramEncryptor> encryptor_;
    std::unique_ptr<DatagramDecryptor> decryptor_;
    uint64_t send_counter_ = 0;
    AntiReplayWindow replay_window_;
    // Sealed and not yet acknowledged.
    int64_t pending_bytes_ = 0;
    // What the unsent messages take once sealed.
    int64_t unsent_bytes_ = 0;
    // Buffers of acknowledged packets, the most recently freed (warmest) last.
    std::deque<PacketPtr> pool_;
    size_t pooled_bytes_ = 0;
    // Services since a packet last came from the pool or went to it, or one arrived: the pool and
    // the receive buffer go once the channel has moved nothing for a while.
    int services_since_traffic_ = 0;
    // Messages that ENet has not been given: at every service ENet walks each packet it holds, the
    // ones its window keeps back too, so it gets the next packet once it has sent the last.
    std::deque<UnsentMessage> unsent_;
    QByteArray receive_buffer_;
    EnetSendBatch send_batch_;
    EnetReceiveBatch received_;
    bool connected_ = false;
    // The held peer has delivered a packet that authenticated.
    bool authenticated_ = false;
    // A hold is under way, and what waited when it began.
    bool holding_ = false;
    int64_t held_at_hold_ = 0;
    bool socket_connected_ = false;
    ENetAddress connected_peer_ {};
    bool paused_ = true;
    bool servicing_ = false;
    Mode mode_ = Mode::UNKNOWN;
    // Datagrams from anywhere but allowed_host_ (network order) are dropped.
    bool restricted_ = false;
    enet_uint32 allowed_host_ = 0;
    RepeatedEventLog refused_log_;
    RepeatedEventLog forged_log_;
    RepeatedEventLog evicted_log_;
    const LogContext log_;
};

} // namespace base

#endif // BASE_NET_UDP_CHANNEL_H
