#ifndef HOST_LINUX_X_ERROR_TRAP_H
#define HOST_LINUX_X_ERROR_TRAP_H

typedef struct _XDisplay Display;

namespace host {

// Records the X protocol errors raised while it is enabled instead of letting them reach the
// process's handler, which would end the desktop agent. An error arrives only with the reply to
// its request: trap calls that wait for a reply, or XSync before lastErrorAndDisable. One trap at
// a time in the process, on one thread.
class XErrorTrap
{
public:
    explicit XErrorTrap(Display* display);
    ~XErrorTrap();

    XErrorTrap(const XErrorTrap&) = delete;
    XErrorTrap& operator=(const XErrorTrap&) = delete;

    // The code of the last error trapped, 0 when none; restores the previous handler.
    int lastErrorAndDisable();

private:
    // Xlib's handler type needs its headers; void(*)() holds any function pointer.
    using Handler = void (*)();

    Handler original_error_handler_ = nullptr;
    bool enabled_ = false;
};

} // namespace host

#endif // HOST_LINUX_X_ERROR_TRAP_H
