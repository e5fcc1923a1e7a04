#include <gtest/gtest.h>

#include <utility>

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

    // The relay's host is an address in its one form or a name the resolver does not read as one.
    for (const auto& [host, usable] :
         { std::pair { "198.51.100.7", true }, std::pair { "::1", true }, std::pair { "198.51.100", false },
           std::pair { "10.1", false }, std::pair { "010.0.0.1", false }, std::pair { "", false },
           std::pair { "relay host", false } })
    {
        proto::router::ConnectionOffer message = offer(8062);
        message.mutable_relay()->set_host(host);
        EXPECT_EQ(isUsableConnectionOffer(message), usable) << host;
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
        { "short numeric form", offerWithStun(1, "198.51.100", 3478), "", 0 },
        { "hexadecimal form", offerWithStun(1, "0xc6.51.100.7", 3478), "", 0 },
        { "dotted quad", offerWithStun(1, "198.51.100.7", 3478), "198.51.100.7", 3478 },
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
