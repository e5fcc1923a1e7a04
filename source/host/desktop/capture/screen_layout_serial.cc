#include "host/desktop/capture/screen_layout_serial.h"

namespace host {

uint64_t ScreenLayoutSerial::follow(const ScreenCapturer::ScreenList& list)
{
    if (!last_ || *last_ != list)
    {
        last_ = list;
        ++serial_;
    }
    return serial_;
}

} // namespace host
