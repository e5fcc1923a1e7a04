#ifndef HOST_UI_TRAY_DESKTOP_GUI_TEST_SUPPORT_H
#define HOST_UI_TRAY_DESKTOP_GUI_TEST_SUPPORT_H

#include <QString>

#include <string>

class QWidget;

namespace host {

// The test program's GuiApplication on a shared Xvfb with a window manager (openbox) and an XEmbed
// system tray (tint2), started on first use and ended after the last test. False with |error| set
// when a piece is missing.
bool ensureTrayDesktop(std::string* error);

// The user's and the machine's settings files, in |directory| instead of the real places.
void useSettingsDirectory(const QString& directory);

// The X display of the desktop, ":N".
QString trayDesktopDisplay();

// Keeps a picture of |widget| as "<name>.png" among the test program's artifacts in the build tree.
void keepScreenshot(QWidget* widget, const QString& name);
// The whole screen, with the tray, as "<name>.png".
void keepScreenScreenshot(const QString& name);

} // namespace host

#endif // HOST_UI_TRAY_DESKTOP_GUI_TEST_SUPPORT_H
