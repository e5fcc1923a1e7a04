#ifndef HOST_STORAGE_HOST_STORAGE_H
#define HOST_STORAGE_HOST_STORAGE_H

#include <QList>
#include <QSettings>
#include <QString>

#include <cstdint>

namespace host {

// What the host records about itself between runs, in the INI file "host_storage" of Qt's system
// scope (QSettings::setPath moves it, as tests do). The event lists hold Unix times in seconds,
// oldest first, at most 1000 each. Changes are written at destruction; setLastHostId() writes at
// once.
class HostStorage
{
public:
    using TimeList = QList<int64_t>;

    HostStorage();
    ~HostStorage();

    HostStorage(const HostStorage&) = delete;
    HostStorage& operator=(const HostStorage&) = delete;

    uint64_t lastHostId() const;
    // False when the file could not be written; it then keeps its previous content.
    bool setLastHostId(uint64_t host_id);

    int64_t lastUpdateCheck() const;
    void setLastUpdateCheck(int64_t time);

    int64_t updateRetryTime() const;
    void setUpdateRetryTime(int64_t time);

    QString updateCheckResult() const;
    void setUpdateCheckResult(const QString& result);

    QString updateInstallVersion() const;
    void setUpdateInstallVersion(const QString& version);

    int64_t lastClientConnectTime() const;
    void setLastClientConnectTime(int64_t time);

    TimeList serviceStarts() const;
    void setServiceStarts(const TimeList& list);
    int serviceStartCount() const;
    // Drops starts older than 7 days and appends now.
    void registerServiceStart();
    // The start of the current service run; 0 when none was registered.
    int64_t serviceStartTime() const;

    // Registering drops entries that are older than 7 days and earlier than the current service
    // start, then appends now.
    TimeList successfulLogins() const;
    void setSuccessfulLogins(const TimeList& list);
    int successfulLoginCount() const;
    int successfulLoginCountSinceStart() const;
    void registerSuccessfulLogin();

    TimeList failedLogins() const;
    void setFailedLogins(const TimeList& list);
    int failedLoginCount() const;
    int failedLoginCountSinceStart() const;
    void registerFailedLogin();

    TimeList routerConnects() const;
    void setRouterConnects(const TimeList& list);
    int routerConnectCount() const;
    int routerConnectCountSinceStart() const;
    void registerRouterConnect();

private:
    int countInLastWeek(const char* key) const;
    int countSinceStart(const char* key) const;
    void registerEvent(const char* key);

    QSettings settings_;
};

} // namespace host

#endif // HOST_STORAGE_HOST_STORAGE_H
