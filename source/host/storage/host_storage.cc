#include "host/storage/host_storage.h"

#include <QDateTime>
#include <QStringList>

#include <algorithm>

#include "host/storage/settings_file.h"

namespace host {

namespace {

const char kHostId[] = "host_id";
const char kLastUpdateCheck[] = "last_update_check";
const char kUpdateRetryTime[] = "update_retry_time";
const char kUpdateCheckResult[] = "update_check_result";
const char kUpdateInstallVersion[] = "update_install_version";
const char kLastClientConnectTime[] = "last_client_connect_time";
const char kServiceStarts[] = "service_starts";
const char kSuccessfulLogins[] = "successful_logins";
const char kFailedLogins[] = "failed_logins";
const char kRouterConnects[] = "router_connects";

constexpr qsizetype kMaxTimepoints = 1000;
constexpr int64_t kWeekSeconds = 604800;

int64_t currentTime()
{
    return QDateTime::currentSecsSinceEpoch();
}

HostStorage::TimeList readTimepoints(const QSettings& settings, const char* key)
{
    HostStorage::TimeList list;
    const QStringList texts = settings.value(key).toStringList();
    list.reserve(texts.size());
    for (const QString& text : texts)
        list.append(text.toLongLong(nullptr, 10)); // Damaged entries read as 0.
    return list;
}

void writeTimepoints(QSettings& settings, const char* key, const HostStorage::TimeList& list)
{
    QStringList texts;
    texts.reserve(list.size());
    for (const int64_t time : list)
        texts.append(QString::number(time));
    settings.setValue(key, texts);
}

void appendTimepoint(HostStorage::TimeList& list, int64_t time)
{
    if (list.size() >= kMaxTimepoints)
        list.remove(0, list.size() - (kMaxTimepoints - 1));
    list.append(time);
}

// Entries of the current service run stay whatever their age.
void appendEvent(HostStorage::TimeList& list, int64_t now, int64_t service_start)
{
    list.removeIf([&](int64_t time) { return time <= now - kWeekSeconds && time < service_start; });
    appendTimepoint(list, now);
}

} // namespace

HostStorage::HostStorage() : settings_(QSettings::IniFormat, QSettings::SystemScope, "telvo", "host_storage")
{
    settings_.setFallbacksEnabled(false);
}

HostStorage::~HostStorage()
{
    syncSettingsFile(settings_);
}

uint64_t HostStorage::lastHostId() const
{
    return settings_.value(kHostId, 0).toULongLong();
}

bool HostStorage::setLastHostId(uint64_t host_id)
{
    settings_.setValue(kHostId, static_cast<qulonglong>(host_id));
    return syncSettingsFile(settings_);
}

int64_t HostStorage::lastUpdateCheck() const
{
    return settings_.value(kLastUpdateCheck, 0).toLongLong();
}

void HostStorage::setLastUpdateCheck(int64_t time)
{
    settings_.setValue(kLastUpdateCheck, static_cast<qlonglong>(time));
}

int64_t HostStorage::updateRetryTime() const
{
    return settings_.value(kUpdateRetryTime, 0).toLongLong();
}

void HostStorage::setUpdateRetryTime(int64_t time)
{
    settings_.setValue(kUpdateRetryTime, static_cast<qlonglong>(time));
}

QString HostStorage::updateCheckResult() const
{
    return settings_.value(kUpdateCheckResult).toString();
}

void HostStorage::setUpdateCheckResult(const QString& result)
{
    settings_.setValue(kUpdateCheckResult, result);
}

QString HostStorage::updateInstallVersion() const
{
    return settings_.value(kUpdateInstallVersion).toString();
}

void HostStorage::setUpdateInstallVersion(const QString& version)
{
    settings_.setValue(kUpdateInstallVersion, version);
}

int64_t HostStorage::lastClientConnectTime() const
{
    return settings_.value(kLastClientConnectTime, 0).toLongLong();
}

void HostStorage::setLastClientConnectTime(int64_t time)
{
    settings_.setValue(kLastClientConnectTime, static_cast<qlonglong>(time));
}

HostStorage::TimeList HostStorage::serviceStarts() const
{
    return readTimepoints(settings_, kServiceStarts);
}

void HostStorage::setServiceStarts(const TimeList& list)
{
    writeTimepoints(settings_, kServiceStarts, list);
}

int HostStorage::serviceStartCount() const
{
    return countInLastWeek(kServiceStarts);
}

void HostStorage::registerServiceStart()
{
    const int64_t now = currentTime();
    TimeList list = serviceStarts();
    list.removeIf([&](int64_t time) { return time <= now - kWeekSeconds; });
    appendTimepoint(list, now);
    setServiceStarts(list);
}

int64_t HostStorage::serviceStartTime() const
{
    const TimeList list = serviceStarts();
    return list.isEmpty() ? 0 : list.last();
}

HostStorage::TimeList HostStorage::successfulLogins() const
{
    return readTimepoints(settings_, kSuccessfulLogins);
}

void HostStorage::setSuccessfulLogins(const TimeList& list)
{
    writeTimepoints(settings_, kSuccessfulLogins, list);
}

int HostStorage::successfulLoginCount() const
{
    return countInLastWeek(kSuccessfulLogins);
}

int HostStorage::successfulLoginCountSinceStart() const
{
    return countSinceStart(kSuccessfulLogins);
}

void HostStorage::registerSuccessfulLogin()
{
    registerEvent(kSuccessfulLogins);
}

HostStorage::TimeList HostStorage::failedLogins() const
{
    return readTimepoints(settings_, kFailedLogins);
}

void HostStorage::setFailedLogins(const TimeList& list)
{
    writeTimepoints(settings_, kFailedLogins, list);
}

int HostStorage::failedLoginCount() const
{
    return countInLastWeek(kFailedLogins);
}

int HostStorage::failedLoginCountSinceStart() const
{
    return countSinceStart(kFailedLogins);
}

void HostStorage::registerFailedLogin()
{
    registerEvent(kFailedLogins);
}

HostStorage::TimeList HostStorage::routerConnects() const
{
    return readTimepoints(settings_, kRouterConnects);
}

void HostStorage::setRouterConnects(const TimeList& list)
{
    writeTimepoints(settings_, kRouterConnects, list);
}

int HostStorage::routerConnectCount() const
{
    return countInLastWeek(kRouterConnects);
}

int HostStorage::routerConnectCountSinceStart() const
{
    return countSinceStart(kRouterConnects);
}

void HostStorage::registerRouterConnect()
{
    registerEvent(kRouterConnects);
}

int HostStorage::countInLastWeek(const char* key) const
{
    const int64_t after = currentTime() - kWeekSeconds;
    const TimeList list = readTimepoints(settings_, key);
    return static_cast<int>(
        std::count_if(list.begin(), list.end(), [&](int64_t time) { return time > after; }));
}

int HostStorage::countSinceStart(const char* key) const
{
    const int64_t start = serviceStartTime();
    const TimeList list = readTimepoints(settings_, key);
    return static_cast<int>(
        std::count_if(list.begin(), list.end(), [&](int64_t time) { return time >= start; }));
}

void HostStorage::registerEvent(const char* key)
{
    TimeList list = readTimepoints(settings_, key);
    const int64_t service_start = serviceStartTime();
    appendEvent(list, currentTime(), service_start);
    writeTimepoints(settings_, key, list);
}

} // namespace host
