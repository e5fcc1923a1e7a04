#ifndef HOST_STORAGE_SYSTEM_SETTINGS_H
#define HOST_STORAGE_SYSTEM_SETTINGS_H

#include <QByteArray>
#include <QSettings>
#include <QString>

#include <cstdint>

namespace host {

// The machine-wide settings kept outside the host database: an INI file of Qt's system scope
// (QSettings::setPath moves it, as tests do). A missing or unreadable file reads as the defaults;
// changes are written by sync() and at destruction.
class SystemSettings
{
public:
    SystemSettings();
    ~SystemSettings();

    SystemSettings(const SystemSettings&) = delete;
    SystemSettings& operator=(const SystemSettings&) = delete;

    QString filePath() const;
    bool isWritable() const;
    // False when the file could not be written; it then keeps its previous content.
    bool sync();

    uint32_t preferredVideoCapturer() const;
    void setPreferredVideoCapturer(uint32_t type);

    bool isApplicationShutdownDisabled() const;
    void setApplicationShutdownDisabled(bool disable);

    bool isAutoUpdateEnabled() const;
    void setAutoUpdateEnabled(bool enable);

    int updateCheckFrequency() const;
    void setUpdateCheckFrequency(int days);

    QString updateServer() const;
    void setUpdateServer(const QString& server);

    QString updateChannel() const;
    void setUpdateChannel(const QString& channel);

    QByteArray updatePublicKey() const;
    void setUpdatePublicKey(const QByteArray& public_key);

    // Concurrent sessions, those waiting for confirmation included: of one host user, and of all
    // users together. A value below 1 reads as the default.
    int maxSessionsPerUser() const;
    void setMaxSessionsPerUser(int count);
    int maxSessions() const;
    void setMaxSessions(int count);

private:
    QSettings settings_;
};

} // namespace host

#endif // HOST_STORAGE_SYSTEM_SETTINGS_H
