#ifndef HOST_STORAGE_USER_SETTINGS_H
#define HOST_STORAGE_USER_SETTINGS_H

#include <QByteArray>
#include <QSettings>
#include <QString>

#include <cstdint>

namespace host {

// The tray interface's preferences of one user: an INI file of Qt's user scope (QSettings::setPath
// moves it, as tests do). Keys missing from it are looked up in the organisation and system files
// before the default applies. Changes are written at destruction.
class UserSettings
{
public:
    UserSettings();
    ~UserSettings();

    UserSettings(const UserSettings&) = delete;
    UserSettings& operator=(const UserSettings&) = delete;

    QString filePath() const;

    // The system locale's BCP 47 name unless the user chose another.
    QString locale() const;
    void setLocale(const QString& locale);

    QString theme() const;
    void setTheme(const QString& theme);

    // Bit mask of the session types offered for one-time access.
    uint32_t oneTimeSessions() const;
    void setOneTimeSessions(uint32_t sessions);

    QByteArray securityLogDialogState() const;
    void setSecurityLogDialogState(const QByteArray& state);

    QByteArray systemInfoWindowState() const;
    void setSystemInfoWindowState(const QByteArray& state);

private:
    QSettings settings_;
};

} // namespace host

#endif // HOST_STORAGE_USER_SETTINGS_H
