#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "proto/desktop_control.h"
#include "proto/proto_test_support.h"

namespace proto::control {
namespace {

using test::caseName;
using test::debugString;
using test::malformed;
using test::MalformedInputTest;
using test::wire;
using test::WireFormatTest;

void addFlag(Capabilities* capabilities, const char* name, bool value)
{
    Capabilities_Flag* flag = capabilities->add_flag();
    flag->set_name(name);
    flag->set_value(value);
}

INSTANTIATE_TEST_SUITE_P(
    Control, WireFormatTest,
    testing::Values(
        // A flag that is false keeps only its name on the wire.
        wire<ClientToHost>(
            "Capabilities",
            [](ClientToHost& m) {
                addFlag(m.mutable_capabilities(), kFlagVideoVP8, true);
                addFlag(m.mutable_capabilities(), kFlagVideoVP9, false);
            },
            "0a 10  0a 07 0a 03 76 70 38 10 01  0a 05 0a 03 76 70 39"),
        wire<ClientToHost>(
            "Config",
            [](ClientToHost& m) {
                Config* config = m.mutable_config();
                config->mutable_preferred_resolution()->set_width(1920);
                config->mutable_preferred_resolution()->set_height(1080);
                config->set_audio(true);
                config->set_lock_at_disconnect(true);
            },
            "12 0c  0a 06 08 80 0f 10 b8 08  18 01  50 01"),
        wire<ClientToHost>(
            "SessionsRequest", [](ClientToHost& m) { m.mutable_sessions_request(); }, "1a 00"),
        wire<ClientToHost>(
            "SwitchToInvalidSession",
            [](ClientToHost& m) { m.mutable_switch_session()->set_session_id(4294967295u); },
            "22 06  08 ff ff ff ff 0f"),
        wire<ClientToHost>(
            "FeedbackReliable",
            [](ClientToHost& m) {
                m.mutable_feedback()->set_command_name("reliable");
                m.mutable_feedback()->set_boolean(true);
            },
            "2a 0c  0a 08 72 65 6c 69 61 62 6c 65  20 01"),
        wire<ClientToHost>(
            "Credentials",
            [](ClientToHost& m) {
                m.mutable_credentials()->set_username("ann");
                m.mutable_credentials()->set_password("pw");
            },
            "32 09  0a 03 61 6e 6e  12 02 70 77"),
        // Session has no field 4: is_locked is field 5.
        wire<HostToClient>(
            "SessionList",
            [](HostToClient& m) {
                Session* session = m.mutable_session_list()->add_session();
                session->set_session_id(2);
                session->set_is_locked(true);
                m.mutable_session_list()->set_current_session_id(2);
            },
            "12 08  0a 04 08 02 28 01  10 02"),
        wire<HostToClient>(
            "CredentialsRequest",
            [](HostToClient& m) {
                m.mutable_credentials_request()->set_screen_type(CredentialsRequest::SCREEN_TYPE_LOCK);
                m.mutable_credentials_request()->set_reason(CredentialsRequest::REASON_INVALID_CREDENTIALS);
            },
            "1a 04  08 02 10 02")),
    caseName<test::WireCase>);

INSTANTIATE_TEST_SUITE_P(
    Control, MalformedInputTest,
    testing::Values(malformed<ClientToHost>("InvalidUtf8InPassword", "32 04  12 02 c3 28"),
                    malformed<ClientToHost>("InvalidUtf8InFlagName", "0a 05  0a 03 0a 01 ff"),
                    malformed<ClientToHost>("ResolutionCutShort", "12 04  0a 04 08 80"),
                    malformed<HostToClient>("SessionBeyondEnd", "12 02  0a 04")),
    caseName<test::MalformedCase>);

TEST(ControlPrinterTest, PrintsRepresentativeMessages)
{
    Capabilities capabilities;
    addFlag(&capabilities, kFlagClipboard, true);

    Feedback feedback;
    feedback.set_boolean(true);

    Credentials credentials;
    credentials.set_username("ann");
    credentials.set_password("correct horse");

    ClientToHost with_credentials;
    with_credentials.mutable_credentials()->set_username("bob");

    Config config;
    config.mutable_preferred_resolution()->set_width(1920);
    config.mutable_preferred_resolution()->set_height(1080);
    config.set_audio(true);

    SessionList sessions;
    sessions.add_session()->set_user_name("ann");
    sessions.add_session()->set_is_active(true);
    sessions.set_console_session_id(2);

    CredentialsRequest request;
    request.set_screen_type(CredentialsRequest::SCREEN_TYPE_UAC);
    request.set_reason(static_cast<CredentialsRequest_Reason>(9));

    test::expectPrints({
        { "Capabilities", debugString(capabilities),
          "Capabilities( flag# 0 : Flag( name: \"clipboard\" value: true ) )" },
        { "EmptyCapabilities", debugString(Capabilities()), "Capabilities( )" },
        { "FeedbackWithOnlyBoolean", debugString(feedback),
          "Feedback( command_name: \"\" signed_integer: 0 unsigned_integer: 0 boolean: true utf8_string: "
          "\"\" )" },
        { "Credentials", debugString(credentials), "Credentials( username: \"ann\" password: ******** )" },
        { "CredentialsInEnvelope", debugString(with_credentials),
          "ClientToHost( credentials: Credentials( username: \"bob\" password: ******** ) )" },
        { "ConfigWithoutPreferredSize", debugString(config),
          "Config( preferred_resolution: Size( width: 1920 height: 1080 ) audio: true cursor_shape: false "
          "cursor_position: false clipboard: false effects: false wallpaper: false block_input: false "
          "lock_at_disconnect: false )" },
        { "SessionList", debugString(sessions),
          "SessionList( session# 0 : Session( session_id: 0 domain_name: \"\" user_name: \"ann\" is_locked: "
          "false "
          "is_active: false ) session# 1 : Session( session_id: 0 domain_name: \"\" user_name: \"\" "
          "is_locked: false is_active: true ) current_session_id: 0 console_session_id: 2 )" },
        { "SessionsRequest", debugString(SessionsRequest()), "SessionsRequest( dummy: 0 )" },
        { "UnknownReason", debugString(request),
          "CredentialsRequest( screen_type: SCREEN_TYPE_UAC reason: "
          "proto::control::CredentialsRequest_Reason(UNKNOWN) )" },
        { "UnknownScreenType", debugString(static_cast<CredentialsRequest_ScreenType>(4)),
          "proto::control::CredentialsRequest_ScreenType(UNKNOWN)" },
    });
}

TEST(ControlPrinterTest, ElementsFollowTheStreamsSpacing)
{
    Capabilities capabilities;
    addFlag(&capabilities, kFlagOSLinux, true);
    addFlag(&capabilities, kFlagAudioOpus, false);
    QString text;
    QDebug(&text).nospace() << capabilities;
    EXPECT_EQ(text,
              "Capabilities(flag#0:Flag(name:\"linux\"value:true)flag#1:Flag(name:\"opus\"value:false))");
}

TEST(ControlMetaTypeTest, TypesAreRegisteredUnderTheirQualifiedNames)
{
    EXPECT_THAT(
        test::unregisteredTypes(
            { "proto::control::CredentialsRequest_ScreenType",
              "proto::control::CredentialsRequest::ScreenType", "proto::control::CredentialsRequest_Reason",
              "proto::control::CredentialsRequest::Reason", "proto::control::Size",
              "proto::control::Capabilities::Flag", "proto::control::Capabilities",
              "proto::control::SwitchSession", "proto::control::Session", "proto::control::SessionList",
              "proto::control::SessionsRequest", "proto::control::Config", "proto::control::Feedback",
              "proto::control::CredentialsRequest", "proto::control::Credentials",
              "proto::control::HostToClient", "proto::control::ClientToHost" }),
        testing::IsEmpty());
    EXPECT_EQ(QMetaType::fromName("proto::control::Capabilities::Flag"),
              QMetaType::fromType<Capabilities_Flag>());
    EXPECT_EQ(QMetaType::fromName("proto::control::CredentialsRequest::Reason"),
              QMetaType::fromType<CredentialsRequest_Reason>());
}

} // namespace
} // namespace proto::control
