#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "proto/desktop_input.h"
#include "proto/proto_test_support.h"

namespace proto::input {
namespace {

using test::caseName;
using test::debugString;
using test::malformed;
using test::MalformedInputTest;
using test::wire;
using test::WireFormatTest;

constexpr uint32_t kUsbKeyA = 0x070004;

INSTANTIATE_TEST_SUITE_P(
    Input, WireFormatTest,
    testing::Values(
        // A key-up without locks carries the usage alone.
        wire<ClientToHost>(
            "KeyUp", [](ClientToHost& m) { m.mutable_key()->set_usb_keycode(kUsbKeyA); },
            "12 04  08 84 80 1c"),
        wire<ClientToHost>(
            "KeyDownWithCapsLock",
            [](ClientToHost& m) {
                m.mutable_key()->set_usb_keycode(kUsbKeyA);
                m.mutable_key()->set_flags(KeyEvent::PRESSED | KeyEvent::CAPSLOCK);
            },
            "12 06  08 84 80 1c  10 05"),
        wire<ClientToHost>(
            "Mouse",
            [](ClientToHost& m) {
                m.mutable_mouse()->set_mask(MouseEvent::LEFT_BUTTON | MouseEvent::WHEEL_UP);
                m.mutable_mouse()->set_x(100);
                m.mutable_mouse()->set_y(200);
            },
            "0a 07  08 09  10 64  18 c8 01"),
        // A float is wire type 5, four bytes little-endian.
        wire<ClientToHost>(
            "Touch",
            [](ClientToHost& m) {
                m.mutable_touch()->set_event_type(TouchEvent::TOUCH_POINT_START);
                TouchEventPoint* point = m.mutable_touch()->add_touch_points();
                point->set_id(1);
                point->set_x(1.5f);
            },
            "1a 0b  08 01  12 07 08 01 15 00 00 c0 3f"),
        wire<ClientToHost>(
            "Text", [](ClientToHost& m) { m.mutable_text()->set_text("\xc3\xa9"); }, "22 04  0a 02 c3 a9")),
    caseName<test::WireCase>);

INSTANTIATE_TEST_SUITE_P(Input, MalformedInputTest,
                         testing::Values(malformed<ClientToHost>("InvalidUtf8InText", "22 03  0a 01 ff"),
                                         malformed<ClientToHost>("FloatCutShort", "1a 06  12 04 15 00 00 c0"),
                                         malformed<ClientToHost>("KeyCodeCutShort", "12 03  08 84 80")),
                         caseName<test::MalformedCase>);

TEST(InputPrinterTest, PrintsRepresentativeMessages)
{
    KeyEvent key;
    key.set_usb_keycode(kUsbKeyA);
    key.set_flags(KeyEvent::PRESSED);

    TextEvent text;
    text.set_text("hunter2");

    MouseEvent mouse;
    mouse.set_mask(MouseEvent::LEFT_BUTTON | MouseEvent::MIDDLE_BUTTON);
    mouse.set_x(-3);

    TouchEventPoint point;
    point.set_id(1);
    point.set_x(1.5f);
    point.set_pressure(0.25f);

    TouchEvent touch;
    touch.set_event_type(TouchEvent::TOUCH_POINT_MOVE);
    touch.add_touch_points()->set_id(4);

    // Printed in field order, whatever order a receiver tests them in.
    ClientToHost key_and_touch;
    key_and_touch.mutable_touch();
    key_and_touch.mutable_key()->set_usb_keycode(kUsbKeyA);

    test::expectPrints({
        { "KeyEventHidesTheKey", debugString(key), "KeyEvent( usb_keycode: ******** flags: 4 )" },
        { "TextEventShowsOnlyItsSize", debugString(text), "TextEvent( text: <7 bytes> )" },
        { "MouseMaskAsNumber", debugString(mouse), "MouseEvent( mask: 3 x: -3 y: 0 )" },
        { "TouchPoint", debugString(point),
          "TouchEventPoint( id: 1 x: 1.5 y: 0 radius_x: 0 radius_y: 0 angle: 0 pressure: 0.25 )" },
        { "TouchEvent", debugString(touch),
          "TouchEvent( event_type: TOUCH_POINT_MOVE touch_points# 0 : TouchEventPoint( id: 4 x: 0 y: 0 "
          "radius_x: 0 "
          "radius_y: 0 angle: 0 pressure: 0 ) )" },
        { "Envelope", debugString(key_and_touch),
          "ClientToHost( key: KeyEvent( usb_keycode: ******** flags: 0 ) touch: TouchEvent( event_type: "
          "TOUCH_POINT_UNKNOWN ) )" },
        { "SingleButtonName", debugString(MouseEvent::WHEEL_UP), "WHEEL_UP" },
        { "ButtonCombination", debugString(static_cast<MouseEvent_ButtonMask>(3)),
          "proto::input::MouseEvent_ButtonMask(UNKNOWN)" },
        { "FlagCombination", debugString(static_cast<KeyEvent_Flags>(5)),
          "proto::input::KeyEvent_Flags(UNKNOWN)" },
        { "UnknownTouchType", debugString(static_cast<TouchEvent_TouchEventType>(5)),
          "proto::input::TouchEvent_TouchEventType(UNKNOWN)" },
    });
}

TEST(InputMetaTypeTest, TypesAreRegisteredUnderTheirQualifiedNames)
{
    EXPECT_THAT(
        test::unregisteredTypes(
            { "proto::input::KeyEvent_Flags", "proto::input::KeyEvent::Flags",
              "proto::input::MouseEvent_ButtonMask", "proto::input::MouseEvent::ButtonMask",
              "proto::input::TouchEvent_TouchEventType", "proto::input::TouchEvent::TouchEventType",
              "proto::input::KeyEvent", "proto::input::TextEvent", "proto::input::MouseEvent",
              "proto::input::TouchEventPoint", "proto::input::TouchEvent", "proto::input::ClientToHost" }),
        testing::IsEmpty());
    EXPECT_EQ(QMetaType::fromName("proto::input::MouseEvent::ButtonMask"),
              QMetaType::fromType<MouseEvent_ButtonMask>());
}

} // namespace
} // namespace proto::input
