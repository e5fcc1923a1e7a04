#ifndef HOST_DESKTOP_CAPTURE_X_WINDOW_UTIL_H
#define HOST_DESKTOP_CAPTURE_X_WINDOW_UTIL_H

#include <cstdint>

namespace host {

class XWindowUtil
{
public:
    XWindowUtil() = delete;

    // Takes WM_TAKE_FOCUS out of the window's WM_PROTOCOLS, on the application's own X
    // connection, so that the window manager does not hand it the focus. Does nothing when the
    // application does not run on X11.
    static void removeTakeFocusProtocol(uint64_t window);

    // Adds _NET_WM_STATE_SKIP_TASKBAR and _NET_WM_STATE_SKIP_PAGER to the state of a window that is
    // not mapped yet, so that task bars and pagers leave it out. Does nothing off X11.
    static void skipTaskbar(uint64_t window);
};

} // namespace host

#endif // HOST_DESKTOP_CAPTURE_X_WINDOW_UTIL_H
