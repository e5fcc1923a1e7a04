#include "host/desktop/desktop_environment_linux.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QTimer>

#include <grp.h>
#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <vector>

#include "base/linux/process_files.h"
#include "base/linux/scoped_user_credentials.h"
#include "base/linux/session_util.h"
#include "base/logging/logging.h"

namespace host {

namespace {

constexpr char kGsettings[] = "gsettings";
constexpr char kDbusSend[] = "dbus-send";
constexpr char kBackgroundSchema[] = "org.gnome.desktop.background";
constexpr char kPictureOptions[] = "picture-options";
constexpr char kInterfaceSchema[] = "org.gnome.desktop.interface";
constexpr char kEnableAnimations[] = "enable-animations";

constexpr int kCommandTimeoutMs = 5000;
constexpr int kKillTimeoutMs = 1000;
constexpr int kChildFailure = 127;

const QStringList kCompositorCall = { "--session", "--type=method_call", "--dest=org.kde.KWin",
                                      "/Compositor" };

} // namespace

DesktopEnvironmentLinux::DesktopEnvironmentLinux(QObject* parent)
    : DesktopEnvironmentLinux(DesktopSettingsStore(), parent)
{
}

DesktopEnvironmentLinux::DesktopEnvironmentLinux(const DesktopSettingsStore& store, QObject* parent)
    : DesktopEnvironment(parent), store_(store)
{
    LOG(INFO) << "Ctor";

    // What an agent that ended without restoring left behind goes back as soon as nobody wants it.
    if (resolveTarget() && (wallpaper_off_applied_ || effects_off_applied_))
        scheduleApply();
}

DesktopEnvironmentLinux::~DesktopEnvironmentLinux()
{
    wallpaper_off_wanted_ = false;
    effects_off_wanted_ = false;
    applyDesired();
    LOG(INFO) << "Dtor";
}

// static
DesktopEnvironmentLinux::Desktop DesktopEnvironmentLinux::detectDesktop(uint32_t uid)
{
    Desktop desktop = NONE;
    base::SessionUtil::visitProcessesOfUser(uid, [&desktop](pid_t pid) {
        const QByteArray comm = base::ProcessFiles::read(pid, "/comm");
        const QByteArray name = comm.left(comm.indexOf('\n')).trimmed();
        if (name == "gnome-shell")
            desktop = GNOME;
        else if (name == "plasmashell")
            desktop = KDE;
        return desktop == NONE;
    });
    return desktop;
}

void DesktopEnvironmentLinux::disableWallpaper()
{
    wallpaper_off_wanted_ = true;
    scheduleApply();
}

void DesktopEnvironmentLinux::disableEffects()
{
    effects_off_wanted_ = true;
    scheduleApply();
}

void DesktopEnvironmentLinux::revertAll()
{
    wallpaper_off_wanted_ = false;
    effects_off_wanted_ = false;
    scheduleApply();
}

void DesktopEnvironmentLinux::scheduleApply()
{
    if (apply_pending_)
        return;
    apply_pending_ = true;

    // A revert followed by new wishes in the same turn is applied once, with the final target.
    QTimer::singleShot(0, this, [this] {
        apply_pending_ = false;
        applyDesired();
    });
}

void DesktopEnvironmentLinux::applyDesired()
{
    if (wallpaper_off_applied_ == wallpaper_off_wanted_ && effects_off_applied_ == effects_off_wanted_)
        return;
    if (!resolveTarget())
        return;

    applyWallpaper();
    applyEffects();
}

void DesktopEnvironmentLinux::applyWallpaper()
{
    if (desktop_ != GNOME)
        return;

    if (wallpaper_off_wanted_ && !wallpaper_off_applied_)
    {
        QString output;
        if (!runAsUser(kGsettings, { "get", kBackgroundSchema, kPictureOptions }, &output))
            return;

        saved_picture_options_ = (output == "'none'" || output == "none") ? QString() : output;
        wallpaper_off_applied_ = true;
        // Recorded first: the user's value must outlive an agent killed right after the change.
        if (!recordChanges())
        {
            wallpaper_off_applied_ = false;
            return;
        }
        runAsUser(kGsettings, { "set", kBackgroundSchema, kPictureOptions, "none" });
        LOG(INFO) << "GNOME wallpaper disabled";
    }
    else if (!wallpaper_off_wanted_ && wallpaper_off_applied_)
    {
        const bool restored = saved_picture_options_.isEmpty()
                                  ? runAsUser(kGsettings, { "reset", kBackgroundSchema, kPictureOptions })
                                  : runAsUser(kGsettings, { "set", kBackgroundSchema, kPictureOptions,
                                                            saved_picture_options_ });
        if (!restored)
        {
            // Kept as changed, and recorded so: the next attempt (or the next agent) tries again.
            LOG(ERROR) << "Unable to restore the GNOME wallpaper";
            return;
        }
        wallpaper_off_applied_ = false;
        recordChanges();
        LOG(INFO) << "GNOME wallpaper restored";
    }
}

void DesktopEnvironmentLinux::applyEffects()
{
    if (effects_off_wanted_ && !effects_off_applied_)
    {
        if (desktop_ == GNOME)
        {
            QString output;
            if (!runAsUser(kGsettings, { "get", kInterfaceSchema, kEnableAnimations }, &output))
                return;
            saved_animations_ = output;
            effects_off_applied_ = true;
            if (!recordChanges())
            {
                effects_off_applied_ = false;
                return;
            }
            runAsUser(kGsettings, { "set", kInterfaceSchema, kEnableAnimations, "false" });
            LOG(INFO) << "GNOME animations disabled";
        }
        else if (desktop_ == KDE)
        {
            effects_off_applied_ = true;
            if (!recordChanges())
            {
                effects_off_applied_ = false;
                return;
            }
            runAsUser(kDbusSend, kCompositorCall + QStringList { "org.kde.kwin.Compositing.suspend" });
            LOG(INFO) << "KDE compositor suspended";
        }
    }
    else if (!effects_off_wanted_ && effects_off_applied_)
    {
        if (desktop_ == GNOME &&
            !runAsUser(kGsettings, { "set", kInterfaceSchema, kEnableAnimations, saved_animations_ }))
        {
            LOG(ERROR) << "Unable to restore the GNOME animations";
            return;
        }
        // KWin's suspension does not outlive KWin: a resume that finds no KWin has nothing to undo.
        if (desktop_ == KDE)
            runAsUser(kDbusSend, kCompositorCall + QStringList { "org.kde.kwin.Compositing.resume" });
        effects_off_applied_ = false;
        recordChanges();
        LOG(INFO) << "Effects restored";
    }
}

bool DesktopEnvironmentLinux::resolveTarget()
{
    // Changes belong to the user they were made for, even when another user's session has become
    // the active one since.
    if (wallpaper_off_applied_ || effects_off_applied_)
        return !user_name_.isEmpty();

    QString session_id;
    uint32_t uid = 0;
    if (!base::SessionUtil::activeSession(&session_id, &uid))
        return false;

    long buffer_size = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::string buffer(static_cast<size_t>(buffer_size > 0 ? buffer_size : 16384), '\0');
    passwd entry;
    passwd* result = nullptr;
    int error = 0;
    while ((error = getpwuid_r(uid, &entry, buffer.data(), buffer.size(), &result)) == ERANGE)
        buffer.resize(buffer.size() * 2);
    if (!result)
    {
        errno = error;
        PLOG(ERROR) << "getpwuid failed";
        return false;
    }

    uid_ = entry.pw_uid;
    gid_ = entry.pw_gid;
    home_ = QString::fromLocal8Bit(entry.pw_dir);
    user_name_ = QString::fromLocal8Bit(entry.pw_name);
    desktop_ = detectDesktop(uid_);

    takeOverLeftChanges();
    return !user_name_.isEmpty();
}

void DesktopEnvironmentLinux::takeOverLeftChanges()
{
    const DesktopSettingsStore::Changes left = store_.load(uid_);
    if (!left.any())
        return;

    LOG(INFO) << "Desktop settings of uid" << uid_ << "were left changed; taking them over";
    desktop_ = left.desktop;
    wallpaper_off_applied_ = left.wallpaper_off;
    saved_picture_options_ = left.picture_options;
    effects_off_applied_ = left.effects_off;
    saved_animations_ = left.animations;
}

bool DesktopEnvironmentLinux::recordChanges()
{
    DesktopSettingsStore::Changes changes;
    changes.desktop = desktop_;
    changes.wallpaper_off = wallpaper_off_applied_;
    changes.picture_options = saved_picture_options_;
    changes.effects_off = effects_off_applied_;
    changes.animations = saved_animations_;
    if (store_.store(uid_, changes))
        return true;
    LOG(ERROR) << "Desktop settings of uid" << uid_ << "could not be recorded";
    return false;
}

bool DesktopEnvironmentLinux::runAsUser(const QString& program, const QStringList& arguments, QString* output)
{
    if (uid_ == 0)
        return false;

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const QString runtime_dir = QString("/run/user/%1").arg(uid_);
    environment.insert("HOME", home_);
    environment.insert("USER", user_name_);
    environment.insert("LOGNAME", user_name_);
    environment.insert("XDG_RUNTIME_DIR", runtime_dir);
    environment.insert("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + runtime_dir + "/bus");

    gid_t primary_group = gid_;
    const std::vector<gid_t> groups = base::ScopedUserCredentials::userGroups(uid_, &primary_group);
    if (groups.empty())
    {
        LOG(ERROR) << "Unable to build group list for user:" << user_name_;
        return false;
    }

    QProcess process;
    process.setProcessEnvironment(environment);
    process.setChildProcessModifier([groups, gid = gid_, uid = uid_] {
        if (setgroups(groups.size(), groups.data()) != 0 || setgid(gid) != 0 || setuid(uid) != 0)
            _exit(kChildFailure);
    });
    process.start(program, arguments);

    if (!process.waitForFinished(kCommandTimeoutMs))
    {
        if (process.state() != QProcess::NotRunning)
        {
            LOG(ERROR) << "Timed out running:" << program;
            process.kill();
            process.waitForFinished(kKillTimeoutMs);
        }
        return false;
    }

    if (output)
        *output = QString::fromUtf8(process.readAllStandardOutput()).trimmed();
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

} // namespace host
