#ifndef HOST_DESKTOP_CAPTURE_SCREEN_LAYOUT_SERIAL_H
#define HOST_DESKTOP_CAPTURE_SCREEN_LAYOUT_SERIAL_H

#include <cstdint>
#include <optional>

#include "host/desktop/capture/screen_capturer.h"

namespace host {

// The layout serial of a capturer whose screens come from what it last learnt of its source (the
// compositor's monitors, the size of its frames): a new list that differs from the last one is a
// new serial, also when the number of screens stays.
class ScreenLayoutSerial
{
public:
    uint64_t follow(const ScreenCapturer::ScreenList& list);

private:
    std::optional<ScreenCapturer::ScreenList> last_;
    uint64_t serial_ = 0;
};

} // namespace host

#endif // HOST_DESKTOP_CAPTURE_SCREEN_LAYOUT_SERIAL_H
