#ifndef HOST_TRAY_TRAY_DISPLAY_H
#define HOST_TRAY_TRAY_DISPLAY_H

typedef struct _XDisplay Display;

namespace host {

// Waits up to 60 s for the X display and its XSETTINGS manager; false only when no display
// opened in time.
bool waitForValidInputDesktop();

// Whether the X display |name| (DISPLAY's when empty) opens now.
bool displayOpens(const char* name);

// The X I/O error handler of the tray: the session has ended or switched; never returns.
int onX11IoError(Display* display);
// Makes onX11IoError the handler of every way the tray can lose its X connection.
void installX11IoErrorHandler();

} // namespace host

#endif // HOST_TRAY_TRAY_DISPLAY_H
