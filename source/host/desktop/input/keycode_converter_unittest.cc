#include "host/desktop/input/keycode_converter.h"

#include <gtest/gtest.h>

namespace host {
namespace {

TEST(KeycodeConverterTest, Lookups)
{
    const int invalid = KeycodeConverter::invalidNativeKeycode();
    struct Case
    {
        uint32_t usb;
        int native;
    };
    const Case cases[] = {
        { 0x070004, 38 },  // A
        { 0x07001d, 52 },  // Z
        { 0x07001e, 10 },  // 1
        { 0x070027, 19 },  // 0
        { 0x0700e0, 37 },  // Left Control
        { 0x0700e7, 134 }, // Right GUI
        { 0x070031, 51 },  // backslash
        { 0x070032, 51 },  // non-US #, searched as backslash
        { 0x070045, 96 },  // F12
        { 0x070073, 202 }, // F24
        { 0x010082, 150 }, // System Sleep
        { 0x0c0073, 600 }, // consumer keys go past one byte
        { 0x0c0074, 601 },     { 0x0c028c, 239 },     { 0, invalid },
        { 0x070001, invalid }, { 0x070076, invalid }, { 0x0700e8, invalid },
        { 0x0c00b1, invalid }, { 0x0c0004, invalid }, // A's id on the wrong page
        { 0x080004, invalid },
    };
    for (const Case& c : cases)
        EXPECT_EQ(KeycodeConverter::usbKeycodeToNativeKeycode(c.usb), c.native) << std::hex << c.usb;
    EXPECT_EQ(invalid, 0);
}

} // namespace
} // namespace host
