#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "proto/proto_test_support.h"
#include "proto/router.h"

namespace proto::router {
namespace {

using test::bytes;
using test::debugString;

RelayCredentials credentials(const std::string& secret)
{
    RelayCredentials message;
    message.set_host("relay.example.com");
    message.set_port(8062);
    RelayKey* key = message.mutable_key();
    key->set_key_id(3);
    key->set_type(RelayKey::TYPE_X25519);
    key->set_encryption(RelayKey::ENCRYPTION_AES256_GCM);
    key->set_public_key(bytes("01 02"));
    key->set_iv(bytes("0a"));
    message.set_secret(secret);
    return message;
}

TEST(RouterPrinterTest, RelayCredentialsMaskTheSecret)
{
    const std::string text = debugString(credentials(bytes("de ad be ef")));
    EXPECT_EQ(text, "RelayCredentials( host: \"relay.example.com\" port: 8062 key: RelayKey( key_id: 3 "
                    "type: TYPE_X25519 encryption: ENCRYPTION_AES256_GCM public_key: \"0102\" iv: \"0a\" ) "
                    "secret: ******** )");
    EXPECT_THAT(text, testing::Not(testing::HasSubstr("deadbeef")));

    // Neither the value nor its length shows.
    EXPECT_EQ(debugString(credentials("")), text);
    EXPECT_EQ(debugString(credentials(std::string(300, 'x'))), text);
}

TEST(RouterPrinterTest, RelayCredentialsWithoutKeyLeaveTheKeyOut)
{
    EXPECT_EQ(debugString(RelayCredentials()), "RelayCredentials( host: \"\" port: 0 secret: ******** )");
}

TEST(RouterPrinterTest, PeerRecordsPrintEveryField)
{
    Peer peer;
    peer.set_peer_id(-1);
    peer.set_status(Peer::STATUS_ACTIVE);
    peer.set_client_address("198.51.100.2");
    peer.set_host_id(UINT64_MAX);
    peer.set_idle_time(12);
    EXPECT_EQ(
        debugString(peer),
        "Peer( peer_id: -1 status: STATUS_ACTIVE client_address: \"198.51.100.2\" client_user_name: \"\" "
        "host_address: \"\" host_id: 18446744073709551615 bytes_transferred: 0 duration: 0 idle_time: 12 )");

    PeerRequest request;
    request.set_request_id(7);
    request.set_command_name("disconnect");
    request.set_peer_id(9);
    EXPECT_EQ(debugString(request), "PeerRequest( request_id: 7 command_name: \"disconnect\" params: \"\" "
                                    "relay_id: 0 peer_id: 9 )");

    PeerResult result;
    result.set_request_id(7);
    result.set_command_name("disconnect");
    result.set_error_code(kErrorNotFound);
    EXPECT_EQ(debugString(result),
              "PeerResult( request_id: 7 command_name: \"disconnect\" error_code: \"not_found\" )");
}

TEST(RouterPrinterTest, EnumsPrintTheirNameOrUnknown)
{
    EXPECT_EQ(debugString(CHANNEL_ID_ADMIN), "CHANNEL_ID_ADMIN");
    EXPECT_EQ(debugString(static_cast<ChannelId>(5)), "proto::router::ChannelId(UNKNOWN)");
    EXPECT_EQ(debugString(SESSION_TYPE_HOST), "SESSION_TYPE_HOST");
    EXPECT_EQ(debugString(static_cast<SessionType>(3)), "proto::router::SessionType(UNKNOWN)");
    EXPECT_EQ(debugString(RelayKey::TYPE_UNKNOWN), "TYPE_UNKNOWN");
    EXPECT_EQ(debugString(static_cast<RelayKey_Type>(2)), "proto::router::RelayKey_Type(UNKNOWN)");
    EXPECT_EQ(debugString(RelayKey::ENCRYPTION_CHACHA20_POLY1305), "ENCRYPTION_CHACHA20_POLY1305");
    EXPECT_EQ(debugString(static_cast<RelayKey_Encryption>(3)),
              "proto::router::RelayKey_Encryption(UNKNOWN)");
    EXPECT_EQ(debugString(Peer::STATUS_FINISHED), "STATUS_FINISHED");
    EXPECT_EQ(debugString(static_cast<Peer_Status>(3)), "proto::router::Peer_Status(UNKNOWN)");
}

TEST(RouterMetaTypeTest, NestedEnumsAreRegisteredUnderBothNames)
{
    EXPECT_THAT(test::unregisteredTypes({ "proto::router::SessionType", "proto::router::ChannelId",
                                          "proto::router::RelayKey_Type", "proto::router::RelayKey::Type",
                                          "proto::router::RelayKey_Encryption",
                                          "proto::router::RelayKey::Encryption", "proto::router::Peer_Status",
                                          "proto::router::Peer::Status", "proto::router::RelayKey",
                                          "proto::router::RelayCredentials", "proto::router::Peer",
                                          "proto::router::PeerRequest", "proto::router::PeerResult" }),
                testing::IsEmpty());
    EXPECT_EQ(QMetaType::fromName("proto::router::RelayKey::Type"), QMetaType::fromType<RelayKey_Type>());
    EXPECT_EQ(QMetaType::fromName("proto::router::RelayKey::Encryption"),
              QMetaType::fromName("proto::router::RelayKey_Encryption"));
    EXPECT_EQ(QMetaType::fromName("proto::router::Peer::Status"), QMetaType::fromType<Peer_Status>());
}

} // namespace
} // namespace proto::router
