#ifndef HOST_DESKTOP_INPUT_KEYCODE_CONVERTER_H
#define HOST_DESKTOP_INPUT_KEYCODE_CONVERTER_H

#include <cstdint>

namespace host {

// Turns the console's USB HID usages into the host's native key codes: X key codes of the evdev
// rules, a Linux input-event code plus 8. Shared by every input injector.
class KeycodeConverter
{
public:
    KeycodeConverter() = delete;

    // invalidNativeKeycode() for usages the table does not hold.
    static int usbKeycodeToNativeKeycode(uint32_t usb_keycode);
    static int invalidNativeKeycode();
};

} // namespace host

#endif // HOST_DESKTOP_INPUT_KEYCODE_CONVERTER_H
