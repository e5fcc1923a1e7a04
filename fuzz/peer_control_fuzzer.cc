// A logged-in console's control messages on channel 254, one per record, read by a session whose
// connection tries UDP: its UDP replies reach the attempt they name, probe acknowledgements and
// receive rates the bandwidth estimate. A reply's request id 1 names the session's own attempt
// (the ids count on across the process). An endpoint that a reply names is moved to a socket of
// the target's own on the loopback (a port out of range stays, for the check that refuses it), so
// that no datagram leaves for an address of the input's choosing.
#include <chrono>

#include "base/strings/serialization.h"
#include "fuzz/fuzz_support.h"
#include "fuzz/session_fuzz_support.h"
#include "host/sessions/chat_client.h"
#include "host/udp_attempt/udp_attempt.h"
#include "proto/peer.pb.h"

namespace {

constexpr uint8_t kControlChannel = proto::peer::CHANNEL_ID_CONTROL;

// A UDP socket on the loopback that the attempts' probes go to and nobody reads.
uint16_t sinkPort()
{
    static const uint16_t port = [] {
        uint16_t bound = 0;
        fuzz::loopbackUdpSocket(&bound);
        return bound;
    }();
    return port;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::ConsoleLink link;
    // A direct console gets UDP only from an IPv4 address; the link's socket pair has none.
    link.channel()->setPeerAddressForTesting("127.0.0.1");
    host::ChatClient client(link.channel(), nullptr);
    client.setFeature(host::Client::FEATURE_UDP, true);
    client.setFeature(host::Client::FEATURE_BANDWIDTH_PROBING, true);
    client.setUdpStartDelay(std::chrono::milliseconds(0));
    client.start(QString(), 0);
    link.serve();
    QList<host::UdpAttempt*> attempts;
    if (!fuzz::serveUntil([&]() { return !(attempts = client.findChildren<host::UdpAttempt*>()).isEmpty(); }))
        fuzz::fail("the session started no UDP attempt");
    const uint32_t attempt_id = attempts.first()->requestId();

    for (const QByteArray& record : fuzz::recordsOf(data, size))
    {
        QByteArray message = record;
        proto::peer::ClientToHost parsed;
        if (parsed.ParseFromArray(message.constData(), static_cast<int>(message.size())) &&
            parsed.has_udp_reply())
        {
            proto::peer::UdpReply* reply = parsed.mutable_udp_reply();
            if (reply->request_id() == 1)
                reply->set_request_id(attempt_id);
            reply->set_address("127.0.0.1");
            if (reply->port() >= 1 && reply->port() <= 65535)
                reply->set_port(sinkPort());
            message = base::serialize(parsed);
        }
        link.deliver(kControlChannel, message);
        link.serve();
    }
    return 0;
}
