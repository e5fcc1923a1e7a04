#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "proto/desktop_power.h"
#include "proto/proto_test_support.h"

namespace proto::power {
namespace {

using test::caseName;
using test::debugString;
using test::malformed;
using test::MalformedInputTest;
using test::wire;
using test::WireFormatTest;

INSTANTIATE_TEST_SUITE_P(
    Power, WireFormatTest,
    testing::Values(
        wire<ClientToHost>(
            "Lock", [](ClientToHost& m) { m.mutable_power_control()->set_action(Control::ACTION_LOCK); },
            "0a 02 08 04"),
        wire<ClientToHost>(
            "EmptyControl", [](ClientToHost& m) { m.mutable_power_control(); }, "0a 00"),
        // An action the schema does not list travels unchanged.
        wire<ClientToHost>(
            "UnknownAction",
            [](ClientToHost& m) { m.mutable_power_control()->set_action(static_cast<Control_Action>(6)); },
            "0a 02 08 06")),
    caseName<test::WireCase>);

INSTANTIATE_TEST_SUITE_P(Power, MalformedInputTest,
                         testing::Values(malformed<ClientToHost>("ControlCutShort", "0a 02 08"),
                                         malformed<ClientToHost>("WireTypeSeven", "0f 00")),
                         caseName<test::MalformedCase>);

TEST(PowerPrinterTest, PrintsRepresentativeMessages)
{
    ClientToHost safe_mode;
    safe_mode.mutable_power_control()->set_action(Control::ACTION_REBOOT_SAFE_MODE);

    Control unknown;
    unknown.set_action(static_cast<Control_Action>(6));

    test::expectPrints({
        { "Envelope", debugString(safe_mode),
          "ClientToHost( power_control: Control( action: ACTION_REBOOT_SAFE_MODE ) )" },
        { "UnknownAction", debugString(unknown), "Control( action: proto::power::Control_Action(UNKNOWN) )" },
        { "EmptyControl", debugString(Control()), "Control( action: ACTION_UNKNOWN )" },
        { "EmptyEnvelope", debugString(ClientToHost()), "ClientToHost( )" },
    });
}

TEST(PowerMetaTypeTest, TypesAreRegisteredUnderTheirQualifiedNames)
{
    EXPECT_THAT(test::unregisteredTypes({ "proto::power::Control_Action", "proto::power::Control::Action",
                                          "proto::power::Control", "proto::power::ClientToHost" }),
                testing::IsEmpty());
    EXPECT_EQ(QMetaType::fromName("proto::power::Control::Action"), QMetaType::fromType<Control_Action>());
}

} // namespace
} // namespace proto::power
