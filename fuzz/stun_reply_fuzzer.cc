// A datagram that reaches the STUN peer while it waits for its reply: the peer asks a STUN server
// of the target's own on the loopback and gets the input back as the answer. The first byte says
// how it comes: bit 0 gives a parsed reply the request's transaction id, so that the checks behind
// that one are reached; bit 1 sends it from another port than the server's. The rest is the
// datagram. Whatever came, the peer reports an endpoint only for a reply from the server that
// names its transaction and a valid address and port.
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QCoreApplication>

#include <optional>

#include "base/net/net_utils.h"
#include "base/peer/stun_peer.h"
#include "fuzz/fuzz_support.h"
#include "fuzz/session_fuzz_support.h"
#include "proto/stun.pb.h"

namespace {

// A UDP socket on the loopback, closed with the object.
class LoopbackSocket
{
public:
    LoopbackSocket() : fd_(fuzz::loopbackUdpSocket(&port_)) {}
    ~LoopbackSocket() { ::close(fd_); }

    uint16_t port() const { return port_; }

    // The next datagram and where it came from.
    std::optional<QByteArray> receive(sockaddr_in* from) const
    {
        char buffer[2048];
        socklen_t size = sizeof(*from);
        const ssize_t received =
            ::recvfrom(fd_, buffer, sizeof(buffer), 0, reinterpret_cast<sockaddr*>(from), &size);
        if (received < 0)
            return std::nullopt;
        return QByteArray(buffer, static_cast<qsizetype>(received));
    }

    void send(const QByteArray& datagram, const sockaddr_in& to) const
    {
        ::sendto(fd_, datagram.constData(), static_cast<size_t>(datagram.size()), 0,
                 reinterpret_cast<const sockaddr*>(&to), sizeof(to));
    }

private:
    uint16_t port_ = 0;
    const int fd_;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    fuzz::ensureApplication();
    const uint8_t how = data[0];
    QByteArray datagram(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));

    LoopbackSocket server;
    LoopbackSocket stranger;
    base::StunPeer peer;
    std::optional<std::pair<QString, quint16>> endpoint;
    bool failed = false;
    QObject::connect(&peer, &base::StunPeer::sig_channelReady,
                     [&](const QString& address, quint16 port) { endpoint.emplace(address, port); });
    QObject::connect(&peer, &base::StunPeer::sig_errorOccurred, [&]() { failed = true; });
    peer.start("127.0.0.1", server.port());

    sockaddr_in from {};
    std::optional<QByteArray> request;
    if (!fuzz::serveUntil([&]() { return (request = server.receive(&from)).has_value() || failed; }) ||
        failed)
        fuzz::fail("the STUN peer sent no request");
    proto::stun::PeerToStun parsed_request;
    if (!parsed_request.ParseFromArray(request->constData(), static_cast<int>(request->size())))
        fuzz::fail("the STUN peer's request does not parse");
    const uint32_t transaction_id = parsed_request.endpoint_request().transaction_id();

    proto::stun::StunToPeer reply;
    const bool parses = reply.ParseFromArray(datagram.constData(), static_cast<int>(datagram.size()));
    if ((how & 1) && parses && reply.has_endpoint())
    {
        reply.mutable_endpoint()->set_transaction_id(transaction_id);
        datagram = base::serialize(reply);
    }
    const bool from_server = !(how & 2);
    (from_server ? server : stranger).send(datagram, from);
    // The datagram is in the peer's socket once sendto returns: a few rounds of events read it.
    for (int round = 0; round < 3 && !endpoint; ++round)
        QCoreApplication::processEvents(QEventLoop::AllEvents);

    if (endpoint)
    {
        if (!from_server || !parses || !reply.has_endpoint() ||
            reply.endpoint().transaction_id() != transaction_id)
            fuzz::fail("an endpoint from a datagram that is no reply to the request");
        if (!base::NetUtils::isValidIpAddress(endpoint->first) || endpoint->second == 0)
            fuzz::fail("an endpoint with an invalid address or port");
        const long long socket = peer.takeSocket();
        if (socket < 0)
            fuzz::fail("an endpoint without its socket");
        ::close(static_cast<int>(socket));
    }
    return 0;
}
