#include "testing/xvfb_server.h"

#include <QFile>
#include <QThread>

#include <grp.h>
#include <unistd.h>

// Last: Xlib's macros clash with Qt's names.
#include <X11/Xlib.h>

namespace testing_support {

XvfbServer::XvfbServer(int display_number)
    : display_number_(display_number > 0 ? display_number : freeDisplayNumber())
{
}

XvfbServer::~XvfbServer()
{
    stop();
}

// static
int XvfbServer::freeDisplayNumber()
{
    // A new number for every server of the process, so that one never meets the remains of the last.
    static int next_offset = 0;
    for (int attempt = 0; attempt < 1000; ++attempt)
    {
        const int number = 200 + (getpid() * 13 + next_offset++) % 2000;
        if (!QFile::exists(QString("/tmp/.X%1-lock").arg(number)) &&
            !QFile::exists(QString("/tmp/.X11-unix/X%1").arg(number)))
            return number;
    }
    return 199;
}

bool XvfbServer::start()
{
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    if (uid_ != 0)
    {
        process_.setChildProcessModifier([uid = uid_, gid = gid_] {
            if (setgroups(0, nullptr) != 0 || setgid(gid) != 0 || setuid(uid) != 0)
                _exit(127);
        });
    }
    process_.start("Xvfb", QStringList { displayName(), "-noreset", "-nolisten", "tcp", "-screen", "0",
                                         screen_geometry_ } +
                               extra_arguments_);
    if (!process_.waitForStarted(10000))
    {
        error_ = "Xvfb did not start (package xvfb)";
        return false;
    }

    const QByteArray name = displayName().toLatin1();
    for (int attempt = 0; attempt < 200; ++attempt)
    {
        if (Display* display = XOpenDisplay(name.constData()))
        {
            XCloseDisplay(display);
            return true;
        }
        if (process_.state() != QProcess::Running)
            break;
        QThread::msleep(50);
    }
    error_ = "Xvfb " + name.toStdString() + " does not accept connections";
    return false;
}

void XvfbServer::stop()
{
    if (settings_display_)
    {
        XCloseDisplay(settings_display_);
        settings_display_ = nullptr;
    }
    if (process_.state() != QProcess::NotRunning)
    {
        process_.terminate();
        if (!process_.waitForFinished(10000))
        {
            process_.kill();
            process_.waitForFinished(10000);
        }
    }
}

bool XvfbServer::ownSettingsSelection()
{
    settings_display_ = XOpenDisplay(displayName().toLatin1().constData());
    if (!settings_display_)
    {
        error_ = "cannot open the display for the settings selection (Xvfb " +
                 std::string(process_.state() == QProcess::Running ? "running" : "ended") + ", exit code " +
                 std::to_string(process_.exitCode()) + ")";
        return false;
    }
    const Window window =
        XCreateSimpleWindow(settings_display_, DefaultRootWindow(settings_display_), 0, 0, 1, 1, 0, 0, 0);
    const Atom selection = XInternAtom(settings_display_, "_XSETTINGS_S0", False);
    XSetSelectionOwner(settings_display_, selection, window, CurrentTime);
    XSync(settings_display_, False);
    if (XGetSelectionOwner(settings_display_, selection) != window)
    {
        error_ = "the settings selection was not taken";
        return false;
    }
    return true;
}

} // namespace testing_support
