#ifndef HOST_TRAY_TRAY_MAIN_H
#define HOST_TRAY_TRAY_MAIN_H

namespace host {

// The tray interface of the logged-in user: the role of a command line that names no other.
int runTray(int& argc, char** argv);
// The local system-information window ("--sys-info").
int runSystemInfo(int& argc, char** argv);

} // namespace host

#endif // HOST_TRAY_TRAY_MAIN_H
