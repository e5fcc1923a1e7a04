#ifndef HOST_DESKTOP_DESKTOP_SETTINGS_STORE_H
#define HOST_DESKTOP_DESKTOP_SETTINGS_STORE_H

#include <QString>

#include <cstdint>

namespace host {

// Keeps, per user, the desktop settings the desktop environment switcher changed and the values
// they had before, in a root-owned directory, so that an agent that ends without restoring them
// (killed, crashed) leaves them for the next agent to put back.
class DesktopSettingsStore
{
public:
    struct Changes
    {
        // 0 none recognised, 1 GNOME, 2 KDE: the desktop the changes were made on.
        int32_t desktop = 0;
        bool wallpaper_off = false;
        // The user's earlier GNOME picture options, empty when they were none.
        QString picture_options;
        bool effects_off = false;
        // The user's earlier GNOME animations setting.
        QString animations;

        bool any() const { return wallpaper_off || effects_off; }
        bool operator==(const Changes& other) const = default;
    };

    // The product's directory.
    DesktopSettingsStore();
    explicit DesktopSettingsStore(const QString& directory);

    // What is recorded for |uid|; no changes when nothing is (or the record is unreadable, which is
    // logged).
    Changes load(uint32_t uid) const;
    // Records |changes| for |uid|, or removes the record when there are none. False when that
    // could not be done.
    bool store(uint32_t uid, const Changes& changes) const;

    QString filePath(uint32_t uid) const;

private:
    const QString directory_;
};

} // namespace host

#endif // HOST_DESKTOP_DESKTOP_SETTINGS_STORE_H
