#include "base/net/udp_channel.h"

#include <QHostAddress>
#include <QPointer>
#include <QSocketNotifier>
#include <QTimerEvent>
#include <QtEndian>

#include <algorithm>
#include <cstring>
#include <utility>

#include "base/crypto/datagram_decryptor.h"
#include "base/crypto/datagram_encryptor.h"
#include "base/logging/location.h"
#include "base/logging/logging.h"
#include "base/net/bucket_pool.h"
#include "base/net/net_utils.h"

#include <enet/protocol.h>

namespace base {

namespace {

constexpr size_t kChannelLimit = 255;
constexpr enet_uint32 kMtu = 1200;
constexpr int kSocketBufferSize = 2 * 1024 * 1024;
constexpr enet_uint32 kPeerTimeoutLimit = 32;
constexpr enet_uint32 kPeerTimeoutMinimum = 3000;
constexpr enet_uint32 kPeerTimeoutMaximum = 10000;
constexpr enet_uint32 kThrottleInterval = 3000;
constexpr enet_uint32 kThrottleAcceleration = 2;
constexpr enet_uint32 kThrottleDeceleration = 2;
constexpr int kServiceTimerMs = 10;
// About a second of services without traffic.
constexpr int kServicesUntilRelease = 100;
constexpr int kPunchHoleRepeats = 5;
constexpr size_t kCounterOffset = 0;
constexpr size_t kReservedOffset = 8;
constexpr size_t kAdditionalDataSize = 10;
constexpr char kPunchHoleText[] = "PUNCH_HOLE_PACKET";

using EnetPool = BucketPool<15>;

// The channel whose host this thread is servicing: ENet's intercept callback carries no user data
// and runs only inside the service call.
thread_local UdpChannel* serviced_channel = nullptr;

void* enetAllocate(size_t size)
{
    return EnetPool::current().allocate(size);
}

void enetFree(void* address)
{
    EnetPool::current().release(address);
}

void enetOutOfMemory()
{
    LOG(FATAL) << "ENet: out of memory";
}

// ENet's memory comes from the per-thread pool; set up once per process, undone at its exit.
void initializeEnetWithPool()
{
    struct Initializer
    {
        Initializer()
        {
            ENetCallbacks callbacks;
            callbacks.malloc = &enetAllocate;
            callbacks.free = &enetFree;
            callbacks.no_memory = &enetOutOfMemory;
            const int ret = enet_initialize_with_callbacks(ENET_VERSION, &callbacks);
            CHECK(ret == 0) << "Failed to initialize ENet with custom allocator";
        }
        ~Initializer() { enet_deinitialize(); }
    };
    static Initializer initializer;
}

void writeLittleEndian(enet_uint8* out, uint64_t value, size_t size)
{
    for (size_t i = 0; i < size; ++i)
        out[i] = static_cast<enet_uint8>(value >> (8 * i));
}

uint64_t readLittleEndian(const enet_uint8* in, size_t size)
{
    uint64_t value = 0;
    for (size_t i = 0; i < size; ++i)
        value |= static_cast<uint64_t>(in[i]) << (8 * i);
    return value;
}

// A message's packet: counter and reserved bytes, the tag, the ciphertext.
int64_t sealedSize(qsizetype message_size)
{
    return DatagramEncryptor::encryptedDataSize(message_size) + kAdditionalDataSize;
}

QString hostText(const ENetAddress& address)
{
    char text[64] = {};
    if (enet_address_get_host_ip(&address, text, sizeof(text)) != 0)
        return QString();
    return QString::fromLatin1(text);
}

// The datagram ENet is about to read asks for a new connection.
bool isConnectRequest(const ENetHost* host)
{
    const enet_uint8* data = host->receivedData;
    const size_t length = host->receivedDataLength;
    if (length < 2)
        return false;
    const enet_uint16 field = static_cast<enet_uint16>((data[0] << 8) | data[1]);
    const size_t header_size = (field & ENET_PROTOCOL_HEADER_FLAG_SENT_TIME) ? sizeof(ENetProtocolHeader) : 2;
    if (field & ENET_PROTOCOL_HEADER_FLAG_COMPRESSED || length <= header_size)
        return false;
    const enet_uint16 peer_id =
        field &
        static_cast<enet_uint16>(~(ENET_PROTOCOL_HEADER_FLAG_MASK | ENET_PROTOCOL_HEADER_SESSION_MASK));
    return peer_id == ENET_PROTOCOL_MAXIMUM_PEER_ID &&
           (data[header_size] & ENET_PROTOCOL_COMMAND_MASK) == ENET_PROTOCOL_COMMAND_CONNECT;
}

bool parseIpv4(const QString& text, unsigned short port, ENetAddress* address)
{
    if (!NetUtils::isValidIpAddress(text) || QHostAddress(text).protocol() != QAbstractSocket::IPv4Protocol)
        return false;
    address->port = port;
    return enet_address_set_host_ip(address, text.toLatin1().constData()) == 0;
}

} // namespace

void UdpChannel::ENetHostDeleter::operator()(ENetHost* host) const
{
    if (host)
        enet_host_destroy(host);
}

void UdpChannel::ENetPeerDeleter::operator()(ENetPeer* peer) const
{
    if (peer)
        enet_peer_reset(peer);
}

void UdpChannel::ENetPacketDeleter::operator()(ENetPacket* packet) const
{
    if (packet)
        enet_packet_destroy(packet);
}

UdpChannel::UdpChannel(QObject* parent)
    : QObject(parent),
      read_notifier_(new QSocketNotifier(QSocketNotifier::Read, this)),
      log_(LogContext::forClass<UdpChannel>("UdpChannel"))
{
    initializeEnetWithPool();
    read_notifier_->setEnabled(false);
    connect(read_notifier_, &QSocketNotifier::activated, this, &UdpChannel::processEvents);
}

UdpChannel::~UdpChannel()
{
    close();
}

void UdpChannel::bind(unsigned short* port)
{
    if (!beginOpening(Mode::BIND))
        return;

    ENetAddress address;
    address.host = ENET_HOST_ANY;
    address.port = *port;
    host_ = createHost(&address);
    if (!host_)
    {
        LOG(ERROR) << log_ << "Unable to create ENet host on port" << *port;
        onErrorOccurred(FROM_HERE);
        return;
    }

    if (*port == 0)
    {
        ENetAddress bound;
        if (enet_socket_get_address(host_->socket, &bound) != 0)
        {
            LOG(ERROR) << log_ << "Unable to get bound port";
            onErrorOccurred(FROM_HERE);
            return;
        }
        *port = bound.port;
    }
    start();
}

void UdpChannel::bind(long long socket)
{
    if (host_ || mode_ != Mode::UNKNOWN)
        return;
    if (socket == -1)
    {
        onErrorOccurred(FROM_HERE);
        return;
    }
    mode_ = Mode::READY_SOCKET;

    ENetAddress address;
    address.host = ENET_HOST_ANY;
    address.port = 0;
    host_ = createHost(&address);
    if (!host_)
    {
        LOG(ERROR) << log_ << "Unable to create ENet host";
        // The socket was handed over: it is the channel's to close.
        enet_socket_destroy(static_cast<ENetSocket>(socket));
        onErrorOccurred(FROM_HERE);
        return;
    }

    enet_socket_destroy(host_->socket);
    host_->socket = static_cast<ENetSocket>(socket);
    enet_socket_set_option(host_->socket, ENET_SOCKOPT_NONBLOCK, 1);
    if (enet_socket_get_address(host_->socket, &host_->address) != 0)
    {
        LOG(ERROR) << log_ << "Unable to get socket address";
        onErrorOccurred(FROM_HERE);
        return;
    }
    start();
}

void UdpChannel::connectTo(const QString& address, unsigned short port)
{
    if (!beginOpening(Mode::CONNECT))
        return;

    host_ = createHost(nullptr);
    if (!host_)
    {
        LOG(ERROR) << log_ << "Failed to create ENet host";
        onErrorOccurred(FROM_HERE);
        return;
    }

    ENetAddress peer_address;
    if (!parseIpv4(address, port, &peer_address))
    {
        LOG(ERROR) << log_ << "Invalid address:" << address;
        onErrorOccurred(FROM_HERE);
        return;
    }

    ENetPeer* peer = enet_host_connect(host_.get(), &peer_address, kChannelLimit, 0);
    if (!peer)
    {
        LOG(ERROR) << log_ << "Failed to initiate ENet connection";
        onErrorOccurred(FROM_HERE);
        return;
    }
    peer_.reset(peer);
    // The connect request leaves now rather than at the first tick.
    enet_host_flush(host_.get());
    start();
}

void UdpChannel::setPeerAddress(const QString& address, unsigned short port)
{
    if (!host_)
    {
        LOG(ERROR) << log_ << "Host not created";
        return;
    }
    ENetAddress peer_address;
    if (!parseIpv4(address, port, &peer_address))
    {
        LOG(ERROR) << log_ << "Invalid peer address:" << address;
        return;
    }
    setAllowedPeerAddress(address);
    sendPunchHole(peer_address);
}

void UdpChannel::setAllowedPeerAddress(const QString& address)
{
    restricted_ = !address.isEmpty();
    allowed_host_ = 0;
    if (!restricted_)
        return;
    bool is_ipv4 = false;
    const quint32 host =
        NetUtils::isValidIpAddress(address) ? QHostAddress(address).toIPv4Address(&is_ipv4) : 0;
    if (!is_ipv4)
    {
        // No datagram comes from 0.0.0.0, so nobody gets through.
        LOG(ERROR) << log_ << "Not an IPv4 address, no peer is accepted:" << address;
        return;
    }
    allowed_host_ = qToBigEndian(host);
}

void UdpChannel::setEncryptor(std::unique_ptr<DatagramEncryptor> encryptor)
{
    encryptor_ = std::move(encryptor);
    onReadyCheck();
}

void UdpChannel::setDecryptor(std::unique_ptr<DatagramDecryptor> decryptor)
{
    decryptor_ = std::move(decryptor);
    onReadyCheck();
}

void UdpChannel::send(unsigned char channel_id, const QByteArray& message, bool reliable)
{
    if (!host_ || (!peer_ && candidates_.empty()))
    {
        LOG(ERROR) << log_ << "Attempt to send a message on a closed channel";
        return;
    }
    if (!encryptor_)
    {
        onErrorOccurred(FROM_HERE);
        return;
    }

    const int64_t size = sealedSize(message.size());
    if (size > kMaxPacketSize)
    {
        LOG(ERROR) << log_ << "Too big outgoing message:" << size;
        onErrorOccurred(FROM_HERE);
        return;
    }

    if (!peer_)
    {
        // Nobody has proved the key yet: every candidate gets it, and so does whoever comes later.
        sent_to_candidates_.push_back(
            { channel_id, QByteArray(message.constData(), message.size()), reliable });
        const std::vector<ENetPeer*> candidates = candidates_;
        for (ENetPeer* candidate : candidates)
        {
            if (!sealAndGiveToEnet(candidate, channel_id, message, reliable))
                return;
        }
        return;
    }

    // An unreliable packet passes the reliable ones that wait, as it would inside ENet, unless it
    // would overtake one of its own channel.
    if (!reliable && !waitsOnChannel(channel_id))
    {
        sealAndGiveToEnet(peer_.get(), channel_id, message, reliable);
        return;
    }
    // The message waits by reference; only bytes the array does not own (no capacity: raw data) are
    // copied, as the caller may free them once this returns.
    const bool owns_bytes = message.isEmpty() || message.capacity() > 0;
    unsent_.push_back(
        { channel_id, owns_bytes ? message : QByteArray(message.constData(), message.size()), reliable });
    unsent_bytes_ += size;
    handOver();
}

void UdpChannel::setPaused(bool paused)
{
    if (paused_ == paused)
        return;
    paused_ = paused;
    // What ENet kept is delivered now; from inside a delivery the running service goes on with it.
    if (!paused_ && host_ && !servicing_)
        processEvents();
}

int64_t UdpChannel::heldBytes() const
{
    if (peer_)
        return static_cast<int64_t>(peer_->totalWaitingData);
    int64_t held = 0;
    for (const ENetPeer* candidate : candidates_)
        held += static_cast<int64_t>(candidate->totalWaitingData);
    return held;
}

uint32_t UdpChannel::roundTripTime() const
{
    return (peer_ && connected_) ? peer_->roundTripTime : 0;
}

unsigned short UdpChannel::localPort() const
{
    ENetAddress address;
    if (!host_ || enet_socket_get_address(host_->socket, &address) != 0)
        return 0;
    return address.port;
}

QByteArray UdpChannel::punchHoleDatagram()
{
    return QByteArray(kPunchHoleText, sizeof(kPunchHoleText));
}

void UdpChannel::timerEvent(QTimerEvent* event)
{
    if (timer_id_ == 0 || event->timerId() != timer_id_)
        return;
    processEvents();
    if (services_since_traffic_ < kServicesUntilRelease && ++services_since_traffic_ == kServicesUntilRelease)
    {
        pool_.clear();
        pooled_bytes_ = 0;
        receive_buffer_ = QByteArray();
        received_.release();
    }
    else if (services_since_traffic_ == kServicesUntilRelease)
    {
        // ENet's own pings and acknowledgements are no traffic, but reading one takes the
        // receive batch's storage again: an idle channel gives it back after every such read.
        received_.release();
    }
}

// static
void UdpChannel::onPacketFreed(ENetPacket* packet)
{
    if (UdpChannel* self = static_cast<UdpChannel*>(packet->userData))
        self->releasePacket(packet);
}

// static
int UdpChannel::filterDatagram(ENetHost* host, ENetEvent* /* event */)
{
    UdpChannel* self = serviced_channel;
    if (!self || self->host_.get() != host || self->mode_ == Mode::CONNECT)
        return 0;
    if (!self->restricted_ || host->receivedAddress.host == self->allowed_host_)
    {
        if (!self->peer_ && isConnectRequest(host))
            self->makeRoomForConnect();
        return 0;
    }
    if (const int64_t count = self->refused_log_.add())
    {
        LOG(WARNING) << self->log_
                     << "Refused datagrams from unexpected address:" << hostText(host->receivedAddress) << ":"
                     << host->receivedAddress.port << "(" << count << "since the last report)";
    }
    return 1;
}

bool UdpChannel::beginOpening(Mode mode)
{
    if (host_ || mode_ != Mode::UNKNOWN)
        return false;
    mode_ = mode;
    return true;
}

UdpChannel::HostPtr UdpChannel::createHost(const ENetAddress* address)
{
    // Only a channel that connects knows its peer before anything arrives.
    const size_t peer_count = address ? kCandidatePeers : 1;
    HostPtr host(enet_host_create(address, peer_count, kChannelLimit, 0, 0));
    if (!host)
        return host;
    host->mtu = kMtu;
    // A peer takes the host's MTU when it is reset, which enet_host_create did before the MTU was
    // set: a console's CONNECT would ask for ENet's default of 1400 bytes, and both ends would send
    // datagrams that a tunnel of a smaller MTU fragments or drops.
    for (size_t i = 0; i < host->peerCount; ++i)
        enet_peer_reset(&host->peers[i]);
    host->maximumPacketSize = kMaxPacketSize;
    host->maximumWaitingData = static_cast<size_t>(kMaxAssembledBytes);
    host->intercept = &UdpChannel::filterDatagram;
    return host;
}

void UdpChannel::start()
{
    timer_id_ = startTimer(kServiceTimerMs, Qt::PreciseTimer);
    read_notifier_->setSocket(static_cast<qintptr>(host_->socket));
    read_notifier_->setEnabled(true);
}

void UdpChannel::processEvents()
{
    // Sent packets are freed as the peer acknowledges them, inside the service call.
    const int64_t pending_before = pendingBytes();
    const QPointer<UdpChannel> self(this);
    serviceHost();
    // A service reads a bounded number of datagrams: what it left read from the socket would
    // otherwise wait for the next tick, as the socket no longer tells of it.
    if (self && host_ && received_.hasPending())
        QMetaObject::invokeMethod(this, &UdpChannel::processEvents, Qt::QueuedConnection);
    if (self && host_)
        handOver();
    if (self && host_ && pendingBytes() < pending_before)
        emit sig_bytesWritten();
}

void UdpChannel::serviceHost()
{
    servicing_ = true;
    const QPointer<UdpChannel> self(this);
    while (host_)
    {
        if (holdsPeer())
        {
            serviceHeld();
            break;
        }
        holding_ = false;
        host_->maximumWaitingData = static_cast<size_t>(kMaxAssembledBytes);
        ENetEvent event;
        const int result = serviceOnce(&event);
        if (result < 0)
        {
            LOG(ERROR) << log_ << "enet_host_service failed";
            onErrorOccurred(FROM_HERE);
            break;
        }
        if (result == 0)
            break;

        switch (event.type)
        {
            case ENET_EVENT_TYPE_CONNECT: onPeerConnected(event.peer); break;

            case ENET_EVENT_TYPE_DISCONNECT:
                if (event.peer == peer_.get())
                    onErrorOccurred(FROM_HERE);
                else if (isCandidate(event.peer))
                    dropCandidate(event.peer);
                break;

            case ENET_EVENT_TYPE_RECEIVE:
            {
                PacketPtr packet(event.packet);
                if (event.peer != peer_.get() && !isCandidate(event.peer))
                    break;
                onMessageReceived(event.peer, event.channelID, std::move(packet));
                break;
            }

            case ENET_EVENT_TYPE_NONE: break;
        }
        if (!self)
            return;
    }
    if (self)
        servicing_ = false;
}

void UdpChannel::serviceHeld()
{
    // Without an event ENet sends, receives and acknowledges but delivers nothing: arrivals wait
    // in its queue, which takes no new packet from the peer past maximumWaitingData. Packets it
    // was putting together when the hold began are still completed. A hold takes its bound past
    // what was waiting when it began: behind a lost datagram that may be megabytes, and a hold
    // that took nothing new until they were delivered would leave the peer unanswered through
    // several short holds, long enough for it to give the connection up.
    if (!std::exchange(holding_, true))
        held_at_hold_ = heldBytes();
    host_->maximumWaitingData =
        static_cast<size_t>(std::min(held_at_hold_ + kMaxHeldBytes, kMaxAssembledBytes));
    if (serviceOnce(nullptr) < 0)
    {
        LOG(ERROR) << log_ << "enet_host_service failed";
        onErrorOccurred(FROM_HERE);
        return;
    }
    // A peer that went away is otherwise seen only once the channel delivers again.
    if (peer_ && (peer_->state == ENET_PEER_STATE_ZOMBIE || peer_->state == ENET_PEER_STATE_DISCONNECTED))
    {
        LOG(ERROR) << log_ << "Peer lost while the channel was held";
        onErrorOccurred(FROM_HERE);
    }
}

int UdpChannel::serviceOnce(ENetEvent* event)
{
    UdpChannel* const outer = std::exchange(serviced_channel, this);
    // What a candidate sends beyond the bounds stays unacknowledged, and comes again once it has
    // proved the key. Only the receiving side is bounded: ENet checks the same field on sending.
    if (awaitsProof())
    {
        host_->maximumPacketSize = static_cast<size_t>(kMaxCandidateBytes);
        host_->maximumWaitingData =
            std::min(host_->maximumWaitingData, static_cast<size_t>(kMaxCandidateBytes));
    }
    const ConnectedEnetSocket::Scope scope = socketScope();
    const int result = enet_host_service(host_.get(), event, 0);
    if (host_)
        host_->maximumPacketSize = kMaxPacketSize;
    serviced_channel = outer;
    return result;
}

void UdpChannel::onPeerConnected(ENetPeer* peer)
{
    if (mode_ != Mode::CONNECT && peer_)
    {
        // The peer is chosen; a slot that was still open takes nobody else.
        enet_peer_reset(peer);
        return;
    }
    LOG(INFO) << log_ << "Peer connected:" << hostText(peer->address) << ":" << peer->address.port;
    configurePeer(peer);
    if (mode_ != Mode::CONNECT)
    {
        candidates_.push_back(peer);
        const std::vector<UnsentMessage> sent = sent_to_candidates_;
        for (const UnsentMessage& message : sent)
        {
            if (!sealAndGiveToEnet(peer, message.channel_id, message.message, message.reliable))
                return;
        }
    }
    if (std::exchange(connected_, true))
        return;

    enet_socket_set_option(host_->socket, ENET_SOCKOPT_RCVBUF, kSocketBufferSize);
    enet_socket_set_option(host_->socket, ENET_SOCKOPT_SNDBUF, kSocketBufferSize);
    if (mode_ == Mode::CONNECT)
        connectSocketToPeer();
    onReadyCheck();
}

void UdpChannel::configurePeer(ENetPeer* peer)
{
    // The console asks for its MTU in its CONNECT; the host sends no larger datagrams than its own.
    peer->mtu = std::min<enet_uint32>(peer->mtu, kMtu);
    enet_peer_timeout(peer, kPeerTimeoutLimit, kPeerTimeoutMinimum, kPeerTimeoutMaximum);
    enet_peer_throttle_configure(peer, kThrottleInterval, kThrottleAcceleration, kThrottleDeceleration);
}

bool UdpChannel::isCandidate(const ENetPeer* peer) const
{
    return std::find(candidates_.begin(), candidates_.end(), peer) != candidates_.end();
}

void UdpChannel::dropCandidate(ENetPeer* peer)
{
    candidates_.erase(std::remove(candidates_.begin(), candidates_.end(), peer), candidates_.end());
    enet_peer_reset(peer);
    if (!peer_)
        connected_ = !candidates_.empty();
}

void UdpChannel::adoptCandidate(ENetPeer* peer)
{
    peer_.reset(peer);
    candidates_.clear();
    sent_to_candidates_.clear();
    // The other candidates go, and so do connects on their way, half done.
    for (size_t i = 0; i < host_->peerCount; ++i)
    {
        if (&host_->peers[i] != peer)
            enet_peer_reset(&host_->peers[i]);
    }
}

void UdpChannel::makeRoomForConnect()
{
    const ENetAddress& from = host_->receivedAddress;
    for (size_t i = 0; i < host_->peerCount; ++i)
    {
        const ENetPeer& peer = host_->peers[i];
        // A free slot, or a request sent again by one that has its slot.
        if (peer.state == ENET_PEER_STATE_DISCONNECTED ||
            (peer.address.host == from.host && peer.address.port == from.port))
            return;
    }
    // In turn rather than the oldest: a console that has just taken a slot keeps it through as
    // many requests as there are other slots, whoever sends them.
    ENetPeer* evicted = &host_->peers[next_evicted_];
    next_evicted_ = (next_evicted_ + 1) % host_->peerCount;
    if (const int64_t count = evicted_log_.add())
    {
        LOG(WARNING) << log_ << "Every slot is taken by a peer that has not proved the key, letting"
                     << hostText(evicted->address) << ":" << evicted->address.port << "go (" << count
                     << "since the last report)";
    }
    if (isCandidate(evicted))
        dropCandidate(evicted);
    else
        enet_peer_reset(evicted);
}

void UdpChannel::connectSocketToPeer()
{
    if (socket_connected_ || !peer_)
        return;
    if (!ConnectedEnetSocket::connect(host_->socket, peer_->address))
    {
        // It goes on as it was, only on a slower path.
        PLOG(WARNING) << log_ << "Unable to connect the socket to its peer";
        return;
    }
    connected_peer_ = peer_->address;
    socket_connected_ = true;
}

ConnectedEnetSocket::Scope UdpChannel::socketScope()
{
    return ConnectedEnetSocket::Scope(host_->socket, socket_connected_ ? &connected_peer_ : nullptr,
                                      send_batch_, received_);
}

void UdpChannel::flush()
{
    const ConnectedEnetSocket::Scope scope = socketScope();
    enet_host_flush(host_.get());
}

void UdpChannel::onMessageReceived(ENetPeer* from, unsigned char channel_id, PacketPtr packet)
{
    const int64_t size = static_cast<int64_t>(packet->dataLength);

    // Without a decryptor nothing from the peer can be trusted yet, so nothing is kept for it.
    if (paused_ && !decryptor_)
        return;

    if (!decryptor_)
    {
        onErrorOccurred(FROM_HERE);
        return;
    }

    if (size < kPacketOverhead || size > kMaxPacketSize)
    {
        LOG(WARNING) << log_ << "Dropped incoming message with bad size:" << size;
        return;
    }

    const enet_uint8* data = packet->data;
    const uint64_t counter = readLittleEndian(data + kCounterOffset, 8);

    if (!replay_window_.precheck(counter))
    {
        LOG(WARNING) << log_ << "Dropped replayed or too-old packet with counter:" << counter;
        return;
    }

    services_since_traffic_ = 0;
    // A receiver that kept the previous message keeps its own copy.
    if (!receive_buffer_.isDetached())
        receive_buffer_ = QByteArray();
    receive_buffer_.resize(size - kPacketOverhead);

    if (!decryptor_->decrypt(counter, data + kAdditionalDataSize, size - kAdditionalDataSize, data,
                             kAdditionalDataSize, receive_buffer_.data()))
    {
        // A peer may send these as fast as it likes: one line covers an interval's worth.
        if (const int64_t count = forged_log_.add())
        {
            LOG(WARNING) << log_ << "Failed to decrypt incoming message (counter:" << counter << ") -"
                         << count << "failed since the last report";
        }
        onAuthenticationFailed(from);
        return;
    }
    if (!peer_)
        adoptCandidate(from);
    if (!std::exchange(authenticated_, true))
        connectSocketToPeer();

    replay_window_.commit(counter);

    if (data[kReservedOffset] != 0)
        return;

    emit sig_messageReceived(channel_id, receive_buffer_);
}

void UdpChannel::onAuthenticationFailed(ENetPeer* from)
{
    // A candidate may be anyone who reached the port: letting it go frees its slot. The peer that
    // has proved the key, or the one the channel connected to, only loses the packet.
    if (!isCandidate(from))
        return;
    LOG(WARNING) << log_ << "Peer failed authentication, resetting it";
    dropCandidate(from);
}

void UdpChannel::reportUnreported()
{
    if (const int64_t forged = forged_log_.takeUnreported())
        LOG(WARNING) << log_ << "Failed to decrypt" << forged
                     << "more incoming messages before the channel closed";
    if (const int64_t refused = refused_log_.takeUnreported())
        LOG(WARNING) << log_ << "Refused" << refused
                     << "more datagrams from unexpected addresses before the channel closed";
    if (const int64_t evicted = evicted_log_.takeUnreported())
        LOG(WARNING) << log_ << "Let" << evicted << "more peers go to free a slot before the channel closed";
}

void UdpChannel::onReadyCheck()
{
    if (!connected_ || !encryptor_ || !decryptor_)
        return;
    LOG(INFO) << log_ << "UDP channel is ready";
    emit sig_ready();
}

void UdpChannel::onErrorOccurred(const Location& location)
{
    LOG(ERROR) << log_ << "Error occurred from" << location.toString();
    close();
    emit sig_errorOccurred();
}

void UdpChannel::close()
{
    if (timer_id_ != 0)
    {
        killTimer(timer_id_);
        timer_id_ = 0;
    }
    read_notifier_->setEnabled(false);
    unsent_.clear();
    unsent_bytes_ = 0;
    candidates_.clear();
    sent_to_candidates_.clear();
    peer_.reset();
    host_.reset();
    pool_.clear();
    pooled_bytes_ = 0;
    send_batch_.clear();
    received_.clear();
    received_.release();
    connected_ = false;
    socket_connected_ = false;
    reportUnreported();
}

UdpChannel::PacketPtr UdpChannel::acquirePacket(int64_t size, unsigned flags)
{
    if (pool_.empty())
    {
        PacketPtr packet(enet_packet_create(nullptr, static_cast<size_t>(size), flags));
        if (!packet)
            LOG(ERROR) << log_ << "Failed to create ENet packet";
        return packet;
    }

    PacketPtr packet = std::move(pool_.back());
    pool_.pop_back();
    pooled_bytes_ -= EnetPool::capacityOf(packet->data);
    services_since_traffic_ = 0;
    if (enet_packet_resize(packet.get(), static_cast<size_t>(size)) != 0)
    {
        LOG(ERROR) << log_ << "Failed to create ENet packet";
        return nullptr;
    }
    packet->flags = flags;
    return packet;
}

void UdpChannel::releasePacket(ENetPacket* packet)
{
    pending_bytes_ -= static_cast<int64_t>(packet->dataLength);
    // ENet allocates every packet's buffer from the pool of its thread, which records its size.
    const size_t capacity = packet->data ? EnetPool::capacityOf(packet->data) : 0;
    if (capacity == 0 || pool_.size() >= kMaxPooledPackets || pooled_bytes_ + capacity > kMaxPooledBytes)
        return;

    // The buffer moves to a fresh packet, which owns it from now on; the old one is freed empty.
    ENetPacket* reused = enet_packet_create(packet->data, packet->dataLength, ENET_PACKET_FLAG_NO_ALLOCATE);
    if (!reused)
        return;
    reused->flags = 0;
    packet->data = nullptr;
    packet->dataLength = 0;
    pool_.emplace_back(reused);
    pooled_bytes_ += capacity;
    services_since_traffic_ = 0;
}

void UdpChannel::handOver()
{
    while (!unsent_.empty() && peer_ && enet_list_empty(&peer_->outgoingCommands))
    {
        const UnsentMessage next = std::move(unsent_.front());
        unsent_.pop_front();
        unsent_bytes_ -= sealedSize(next.message.size());
        if (!sealAndGiveToEnet(peer_.get(), next.channel_id, next.message, next.reliable))
            return;
    }
}

UdpChannel::PacketPtr UdpChannel::seal(const QByteArray& message, bool reliable)
{
    if (!encryptor_)
    {
        onErrorOccurred(FROM_HERE);
        return nullptr;
    }
    PacketPtr packet = acquirePacket(sealedSize(message.size()), reliable ? ENET_PACKET_FLAG_RELIABLE : 0);
    if (!packet)
    {
        onErrorOccurred(FROM_HERE);
        return nullptr;
    }

    ++send_counter_;
    enet_uint8* data = packet->data;
    writeLittleEndian(data + kCounterOffset, send_counter_, 8);
    writeLittleEndian(data + kReservedOffset, 0, 2);
    if (!encryptor_->encrypt(send_counter_, message.constData(), message.size(), data, kAdditionalDataSize,
                             data + kAdditionalDataSize))
    {
        LOG(ERROR) << log_ << "Failed to encrypt outgoing message";
        onErrorOccurred(FROM_HERE);
        return nullptr;
    }
    packet->freeCallback = &UdpChannel::onPacketFreed;
    packet->userData = this;
    pending_bytes_ += static_cast<int64_t>(packet->dataLength);
    return packet;
}

bool UdpChannel::sealAndGiveToEnet(ENetPeer* peer, unsigned char channel_id, const QByteArray& message,
                                   bool reliable)
{
    PacketPtr packet = seal(message, reliable);
    if (!packet)
        return false;
    ENetPacket* raw = packet.release();
    if (enet_peer_send(peer, channel_id, raw) != 0)
    {
        LOG(ERROR) << log_ << "enet_peer_send failed";
        enet_packet_destroy(raw);
        onErrorOccurred(FROM_HERE);
        return false;
    }
    flush();
    return true;
}

bool UdpChannel::waitsOnChannel(unsigned char channel_id) const
{
    return std::any_of(unsent_.begin(), unsent_.end(),
                       [channel_id](const UnsentMessage& unsent) { return unsent.channel_id == channel_id; });
}

void UdpChannel::sendPunchHole(const ENetAddress& address)
{
    static const QByteArray datagram = punchHoleDatagram();
    ENetBuffer buffer;
    buffer.data = const_cast<char*>(datagram.constData());
    buffer.dataLength = static_cast<size_t>(datagram.size());
    for (int i = 0; i < kPunchHoleRepeats; ++i)
        enet_socket_send(host_->socket, &address, &buffer, 1);
}

} // namespace base
