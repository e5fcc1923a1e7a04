#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "proto/key_exchange.h"
#include "proto/proto_test_support.h"

namespace proto::key_exchange {
namespace {

using test::bytes;
using test::debugString;

TEST(KeyExchangePrinterTest, ClientHelloPrintsTheCipherMaskAsNumberAndVersionOnlyWhenPresent)
{
    EXPECT_EQ(debugString(ClientHello()),
              "ClientHello( encryption: 0 identify: IDENTIFY_SRP public_key: \"\" iv: \"\" )");

    ClientHello hello;
    hello.set_encryption(ENCRYPTION_CHACHA20_POLY1305 | ENCRYPTION_AES256_GCM);
    hello.set_identify(IDENTIFY_ANONYMOUS);
    hello.set_public_key(bytes("01 02 ff"));
    hello.set_iv(bytes("0a 0b"));
    hello.mutable_version()->set_major(3);
    hello.mutable_version()->set_patch(36);
    EXPECT_EQ(debugString(hello),
              "ClientHello( encryption: 3 identify: IDENTIFY_ANONYMOUS public_key: \"0102ff\" "
              "iv: \"0a0b\" version: Version( major: 3 minor: 0 patch: 36 revision: 0 ) )");
}

TEST(KeyExchangePrinterTest, ServerHelloPrintsTheChosenCipherByName)
{
    ServerHello hello;
    hello.set_encryption(ENCRYPTION_AES256_GCM);
    hello.set_iv(bytes("0c"));
    hello.set_public_key(bytes("0d"));
    EXPECT_EQ(debugString(hello),
              "ServerHello( encryption: ENCRYPTION_AES256_GCM iv: \"0c\" public_key: \"0d\" )");

    hello.set_encryption(static_cast<Encryption>(3));
    EXPECT_EQ(debugString(hello),
              "ServerHello( encryption: proto::key_exchange::Encryption(UNKNOWN) iv: \"0c\" "
              "public_key: \"0d\" )");

    ServerHelloLegacy legacy;
    legacy.mutable_version();
    EXPECT_EQ(debugString(legacy), "ServerHelloLegacy( encryption: ENCRYPTION_UNKNOWN iv: \"\" "
                                   "version: Version( major: 0 minor: 0 patch: 0 revision: 0 ) )");
}

TEST(KeyExchangePrinterTest, SrpMessagesPrintTheirNumbersInHexadecimal)
{
    SrpIdentify identify;
    identify.set_username("alice");
    EXPECT_EQ(debugString(identify), "SrpIdentify( username: \"alice\" )");

    SrpServerKeyExchange server;
    server.set_number(bytes("ff ee"));
    server.set_generator(bytes("05"));
    server.set_salt(bytes("5a 17"));
    server.set_b(bytes("0b"));
    server.set_iv(bytes("00 00"));
    EXPECT_EQ(debugString(server), "SrpServerKeyExchange( number: \"ffee\" generator: \"05\" salt: \"5a17\" "
                                   "B: \"0b\" iv: \"0000\" )");

    SrpClientKeyExchange client;
    client.set_a("abc");
    EXPECT_EQ(debugString(client), "SrpClientKeyExchange( A: \"616263\" iv: \"\" )");
}

TEST(KeyExchangePrinterTest, SessionMessagesPrintEmptyTextsAsEmptyStrings)
{
    SessionChallenge challenge;
    peer::Version* version = challenge.mutable_version();
    version->set_major(3);
    version->set_patch(36);
    version->set_revision(8370);
    challenge.set_session_types(peer::SESSION_TYPE_ALL);
    challenge.set_cpu_cores(8);
    challenge.set_os_name("Debian GNU/Linux 12 \"bookworm\"");
    challenge.set_computer_name("host");
    challenge.set_arch("x86_64");
    EXPECT_EQ(
        debugString(challenge),
        "SessionChallenge( version: Version( major: 3 minor: 0 patch: 36 revision: 8370 ) session_types: 63 "
        "cpu_cores: 8 os_name: \"Debian GNU/Linux 12 \\\"bookworm\\\"\" computer_name: \"host\" "
        "arch: \"x86_64\" display_name: \"\" )");

    SessionResponse response;
    response.set_session_type(peer::SESSION_TYPE_FILE_TRANSFER);
    response.set_display_name("Operator");
    response.set_probe(true);
    EXPECT_EQ(debugString(response),
              "SessionResponse( session_type: 4 cpu_cores: 0 os_name: \"\" "
              "computer_name: \"\" arch: \"\" display_name: \"Operator\" probe: true )");
}

TEST(KeyExchangePrinterTest, EnumsPrintTheirNameOrUnknown)
{
    EXPECT_EQ(debugString(IDENTIFY_SRP), "IDENTIFY_SRP");
    EXPECT_EQ(debugString(IDENTIFY_ANONYMOUS), "IDENTIFY_ANONYMOUS");
    EXPECT_EQ(debugString(static_cast<Identify>(2)), "proto::key_exchange::Identify(UNKNOWN)");
    EXPECT_EQ(debugString(ENCRYPTION_UNKNOWN), "ENCRYPTION_UNKNOWN");
    EXPECT_EQ(debugString(ENCRYPTION_CHACHA20_POLY1305), "ENCRYPTION_CHACHA20_POLY1305");
    EXPECT_EQ(debugString(static_cast<Encryption>(-5)), "proto::key_exchange::Encryption(UNKNOWN)");
}

TEST(KeyExchangeMetaTypeTest, TypesAreRegisteredUnderTheirQualifiedNames)
{
    // The process's start-up does this; no static initializer does it behind its back.
    registerMetaTypes();
    EXPECT_THAT(
        test::unregisteredTypes(
            { "proto::key_exchange::Identify", "proto::key_exchange::Encryption",
              "proto::key_exchange::ClientHello", "proto::key_exchange::ServerHello",
              "proto::key_exchange::ServerHelloLegacy", "proto::key_exchange::SrpIdentify",
              "proto::key_exchange::SrpServerKeyExchange", "proto::key_exchange::SrpClientKeyExchange",
              "proto::key_exchange::SessionChallenge", "proto::key_exchange::SessionResponse" }),
        testing::IsEmpty());
    EXPECT_EQ(QMetaType::fromName("proto::key_exchange::SessionResponse"),
              QMetaType::fromType<SessionResponse>());
}

} // namespace
} // namespace proto::key_exchange
