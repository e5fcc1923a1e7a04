#include <gtest/gtest.h>

#include <google/protobuf/message_lite.h>

#include <functional>
#include <memory>

#include "proto/desktop_cursor.pb.h"
#include "proto/desktop_tools.pb.h"
#include "proto/file_transfer.pb.h"
#include "proto/key_exchange.pb.h"
#include "proto/peer.pb.h"
#include "proto/proto_test_support.h"
#include "proto/relay_peer.pb.h"
#include "proto/router.h"
#include "proto/router_host.pb.h"
#include "proto/router_peer.pb.h"
#include "proto/stun.pb.h"
#include "proto/terminal.pb.h"

namespace proto {
namespace {

using google::protobuf::MessageLite;
using test::bytes;

using test::caseName;
using test::hexOf;
using test::malformed;
using test::MalformedInputTest;
using test::wire;
using test::WireFormatTest;

TEST_P(WireFormatTest, SerializesToHandWrittenBytes)
{
    const std::unique_ptr<MessageLite> message = GetParam().build();
    EXPECT_EQ(hexOf(message->SerializeAsString()), hexOf(bytes(GetParam().hex)));
}

TEST_P(WireFormatTest, ParsesHandWrittenBytesBack)
{
    const std::unique_ptr<MessageLite> prototype = GetParam().build();
    const std::unique_ptr<MessageLite> parsed(prototype->New());
    ASSERT_TRUE(parsed->ParseFromString(bytes(GetParam().hex)));
    EXPECT_EQ(hexOf(parsed->SerializeAsString()), hexOf(bytes(GetParam().hex)));
}

INSTANTIATE_TEST_SUITE_P(
    Peer, WireFormatTest,
    testing::Values(
        wire<peer::Version>(
            "EmptyVersion", [](peer::Version&) {}, ""),
        wire<peer::Version>(
            "Version",
            [](peer::Version& m) {
                m.set_major(3);
                m.set_patch(36);
                m.set_revision(8370);
            },
            "08 03  18 24  20 b2 41"),
        wire<peer::DirectUdpRequest>(
            "DirectUdpRequest",
            [](peer::DirectUdpRequest& m) {
                m.set_request_id(7);
                m.add_address("10.0.0.1");
                m.add_address("::1");
                m.set_port(50000);
                m.set_encryptions(2);
                m.set_public_key(bytes("01 02"));
                m.set_iv(bytes("ff"));
                m.set_gateway(true);
            },
            "08 07  12 08 31 30 2e 30 2e 30 2e 31  12 03 3a 3a 31  18 d0 86 03  20 02  2a 02 01 02  32 01 ff "
            " "
            "38 01"),
        wire<peer::StunUdpRequest>(
            "StunUdpRequest",
            [](peer::StunUdpRequest& m) {
                m.add_address("1.2.3.4");
                m.set_stun_host("stun");
                m.set_stun_port(3478);
            },
            "12 07 31 2e 32 2e 33 2e 34  3a 04 73 74 75 6e  40 96 1b"),
        wire<peer::GatewayUdpRequest>(
            "GatewayUdpRequest",
            [](peer::GatewayUdpRequest& m) {
                m.set_request_id(1);
                m.set_encryptions(2);
                m.set_public_key(bytes("aa"));
                m.set_iv(bytes("bb"));
            },
            "08 01  10 02  1a 01 aa  22 01 bb"),
        wire<peer::UdpReply>(
            "UdpReply",
            [](peer::UdpReply& m) {
                m.set_request_id(1);
                m.set_encryption(2);
                m.set_public_key(bytes("aa"));
                m.set_iv(bytes("bb"));
                m.set_address("1.2.3.4");
                m.set_port(9);
            },
            "08 01  10 02  1a 01 aa  22 01 bb  2a 07 31 2e 32 2e 33 2e 34  30 09"),
        wire<peer::BandwidthProbe>(
            "BandwidthProbe",
            [](peer::BandwidthProbe& m) {
                m.set_train_id(2);
                m.set_index(3);
                m.set_count(4);
                m.set_payload(bytes("00 01"));
            },
            "08 02  10 03  18 04  22 02 00 01"),
        wire<peer::BandwidthProbeAck>(
            "BandwidthProbeAck",
            [](peer::BandwidthProbeAck& m) {
                m.set_train_id(1);
                m.set_delta_us(300);
                m.set_bytes(uint64_t(1) << 32);
            },
            "08 01  10 ac 02  18 80 80 80 80 10"),
        wire<peer::ReceiveRate>(
            "ReceiveRate",
            [](peer::ReceiveRate& m) {
                m.set_bytes(1);
                m.set_interval_ms(1000);
            },
            "08 01  10 e8 07"),
        wire<peer::HostToClient>(
            "HostToClientUdpSwitch", [](peer::HostToClient& m) { m.mutable_udp_switch()->set_dummy(1); },
            "2a 02 08 01"),
        wire<peer::HostToClient>(
            "HostToClientProbe", [](peer::HostToClient& m) { m.mutable_bandwidth_probe()->set_count(4); },
            "22 02 18 04"),
        // An empty sub-message is still present: its tag with length 0.
        wire<peer::ClientToHost>(
            "ClientToHostEmptySwitch", [](peer::ClientToHost& m) { m.mutable_udp_switch(); }, "22 00"),
        // Envelope fields are plain optional fields: two at once survive a parse.
        wire<peer::ClientToHost>(
            "ClientToHostTwoFields",
            [](peer::ClientToHost& m) {
                m.mutable_udp_reply()->set_request_id(1);
                m.mutable_bandwidth_probe_ack()->set_train_id(5);
                m.mutable_receive_rate()->set_interval_ms(1);
            },
            "0a 02 08 01  12 02 08 05  1a 02 10 01")),
    caseName<test::WireCase>);

INSTANTIATE_TEST_SUITE_P(
    KeyExchange, WireFormatTest,
    testing::Values(wire<key_exchange::ClientHello>(
                        "ClientHello",
                        [](key_exchange::ClientHello& m) {
                            m.set_encryption(3);
                            m.set_identify(key_exchange::IDENTIFY_ANONYMOUS);
                            m.set_public_key(bytes("01 02 03"));
                            m.set_iv(bytes("0a 0b"));
                            m.mutable_version()->set_major(3);
                            m.mutable_version()->set_patch(36);
                        },
                        "08 03  10 01  1a 03 01 02 03  22 02 0a 0b  2a 04 08 03 18 24"),
                    // IDENTIFY_SRP is the default and therefore not written.
                    wire<key_exchange::ClientHello>(
                        "ClientHelloSrp",
                        [](key_exchange::ClientHello& m) {
                            m.set_encryption(key_exchange::ENCRYPTION_AES256_GCM);
                            m.set_identify(key_exchange::IDENTIFY_SRP);
                        },
                        "08 02"),
                    wire<key_exchange::ServerHello>(
                        "ServerHello",
                        [](key_exchange::ServerHello& m) {
                            m.set_encryption(key_exchange::ENCRYPTION_AES256_GCM);
                            m.set_iv(bytes("0c"));
                            m.set_public_key(bytes("0d"));
                        },
                        "08 02  12 01 0c  1a 01 0d"),
                    wire<key_exchange::ServerHelloLegacy>(
                        "ServerHelloLegacy",
                        [](key_exchange::ServerHelloLegacy& m) {
                            m.set_encryption(key_exchange::ENCRYPTION_CHACHA20_POLY1305);
                            m.set_iv(bytes("0e"));
                            m.mutable_version();
                        },
                        "08 01  12 01 0e  1a 00"),
                    wire<key_exchange::SrpIdentify>(
                        "SrpIdentify", [](key_exchange::SrpIdentify& m) { m.set_username("ann"); },
                        "0a 03 61 6e 6e"),
                    wire<key_exchange::SrpServerKeyExchange>(
                        "SrpServerKeyExchange",
                        [](key_exchange::SrpServerKeyExchange& m) {
                            m.set_number(bytes("01"));
                            m.set_generator(bytes("02"));
                            m.set_salt(bytes("03"));
                            m.set_b(bytes("04"));
                            m.set_iv(bytes("05"));
                        },
                        "0a 01 01  12 01 02  1a 01 03  22 01 04  2a 01 05"),
                    wire<key_exchange::SrpClientKeyExchange>(
                        "SrpClientKeyExchange",
                        [](key_exchange::SrpClientKeyExchange& m) {
                            m.set_a(bytes("ab"));
                            m.set_iv(bytes("cd"));
                        },
                        "0a 01 ab  12 01 cd"),
                    wire<key_exchange::SessionChallenge>(
                        "SessionChallenge",
                        [](key_exchange::SessionChallenge& m) {
                            peer::Version* version = m.mutable_version();
                            version->set_major(1);
                            version->set_minor(2);
                            version->set_patch(3);
                            version->set_revision(4);
                            m.set_session_types(peer::SESSION_TYPE_ALL);
                            m.set_cpu_cores(8);
                            m.set_os_name("Linux");
                            m.set_computer_name("pc");
                            m.set_arch("x86_64");
                        },
                        "0a 08 08 01 10 02 18 03 20 04  10 3f  18 08  22 05 4c 69 6e 75 78  2a 02 70 63  "
                        "32 06 78 38 36 5f 36 34"),
                    wire<key_exchange::SessionResponse>(
                        "SessionResponse",
                        [](key_exchange::SessionResponse& m) {
                            m.set_session_type(4);
                            m.set_display_name("Op");
                            m.set_probe(true);
                        },
                        "10 04  3a 02 4f 70  40 01")),
    caseName<test::WireCase>);

INSTANTIATE_TEST_SUITE_P(
    Router, WireFormatTest,
    testing::Values(wire<router::RelayKey>(
                        "RelayKey",
                        [](router::RelayKey& m) {
                            m.set_key_id(9);
                            m.set_type(router::RelayKey::TYPE_X25519);
                            m.set_encryption(router::RelayKey::ENCRYPTION_CHACHA20_POLY1305);
                            m.set_public_key(bytes("01"));
                            m.set_iv(bytes("02"));
                        },
                        "08 09  10 01  18 01  22 01 01  2a 01 02"),
                    wire<router::RelayCredentials>(
                        "RelayCredentials",
                        [](router::RelayCredentials& m) {
                            m.set_host("r");
                            m.set_port(443);
                            m.mutable_key()->set_key_id(1);
                            m.set_secret(bytes("de ad"));
                        },
                        "0a 01 72  10 bb 03  1a 02 08 01  22 02 de ad"),
                    // A negative int64 takes ten bytes.
                    wire<router::Peer>(
                        "Peer",
                        [](router::Peer& m) {
                            m.set_peer_id(-1);
                            m.set_status(router::Peer::STATUS_FINISHED);
                            m.set_client_address("c");
                            m.set_host_id(1);
                            m.set_bytes_transferred(5);
                            m.set_duration(6);
                            m.set_idle_time(7);
                        },
                        "08 ff ff ff ff ff ff ff ff ff 01  10 02  1a 01 63  30 01  38 05  40 06  48 07"),
                    wire<router::PeerRequest>(
                        "PeerRequest",
                        [](router::PeerRequest& m) {
                            m.set_request_id(1);
                            m.set_command_name("x");
                            m.set_params("y");
                            m.set_relay_id(2);
                            m.set_peer_id(3);
                        },
                        "08 01  12 01 78  1a 01 79  20 02  28 03"),
                    wire<router::PeerResult>(
                        "PeerResult",
                        [](router::PeerResult& m) {
                            m.set_request_id(1);
                            m.set_error_code(router::kErrorOk);
                        },
                        "08 01  1a 02 6f 6b"),
                    wire<router::HostToRouter>(
                        "HostToRouterNewId",
                        [](router::HostToRouter& m) {
                            router::HostIdRequest* request = m.mutable_host_id_request();
                            request->set_type(router::NEW_ID);
                            request->set_hardware_id(bytes("01 02"));
                            request->set_portable(true);
                        },
                        "0a 08  08 01  1a 02 01 02  20 01"),
                    wire<router::HostToRouter>(
                        "HostToRouterExistingId",
                        [](router::HostToRouter& m) {
                            router::HostIdRequest* request = m.mutable_host_id_request();
                            request->set_type(router::EXISTING_ID);
                            request->set_host_key(bytes("0f"));
                            request->set_hardware_id(bytes("01"));
                        },
                        "0a 08  08 02  12 01 0f  1a 01 01"),
                    wire<router::HostToRouter>(
                        "HostToRouterTelemetry",
                        [](router::HostToRouter& m) { m.mutable_host_telemetry()->set_json("{}"); },
                        "12 04  0a 02 7b 7d"),
                    wire<router::RouterToHost>(
                        "RouterToHostHostIdResponse",
                        [](router::RouterToHost& m) {
                            router::HostIdResponse* response = m.mutable_host_id_response();
                            response->set_error_code("ok");
                            response->set_host_id(uint64_t(1) << 40);
                            response->set_host_key(bytes("11"));
                        },
                        "0a 0e  0a 02 6f 6b  10 80 80 80 80 80 20  1a 01 11"),
                    wire<router::RouterToHost>(
                        "RouterToHostConnectionOffer",
                        [](router::RouterToHost& m) {
                            router::ConnectionOffer* offer = m.mutable_connection_offer();
                            offer->set_offer_id(1);
                            offer->set_error_code("ok");
                            offer->mutable_relay()->set_port(1);
                            offer->mutable_stun()->set_stun_version(1);
                            offer->mutable_stun()->set_port(3478);
                            offer->mutable_peer_info()->set_legacy(true);
                        },
                        "12 15  08 01  12 02 6f 6b  1a 02 10 01  22 05 08 01 18 96 1b  2a 02 08 01"),
                    wire<router::RouterToHost>(
                        "RouterToHostHostCommand",
                        [](router::RouterToHost& m) {
                            m.mutable_host_command()->set_command_name("update");
                            m.mutable_host_command()->set_params("p");
                        },
                        "1a 0b  0a 06 75 70 64 61 74 65  12 01 70")),
    caseName<test::WireCase>);

INSTANTIATE_TEST_SUITE_P(
    Relay, WireFormatTest,
    testing::Values(wire<relay::PeerToRelay>(
                        "PeerToRelay",
                        [](relay::PeerToRelay& m) {
                            m.set_key_id(1);
                            m.set_public_key(bytes("01 02"));
                            m.set_secret(bytes("03"));
                            m.set_encryption(router::RelayKey::ENCRYPTION_AES256_GCM);
                        },
                        "08 01  12 02 01 02  1a 01 03  20 02"),
                    // fixed64 is wire type 1, eight bytes little-endian.
                    wire<relay::PeerToRelay_Secret>(
                        "PeerToRelaySecret",
                        [](relay::PeerToRelay_Secret& m) {
                            m.set_data(bytes("01"));
                            m.set_client_address("a");
                            m.set_client_user_name("b");
                            m.set_host_address("c");
                            m.set_fixed_value(0x0102030405060708);
                        },
                        "0a 01 01  12 01 61  1a 01 62  22 01 63  29 08 07 06 05 04 03 02 01")),
    caseName<test::WireCase>);

INSTANTIATE_TEST_SUITE_P(Stun, WireFormatTest,
                         testing::Values(wire<stun::PeerToStun>(
                                             "PeerToStun",
                                             [](stun::PeerToStun& m) {
                                                 m.mutable_endpoint_request()->set_magic(0xA0B1C2D3);
                                                 m.mutable_endpoint_request()->set_transaction_id(0x12345678);
                                             },
                                             "0a 0c  08 d3 85 c7 85 0a  10 f8 ac d1 91 01"),
                                         // A transaction id of 0 is not written.
                                         wire<stun::PeerToStun>(
                                             "PeerToStunZeroTransaction",
                                             [](stun::PeerToStun& m) {
                                                 m.mutable_endpoint_request()->set_magic(0xA0B1C2D3);
                                             },
                                             "0a 06  08 d3 85 c7 85 0a"),
                                         wire<stun::StunToPeer>(
                                             "StunToPeer",
                                             [](stun::StunToPeer& m) {
                                                 m.mutable_endpoint()->set_transaction_id(1);
                                                 m.mutable_endpoint()->set_ip_address("1.2.3.4");
                                                 m.mutable_endpoint()->set_port(65535);
                                             },
                                             "0a 0f  08 01  12 07 31 2e 32 2e 33 2e 34  18 ff ff 03")),
                         caseName<test::WireCase>);

// Session packages without printers.
INSTANTIATE_TEST_SUITE_P(
    Cursor, WireFormatTest,
    testing::Values(
        // Field 10 is tag 0x50.
        wire<cursor::HostToClient>(
            "CachedShape",
            [](cursor::HostToClient& m) {
                m.mutable_shape()->set_cache_index(0x80 + 2);
                m.mutable_shape()->set_timestamp(1000);
            },
            "0a 06  08 82 01  50 e8 07"),
        wire<cursor::HostToClient>(
            "ShapeAfterReset",
            [](cursor::HostToClient& m) {
                cursor::Shape* shape = m.mutable_shape();
                shape->set_cache_index(127);
                shape->set_width(32);
                shape->set_height(32);
                shape->set_hotspot_x(1);
                shape->set_hotspot_y(2);
                shape->set_data(bytes("28 b5"));
                shape->set_dpi_x(96);
                shape->set_dpi_y(96);
                shape->set_type(cursor::Shape::ARROW);
            },
            "0a 14  08 7f  10 20  18 20  20 01  28 02  32 02 28 b5  38 60  40 60  48 01"),
        wire<cursor::HostToClient>(
            "Position",
            [](cursor::HostToClient& m) {
                m.mutable_position()->set_x(10);
                m.mutable_position()->set_y(20);
            },
            "12 04  08 0a 10 14")),
    caseName<test::WireCase>);

INSTANTIATE_TEST_SUITE_P(
    Tools, WireFormatTest,
    testing::Values(
        // With no interactive user the list is present and empty.
        wire<tools::HostToClient>(
            "EmptyToolList", [](tools::HostToClient& m) { m.mutable_tool_list(); }, "0a 00"),
        wire<tools::HostToClient>(
            "ToolList",
            [](tools::HostToClient& m) {
                tools::Tool* tool = m.mutable_tool_list()->add_tool();
                tool->set_name("Top");
                tool->set_icon(bytes("89 50"));
                tools::Script* script = m.mutable_tool_list()->add_script();
                script->set_id(1);
                script->set_name("s");
                script->set_destructive(true);
            },
            "0a 14  0a 09 12 03 54 6f 70 1a 02 89 50  12 07 08 01 12 01 73 20 01"),
        wire<tools::ClientToHost>(
            "ToolListRequest", [](tools::ClientToHost& m) { m.mutable_tool_list_request(); }, "0a 00"),
        wire<tools::ClientToHost>(
            "ExecuteScript", [](tools::ClientToHost& m) { m.mutable_execute_script()->set_script_id(3); },
            "1a 02 08 03")),
    caseName<test::WireCase>);

INSTANTIATE_TEST_SUITE_P(
    Terminal, WireFormatTest,
    testing::Values(wire<terminal::ClientToHost>(
                        "Credentials",
                        [](terminal::ClientToHost& m) {
                            m.mutable_credentials()->set_user_name("ann");
                            m.mutable_credentials()->set_password("pw");
                        },
                        "0a 09  0a 03 61 6e 6e  12 02 70 77"),
                    // Unlike other envelopes this one may carry two fields.
                    wire<terminal::ClientToHost>(
                        "DataAndResize",
                        [](terminal::ClientToHost& m) {
                            m.mutable_data()->set_data("ls");
                            m.mutable_resize()->set_columns(80);
                            m.mutable_resize()->set_rows(24);
                        },
                        "12 04 0a 02 6c 73  1a 04 08 50 10 18"),
                    wire<terminal::ClientToHost>(
                        "HugeColumns",
                        [](terminal::ClientToHost& m) { m.mutable_resize()->set_columns(4294967295u); },
                        "1a 06  08 ff ff ff ff 0f"),
                    wire<terminal::HostToClient>(
                        "AccessDenied",
                        [](terminal::HostToClient& m) {
                            m.mutable_result()->set_code(terminal::Result::CODE_ACCESS_DENIED);
                        },
                        "12 02 08 02")),
    caseName<test::WireCase>);

INSTANTIATE_TEST_SUITE_P(
    FileTransfer, WireFormatTest,
    testing::Values(wire<file_transfer::Request>(
                        "EmptyRequestWithId", [](file_transfer::Request& m) { m.set_request_id(42); },
                        "50 2a"),
                    wire<file_transfer::Request>(
                        "ListRequest",
                        [](file_transfer::Request& m) { m.mutable_file_list_request()->set_path("/home"); },
                        "12 07  0a 05 2f 68 6f 6d 65"),
                    wire<file_transfer::Request>(
                        "FirstUploadPacket",
                        [](file_transfer::Request& m) {
                            m.mutable_packet()->set_flags(1);
                            m.mutable_packet()->set_file_size(262145);
                        },
                        "4a 06  08 01  10 81 80 10"),
                    wire<file_transfer::Reply>(
                        "DriveList",
                        [](file_transfer::Reply& m) {
                            m.set_error_code(file_transfer::ERROR_CODE_SUCCESS);
                            file_transfer::DriveList_Item* item = m.mutable_drive_list()->add_item();
                            item->set_type(file_transfer::DriveList_Item::TYPE_VOLUME);
                            item->set_path("/");
                            m.set_request_id(7);
                        },
                        "08 01  12 07 0a 05 08 03 12 01 2f  28 07"),
                    wire<file_transfer::Reply>(
                        "EmptyFilePacket",
                        [](file_transfer::Reply& m) {
                            m.set_error_code(file_transfer::ERROR_CODE_SUCCESS);
                            m.mutable_packet()->set_flags(3);
                        },
                        "08 01  22 02 08 03"),
                    // Error code 0 is not on the wire.
                    wire<file_transfer::Reply>(
                        "NothingOpen", [](file_transfer::Reply& m) { m.set_request_id(5); }, "28 05"),
                    wire<file_transfer::Reply>(
                        "Listing",
                        [](file_transfer::Reply& m) {
                            file_transfer::List_Item* item = m.mutable_file_list()->add_item();
                            item->set_name("a");
                            item->set_size(3);
                            item->set_modification_time(-1);
                            item->set_is_directory(true);
                        },
                        "1a 14  0a 12 0a 01 61 10 03 18 ff ff ff ff ff ff ff ff ff 01 20 01")),
    caseName<test::WireCase>);

TEST(WireFormatTest, NestedMessageKeepsItsParentInTheTypeName)
{
    EXPECT_EQ(relay::PeerToRelay_Secret().GetTypeName(), "proto.relay.PeerToRelay.Secret");
    EXPECT_EQ(key_exchange::SessionResponse().GetTypeName(), "proto.key_exchange.SessionResponse");
}

TEST(WireFormatTest, UnnamedEnumNumberSurvivesParseAndSerialize)
{
    const std::string data = bytes("10 07  18 05");
    router::RelayKey key;
    ASSERT_TRUE(key.ParseFromString(data));
    EXPECT_EQ(key.type(), 7);
    EXPECT_EQ(key.encryption(), 5);
    EXPECT_EQ(key.SerializeAsString(), data);
}

TEST(WireFormatTest, UnknownFieldIsWrittenBackAfterAChange)
{
    // Field 15 (varint 5) is not part of Version.
    peer::Version version;
    ASSERT_TRUE(version.ParseFromString(bytes("08 03  78 05")));
    version.set_minor(1);
    EXPECT_EQ(hexOf(version.SerializeAsString()), hexOf(bytes("08 03  10 01  78 05")));
}

TEST(WireFormatTest, EmptyInputIsAValidMessage)
{
    peer::ClientToHost message;
    ASSERT_TRUE(message.ParseFromString(std::string()));
    EXPECT_FALSE(message.has_udp_reply());
    EXPECT_FALSE(message.has_udp_switch());
}

TEST_P(MalformedInputTest, FailsToParse)
{
    const std::unique_ptr<MessageLite> message = GetParam().make();
    EXPECT_FALSE(message->ParseFromString(bytes(GetParam().hex)));
}

INSTANTIATE_TEST_SUITE_P(
    All, MalformedInputTest,
    testing::Values(malformed<peer::Version>("TagWithoutValue", "08"),
                    malformed<peer::Version>("VarintCutShort", "20 b2"),
                    malformed<peer::Version>("VarintOfElevenBytes", "08 ff ff ff ff ff ff ff ff ff ff 01"),
                    malformed<peer::DirectUdpRequest>("LengthBeyondEnd", "12 05 31 32"),
                    malformed<relay::PeerToRelay_Secret>("Fixed64CutShort", "29 08 07 06"),
                    malformed<peer::HostToClient>("SubMessageCutShort", "2a 02 08"),
                    malformed<peer::HostToClient>("BrokenSubMessage", "2a 01 08"),
                    malformed<peer::Version>("WireTypeSix", "0e 01"),
                    malformed<peer::Version>("WireTypeSeven", "0f 01"),
                    malformed<peer::Version>("EndGroupWithoutStart", "0c"),
                    malformed<peer::Version>("FieldNumberZero", "00 01"),
                    malformed<key_exchange::SrpIdentify>("InvalidUtf8InString", "0a 02 c3 28"),
                    malformed<peer::DirectUdpRequest>("InvalidUtf8InRepeatedString", "12 01 61  12 01 ff"),
                    malformed<router::RouterToHost>("InvalidUtf8InNestedString", "1a 03  0a 01 80"),
                    malformed<stun::StunToPeer>("OverlongUtf8InString", "0a 04  12 02 c0 af"),
                    malformed<cursor::HostToClient>("CursorDataBeyondEnd", "0a 03  32 04 28"),
                    malformed<tools::HostToClient>("InvalidUtf8InToolName", "0a 05  0a 03 12 01 ff"),
                    malformed<terminal::ClientToHost>("InvalidUtf8InPassword", "0a 04  12 02 c3 28"),
                    malformed<terminal::HostToClient>("TerminalDataCutShort", "0a 03  0a 04 01"),
                    malformed<file_transfer::Request>("InvalidUtf8InPath", "12 03  0a 01 ff"),
                    malformed<file_transfer::Request>("InvalidUtf8InNewName", "22 03  12 01 80"),
                    malformed<file_transfer::Reply>("ListItemCutShort", "1a 04  0a 02 10")),
    caseName<test::MalformedCase>);

TEST(WireFormatTest, SameOctetsParseInABytesField)
{
    key_exchange::SrpClientKeyExchange message;
    ASSERT_TRUE(message.ParseFromString(bytes("0a 02 c3 28")));
    EXPECT_EQ(message.a(), bytes("c3 28"));
}

// The runtime keeps a field whose wire type does not match the schema as an unknown field instead of
// refusing the message; the known field then reads as absent.
TEST(WireFormatTest, KnownFieldWithAnotherValidWireTypeIsKeptAsUnknown)
{
    const std::string data = bytes("0a 01 03");
    peer::Version version;
    ASSERT_TRUE(version.ParseFromString(data));
    EXPECT_EQ(version.major(), 0u);
    EXPECT_EQ(version.SerializeAsString(), data);
}

} // namespace
} // namespace proto
