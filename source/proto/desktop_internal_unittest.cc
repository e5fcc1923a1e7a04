#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "proto/desktop_internal.h"
#include "proto/proto_test_support.h"

namespace proto::desktop {
namespace {

using test::caseName;
using test::debugString;
using test::malformed;
using test::MalformedInputTest;
using test::wire;
using test::WireFormatTest;

INSTANTIATE_TEST_SUITE_P(
    Desktop, WireFormatTest,
    testing::Values(
        wire<ServiceToAgent>(
            "StartClient",
            [](ServiceToAgent& m) {
                m.mutable_control()->set_command_name("start_client");
                m.mutable_control()->set_utf8_string("ch");
            },
            "0a 12  0a 0c 73 74 61 72 74 5f 63 6c 69 65 6e 74  2a 02 63 68"),
        wire<ServiceToAgent>(
            "ChannelChanged",
            [](ServiceToAgent& m) { m.mutable_control()->set_command_name("channel_changed"); },
            "0a 11  0a 0f 63 68 61 6e 6e 65 6c 5f 63 68 61 6e 67 65 64"),
        wire<ServiceToAgent>(
            "LockKeyboard",
            [](ServiceToAgent& m) {
                m.mutable_control()->set_command_name("lock_keyboard");
                m.mutable_control()->set_boolean(true);
            },
            "0a 11  0a 0d 6c 6f 63 6b 5f 6b 65 79 62 6f 61 72 64  20 01"),
        // STATE_UNKNOWN is not written: the overflow is present and empty.
        wire<ServiceToAgentClient>(
            "OverflowUnknown",
            [](ServiceToAgentClient& m) { m.mutable_overflow()->set_state(Overflow::STATE_UNKNOWN); },
            "0a 00"),
        wire<ServiceToAgentClient>(
            "OverflowCritical",
            [](ServiceToAgentClient& m) { m.mutable_overflow()->set_state(Overflow::STATE_CRITICAL); },
            "0a 02 08 03"),
        wire<ServiceToAgentClient>(
            "BandwidthChange",
            [](ServiceToAgentClient& m) { m.mutable_bandwidth_change()->set_bandwidth(1572863); },
            "12 04  08 ff ff 5f")),
    caseName<test::WireCase>);

INSTANTIATE_TEST_SUITE_P(
    Desktop, MalformedInputTest,
    testing::Values(malformed<ServiceToAgent>("InvalidUtf8InCommandName", "0a 03  0a 01 ff"),
                    malformed<ServiceToAgent>("InvalidUtf8InStringValue", "0a 04  2a 02 c0 af"),
                    malformed<ServiceToAgentClient>("BandwidthCutShort", "12 03  08 ff ff"),
                    malformed<ServiceToAgentClient>("OverflowBeyondEnd", "0a 02 08")),
    caseName<test::MalformedCase>);

TEST(DesktopPrinterTest, PrintsRepresentativeMessages)
{
    AgentControl channel_changed;
    channel_changed.set_command_name("channel_changed");

    AgentControl pause;
    pause.set_command_name("pause");
    pause.set_boolean(true);

    AgentControl start;
    start.set_command_name("start_client");
    start.set_utf8_string("org.telvo.host.session.1");

    ServiceToAgentClient both;
    both.mutable_overflow()->set_state(Overflow::STATE_WARNING);
    both.mutable_bandwidth_change()->set_bandwidth(8192);

    ServiceToAgent control;
    control.mutable_control()->set_command_name("lock_mouse");
    control.mutable_control()->set_signed_integer(-2);

    test::expectPrints({
        { "CommandWithoutValue", debugString(channel_changed),
          "AgentControl( command_name: \"channel_changed\" signed_integer: 0 unsigned_integer: 0 boolean: "
          "false "
          "utf8_string: \"\" )" },
        { "BooleanCommand", debugString(pause),
          "AgentControl( command_name: \"pause\" signed_integer: 0 unsigned_integer: 0 boolean: true "
          "utf8_string: \"\" )" },
        { "StringCommand", debugString(start),
          "AgentControl( command_name: \"start_client\" signed_integer: 0 unsigned_integer: 0 boolean: false "
          "utf8_string: \"org.telvo.host.session.1\" )" },
        { "ControlEnvelope", debugString(control),
          "ServiceToAgent( control: AgentControl( command_name: \"lock_mouse\" signed_integer: -2 "
          "unsigned_integer: 0 boolean: false utf8_string: \"\" ) )" },
        { "BothMembers", debugString(both),
          "ServiceToAgentClient( overflow: Overflow( state: STATE_WARNING ) bandwidth_change: "
          "BandwidthChange( bandwidth: 8192 ) )" },
        { "EmptyEnvelope", debugString(ServiceToAgentClient()), "ServiceToAgentClient( )" },
        { "EmptyOverflow", debugString(Overflow()), "Overflow( state: STATE_UNKNOWN )" },
        { "ChannelId", debugString(IPC_CHANNEL_ID_SESSION), "IPC_CHANNEL_ID_SESSION" },
        { "UnknownChannelId", debugString(static_cast<IpcChannelId>(2)),
          "proto::desktop::IpcChannelId(UNKNOWN)" },
        { "UnknownState", debugString(static_cast<Overflow_State>(4)),
          "proto::desktop::Overflow_State(UNKNOWN)" },
    });
}

TEST(DesktopMetaTypeTest, TypesAreRegisteredUnderTheirQualifiedNames)
{
    EXPECT_THAT(
        test::unregisteredTypes({ "proto::desktop::IpcChannelId", "proto::desktop::Overflow_State",
                                  "proto::desktop::Overflow::State", "proto::desktop::AgentControl",
                                  "proto::desktop::Overflow", "proto::desktop::BandwidthChange",
                                  "proto::desktop::ServiceToAgentClient", "proto::desktop::ServiceToAgent" }),
        testing::IsEmpty());
    EXPECT_EQ(QMetaType::fromName("proto::desktop::Overflow::State"), QMetaType::fromType<Overflow_State>());
}

} // namespace
} // namespace proto::desktop
