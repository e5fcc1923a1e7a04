#include "host/service/connection_offer.h"

#include "base/logging/log_escaped.h"
#include "base/logging/logging.h"
#include "base/net/net_utils.h"
#include "proto/router.h"
#include "proto/router_peer.pb.h"

namespace host {

namespace {

constexpr uint32_t kStunVersion = 1;

// The resolver would read a name such as "10.1" as an address of its own choosing.
bool isValidHost(const QString& host)
{
    return base::NetUtils::isValidIpAddress(host) || base::NetUtils::isValidHostName(host);
}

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

    const QString relay_host = QString::fromStdString(offer.relay().host());
    if (!isValidHost(relay_host))
    {
        LOG(WARNING) << "Invalid relay host in connection offer:" << base::LogEscaped(relay_host);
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
    else if (!isValidHost(server.host))
    {
        LOG(WARNING) << "Invalid STUN host in connection offer:" << base::LogEscaped(server.host);
        return {};
    }
    server.port = static_cast<uint16_t>(stun.port());
    return server;
}

} // namespace host
