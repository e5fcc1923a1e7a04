#include "host/service/client.h"

#include <QHostAddress>
#include <QTimer>

#include <algorithm>
#include <utility>

#include "base/enum_name.h"
#include "base/logging/location.h"
#include "base/logging/logging.h"
#include "base/strings/serialization.h"
#include "base/threading/worker.h"
#include "host/service/bandwidth_estimator.h"
#include "host/udp_attempt/client_gateway_udp_attempt.h"
#include "host/udp_attempt/direct_udp_attempt.h"
#include "host/udp_attempt/host_gateway_udp_attempt.h"
#include "host/udp_attempt/stun_udp_attempt.h"
#include "host/udp_attempt/udp_attempt.h"

namespace host {

namespace {

// The highest port a UDP endpoint can have; 0 stands for "none".
constexpr uint32_t kMaxPort = 65535;
constexpr auto kBusyWindow = std::chrono::nanoseconds(4999999999);
constexpr auto kTrainExpiry = std::chrono::nanoseconds(9999999999);
constexpr int64_t kQueueDelayLimitMs = 125;
constexpr int64_t kRoundTripGrowthMs = 150;
constexpr uint32_t kRoundTripGrowthReports = 3;

bool isIpv4(const QString& address)
{
    return QHostAddress(address).protocol() == QAbstractSocket::IPv4Protocol;
}

// One counter for the whole process, so that no two attempts of any client share an id.
uint32_t nextRequestId()
{
    static uint32_t last_request_id = 0;
    return ++last_request_id;
}

} // namespace

Client::Client(base::TcpChannel* tcp_channel, QObject* parent)
    : QObject(parent), log_(base::LogContext::forClass<Client>("Client")), tcp_channel_(tcp_channel)
{
    LOG(INFO) << log_ << "Ctor";
    CHECK(tcp_channel_);

    tcp_channel_->setParent(this);
    connect(tcp_channel_, &base::TcpChannel::sig_errorOccurred, this, &Client::onTcpErrorOccurred);
    connect(tcp_channel_, &base::TcpChannel::sig_messageReceived, this, &Client::onTcpMessageReceived);
    connect(tcp_channel_, &base::TcpChannel::sig_bytesWritten, this, &Client::sig_bytesWritten);
    // The session's messages wait in the channel until the subclass can take them.
    connect(this, &Client::sig_started, this, [this]() {
        started_ = true;
        tcp_channel_->setPaused(console_holds_ != 0);
    });

    if (base::Worker* worker = base::Worker::current_worker_)
        connect(worker, &base::Worker::sig_tick, this, &Client::onTimer);
}

Client::~Client()
{
    disconnectTcpChannel();
    clearAttempts();
    if (udp_channel_)
    {
        disconnect(udp_channel_, nullptr, this, nullptr);
        udp_channel_->deleteLater();
    }
}

void Client::setFeature(Feature feature, bool enable)
{
    features_.setFlag(feature, enable);
}

void Client::start(const QString& stun_host, uint16_t stun_port)
{
    stun_host_ = stun_host;
    stun_port_ = stun_port;

    LOG(INFO) << log_ << "Starting (type:" << base::enumName(tcp_channel_->type()) << "stun:" << stun_host_
              << ":" << stun_port_ << "features:" << features_ << ")";

    if (features_.testFlag(FEATURE_BANDWIDTH_PROBING))
        startBandwidthProbing();

    onStart();

    if (features_.testFlag(FEATURE_UDP))
        QTimer::singleShot(udp_start_delay_, this, &Client::connectToUdp);
}

bool Client::send(uint8_t channel_id, const QByteArray& message, bool reliable)
{
    // The channel carries no empty message: it would end the whole connection instead.
    if (message.isEmpty())
    {
        LOG(ERROR) << log_ << "Empty message on channel" << channel_id << "not sent";
        return false;
    }
    if (message.size() > kMaxMessageSize)
    {
        LOG(ERROR) << log_ << "Message of" << message.size() << "bytes on channel" << channel_id
                   << "does not fit the console's channel (limit:" << kMaxMessageSize << "); not sent";
        return false;
    }
    last_send_time_ = now();
    sent_since_report_ += message.size();
    if (udp_state_ == UdpState::READY && udp_channel_)
    {
        udp_channel_->send(channel_id, message, reliable);
        return true;
    }
    tcp_channel_->send(channel_id, message);
    return true;
}

void Client::finish()
{
    if (finished_)
        return;
    finished_ = true;
    emit sig_finished();
}

uint32_t Client::clientId() const
{
    return tcp_channel_->instanceId();
}

uint32_t Client::sessionType() const
{
    return tcp_channel_->sessionType();
}

QVersionNumber Client::version() const
{
    return tcp_channel_->peerVersion();
}

QString Client::address() const
{
    return QString::fromStdString(tcp_channel_->peerAddress());
}

QString Client::computerName() const
{
    return QString::fromStdString(tcp_channel_->peerComputerName());
}

QString Client::displayName() const
{
    return QString::fromStdString(tcp_channel_->peerDisplayName());
}

QString Client::userName() const
{
    return QString::fromStdString(tcp_channel_->userName());
}

QString Client::accountName() const
{
    return accountOf(*tcp_channel_);
}

// static
QString Client::accountOf(const base::TcpChannel& channel)
{
    return QString::fromStdString(channel.accountName().empty() ? channel.userName() : channel.accountName());
}

int64_t Client::pendingBytes() const
{
    int64_t pending = tcp_channel_->pendingBytes();
    if (udp_channel_)
        pending += udp_channel_->pendingBytes();
    return pending;
}

int64_t Client::excessPendingBytes() const
{
    const int64_t pending = pendingBytes();
    if (udp_state_ != UdpState::READY || udp_probe_.estimate <= 0 || base_round_trip_ <= 0)
        return pending;
    // Only what lies beyond one bandwidth-delay product is a backlog.
    const int64_t in_flight =
        udp_probe_.estimate / 1000 * base_round_trip_ + udp_probe_.estimate % 1000 * base_round_trip_ / 1000;
    return std::max<int64_t>(0, pending - in_flight);
}

void Client::holdConsole(ConsoleHold reason, bool hold)
{
    const uint32_t bit = static_cast<uint32_t>(reason);
    console_holds_ = hold ? (console_holds_ | bit) : (console_holds_ & ~bit);
    const bool held = console_holds_ != 0;
    if (started_)
        tcp_channel_->setPaused(held);
    if (udp_channel_)
        udp_channel_->setPaused(held);
}

int64_t Client::bandwidth() const
{
    return udp_state_ == UdpState::READY ? udp_probe_.estimate : tcp_probe_.estimate;
}

void Client::onTimer(TimePoint now)
{
    tcp_channel_->tick(now);
    runProbeSchedule(now);
}

void Client::dropUnserved(uint8_t channel_id, const QByteArray& buffer)
{
    LOG(WARNING) << log_ << "Session message not served (channel:" << channel_id << "size:" << buffer.size()
                 << ")";
}

void Client::onTcpErrorOccurred(base::TcpChannel::ErrorCode error_code)
{
    if (error_code == base::TcpChannel::ErrorCode::REMOTE_HOST_CLOSED)
        LOG(INFO) << log_ << "The console closed the connection";
    else
        LOG(ERROR) << log_ << "TCP error:" << base::enumName(error_code);
    disconnectTcpChannel();
    finish();
}

void Client::onTcpMessageReceived(quint8 tcp_channel_id, const QByteArray& buffer)
{
    if (!first_message_)
    {
        first_message_ = true;
        if (features_.testFlag(FEATURE_BANDWIDTH_PROBING))
            sendBandwidthProbe(Path::TCP, now());
    }
    if (tcp_channel_id != proto::peer::CHANNEL_ID_CONTROL)
    {
        onMessage(tcp_channel_id, buffer);
        return;
    }
    onControlMessage(buffer);
}

void Client::onControlMessage(const QByteArray& buffer)
{
    incoming_control_.Clear();
    if (!incoming_control_.ParseFromArray(buffer.constData(), static_cast<int>(buffer.size())))
    {
        LOG(ERROR) << log_ << "Unable to parse control message";
        return;
    }

    // The order is the connection's own, not the field order: a reply completes an attempt before
    // anything else is looked at.
    if (incoming_control_.has_udp_reply())
    {
        onUdpReply(incoming_control_.udp_reply());
    }
    else if (incoming_control_.has_udp_switch())
    {
        readUdpSwitch();
    }
    else if (incoming_control_.has_bandwidth_probe_ack())
    {
        onBandwidthProbeAck(Path::TCP, incoming_control_.bandwidth_probe_ack());
    }
    else if (incoming_control_.has_receive_rate())
    {
        onReceiveRate(incoming_control_.receive_rate());
    }
    else
    {
        LOG(WARNING) << log_ << "Unhandled control message";
    }
}

void Client::onUdpReply(const proto::peer::UdpReply& reply)
{
    // A port is a console's claim about its endpoint: one that no socket can have is refused before
    // anything is built on it.
    if (reply.port() > kMaxPort)
    {
        LOG(ERROR) << log_ << "UDP reply with invalid port refused (request_id:" << reply.request_id()
                   << "port:" << reply.port() << ")";
        return;
    }
    LOG(INFO) << log_ << "UDP reply is received (attempt" << reply.request_id() << ")";
    UdpAttempt* attempt = findAttempt(reply.request_id());
    if (!attempt)
    {
        LOG(WARNING) << log_ << "UDP reply for unknown attempt" << reply.request_id() << ", ignoring";
        return;
    }
    attempt->onReply(reply);
}

void Client::disconnectTcpChannel()
{
    disconnect(tcp_channel_, nullptr, this, nullptr);
}

void Client::connectToUdp()
{
    if (finished_)
        return;
    // A console on a direct connection comes from the address it connected from (a relayed one's is
    // the relay's), and the UDP channel takes datagrams from that address only. The channel is IPv4
    // only: a console on IPv6 whose IPv4 address is unknown would leave the port open to anyone, so
    // it keeps TCP. An IPv4-mapped address arrives here as the IPv4 address itself.
    if (tcp_channel_->type() == base::TcpChannel::Type::DIRECT && !isIpv4(address()))
    {
        LOG(INFO) << log_ << "No UDP for a console on IPv6 without an IPv4 address:" << address();
        return;
    }
    if (tcp_channel_->type() != base::TcpChannel::Type::DIRECT)
    {
        LOG(INFO) << log_ << "Starting parallel UDP attempts";
        addAndStart(new DirectUdpAttempt(nextRequestId(), this));
        addAndStart(new StunUdpAttempt(nextRequestId(), stun_host_, stun_port_, this));
        addAndStart(new HostGatewayUdpAttempt(nextRequestId(), this));
        addAndStart(new ClientGatewayUdpAttempt(nextRequestId(), this));
        return;
    }
    addAndStart(new DirectUdpAttempt(nextRequestId(), this));
}

void Client::addAndStart(UdpAttempt* attempt)
{
    if (!attempt->isValid())
    {
        LOG(ERROR) << log_ << "Failed to create UDP attempt";
        attempt->deleteLater();
        return;
    }
    connect(attempt, &UdpAttempt::sig_connected, this, &Client::onAttemptConnected);
    connect(attempt, &UdpAttempt::sig_failed, this, &Client::onAttemptError);
    connect(attempt, &UdpAttempt::sig_message, this, [this](const QByteArray& buffer) {
        tcp_channel_->send(proto::peer::CHANNEL_ID_CONTROL, buffer);
    });
    if (tcp_channel_->type() == base::TcpChannel::Type::DIRECT)
        attempt->setConsoleAddress(address());
    attempts_.emplace_back(attempt);
    attempt->start();
}

UdpAttempt* Client::findAttempt(uint32_t id) const
{
    for (const QPointer<UdpAttempt>& attempt : attempts_)
    {
        if (attempt && attempt->requestId() == id)
            return attempt;
    }
    return nullptr;
}

void Client::eraseAttempt(uint32_t id)
{
    for (auto it = attempts_.begin(); it != attempts_.end(); ++it)
    {
        if (*it && (*it)->requestId() == id)
        {
            disconnect(*it, nullptr, this, nullptr);
            (*it)->deleteLater();
            attempts_.erase(it);
            return;
        }
    }
}

void Client::clearAttempts()
{
    for (const QPointer<UdpAttempt>& attempt : attempts_)
    {
        if (!attempt)
            continue;
        disconnect(attempt, nullptr, this, nullptr);
        attempt->deleteLater();
    }
    attempts_.clear();
}

void Client::onAttemptConnected(uint32_t id, int64_t bandwidth)
{
    if (udp_channel_)
        return;
    if (UdpAttempt* attempt = findAttempt(id))
        selectAttempt(attempt, bandwidth);
}

void Client::onAttemptError(uint32_t id)
{
    LOG(INFO) << log_ << "UDP attempt" << id << "failed";
    eraseAttempt(id);
}

void Client::selectAttempt(UdpAttempt* attempt, int64_t bandwidth)
{
    CHECK(attempt);
    LOG(INFO) << log_ << "Nominating UDP attempt" << attempt->requestId();

    if (udp_channel_)
        udp_channel_->deleteLater();
    udp_channel_ = attempt->takeChannel();
    if (!udp_channel_)
    {
        LOG(ERROR) << log_ << "Selected attempt has no channel";
        clearAttempts();
        return;
    }

    udp_channel_->setParent(this);
    clearAttempts();
    connect(udp_channel_, &base::UdpChannel::sig_messageReceived, this, &Client::onUdpMessageReceived);
    connect(udp_channel_, &base::UdpChannel::sig_errorOccurred, this, &Client::onUdpErrorOccurred);
    connect(udp_channel_, &base::UdpChannel::sig_bytesWritten, this, &Client::sig_bytesWritten);
    hold_udp_messages_ = true;
    udp_channel_->setPaused(console_holds_ != 0);

    udp_probe_.in_flight = false;
    udp_probe_.sent_time = TimePoint();
    base_round_trip_ = 0;
    round_trip_growth_ = 0;
    udp_probe_.estimate = std::max(tcp_probe_.estimate, bandwidth);
    setUdpState(FROM_HERE, UdpState::CONNECTED);
    sendBandwidthProbe(Path::UDP, now());
    checkBandwidth();
}

void Client::readUdpSwitch()
{
    hold_udp_messages_ = false;
    // A session handler may end the client while the queue is delivered; it empties either way.
    while (!held_messages_.empty())
    {
        auto [channel_id, buffer] = std::move(held_messages_.front());
        held_messages_.pop_front();
        held_bytes_ -= buffer.size();
        onMessage(channel_id, buffer);
    }
    held_bytes_ = 0;
}

void Client::onUdpMessageReceived(uint8_t channel_id, const QByteArray& buffer)
{
    if (channel_id == proto::peer::CHANNEL_ID_CONTROL)
    {
        proto::peer::ClientToHost message;
        if (!message.ParseFromArray(buffer.constData(), static_cast<int>(buffer.size())))
        {
            LOG(ERROR) << log_ << "Unable to parse control message";
            return;
        }
        if (message.has_bandwidth_probe_ack())
            onBandwidthProbeAck(Path::UDP, message.bandwidth_probe_ack());
        else
            LOG(WARNING) << log_ << "Unhandled control message";
        return;
    }

    if (!hold_udp_messages_)
    {
        onMessage(channel_id, buffer);
        return;
    }

    if (held_messages_.size() >= kMaxHeldMessages || held_bytes_ + buffer.size() > kMaxHeldBytes)
    {
        // A console that never switches cannot make the host keep its traffic: the path is given up
        // and what was held is delivered as if it had come over TCP.
        LOG(WARNING) << log_ << "Too many UDP messages before the console's switch, staying on TCP";
        dropUdpChannel();
        held_messages_.emplace_back(channel_id, buffer);
        readUdpSwitch();
        return;
    }
    held_bytes_ += buffer.size();
    held_messages_.emplace_back(channel_id, buffer);
}

void Client::onUdpErrorOccurred()
{
    if (udp_state_ == UdpState::READY)
    {
        LOG(ERROR) << log_ << "UDP channel dropped";
        disconnect(udp_channel_, nullptr, this, nullptr);
        finish();
        return;
    }
    dropUdpChannel();
}

void Client::dropUdpChannel()
{
    if (udp_channel_)
    {
        disconnect(udp_channel_, nullptr, this, nullptr);
        udp_channel_->deleteLater();
        udp_channel_.clear();
    }
    setUdpState(FROM_HERE, UdpState::DISCONNECTED);
    udp_probe_ = ProbeRecord();
    base_round_trip_ = 0;
    round_trip_growth_ = 0;
}

void Client::setUdpState(const base::Location& location, UdpState state)
{
    LOG(INFO) << log_ << "UDP state changed:" << base::enumName(udp_state_) << "->" << base::enumName(state)
              << "(" << location.toString() << ")";
    udp_state_ = state;
}

void Client::startBandwidthProbing()
{
    last_send_time_ = TimePoint();
    next_probe_time_ = now() + kProbePeriod;
}

void Client::sendBandwidthProbe(Path path, TimePoint now)
{
    ProbeRecord& record = path == Path::TCP ? tcp_probe_ : udp_probe_;
    if (record.in_flight)
        return;
    if (path == Path::UDP && (!udp_channel_ || udp_state_ == UdpState::DISCONNECTED))
        return;

    record.sent_time = now;
    record.in_flight = true;
    record.train_id = ++last_train_id_;
    record.busy = last_send_time_ != TimePoint() && now - last_send_time_ <= kBusyWindow;

    static const QByteArray payload = UdpAttempt::probePayload();
    proto::peer::HostToClient message;
    proto::peer::BandwidthProbe* probe = message.mutable_bandwidth_probe();
    probe->set_train_id(record.train_id);
    probe->set_count(kProbesPerTrain);
    probe->set_payload(payload.constData(), static_cast<size_t>(payload.size()));
    for (int index = 0; index < kProbesPerTrain; ++index)
    {
        probe->set_index(static_cast<uint32_t>(index));
        const QByteArray bytes = base::serialize(message);
        if (path == Path::TCP)
            tcp_channel_->send(proto::peer::CHANNEL_ID_CONTROL, bytes);
        else if (udp_channel_)
            udp_channel_->send(proto::peer::CHANNEL_ID_CONTROL, bytes, true);
    }
}

void Client::onBandwidthProbeAck(Path path, const proto::peer::BandwidthProbeAck& ack)
{
    ProbeRecord& record = path == Path::TCP ? tcp_probe_ : udp_probe_;
    if (!record.in_flight || ack.train_id() != record.train_id)
        return;
    record.in_flight = false;

    const std::optional<int64_t> estimate = BandwidthEstimator::fromTrain(ack.bytes(), ack.delta_us());
    if (!estimate)
        return;
    // A train that shared the link with session data may only raise the estimate.
    if (record.busy && record.estimate >= *estimate)
        return;

    record.estimate = *estimate;
    LOG(INFO) << log_ << (path == Path::TCP ? "TCP probe train:" : "UDP probe train:") << ack.delta_us()
              << "us bandwidth:" << *estimate / 1024 << "kB/s";
    checkBandwidth();
}

void Client::onReceiveRate(const proto::peer::ReceiveRate& report)
{
    const std::optional<int64_t> rate =
        BandwidthEstimator::fromReceiveRate(report.bytes(), report.interval_ms());
    if (!rate)
        return;
    // A console cannot have received more than the session sent it. What a report says beyond
    // that (one sent while the agent was still starting and nothing but error reports went out, or
    // one that is wrong) raises nothing: else a console that reports the same rate every second
    // while the session waits for its agent lifts the estimate by an eighth a report, past the
    // codec's limit before the first picture.
    const std::optional<int64_t> sent_rate = BandwidthEstimator::fromReceiveRate(
        static_cast<uint64_t>(std::exchange(sent_since_report_, 0)), report.interval_ms());
    const int64_t credible_rate = std::min(*rate, sent_rate.value_or(0));

    const bool ready = udp_state_ == UdpState::READY;
    int64_t& target = ready ? udp_probe_.estimate : tcp_probe_.estimate;

    if (ready && udp_channel_ && udp_probe_.estimate > 0)
    {
        const int64_t round_trip = udp_channel_->roundTripTime();
        if (round_trip > 0)
        {
            if (base_round_trip_ == 0 || base_round_trip_ > round_trip)
                base_round_trip_ = round_trip;
            if (round_trip - base_round_trip_ <= kRoundTripGrowthMs)
            {
                round_trip_growth_ = 0;
            }
            else if (++round_trip_growth_ >= kRoundTripGrowthReports)
            {
                round_trip_growth_ = 0;
                udp_probe_.estimate =
                    std::max(BandwidthEstimator::kLowest,
                             udp_probe_.estimate / 100 * 85 + udp_probe_.estimate % 100 * 85 / 100);
                LOG(INFO) << log_ << "Sustained UDP RTT growth (" << round_trip << "ms over base"
                          << base_round_trip_ << "ms) - reducing estimate to" << udp_probe_.estimate / 1024
                          << "kB/s";
                publishBandwidth(udp_probe_.estimate);
                return;
            }
        }
    }

    // The first report is all there is to go by; after it a rate above the estimate counts only
    // as far as the session sent it.
    const int64_t heard_rate = target == 0 ? *rate : std::min(*rate, std::max(target, credible_rate));

    const int64_t excess = excessPendingBytes();
    int64_t updated;
    if (excess > kExcessLimit)
    {
        updated = target == 0 ? *rate : BandwidthEstimator::mean(target, heard_rate);
    }
    else if (target == 0)
    {
        updated = *rate;
    }
    else if (excess / target * 1000 + excess % target * 1000 / target > kQueueDelayLimitMs)
    {
        updated = BandwidthEstimator::mean(target, heard_rate);
    }
    else if (target < credible_rate)
    {
        updated = BandwidthEstimator::mean(target, credible_rate);
    }
    else if (BandwidthEstimator::keepsPace(published_bandwidth_ > 0 ? published_bandwidth_ : target,
                                           credible_rate) &&
             target < BandwidthEstimator::kHighest)
    {
        // The session sends what the published estimate allows and the console keeps up: without a
        // probe upward an estimate cut low by a stall would hold the session low for good.
        updated = BandwidthEstimator::probedUpward(target);
    }
    else
    {
        return;
    }
    target = updated;
    publishBandwidth(updated);
}

void Client::checkBandwidth()
{
    const int64_t udp = udp_probe_.estimate;
    const int64_t tcp = tcp_probe_.estimate;
    if (udp == 0)
    {
        if (tcp != 0)
            publishBandwidth(tcp);
        return;
    }
    if (udp_state_ == UdpState::CONNECTED)
        setUdpState(FROM_HERE, UdpState::PROBED);
    if (tcp == 0)
        return;

    if (udp_state_ == UdpState::PROBED)
    {
        LOG(INFO) << log_ << "Switching traffic to UDP";
        proto::peer::HostToClient message;
        message.mutable_udp_switch()->set_dummy(1);
        tcp_channel_->send(proto::peer::CHANNEL_ID_CONTROL, base::serialize(message));
        setUdpState(FROM_HERE, UdpState::READY);
        clearAttempts();
        emit sig_channelChanged();
    }
    publishBandwidth(udp);
}

void Client::publishBandwidth(int64_t bandwidth)
{
    if (!BandwidthEstimator::isWorthPublishing(published_bandwidth_, bandwidth))
        return;
    LOG(INFO) << log_ << "Publishing bandwidth estimate:" << bandwidth / 1024 << "kB/s";
    published_bandwidth_ = bandwidth;
    onBandwidthChanged(bandwidth);
}

void Client::runProbeSchedule(TimePoint now)
{
    if (next_probe_time_ == TimePoint() || now < next_probe_time_)
        return;
    next_probe_time_ = now + kProbePeriod;
    if (!first_message_)
        return;

    for (ProbeRecord* record : { &tcp_probe_, &udp_probe_ })
    {
        if (record->in_flight && now - record->sent_time > kTrainExpiry)
            record->in_flight = false;
    }
    if (excessPendingBytes() > kExcessLimit)
        return;
    sendBandwidthProbe(udp_state_ == UdpState::READY ? Path::UDP : Path::TCP, now);
}

// static
Client::TimePoint Client::now()
{
    return std::chrono::time_point_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now());
}

} // namespace host
