#ifndef BASE_PEER_RELAY_GREETING_H
#define BASE_PEER_RELAY_GREETING_H

#include <QByteArray>

#include <string>

#include "base/logging/log_context.h"

namespace proto::router {
class RelayKey;
} // namespace proto::router

namespace base {

// The first message a host sends on a relay connection: the token that the router issued for the
// pairing, sealed for the relay's X25519 key with a key pair made for this one greeting.
class RelayGreeting
{
public:
    // The serialized proto::relay::PeerToRelay; empty when the relay key cannot be used or sealing
    // fails, with one ERROR line under |log_context|. Nothing secret is logged.
    static QByteArray create(const proto::router::RelayKey& key, const std::string& secret,
                             const LogContext& log_context);

private:
    RelayGreeting() = delete;
};

} // namespace base

#endif // BASE_PEER_RELAY_GREETING_H
