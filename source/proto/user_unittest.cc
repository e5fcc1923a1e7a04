#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "proto/desktop_user.pb.h"
#include "proto/proto_test_support.h"
#include "proto/user.h"

namespace proto::user {
namespace {

using test::bytes;
using test::caseName;
using test::debugString;
using test::malformed;
using test::MalformedInputTest;
using test::wire;
using test::WireFormatTest;

INSTANTIATE_TEST_SUITE_P(
    User, WireFormatTest,
    testing::Values(
        wire<ServiceToUser>(
            "RouterState",
            [](ServiceToUser& m) {
                RouterState* state = m.mutable_router_state();
                state->set_host_name("r");
                state->set_host_port(8061);
                state->set_state(RouterState::CONNECTED);
            },
            "0a 08  0a 01 72  10 fd 3e  18 03"),
        // fixed64 is wire type 1, eight bytes little-endian.
        wire<ServiceToUser>(
            "Credentials",
            [](ServiceToUser& m) {
                m.mutable_credentials()->set_host_id(0x0102030405060708);
                m.mutable_credentials()->set_password("pw");
            },
            "12 0d  09 08 07 06 05 04 03 02 01  12 02 70 77"),
        wire<ServiceToUser>(
            "ConnectEvent",
            [](ServiceToUser& m) {
                ConnectEvent* event = m.mutable_connect_event();
                event->set_client_id(7);
                event->set_computer_name("pc");
                event->set_display_name("Op");
                event->set_session_type(peer::SESSION_TYPE_DESKTOP);
            },
            "1a 0c  08 07  12 02 70 63  1a 02 4f 70  20 01"),
        wire<ServiceToUser>(
            "EmptyDisconnectEvent", [](ServiceToUser& m) { m.mutable_disconnect_event(); }, "22 00"),
        wire<ServiceToUser>(
            "ConfirmationRequest",
            [](ServiceToUser& m) {
                ConfirmationRequest* request = m.mutable_confirmation_request();
                request->set_id(3);
                request->set_timeout(1500);
                request->set_user_name("ann");
                request->set_computer_name("pc");
                request->set_session_type(peer::SESSION_TYPE_FILE_TRANSFER);
            },
            "2a 10  08 03  10 dc 0b  1a 03 61 6e 6e  22 02 70 63  28 04"),
        wire<ServiceToUser>(
            "ChatNoUsers",
            [](ServiceToUser& m) {
                m.mutable_chat()->mutable_chat_status()->set_code(chat::Status::CODE_NO_USERS);
            },
            "32 04  0a 02 20 06"),
        wire<UserToService>(
            "CredentialsRequest",
            [](UserToService& m) {
                m.mutable_credentials_request()->set_type(CredentialsRequest::NEW_PASSWORD);
            },
            "0a 02 08 02"),
        wire<UserToService>(
            "OneTimeSessions", [](UserToService& m) { m.mutable_one_time_sessions()->set_sessions(63); },
            "12 02 08 3f"),
        wire<UserToService>(
            "ConfirmationReply",
            [](UserToService& m) {
                m.mutable_confirmation_reply()->set_id(3);
                m.mutable_confirmation_reply()->set_accept(true);
            },
            "1a 04 08 03 10 01"),
        wire<UserToService>(
            "StopClient",
            [](UserToService& m) {
                m.mutable_control()->set_command_name("stop_client");
                m.mutable_control()->set_unsigned_integer(5);
            },
            "22 0f  0a 0b 73 74 6f 70 5f 63 6c 69 65 6e 74  18 05"),
        // A oneof member set to its zero value is still written.
        wire<UserToService>(
            "PauseFalse",
            [](UserToService& m) {
                m.mutable_control()->set_command_name("pause");
                m.mutable_control()->set_boolean(false);
            },
            "22 09  0a 05 70 61 75 73 65  20 00"),
        wire<UserToService>(
            "ChatMessage", [](UserToService& m) { m.mutable_chat()->mutable_chat_message()->set_text("hi"); },
            "2a 06  12 04 22 02 68 69"),
        // The recording notice of session channel 9 shares the package.
        wire<ClientToHost>(
            "RecordingStopped", [](ClientToHost& m) { m.mutable_video_recording(); }, "0a 00"),
        wire<ClientToHost>(
            "RecordingStarted",
            [](ClientToHost& m) { m.mutable_video_recording()->set_state(VideoRecording::STATE_STARTED); },
            "0a 02 08 01")),
    caseName<test::WireCase>);

INSTANTIATE_TEST_SUITE_P(
    User, MalformedInputTest,
    testing::Values(malformed<UserToService>("SubMessageBeyondEnd", "0a 03 08 02"),
                    malformed<ServiceToUser>("Fixed64CutShort", "12 05  09 01 02 03 04"),
                    malformed<ServiceToUser>("InvalidUtf8InComputerName", "1a 04  12 02 c3 28"),
                    malformed<UserToService>("InvalidUtf8InChatText", "2a 06  12 04 22 02 ff fe"),
                    malformed<UserToService>("InvalidUtf8InCommandValue", "22 03  2a 01 80")),
    caseName<test::MalformedCase>);

TEST(UserPrinterTest, PrintsRepresentativeMessages)
{
    RouterState state;
    state.set_host_name("router.example.com");
    state.set_host_port(8061);
    state.set_state(RouterState::CONNECTED);

    Credentials credentials;
    credentials.set_host_id(1234);
    credentials.set_password("secret");

    ConnectEvent connect;
    connect.set_client_id(7);
    connect.set_computer_name("pc \"one\"");
    connect.set_display_name("Op");
    connect.set_session_type(peer::SESSION_TYPE_DESKTOP);

    ServiceControl stop;
    stop.set_command_name("stop_client");
    stop.set_unsigned_integer(5);

    ServiceToUser chat_line;
    chat::Message* line = chat_line.mutable_chat()->mutable_chat_message();
    line->set_timestamp(1700000000);
    line->set_source("pc");
    line->set_text("hunter");

    UserToService reply;
    reply.mutable_confirmation_reply()->set_id(3);

    OneTimeSessions sessions;
    sessions.set_sessions(peer::SESSION_TYPE_ALL);

    CredentialsRequest unknown_type;
    unknown_type.set_type(static_cast<CredentialsRequest_Type>(3));

    test::expectPrints({
        { "RouterState", debugString(state),
          "RouterState( host_name: \"router.example.com\" host_port: 8061 state: CONNECTED )" },
        { "Credentials", debugString(credentials), "Credentials( host_id: 1234 password: ******** )" },
        { "EmptyCredentials", debugString(Credentials()), "Credentials( host_id: 0 password: ******** )" },
        { "ConnectEvent", debugString(connect),
          "ConnectEvent( client_id: 7 computer_name: \"pc \\\"one\\\"\" display_name: \"Op\" "
          "session_type: SESSION_TYPE_DESKTOP )" },
        { "ConfirmationRequest", debugString(ConfirmationRequest()),
          "ConfirmationRequest( id: 0 timeout: 0 user_name: \"\" computer_name: \"\" "
          "session_type: SESSION_TYPE_UNKNOWN )" },
        { "ServiceControl", debugString(stop),
          "ServiceControl( command_name: \"stop_client\" signed_integer: 0 unsigned_integer: 5 boolean: "
          "false "
          "utf8_string: \"\" )" },
        { "EmptyEnvelope", debugString(UserToService()), "UserToService( )" },
        { "OneTimeSessions", debugString(sessions), "OneTimeSessions( sessions: 63 )" },
        { "ChatInEnvelope", debugString(chat_line),
          "ServiceToUser( chat: Chat( chat_message: Message( timestamp: 1700000000 source: \"pc\" target: "
          "\"\" "
          "text: <6 bytes> ) ) )" },
        { "ReplyInEnvelope", debugString(reply),
          "UserToService( confirmation_reply: ConfirmationReply( id: 3 accept: false ) )" },
        { "UnknownType", debugString(unknown_type),
          "CredentialsRequest( type: proto::user::CredentialsRequest_Type(UNKNOWN) )" },
        { "KnownType", debugString(CredentialsRequest()), "CredentialsRequest( type: UNKNOWN_TYPE )" },
        { "ChannelId", debugString(CHANNEL_ID_NETWORK), "CHANNEL_ID_NETWORK" },
        { "UnknownChannelId", debugString(static_cast<ChannelId>(2)), "proto::user::ChannelId(UNKNOWN)" },
        { "UnknownState", debugString(static_cast<RouterState_State>(7)),
          "proto::user::RouterState_State(UNKNOWN)" },
    });
}

TEST(UserMetaTypeTest, TypesAreRegisteredUnderTheirQualifiedNames)
{
    EXPECT_THAT(
        test::unregisteredTypes({ "proto::user::ChannelId", "proto::user::CredentialsRequest_Type",
                                  "proto::user::CredentialsRequest::Type", "proto::user::RouterState_State",
                                  "proto::user::RouterState::State", "proto::user::CredentialsRequest",
                                  "proto::user::Credentials", "proto::user::OneTimeSessions",
                                  "proto::user::ConnectEvent", "proto::user::DisconnectEvent",
                                  "proto::user::RouterState", "proto::user::ConfirmationRequest",
                                  "proto::user::ConfirmationReply", "proto::user::ServiceControl",
                                  "proto::user::UserToService", "proto::user::ServiceToUser" }),
        testing::IsEmpty());
    EXPECT_EQ(QMetaType::fromName("proto::user::RouterState::State"),
              QMetaType::fromType<RouterState_State>());
    EXPECT_EQ(QMetaType::fromName("proto::user::CredentialsRequest::Type"),
              QMetaType::fromType<CredentialsRequest_Type>());
    EXPECT_TRUE(QMetaType::fromName("proto::user::ServiceToUser").hasRegisteredDebugStreamOperator());
}

} // namespace
} // namespace proto::user
