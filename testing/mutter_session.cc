#include "testing/mutter_session.h"

#include <QFile>
#include <QThread>

#include <grp.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>

#include "testing/unix_socket_probe.h"
#include "testing/user_command.h"

namespace testing_support {

namespace {

constexpr auto kStartTimeout = std::chrono::seconds(90);

// A session bus like the desktop's, at a fixed path so that the user's processes are found by it.
QByteArray busConfig(const QString& socket_path)
{
    return QString("<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
                   " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                   "<busconfig>\n"
                   "  <type>session</type>\n"
                   "  <listen>unix:path=%1</listen>\n"
                   "  <auth>EXTERNAL</auth>\n"
                   "  <standard_session_servicedirs/>\n"
                   "  <policy context=\"default\">\n"
                   "    <allow send_destination=\"*\" eavesdrop=\"true\"/>\n"
                   "    <allow eavesdrop=\"true\"/>\n"
                   "    <allow own=\"*\"/>\n"
                   "  </policy>\n"
                   "</busconfig>\n")
        .arg(socket_path)
        .toUtf8();
}

} // namespace

MutterSession::MutterSession(uint32_t uid, const QString& runtime_dir, int width, int height,
                             bool session_manager)
    : uid_(uid), runtime_dir_(runtime_dir)
{
    if (!start(width, height, session_manager) && error_.empty())
        error_ = "the Mutter session did not start";
}

MutterSession::~MutterSession()
{
    if (process_.state() == QProcess::NotRunning)
        return;
    // The whole session: the bus, PipeWire, WirePlumber and Mutter share the process group.
    const pid_t group = static_cast<pid_t>(process_.processId());
    ::kill(-group, SIGTERM);
    if (!process_.waitForFinished(10000))
    {
        ::kill(-group, SIGKILL);
        process_.waitForFinished(10000);
    }
    // dbus-run-session ends at once; a Mutter still casting may outlive it, keep the test's output
    // open and hold up whoever waits for it, so what is left of the group is killed after a while.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (::kill(-group, 0) == 0 && std::chrono::steady_clock::now() < deadline)
        QThread::msleep(20);
    ::kill(-group, SIGKILL);
}

bool MutterSession::start(int width, int height, bool session_manager)
{
    const QString config_path = runtime_dir_ + "/session-bus.conf";
    QFile config(config_path);
    if (!config.open(QIODevice::WriteOnly) || config.write(busConfig(runtime_dir_ + "/bus")) < 0)
    {
        error_ = "cannot write " + config_path.toStdString();
        return false;
    }
    config.close();
    chmod(QFile::encodeName(config_path).constData(), 0644);

    QProcessEnvironment environment;
    environment.insert("XDG_RUNTIME_DIR", runtime_dir_);
    environment.insert("HOME", runtime_dir_);
    environment.insert("PATH", "/usr/bin:/bin");
    process_.setProcessEnvironment(environment);
    process_.setProcessChannelMode(QProcess::MergedChannels);
    process_.setStandardOutputFile(runtime_dir_ + "/session.log");
    const uint32_t uid = uid_;
    process_.setChildProcessModifier([uid] {
        setpgid(0, 0);
        if (setgroups(0, nullptr) != 0 || setgid(uid) != 0 || setuid(uid) != 0)
            _exit(126);
    });
    // Mutter connects to PipeWire once, at its start: PipeWire's socket comes first.
    const QString session =
        QString("pipewire & while [ ! -S \"$XDG_RUNTIME_DIR/pipewire-0\" ]; do sleep 0.05; done; %3"
                "exec mutter --headless --wayland --no-x11 --virtual-monitor %1x%2")
            .arg(width)
            .arg(height)
            .arg(session_manager ? "wireplumber & " : "");
    process_.start("dbus-run-session", { "--config-file=" + config_path, "--", "/bin/sh", "-c", session });
    if (!process_.waitForStarted(30000))
    {
        error_ = "dbus-run-session did not start (package dbus-daemon)";
        return false;
    }

    const auto deadline = std::chrono::steady_clock::now() + kStartTimeout;
    while (std::chrono::steady_clock::now() < deadline)
    {
        if (process_.state() != QProcess::Running)
        {
            error_ =
                "the Mutter session ended (packages mutter, pipewire, wireplumber): " + log().toStdString();
            return false;
        }
        if (acceptsConnections(waylandSocket()) && acceptsConnections(runtime_dir_ + "/pipewire-0") &&
            busNameHasOwner(uid_, busAddress(), "org.gnome.Mutter.ScreenCast") &&
            busNameHasOwner(uid_, busAddress(), "org.gnome.Mutter.RemoteDesktop"))
        {
            return true;
        }
        QThread::msleep(100);
    }
    error_ = "Mutter's sockets and services did not appear: " + log().toStdString();
    return false;
}

QString MutterSession::log() const
{
    QFile file(runtime_dir_ + "/session.log");
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll().right(4000));
}

} // namespace testing_support
