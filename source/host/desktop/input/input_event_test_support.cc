#include "host/desktop/input/input_event_test_support.h"

namespace host {

proto::input::KeyEvent keyEvent(uint32_t usb_keycode, bool pressed, uint32_t extra_flags)
{
    proto::input::KeyEvent event;
    event.set_usb_keycode(usb_keycode);
    event.set_flags((pressed ? proto::input::KeyEvent::PRESSED : 0) | extra_flags);
    return event;
}

proto::input::MouseEvent mouseEvent(int x, int y, uint32_t mask)
{
    proto::input::MouseEvent event;
    event.set_x(x);
    event.set_y(y);
    event.set_mask(mask);
    return event;
}

} // namespace host
