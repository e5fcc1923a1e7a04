#include "host/service/connection_offer.h"

#include "base/logging/logging.h"
#include "base/net/net_utils.h"
#include "proto/router.h"
#include "proto/router_peer.pb.h"

namespace host {

namespace {

constexpr uint32_t kStunVersion = 1;

} // namespace

bool isUsableConnectionOffer(const proto::router::ConnectionOffer& offer)
{
    if (offer.error_code() != proto::router::kErrorOk)
    {
        LOG(ERROR) << "Invalid connection offer";
        return false;
    }

    if (!base::NetUtils::isValidPort(offer.relay().port()))
    {
        LOG(WARNING) << "Invalid relay port in connection offer:" << offer.relay().port();
        return false;
    }

    return true;
}

StunServer stunServerOf(const proto::router::ConnectionOffer& offer, const QString& router_host)
{
    if (!offer.has_stun())
        return {};

    const proto::router::StunServerInfo& stun = offer.stun();
    if (stun.stun_version() != kStunVersion)
    {
        LOG(INFO) << "Unsupported stun server version";
        return {};
    }

    if (!base::NetUtils::isValidPort(stun.port()))
    {
        LOG(WARNING) << "Invalid STUN port in connection offer:" << stun.port();
        return {};
    }

    StunServer server;
    server.host = QString::fromStdString(stun.host());
    if (server.host.isEmpty())
        server.host = router_host;
    server.port = static_cast<uint16_t>(stun.port());
    return server;
}

} // namespace host
