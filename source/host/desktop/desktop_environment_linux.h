#ifndef HOST_DESKTOP_DESKTOP_ENVIRONMENT_LINUX_H
#define HOST_DESKTOP_DESKTOP_ENVIRONMENT_LINUX_H

#include <QString>
#include <QStringList>

#include <cstdint>

#include "host/desktop/desktop_environment.h"
#include "host/desktop/desktop_settings_store.h"

namespace host {

// Applies the wishes to the GNOME or KDE session of seat0's active user, with gsettings and
// dbus-send run under that user's ids. Changes are applied from the event loop, once per turn,
// with the final target state. What it changes is recorded in the settings store before it is
// changed, so that a later switcher (of the next agent) puts it back when this one cannot.
class DesktopEnvironmentLinux final : public DesktopEnvironment
{
    Q_OBJECT

public:
    explicit DesktopEnvironmentLinux(QObject* parent);
    // For tests: records kept in |store|.
    DesktopEnvironmentLinux(const DesktopSettingsStore& store, QObject* parent);
    ~DesktopEnvironmentLinux() final;

    enum Desktop
    {
        NONE = 0,
        GNOME = 1,
        KDE = 2
    };

    // The desktop whose shell runs as |uid|.
    static Desktop detectDesktop(uint32_t uid);

protected:
    void disableWallpaper() final;
    void disableEffects() final;
    void revertAll() final;

private:
    void scheduleApply();
    void applyDesired();
    void applyWallpaper();
    void applyEffects();
    bool resolveTarget();
    void takeOverLeftChanges();
    // Records what is applied now; false when the record could not be written.
    bool recordChanges();
    bool runAsUser(const QString& program, const QStringList& arguments, QString* output = nullptr);

    const DesktopSettingsStore store_;

    int32_t desktop_ = NONE;
    uint32_t uid_ = 0;
    uint32_t gid_ = 0;
    QString user_name_;
    QString home_;
    bool apply_pending_ = false;
    bool wallpaper_off_wanted_ = false;
    bool effects_off_wanted_ = false;
    bool wallpaper_off_applied_ = false;
    bool effects_off_applied_ = false;
    QString saved_picture_options_;
    QString saved_animations_;
};

} // namespace host

#endif // HOST_DESKTOP_DESKTOP_ENVIRONMENT_LINUX_H
