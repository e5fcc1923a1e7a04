#include "base/peer/stun_peer.h"

#include <QHostInfo>
#include <QSocketNotifier>
#include <QTimer>

#include <enet/enet.h>

#include "base/crypto/random.h"
#include "base/logging/location.h"
#include "base/logging/logging.h"
#include "base/net/net_utils.h"
#include "base/strings/serialization.h"
#include "proto/stun.pb.h"

namespace base {

StunPeer::StunPeer(QObject* parent)
    : QObject(parent),
      attempt_timer_(new QTimer(this)),
      read_notifier_(new QSocketNotifier(QSocketNotifier::Read, this)),
      log_(LogContext::forClass<StunPeer>("StunPeer"))
{
    LOG(INFO) << log_ << "Ctor";
    attempt_timer_->setSingleShot(true);
    connect(attempt_timer_, &QTimer::timeout, this, &StunPeer::onAttempt);
    read_notifier_->setEnabled(false);
    connect(read_notifier_, &QSocketNotifier::activated, this, &StunPeer::onReadyRead);
}

StunPeer::~StunPeer()
{
    LOG(INFO) << log_ << "Dtor";
    doStop();
    closeSocket(&ready_socket_);
}

void StunPeer::start(const QString& host, quint16 port)
{
    stun_host_ = host;
    stun_port_ = port;
    doStart();
}

long long StunPeer::takeSocket()
{
    return std::exchange(ready_socket_, -1);
}

void StunPeer::onAttempt()
{
    if (attempt_count_ < kMaxAttempts)
    {
        doStop();
        doStart();
        return;
    }
    onErrorOccurred(FROM_HERE);
}

void StunPeer::doStart()
{
    ++attempt_count_;
    LOG(INFO) << log_ << "Stun peer starting (" << stun_host_ << ":" << stun_port_ << ", attempt"
              << attempt_count_ << ")";
    attempt_timer_->start(kAttemptTimeoutMs);

    const QHostAddress literal(NetUtils::isValidIpAddress(stun_host_) ? stun_host_ : QString());
    if (!literal.isNull() && literal.protocol() == QAbstractSocket::IPv4Protocol)
    {
        LOG(INFO) << log_ << "Address is an IP, skipping resolve for" << stun_host_;
        sendStunRequest(literal);
        return;
    }
    lookup_id_ = QHostInfo::lookupHost(stun_host_, this, &StunPeer::onHostResolved);
}

void StunPeer::doStop()
{
    attempt_timer_->stop();
    if (lookup_id_ != -1)
    {
        QHostInfo::abortHostLookup(lookup_id_);
        lookup_id_ = -1;
    }
    read_notifier_->setEnabled(false);
    closeSocket(&socket_);
}

void StunPeer::onHostResolved(const QHostInfo& info)
{
    if (info.lookupId() != lookup_id_)
        return;
    lookup_id_ = -1;

    if (info.error() != QHostInfo::NoError)
    {
        LOG(ERROR) << log_ << "DNS lookup failed:" << info.errorString();
        onErrorOccurred(FROM_HERE);
        return;
    }
    const QList<QHostAddress> addresses = info.addresses();
    if (addresses.isEmpty())
    {
        onErrorOccurred(FROM_HERE);
        return;
    }
    for (const QHostAddress& address : addresses)
    {
        if (address.protocol() == QAbstractSocket::IPv4Protocol)
        {
            LOG(INFO) << log_ << "Resolved" << stun_host_ << "to" << address.toString();
            sendStunRequest(address);
            return;
        }
    }
    LOG(ERROR) << log_ << "No IPv4 address found for" << stun_host_;
    onErrorOccurred(FROM_HERE);
}

void StunPeer::sendStunRequest(const QHostAddress& address)
{
    const ENetSocket socket = enet_socket_create(ENET_SOCKET_TYPE_DATAGRAM);
    if (socket == ENET_SOCKET_NULL)
    {
        onErrorOccurred(FROM_HERE);
        return;
    }
    socket_ = socket;

    if (enet_socket_set_option(socket, ENET_SOCKOPT_NONBLOCK, 1) != 0)
    {
        onErrorOccurred(FROM_HERE);
        return;
    }
    ENetAddress local;
    local.host = ENET_HOST_ANY;
    local.port = 0;
    if (enet_socket_bind(socket, &local) != 0)
    {
        onErrorOccurred(FROM_HERE);
        return;
    }

    server_address_ = address;
    LOG(INFO) << log_ << "Bound UDP socket, STUN server:" << address.toString() << ":" << stun_port_;

    transaction_id_ = Random::number32();
    proto::stun::PeerToStun request;
    request.mutable_endpoint_request()->set_magic(kMagic);
    request.mutable_endpoint_request()->set_transaction_id(transaction_id_);
    const QByteArray bytes = serialize(request);
    if (bytes.isEmpty())
    {
        onErrorOccurred(FROM_HERE);
        return;
    }

    ENetAddress server;
    server.port = stun_port_;
    if (enet_address_set_host(&server, address.toString().toLatin1().constData()) != 0)
    {
        onErrorOccurred(FROM_HERE);
        return;
    }

    ENetBuffer buffer;
    buffer.data = const_cast<char*>(bytes.constData());
    buffer.dataLength = static_cast<size_t>(bytes.size());
    if (enet_socket_send(socket, &server, &buffer, 1) != bytes.size())
    {
        onErrorOccurred(FROM_HERE);
        return;
    }

    read_notifier_->setSocket(static_cast<qintptr>(socket));
    read_notifier_->setEnabled(true);
}

void StunPeer::onReadyRead()
{
    if (socket_ == -1)
        return;

    char data[kMaxReplySize];
    ENetBuffer buffer;
    buffer.data = data;
    buffer.dataLength = sizeof(data);
    ENetAddress source;
    const int received = enet_socket_receive(static_cast<ENetSocket>(socket_), &source, &buffer, 1);
    if (received <= 0)
    {
        LOG(ERROR) << log_ << "Failed to receive STUN response";
        return;
    }

    char source_text[64] = {};
    enet_address_get_host_ip(&source, source_text, sizeof(source_text));
    if (source.port != stun_port_ || QHostAddress(QString::fromLatin1(source_text)) != server_address_)
    {
        LOG(ERROR) << log_ << "Datagram from an unexpected source:" << source_text << ":" << source.port;
        return;
    }

    proto::stun::StunToPeer reply;
    if (!reply.ParseFromArray(data, received))
    {
        LOG(ERROR) << log_ << "Unable to parse the STUN response";
        return;
    }
    if (!reply.has_endpoint())
    {
        LOG(ERROR) << log_ << "No endpoint in the STUN response";
        return;
    }
    const proto::stun::Endpoint& endpoint = reply.endpoint();
    if (endpoint.transaction_id() != transaction_id_)
    {
        LOG(ERROR) << log_ << "Unexpected transaction id in the STUN response";
        return;
    }

    const QString ip_address = QString::fromStdString(endpoint.ip_address());
    LOG(INFO) << log_ << "External endpoint:" << ip_address << ":" << endpoint.port();
    if (!NetUtils::isValidIpAddress(ip_address))
    {
        LOG(ERROR) << log_ << "Invalid IP address in the STUN response:" << ip_address;
        return;
    }
    if (!NetUtils::isValidPort(endpoint.port()))
    {
        LOG(ERROR) << log_ << "Invalid port in the STUN response:" << endpoint.port();
        return;
    }

    ready_socket_ = std::exchange(socket_, -1);
    read_notifier_->setEnabled(false);
    attempt_timer_->stop();
    emit sig_channelReady(ip_address, static_cast<quint16>(endpoint.port()));
}

void StunPeer::onErrorOccurred(const Location& location)
{
    LOG(ERROR) << log_ << "STUN error occurred" << location.toString();
    attempt_timer_->stop();
    emit sig_errorOccurred();
}

void StunPeer::closeSocket(long long* socket)
{
    if (*socket == -1)
        return;
    enet_socket_destroy(static_cast<ENetSocket>(*socket));
    *socket = -1;
}

} // namespace base
