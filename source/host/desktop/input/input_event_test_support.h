#ifndef HOST_DESKTOP_INPUT_INPUT_EVENT_TEST_SUPPORT_H
#define HOST_DESKTOP_INPUT_INPUT_EVENT_TEST_SUPPORT_H

#include <cstdint>

#include "proto/desktop_input.pb.h"

namespace host {

// The console's input messages as the injectors' tests send them.
proto::input::KeyEvent keyEvent(uint32_t usb_keycode, bool pressed, uint32_t extra_flags = 0);
proto::input::MouseEvent mouseEvent(int x, int y, uint32_t mask = 0);

} // namespace host

#endif // HOST_DESKTOP_INPUT_INPUT_EVENT_TEST_SUPPORT_H
