#include "host/desktop/desktop_settings_store.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include "base/files/base_paths.h"
#include "base/logging/logging.h"
#include "host/storage/secure_directory.h"

namespace host {

namespace {

constexpr qint64 kMaxRecordSize = 64 * 1024;

constexpr char kDesktop[] = "desktop";
constexpr char kWallpaperOff[] = "wallpaper_off";
constexpr char kPictureOptions[] = "picture_options";
constexpr char kEffectsOff[] = "effects_off";
constexpr char kAnimations[] = "animations";

} // namespace

DesktopSettingsStore::DesktopSettingsStore()
    : DesktopSettingsStore(base::BasePaths::appConfigDir() + "/desktop-environment")
{
}

DesktopSettingsStore::DesktopSettingsStore(const QString& directory) : directory_(directory) {}

QString DesktopSettingsStore::filePath(uint32_t uid) const
{
    return QString("%1/%2.json").arg(directory_).arg(uid);
}

DesktopSettingsStore::Changes DesktopSettingsStore::load(uint32_t uid) const
{
    QFile file(filePath(uid));
    if (!file.exists())
        return {};
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxRecordSize)
    {
        LOG(ERROR) << "Unable to read saved desktop settings:" << file.fileName();
        return {};
    }

    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (!document.isObject())
    {
        LOG(ERROR) << "Invalid saved desktop settings:" << file.fileName() << error.errorString();
        return {};
    }

    const QJsonObject object = document.object();
    Changes changes;
    changes.desktop = object.value(kDesktop).toInt();
    changes.wallpaper_off = object.value(kWallpaperOff).toBool();
    changes.picture_options = object.value(kPictureOptions).toString();
    changes.effects_off = object.value(kEffectsOff).toBool();
    changes.animations = object.value(kAnimations).toString();
    return changes;
}

bool DesktopSettingsStore::store(uint32_t uid, const Changes& changes) const
{
    const QString path = filePath(uid);
    if (!changes.any())
    {
        if (QFile::exists(path) && !QFile::remove(path))
        {
            LOG(ERROR) << "Unable to remove saved desktop settings:" << path;
            return false;
        }
        return true;
    }

    // The record decides what is later written into the user's settings: root's alone.
    if (!SecureDirectory::applyToDirectoryOnly(directory_, 0700))
        return false;

    QJsonObject object;
    object.insert(kDesktop, changes.desktop);
    object.insert(kWallpaperOff, changes.wallpaper_off);
    object.insert(kPictureOptions, changes.picture_options);
    object.insert(kEffectsOff, changes.effects_off);
    object.insert(kAnimations, changes.animations);

    // Written beside and renamed into place: a crash leaves the old record or the new one whole.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) ||
        !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) ||
        file.write(QJsonDocument(object).toJson(QJsonDocument::Compact)) < 0 || !file.commit())
    {
        LOG(ERROR) << "Unable to save desktop settings:" << path << file.errorString();
        return false;
    }
    return true;
}

} // namespace host
