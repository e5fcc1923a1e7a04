#include <gtest/gtest.h>

#include "host/service/connection_offer.h"
#include "proto/router.h"
#include "proto/router_peer.pb.h"

namespace host {
namespace {

constexpr char kRouterHost[] = "router.example.com";

proto::router::ConnectionOffer offer(uint32_t relay_port)
{
    proto::router::ConnectionOffer offer;
    offer.set_error_code(proto::router::kErrorOk);
    offer.mutable_relay()->set_host("relay.example.com");
    offer.mutable_relay()->set_port(relay_port);
    return offer;
}

proto::router::ConnectionOffer offerWithStun(uint32_t version, const std::string& host, uint32_t port)
{
    proto::router::ConnectionOffer result = offer(8062);
    proto::router::StunServerInfo* stun = result.mutable_stun();
    stun->set_stun_version(version);
    stun->set_host(host);
    stun->set_port(port);
    return result;
}

TEST(ConnectionOfferTest, OnlyAnOkOfferWithAPortIsUsable)
{
    struct Case
    {
        const char* error_code;
        uint32_t relay_port;
        bool usable;
    } const cases[] = {
        { "ok", 8062, true },
        { "ok", 1, true },
        { "ok", 65535, true },
        { "", 8062, false },
        { "OK", 8062, false },
        { "not_found", 8062, false },
        { "ok", 0, false },
        { "ok", 65536, false },
        { "ok", 65536 + 8062, false }, // Would read as 8062 in 16 bits.
    };

    for (const Case& c : cases)
    {
        proto::router::ConnectionOffer message = offer(c.relay_port);
        message.set_error_code(c.error_code);
        EXPECT_EQ(isUsableConnectionOffer(message), c.usable) << c.error_code << " " << c.relay_port;
    }
}

TEST(ConnectionOfferTest, StunServerComesFromAVersionOneEntry)
{
    struct Case
    {
        const char* name;
        proto::router::ConnectionOffer offer;
        QString host;
        uint16_t port;
    } const cases[] = {
        { "absent", offer(8062), "", 0 },
        { "named", offerWithStun(1, "stun.example.com", 3478), "stun.example.com", 3478 },
        { "router's own", offerWithStun(1, "", 3479), kRouterHost, 3479 },
        { "unsupported version", offerWithStun(2, "stun.example.com", 3478), "", 0 },
        { "port zero", offerWithStun(1, "stun.example.com", 0), "", 0 },
        { "port above 16 bits", offerWithStun(1, "stun.example.com", 65536 + 3478), "", 0 },
    };

    for (const Case& c : cases)
    {
        const StunServer server = stunServerOf(c.offer, kRouterHost);
        EXPECT_EQ(server.host, c.host) << c.name;
        EXPECT_EQ(server.port, c.port) << c.name;
    }
}

} // namespace
} // namespace host
