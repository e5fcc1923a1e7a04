#include "host/storage/system_settings.h"

#include "host/storage/settings_file.h"

namespace host {

namespace {

const char kPreferredVideoCapturer[] = "preferred_video_capturer";
const char kApplicationShutdown[] = "application_shutdown";
const char kAutoUpdate[] = "update/auto_update";
const char kCheckFrequency[] = "update/check_frequency";
const char kUpdateAddress[] = "update/address";
const char kUpdateChannel[] = "update/channel";
const char kUpdatePublicKey[] = "update/public_key";
const char kMaxSessionsPerUser[] = "sessions/max_per_user";
const char kMaxSessions[] = "sessions/max_total";

const char kDefaultUpdateChannel[] = "stable";
constexpr int kDefaultCheckFrequencyDays = 7;
// Every file or terminal session has an agent process of about 30 MB.
constexpr int kDefaultMaxSessionsPerUser = 10;
constexpr int kDefaultMaxSessions = 40;

int positiveOr(const QVariant& value, int fallback)
{
    bool ok = false;
    const int number = value.toInt(&ok);
    return ok && number > 0 ? number : fallback;
}

} // namespace

SystemSettings::SystemSettings() : settings_(QSettings::IniFormat, QSettings::SystemScope, "telvo", "host")
{
    settings_.setFallbacksEnabled(false);
}

SystemSettings::~SystemSettings()
{
    syncSettingsFile(settings_);
}

QString SystemSettings::filePath() const
{
    return settings_.fileName();
}

bool SystemSettings::isWritable() const
{
    return settings_.isWritable();
}

bool SystemSettings::sync()
{
    return syncSettingsFile(settings_);
}

uint32_t SystemSettings::preferredVideoCapturer() const
{
    return settings_.value(kPreferredVideoCapturer, 0u).toUInt();
}

void SystemSettings::setPreferredVideoCapturer(uint32_t type)
{
    settings_.setValue(kPreferredVideoCapturer, type);
}

bool SystemSettings::isApplicationShutdownDisabled() const
{
    return settings_.value(kApplicationShutdown, false).toBool();
}

void SystemSettings::setApplicationShutdownDisabled(bool disable)
{
    settings_.setValue(kApplicationShutdown, disable);
}

bool SystemSettings::isAutoUpdateEnabled() const
{
    return settings_.value(kAutoUpdate, true).toBool();
}

void SystemSettings::setAutoUpdateEnabled(bool enable)
{
    settings_.setValue(kAutoUpdate, enable);
}

int SystemSettings::updateCheckFrequency() const
{
    return settings_.value(kCheckFrequency, kDefaultCheckFrequencyDays).toInt();
}

void SystemSettings::setUpdateCheckFrequency(int days)
{
    settings_.setValue(kCheckFrequency, days);
}

QString SystemSettings::updateServer() const
{
    return settings_.value(kUpdateAddress).toString();
}

void SystemSettings::setUpdateServer(const QString& server)
{
    settings_.setValue(kUpdateAddress, server);
}

QString SystemSettings::updateChannel() const
{
    const QString channel = settings_.value(kUpdateChannel).toString();
    return channel.isEmpty() ? QString(kDefaultUpdateChannel) : channel;
}

void SystemSettings::setUpdateChannel(const QString& channel)
{
    settings_.setValue(kUpdateChannel, channel);
}

QByteArray SystemSettings::updatePublicKey() const
{
    return QByteArray::fromHex(settings_.value(kUpdatePublicKey).toString().toLatin1());
}

void SystemSettings::setUpdatePublicKey(const QByteArray& public_key)
{
    settings_.setValue(kUpdatePublicKey, QString::fromLatin1(public_key.toHex()));
}

int SystemSettings::maxSessionsPerUser() const
{
    return positiveOr(settings_.value(kMaxSessionsPerUser), kDefaultMaxSessionsPerUser);
}

void SystemSettings::setMaxSessionsPerUser(int count)
{
    settings_.setValue(kMaxSessionsPerUser, count);
}

int SystemSettings::maxSessions() const
{
    return positiveOr(settings_.value(kMaxSessions), kDefaultMaxSessions);
}

void SystemSettings::setMaxSessions(int count)
{
    settings_.setValue(kMaxSessions, count);
}

} // namespace host
