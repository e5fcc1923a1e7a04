// A router's message to the host, as the router link reads it from its channel: parsed as
// RouterToHost and taken in the link's order (an identifier response, else an offer, else a
// command). The link itself runs only with a live router connection, relay connections and the
// host's storage, so for an offer the target runs what the link and the relay peer do with its
// bytes: the offer's checks, the STUN server kept for the connection and the relay greeting made
// from the relay's key and secret.
#include "base/logging/log_context.h"
#include "base/peer/relay_greeting.h"
#include "fuzz/fuzz_support.h"
#include "host/service/connection_offer.h"
#include "proto/relay_peer.pb.h"
#include "proto/router.h"
#include "proto/router_host.pb.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    proto::router::RouterToHost message;
    if (!fuzz::parse(data, size, &message))
        return 0;
    if (message.has_host_id_response() || !message.has_connection_offer())
        return 0;

    const proto::router::ConnectionOffer& offer = message.connection_offer();
    fuzz::print(offer.relay());
    if (!host::isUsableConnectionOffer(offer))
        return 0;
    host::stunServerOf(offer, "router.example.net");

    const proto::router::RelayCredentials& relay = offer.relay();
    const QByteArray greeting = base::RelayGreeting::create(relay.key(), relay.secret(), base::LogContext());
    if (greeting.isEmpty())
        return 0;

    proto::relay::PeerToRelay peer_to_relay;
    if (!fuzz::parse(reinterpret_cast<const uint8_t*>(greeting.constData()),
                     static_cast<size_t>(greeting.size()), &peer_to_relay))
        fuzz::fail("a relay greeting does not parse");
    if (peer_to_relay.key_id() != relay.key().key_id() ||
        peer_to_relay.secret().size() != relay.secret().size() + 16)
        fuzz::fail("a relay greeting does not carry the key id and the sealed secret");
    return 0;
}
