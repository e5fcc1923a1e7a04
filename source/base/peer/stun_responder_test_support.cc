#include "base/peer/stun_responder_test_support.h"

#include "proto/stun.pb.h"

namespace base {

StunResponder::StunResponder(const QHostAddress& address)
{
    valid_ = socket_.bind(address, 0) && other_.bind(address, 0);
    QObject::connect(&socket_, &QUdpSocket::readyRead, &socket_, [this] { onReadyRead(); });
}

void StunResponder::reply(const Request& to, uint32_t transaction_id, const std::string& address,
                          uint32_t port, bool from_other_port)
{
    proto::stun::StunToPeer message;
    message.mutable_endpoint()->set_transaction_id(transaction_id);
    message.mutable_endpoint()->set_ip_address(address);
    message.mutable_endpoint()->set_port(port);
    send(QByteArray::fromStdString(message.SerializeAsString()), to, from_other_port);
}

void StunResponder::send(const QByteArray& datagram, const Request& to, bool from_other_port)
{
    (from_other_port ? other_ : socket_).writeDatagram(datagram, to.from, to.from_port);
}

void StunResponder::onReadyRead()
{
    while (socket_.hasPendingDatagrams())
    {
        QByteArray datagram(static_cast<int>(socket_.pendingDatagramSize()), 0);
        Request request;
        socket_.readDatagram(datagram.data(), datagram.size(), &request.from, &request.from_port);
        proto::stun::PeerToStun message;
        if (!message.ParseFromArray(datagram.constData(), static_cast<int>(datagram.size())))
            continue;
        request.magic = message.endpoint_request().magic();
        request.transaction_id = message.endpoint_request().transaction_id();
        requests_.append(request);
        if (script_)
            script_(*this, request);
        else
            reply(request, request.transaction_id, request.from.toString().toStdString(), request.from_port);
    }
}

} // namespace base
