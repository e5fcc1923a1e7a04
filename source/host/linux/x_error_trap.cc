#include "host/linux/x_error_trap.h"

// Last: Xlib's macros clash with Qt's names.
#include <X11/Xlib.h>

namespace host {

namespace {

// Shared by all traps: the one installed handler writes it.
int g_last_xserver_error_code = 0;

int XServerErrorHandler(Display* /* display */, XErrorEvent* error_event)
{
    g_last_xserver_error_code = error_event->error_code;
    return 0;
}

} // namespace

XErrorTrap::XErrorTrap(Display* /* display */)
{
    original_error_handler_ = reinterpret_cast<Handler>(XSetErrorHandler(&XServerErrorHandler));
    g_last_xserver_error_code = 0;
    enabled_ = true;
}

XErrorTrap::~XErrorTrap()
{
    if (enabled_)
        lastErrorAndDisable();
}

int XErrorTrap::lastErrorAndDisable()
{
    enabled_ = false;
    XSetErrorHandler(reinterpret_cast<XErrorHandler>(original_error_handler_));
    return g_last_xserver_error_code;
}

} // namespace host
