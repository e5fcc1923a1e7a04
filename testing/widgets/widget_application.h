#ifndef TESTING_WIDGETS_WIDGET_APPLICATION_H
#define TESTING_WIDGETS_WIDGET_APPLICATION_H

#include <QImage>
#include <QString>

#include <string>

class QWidget;

namespace test {

// The process's GuiApplication on the xcb platform of an Xvfb started on first use; both live until
// the process ends. Null when Xvfb could not start or another kind of application object exists;
// |error| then names the reason.
bool ensureWidgetApplication(std::string* error);

// Shows |widget|, waits until it is exposed and its pending events are served.
bool showAndWait(QWidget* widget);

// Writes |widget| as a PNG named |name| into |directory| (made when missing); false on failure.
bool saveScreenshot(QWidget* widget, const QString& directory, const QString& name);

} // namespace test

#endif // TESTING_WIDGETS_WIDGET_APPLICATION_H
