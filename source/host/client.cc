#include "host/client.h"

#include "base/logging.h"
#include "base/threading/worker.h"

namespace host {

namespace {

// The highest port a UDP endpoint can have; 0 stands for "none".
constexpr uint32_t kMaxPort = 65535;

} // namespace

Client::Client(base::TcpChannel* tcp_channel, QObject* parent)
    : QObject(parent), log_(base::LogContext::forClass<Client>("Client")), tcp_channel_(tcp_channel)
{
    LOG(INFO) << log_ << "Ctor";
    CHECK(tcp_channel_);

    tcp_channel_->setParent(this);
    connect(tcp_channel_, &base::TcpChannel::sig_errorOccurred, this, &Client::onTcpErrorOccurred);
    connect(tcp_channel_, &base::TcpChannel::sig_messageReceived, this, &Client::onTcpMessageReceived);
    // The session's messages wait in the channel until the subclass can take them.
    connect(this, &Client::sig_started, this, [this]() { tcp_channel_->setPaused(false); });

    if (base::Worker* worker = base::Worker::current_worker_)
        connect(worker, &base::Worker::sig_tick, this, &Client::onTimer);
}

Client::~Client()
{
    disconnectTcpChannel();
}

void Client::setFeature(Feature feature, bool enable)
{
    features_.setFlag(feature, enable);
}

void Client::start(const QString& stun_host, uint16_t stun_port)
{
    stun_host_ = stun_host;
    stun_port_ = stun_port;

    LOG(INFO) << log_ << "Starting (type:" << tcp_channel_->type() << "stun:" << stun_host_ << ":"
              << stun_port_ << "features:" << features_ << ")";

    onStart();
}

void Client::send(uint8_t channel_id, const QByteArray& message, bool /* reliable */)
{
    tcp_channel_->send(channel_id, message);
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

int64_t Client::pendingBytes() const
{
    return tcp_channel_->pendingBytes();
}

void Client::onTimer(TimePoint now)
{
    tcp_channel_->tick(now);
}

void Client::dropUnserved(uint8_t channel_id, const QByteArray& buffer)
{
    LOG(WARNING) << log_ << "Session message not served (channel:" << channel_id << "size:" << buffer.size()
                 << ")";
}

void Client::onTcpErrorOccurred(base::TcpChannel::ErrorCode error_code)
{
    LOG(ERROR) << log_ << "TCP error:" << error_code;
    disconnectTcpChannel();
    finish();
}

void Client::onTcpMessageReceived(quint8 tcp_channel_id, const QByteArray& buffer)
{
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
        LOG(INFO) << log_ << "UDP switch from the console; the connection stays on TCP";
    }
    else if (incoming_control_.has_bandwidth_probe_ack())
    {
        LOG(TRACE) << log_ << "Bandwidth probe acknowledgement without a probe train";
    }
    else if (incoming_control_.has_receive_rate())
    {
        LOG(TRACE) << log_ << "Receive rate:" << incoming_control_.receive_rate().bytes() << "bytes in"
                   << incoming_control_.receive_rate().interval_ms() << "ms";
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
    LOG(INFO) << log_ << "UDP reply for no running attempt (request_id:" << reply.request_id() << ")";
}

void Client::disconnectTcpChannel()
{
    disconnect(tcp_channel_, nullptr, this, nullptr);
}

} // namespace host
