#ifndef BASE_PEER_STUN_RESPONDER_TEST_SUPPORT_H
#define BASE_PEER_STUN_RESPONDER_TEST_SUPPORT_H

#include <QHostAddress>
#include <QList>
#include <QUdpSocket>

#include <cstdint>
#include <functional>
#include <string>

namespace base {

// The server side of the STUN endpoint protocol on one UDP socket: it records each request and
// answers as the test's script says; by default it reports the endpoint it saw. A second socket
// lets a script answer from a port the peer does not expect. Lives on the creating thread.
class StunResponder
{
public:
    struct Request
    {
        QHostAddress from;
        quint16 from_port = 0;
        uint32_t magic = 0;
        uint32_t transaction_id = 0;
    };
    using Script = std::function<void(StunResponder&, const Request&)>;

    explicit StunResponder(const QHostAddress& address = QHostAddress::LocalHost);

    bool isValid() const { return valid_; }
    quint16 port() const { return socket_.localPort(); }
    void setScript(Script script) { script_ = std::move(script); }
    const QList<Request>& requests() const { return requests_; }

    void reply(const Request& to, uint32_t transaction_id, const std::string& address, uint32_t port,
               bool from_other_port = false);
    void send(const QByteArray& datagram, const Request& to, bool from_other_port = false);

private:
    void onReadyRead();

    QUdpSocket socket_;
    QUdpSocket other_;
    bool valid_ = false;
    Script script_;
    QList<Request> requests_;
};

} // namespace base

#endif // BASE_PEER_STUN_RESPONDER_TEST_SUPPORT_H
