#include "testing/kwin_virtual_session.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>

#include <chrono>
#include <map>
#include <thread>

#include "testing/user_command.h"
#include "testing/user_process.h"
#include "testing/wayland_compositor.h"

namespace testing_support {

KwinVirtualSession::KwinVirtualSession(bool allow_screenshots)
{
    if (!sandbox_.ready())
        return;
    runtime_dir_ = sandbox_.runtimeDir();
    bus_ = std::make_unique<UserProcess>(sandbox_.uid(), "/usr/bin/dbus-daemon",
                                         QStringList { "--session", "--nofork", "--print-address=1",
                                                       "--address=unix:path=" + runtime_dir_ + "/bus" },
                                         std::map<QString, QString> { { "HOME", "/nonexistent" } });
    QProcessEnvironment environment;
    if (allow_screenshots)
        environment.insert("KWIN_SCREENSHOT_NO_PERMISSION_CHECKS", "1");
    kwin_ = WaylandCompositor::startKwin(sandbox_.uid(), runtime_dir_, "unix:path=" + runtime_dir_ + "/bus",
                                         environment);
}

KwinVirtualSession::~KwinVirtualSession() = default;

std::string KwinVirtualSession::error() const
{
    if (!sandbox_.ready())
        return sandbox_.error();
    if (!bus_ || !bus_->ready())
        return "dbus-daemon did not start (package dbus-daemon)";
    return kwin_->error();
}

bool KwinVirtualSession::waitForScreenShot() const
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (std::chrono::steady_clock::now() < deadline)
    {
        if (busNameHasOwner(sandbox_.uid(), "unix:path=" + runtime_dir_ + "/bus", "org.kde.KWin.ScreenShot2"))
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    return false;
}

pid_t KwinVirtualSession::kwinPid() const
{
    for (const QFileInfo& entry : QDir("/proc").entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot))
    {
        bool is_number = false;
        const pid_t pid = static_cast<pid_t>(entry.fileName().toUInt(&is_number));
        QFile comm(entry.filePath() + "/comm");
        if (is_number && entry.ownerId() == sandbox_.uid() && comm.open(QIODevice::ReadOnly) &&
            comm.readAll().trimmed() == "kwin_wayland")
            return pid;
    }
    return 0;
}

} // namespace testing_support
