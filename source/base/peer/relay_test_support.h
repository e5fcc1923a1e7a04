#ifndef BASE_PEER_RELAY_TEST_SUPPORT_H
#define BASE_PEER_RELAY_TEST_SUPPORT_H

#include <QByteArray>

#include <optional>

#include "base/crypto/key_pair.h"
#include "proto/relay_peer.pb.h"
#include "proto/router.pb.h"

namespace base::test {

// A relay's key as the router hands it to hosts in an offer, with the private half the relay keeps.
struct RelayKeyMaterial
{
    KeyPair pair;
    proto::router::RelayKey key;
};

RelayKeyMaterial makeRelayKey(proto::router::RelayKey_Encryption encryption, uint32_t key_id = 7);

// Opens the sealed secret of a greeting the way the relay does; no value when it does not open.
std::optional<QByteArray> openGreetingSecret(const RelayKeyMaterial& relay_key,
                                             const proto::relay::PeerToRelay& greeting);

} // namespace base::test

#endif // BASE_PEER_RELAY_TEST_SUPPORT_H
