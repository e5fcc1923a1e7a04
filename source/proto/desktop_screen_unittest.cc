#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "proto/desktop_screen.h"
#include "proto/proto_test_support.h"

namespace proto::screen {
namespace {

using test::caseName;
using test::debugString;
using test::malformed;
using test::MalformedInputTest;
using test::wire;
using test::WireFormatTest;

// One screen with id 0 as the host lists it: every sub-message present, even when zero.
Screen firstScreen()
{
    Screen screen;
    screen.set_title("A");
    screen.mutable_position();
    screen.mutable_resolution()->set_width(1920);
    screen.mutable_resolution()->set_height(1080);
    screen.mutable_dpi()->set_x(96);
    screen.mutable_dpi()->set_y(96);
    return screen;
}

INSTANTIATE_TEST_SUITE_P(
    Screen, WireFormatTest,
    testing::Values(
        // Current and primary screen 0 are not on the wire.
        wire<HostToClient>(
            "ScreenList", [](HostToClient& m) { *m.mutable_screen_list()->add_screen() = firstScreen(); },
            "0a 15  0a 13  12 01 41  1a 00  22 06 08 80 0f 10 b8 08  2a 04 08 60 10 60"),
        wire<HostToClient>(
            "NegativeCurrentScreen", [](HostToClient& m) { m.mutable_screen_list()->set_current_screen(-1); },
            "0a 0b  10 ff ff ff ff ff ff ff ff ff 01"),
        wire<HostToClient>(
            "ScreenType",
            [](HostToClient& m) {
                m.mutable_screen_type()->set_type(ScreenType::TYPE_LOCK);
                m.mutable_screen_type()->set_name("x");
            },
            "12 05  08 02  12 01 78"),
        wire<ClientToHost>(
            "SelectWithResolution",
            [](ClientToHost& m) {
                m.mutable_screen()->set_id(2);
                m.mutable_screen()->mutable_resolution()->set_width(1280);
                m.mutable_screen()->mutable_resolution()->set_height(1024);
            },
            "0a 0a  08 02  22 06 08 80 0a 10 80 08"),
        wire<Size>(
            "NegativeWidth",
            [](Size& m) {
                m.set_width(-1);
                m.set_height(1080);
            },
            "08 ff ff ff ff ff ff ff ff ff 01  10 b8 08")),
    caseName<test::WireCase>);

INSTANTIATE_TEST_SUITE_P(Screen, MalformedInputTest,
                         testing::Values(malformed<ClientToHost>("InvalidUtf8InTitle", "0a 03  12 01 ff"),
                                         malformed<HostToClient>("InvalidUtf8InTypeName",
                                                                 "12 04  12 02 c3 28"),
                                         malformed<HostToClient>("ScreenBeyondEnd", "0a 04  0a 05 08 01")),
                         caseName<test::MalformedCase>);

TEST(ScreenPrinterTest, PrintsRepresentativeMessages)
{
    ScreenList list;
    *list.add_screen() = firstScreen();
    Size* mode = list.add_resolution();
    mode->set_width(800);
    mode->set_height(600);

    Screen bare;
    bare.set_id(5);
    bare.set_title("HDMI-1");

    HostToClient type;
    type.mutable_screen_type()->set_type(ScreenType::TYPE_LOGIN);

    test::expectPrints({
        { "ScreenList", debugString(list),
          "ScreenList( screen# 0 : Screen( id: 0 title: \"A\" position: Point( x: 0 y: 0 ) resolution: Size( "
          "width: 1920 height: 1080 ) dpi: Point( x: 96 y: 96 ) ) current_screen: 0 primary_screen: 0 "
          "resolution# 0 : Size( width: 800 height: 600 ) )" },
        { "ScreenWithoutSubMessages", debugString(bare), "Screen( id: 5 title: \"HDMI-1\" )" },
        { "ScreenType", debugString(type),
          "HostToClient( screen_type: ScreenType( type: TYPE_LOGIN name: \"\" ) )" },
        { "EmptyRequest", debugString(ClientToHost()), "ClientToHost( )" },
        { "UnknownType", debugString(static_cast<ScreenType_Type>(5)),
          "proto::screen::ScreenType_Type(UNKNOWN)" },
    });
}

TEST(ScreenMetaTypeTest, TypesAreRegisteredUnderTheirQualifiedNames)
{
    EXPECT_THAT(
        test::unregisteredTypes({ "proto::screen::ScreenType_Type", "proto::screen::ScreenType::Type",
                                  "proto::screen::Point", "proto::screen::Size", "proto::screen::Screen",
                                  "proto::screen::ScreenList", "proto::screen::ScreenType",
                                  "proto::screen::HostToClient", "proto::screen::ClientToHost" }),
        testing::IsEmpty());
    EXPECT_EQ(QMetaType::fromName("proto::screen::ScreenType::Type"), QMetaType::fromType<ScreenType_Type>());
}

} // namespace
} // namespace proto::screen
