#include "host/storage/user_settings.h"

#include <QLocale>

#include "host/storage/settings_file.h"

namespace host {

namespace {

const char kLocale[] = "Locale";
const char kTheme[] = "Theme";
const char kOneTimeSessions[] = "OneTimeSessions";
const char kSecurityLogDialogState[] = "SecurityLogDialogState";
const char kSystemInfoWindowState[] = "SystemInfoWindowState";

const char kDefaultTheme[] = "auto";
// Desktop, file transfer, system information, chat and terminal.
constexpr uint32_t kAllSessions = 63;

} // namespace

UserSettings::UserSettings() : settings_(QSettings::IniFormat, QSettings::UserScope, "telvo", "host") {}

UserSettings::~UserSettings()
{
    syncSettingsFile(settings_);
}

QString UserSettings::filePath() const
{
    return settings_.fileName();
}

QString UserSettings::locale() const
{
    // The language_TERRITORY form: the BCP 47 name drops a language's usual territory ("pt" for
    // Brazil, "zh" for China), which would lose the catalogues named after it.
    return settings_.value(kLocale, QLocale::system().name()).toString();
}

void UserSettings::setLocale(const QString& locale)
{
    settings_.setValue(kLocale, locale);
}

QString UserSettings::theme() const
{
    return settings_.value(kTheme, kDefaultTheme).toString();
}

void UserSettings::setTheme(const QString& theme)
{
    settings_.setValue(kTheme, theme);
}

uint32_t UserSettings::oneTimeSessions() const
{
    return settings_.value(kOneTimeSessions, kAllSessions).toUInt();
}

void UserSettings::setOneTimeSessions(uint32_t sessions)
{
    settings_.setValue(kOneTimeSessions, sessions);
}

QByteArray UserSettings::securityLogDialogState() const
{
    return settings_.value(kSecurityLogDialogState).toByteArray();
}

void UserSettings::setSecurityLogDialogState(const QByteArray& state)
{
    settings_.setValue(kSecurityLogDialogState, state);
}

QByteArray UserSettings::systemInfoWindowState() const
{
    return settings_.value(kSystemInfoWindowState).toByteArray();
}

void UserSettings::setSystemInfoWindowState(const QByteArray& state)
{
    settings_.setValue(kSystemInfoWindowState, state);
}

} // namespace host
