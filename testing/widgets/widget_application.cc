#include "testing/widgets/widget_application.h"

#include <QDir>
#include <QPixmap>
#include <QTemporaryDir>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <memory>

#include "base/application/gui_application.h"
#include "testing/core_application.h"
#include "testing/xvfb_server.h"

namespace test {

namespace {

// Ends the application object, then the X server, once every test has run: a server left behind
// would outlive the test program.
class WidgetEnvironment final : public testing::Environment
{
public:
    testing_support::XvfbServer xvfb;
    QTemporaryDir runtime;
    std::unique_ptr<base::GuiApplication> application;

    void TearDown() final
    {
        application.reset();
        xvfb.stop();
    }
};

WidgetEnvironment* g_environment = nullptr;

} // namespace

bool ensureWidgetApplication(std::string* error)
{
    if (QCoreApplication::instance())
    {
        if (base::GuiApplication::instance())
            return true;
        *error = "another application object than a GuiApplication exists in this test program";
        return false;
    }

    if (!g_environment)
    {
        // gtest owns and ends it after the last test.
        g_environment = new WidgetEnvironment();
        testing::AddGlobalTestEnvironment(g_environment);
    }
    if (!g_environment->xvfb.ready() && !g_environment->xvfb.start())
    {
        *error = "Xvfb (package xvfb) did not start: " + g_environment->xvfb.error();
        return false;
    }
    if (!g_environment->runtime.isValid() ||
        chmod(QFile::encodeName(g_environment->runtime.path()).constData(), 0700) != 0)
    {
        *error = "no private runtime directory";
        return false;
    }
    qputenv("DISPLAY", g_environment->xvfb.displayName().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "xcb");
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(g_environment->runtime.path()));

    static int argc = 1;
    static char name[] = "telvo_gui_tests";
    static char* argv[] = { name, nullptr };
    g_environment->application = std::make_unique<base::GuiApplication>(argc, argv);
    if (QGuiApplication::platformName() != "xcb")
    {
        *error = "the application runs on " + QGuiApplication::platformName().toStdString() + ", not xcb";
        return false;
    }
    // As the program starts: in English, with English's plural forms.
    g_environment->application->setLocale("en");
    return true;
}

bool showAndWait(QWidget* widget)
{
    widget->show();
    const bool exposed = processEventsUntil(
        [widget]() {
            return widget->isVisible() && widget->windowHandle() && widget->windowHandle()->isExposed();
        },
        std::chrono::seconds(30));
    QCoreApplication::processEvents();
    return exposed;
}

bool saveScreenshot(QWidget* widget, const QString& directory, const QString& name)
{
    if (!QDir().mkpath(directory))
        return false;
    return widget->grab().save(QDir(directory).filePath(name + ".png"), "PNG");
}

} // namespace test
