#include "host/tray/tray_display.h"

#include <QByteArray>
#include <QString>
#include <QThread>
#include <QtGlobal>

#include <unistd.h>

#include "base/logging/logging.h"

// Last: Xlib defines macros (Status, None, Bool) that clash with Qt's names.
#include <X11/Xlib.h>

namespace host {

namespace {

constexpr int kDisplayWaitAttempts = 600;
constexpr int kSettingsManagerProbes = 80;
constexpr unsigned long kDisplayWaitIntervalMs = 100;

QtMessageHandler g_previous_message_handler = nullptr;

// Qt's xcb platform notices a broken connection itself, warns with this text and then ends the
// process with code 1, before Xlib's handler could run: the warning is the last moment to end as
// a lost session should.
void messageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg && message.startsWith(QLatin1String("The X11 connection broke")))
    {
        if (g_previous_message_handler)
            g_previous_message_handler(type, context, message);
        onX11IoError(nullptr);
    }
    if (g_previous_message_handler)
        g_previous_message_handler(type, context, message);
}

} // namespace

bool displayOpens(const char* name)
{
    Display* display = XOpenDisplay(name && *name ? name : nullptr);
    if (!display)
        return false;
    XCloseDisplay(display);
    return true;
}

bool waitForValidInputDesktop()
{
    int attempts = kDisplayWaitAttempts;
    int settings_probes = kSettingsManagerProbes;
    bool warned = false;

    while (true)
    {
        if (Display* display = XOpenDisplay(nullptr))
        {
            const QByteArray selection = "_XSETTINGS_S" + QByteArray::number(DefaultScreen(display));
            const Atom atom = XInternAtom(display, selection.constData(), False);
            const Window owner = XGetSelectionOwner(display, atom);
            XCloseDisplay(display);
            if (owner != None)
                return true;

            if (--settings_probes <= 0)
            {
                LOG(WARNING) << "XSETTINGS manager did not appear; the GUI may not pick up display scaling";
                return true;
            }
        }
        else if (!warned)
        {
            LOG(WARNING) << "Unable to open display" << qEnvironmentVariable("DISPLAY")
                         << "(XAUTHORITY:" << qEnvironmentVariable("XAUTHORITY") << "); waiting for it";
            warned = true;
        }

        QThread::msleep(kDisplayWaitIntervalMs);
        if (--attempts <= 0)
        {
            LOG(ERROR) << "Timed out waiting for a valid input desktop";
            return false;
        }
    }
}

int onX11IoError(Display* /* display */)
{
    LOG(INFO) << "X11 connection lost (session ended or switched); exiting host GUI";
    // Nothing of the process may touch the display again: no destructors, no exit handlers.
    _exit(0);
}

void installX11IoErrorHandler()
{
    XSetIOErrorHandler(&onX11IoError);
    g_previous_message_handler = qInstallMessageHandler(&messageHandler);
}

} // namespace host
