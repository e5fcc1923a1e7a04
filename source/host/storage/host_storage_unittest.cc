#include "host/storage/host_storage.h"

#include <QDateTime>
#include <QSettings>
#include <QStringList>

#include <functional>

#include "host/storage/settings_test_support.h"

namespace host {

namespace {

constexpr int64_t kWeek = 604800;
constexpr int64_t kDay = 86400;

int64_t now()
{
    return QDateTime::currentSecsSinceEpoch();
}

// Runs |step| with the time it reads as "now"; runs it again if the clock passed a second
// boundary meanwhile, so that checks at the exact 7-day edge see the same second as the code.
void atOneSecond(const std::function<void(int64_t)>& step, const std::function<void(int64_t)>& check)
{
    for (int attempt = 0; attempt < 10; ++attempt)
    {
        const int64_t before = now();
        step(before);
        if (now() == before)
        {
            check(before);
            return;
        }
    }
    FAIL() << "the clock never stood still for one step";
}

class HostStorageTest : public SettingsTest
{
protected:
    QString filePath() const { return systemDir() + "/telvo/host_storage.ini"; }
};

TEST_F(HostStorageTest, MissingFileReadsAsDefaults)
{
    HostStorage storage;
    EXPECT_EQ(storage.serviceStartTime(), 0);
    EXPECT_EQ(storage.serviceStartCount(), 0);
    EXPECT_EQ(storage.successfulLoginCount(), 0);
    EXPECT_EQ(storage.failedLoginCountSinceStart(), 0);
    EXPECT_EQ(storage.routerConnectCount(), 0);
    EXPECT_EQ(storage.lastHostId(), 0u);
    EXPECT_EQ(storage.lastUpdateCheck(), 0);
    EXPECT_TRUE(storage.updateCheckResult().isEmpty());
    EXPECT_TRUE(storage.updateInstallVersion().isEmpty());
}

TEST_F(HostStorageTest, ValuesAndListsSurviveTheObjectInTheDocumentedForm)
{
    {
        HostStorage storage;
        storage.setLastUpdateCheck(1700000000);
        storage.setUpdateRetryTime(-5);
        storage.setUpdateCheckResult("install_started");
        storage.setUpdateInstallVersion("3.0.37");
        storage.setLastClientConnectTime(1700000001);
        storage.setFailedLogins({ 10, -20, 30 });
        storage.setRouterConnects({ 40 });
    }
    const QByteArray content = fileContent(filePath());
    EXPECT_TRUE(content.contains("failed_logins=10, -20, 30")) << content.constData();
    EXPECT_TRUE(content.contains("router_connects=40\n")) << content.constData();

    HostStorage storage;
    EXPECT_EQ(storage.lastUpdateCheck(), 1700000000);
    EXPECT_EQ(storage.updateRetryTime(), -5);
    EXPECT_EQ(storage.updateCheckResult(), "install_started");
    EXPECT_EQ(storage.updateInstallVersion(), "3.0.37");
    EXPECT_EQ(storage.lastClientConnectTime(), 1700000001);
    EXPECT_EQ(storage.failedLogins(), HostStorage::TimeList({ 10, -20, 30 }));
    EXPECT_EQ(storage.routerConnects(), HostStorage::TimeList({ 40 }));
}

TEST_F(HostStorageTest, ListsAreCappedAtOneThousandNewestEntries)
{
    for (const int stored : { 1000, 1500 })
    {
        SCOPED_TRACE(stored);
        HostStorage storage;
        HostStorage::TimeList list;
        const int64_t start = now() - 3600;
        for (int i = 0; i < stored; ++i)
            list.append(start + i);
        storage.setSuccessfulLogins(list);

        storage.registerSuccessfulLogin();
        const HostStorage::TimeList result = storage.successfulLogins();
        ASSERT_EQ(result.size(), 1000);
        EXPECT_EQ(result.first(), start + stored - 999);
        EXPECT_GE(result.last(), start + 3600);
    }
}

TEST_F(HostStorageTest, ServiceStartsOlderThanSevenDaysArePruned)
{
    HostStorage storage;
    atOneSecond(
        [&](int64_t t) {
            storage.setServiceStarts({ t - kWeek, t - kWeek + 1, t + 100 });
            storage.registerServiceStart();
        },
        [&](int64_t t) {
            EXPECT_EQ(storage.serviceStarts(), HostStorage::TimeList({ t - kWeek + 1, t + 100, t }));
            EXPECT_EQ(storage.serviceStartTime(), t);
        });
}

TEST_F(HostStorageTest, EventsOfTheCurrentServiceRunStayWhateverTheirAge)
{
    HostStorage storage;
    const int64_t t = now();
    storage.setServiceStarts({ t - 31 * kDay });
    // A login thirty days old but within the run, and a damaged entry (reads as 0).
    QSettings(QSettings::IniFormat, QSettings::SystemScope, "telvo", "host_storage")
        .setValue("successful_logins", QStringList({ QString::number(t - 30 * kDay), "abc" }));
    // Older than seven days and before the run, then a recent one.
    storage.setFailedLogins({ t - 32 * kDay, t - kDay });

    EXPECT_EQ(storage.successfulLogins(), HostStorage::TimeList({ t - 30 * kDay, 0 }));
    storage.registerSuccessfulLogin();
    storage.registerFailedLogin();
    HostStorage::TimeList logins = storage.successfulLogins();
    ASSERT_EQ(logins.size(), 2);
    EXPECT_EQ(logins.first(), t - 30 * kDay);
    HostStorage::TimeList failures = storage.failedLogins();
    ASSERT_EQ(failures.size(), 2);
    EXPECT_EQ(failures.first(), t - kDay);

    // Without a recorded start only entries before the epoch can go.
    storage.setServiceStarts({});
    storage.setRouterConnects({ -1, 0, t - 30 * kDay });
    storage.registerRouterConnect();
    EXPECT_EQ(storage.routerConnects().mid(0, 2), HostStorage::TimeList({ 0, t - 30 * kDay }));
}

TEST_F(HostStorageTest, CountsUseTheSevenDayWindowAndTheServiceStart)
{
    HostStorage storage;
    atOneSecond(
        [&](int64_t t) {
            storage.setServiceStarts({ t - 2 * kDay });
            storage.setSuccessfulLogins({ t - kWeek, t - kWeek + 1, t - 2 * kDay - 1, t - 2 * kDay, t + 50 });
        },
        [&](int64_t) {
            EXPECT_EQ(storage.successfulLoginCount(), 4);
            EXPECT_EQ(storage.successfulLoginCountSinceStart(), 2);
            EXPECT_EQ(storage.serviceStartCount(), 1);
        });
}

TEST_F(HostStorageTest, HostIdIsWrittenAtOnceAndAFailedWriteKeepsTheOldFile)
{
    HostStorage storage;
    ASSERT_TRUE(storage.setLastHostId(42));
    EXPECT_TRUE(fileContent(filePath()).contains("host_id=42"));
    ASSERT_TRUE(storage.setLastHostId(0));
    const QByteArray old_content = fileContent(filePath());
    EXPECT_TRUE(old_content.contains("host_id=0"));

    HostStorage::TimeList many;
    for (int i = 0; i < 1000; ++i)
        many.append(1700000000 + i);
    storage.setRouterConnects(many);
    {
        ScopedFileSizeLimit limit(static_cast<rlim_t>(old_content.size()) + 16);
        EXPECT_FALSE(storage.setLastHostId(7));
    }
    EXPECT_EQ(fileContent(filePath()), old_content);
}

} // namespace

} // namespace host
