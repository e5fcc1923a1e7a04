#include "host/service/workers/update_worker.h"

#include <QDir>
#include <QFile>
#include <QSettings>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <mutex>

#include "base/logging/log_capture_test_support.h"
#include "base/meta_types.h"
#include "base/threading/worker_manager.h"
#include "base/update/package_manager_stand_ins_test_support.h"
#include "base/update/update_server_test_support.h"
#include "base/version_constants.h"
#include "host/storage/host_storage.h"
#include "host/storage/settings_test_support.h"
#include "host/storage/system_settings.h"
#include "testing/core_application.h"

namespace host {
namespace {

using testing::HasSubstr;

constexpr int64_t kNow = 1800000000;
constexpr int64_t kDay = 86400;
const QVersionNumber kNext(3, 0, 37);

// The update worker on its own thread with a clock of the test, the test's update server in the
// settings and stand-ins for the package manager.
class UpdateWorkerTest : public SettingsTest
{
protected:
    void SetUp() override
    {
        SettingsTest::SetUp();
        test::ensureCoreApplication();
        base::registerMetaTypes();
        ASSERT_TRUE(server_.ready()) << server_.error();
        ASSERT_TRUE(stand_ins_.ready()) << stand_ins_.error();
        ASSERT_TRUE(QDir(systemDir()).mkpath("cache"));

        SystemSettings settings;
        settings.setUpdateServer(server_.serverAddress());
        settings.setUpdatePublicKey(server_.publicKey());
    }

    void TearDown() override { manager_.reset(); }

    QString packageRoot() const { return systemDir() + "/cache/telvo/updates"; }

    void startWorker()
    {
        manager_.reset();
        results_.clear();
        auto worker = std::make_unique<UpdateWorker>([this] { return now_.load(); }, packageRoot());
        worker_ = worker.get();
        QObject::connect(
            worker_, &UpdateWorker::sig_updateCheckFinished, worker_,
            [this] {
                const QString result = HostStorage().updateCheckResult();
                std::scoped_lock lock(mutex_);
                results_.append(result);
            },
            Qt::DirectConnection);
        manager_ = std::make_unique<base::WorkerManager>();
        manager_->add(std::move(worker));
        manager_->start();
    }

    // Runs |closure| on the worker's thread and waits for it.
    void onWorker(std::function<void()> closure)
    {
        std::promise<void> done;
        worker_->post([&] {
            closure();
            done.set_value();
        });
        done.get_future().wait();
    }

    // Waits until |count| results have been stored and returns all stored so far.
    QStringList waitForResults(qsizetype count)
    {
        test::waitUntil(
            [&] {
                std::scoped_lock lock(mutex_);
                return results_.size() >= count;
            },
            std::chrono::seconds(120));
        std::scoped_lock lock(mutex_);
        return results_;
    }

    static void setAutoUpdate(bool enable)
    {
        SystemSettings settings;
        settings.setAutoUpdateEnabled(enable);
    }

    bool publishUpdate(const QByteArray& package = base::update_test::debPackage("telvo-host", "3.0.37"))
    {
        return server_.publishRules("stable", base::kCurrentVersion, kNext) &&
               !server_.publishRelease(kNext, package).isEmpty();
    }

    QStringList packageDirectories() const
    {
        return QDir(packageRoot()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    }

    std::atomic<int64_t> now_ { kNow };
    base::update_test::TestUpdateServer server_;
    base::update_test::PackageManagerStandIns stand_ins_;
    std::mutex mutex_;
    QStringList results_;
    UpdateWorker* worker_ = nullptr;
    // Last: the worker stops before the state its handlers use goes.
    std::unique_ptr<base::WorkerManager> manager_;
};

TEST_F(UpdateWorkerTest, ScheduleStartsChecksWhenDue)
{
    ASSERT_TRUE(server_.publishRules("stable", base::kCurrentVersion, base::kCurrentVersion));
    const struct
    {
        const char* name;
        bool auto_update;
        int frequency;
        int64_t last_check; // -1: never checked.
        int64_t retry;
        bool starts;
    } cases[] = {
        { "never checked", true, 7, -1, 0, true },
        { "never checked, automatic updates off", false, 7, -1, 0, false },
        { "6 days 23 hours after the last", true, 7, kNow - 6 * kDay - 23 * 3600, 0, false },
        { "7 days after the last", true, 7, kNow - 7 * kDay, 0, true },
        { "daily, a second short of a day", true, 0, kNow - kDay + 1, 0, false },
        { "daily, a day after", true, 0, kNow - kDay, 0, true },
        { "last check in the future", true, 7, kNow + 100, 0, true },
        { "retry due", true, 7, kNow - 10, kNow, true },
        { "retry due, automatic updates off", false, 7, kNow - 10, kNow - 1, false },
        { "retry not yet due", true, 7, kNow - 10, kNow + 1, false },
        { "retry not yet due, scheduled check due", true, 7, kNow - 8 * kDay, kNow + 1, true },
    };
    startWorker();
    for (const auto& test_case : cases)
    {
        SCOPED_TRACE(test_case.name);
        {
            SystemSettings settings;
            settings.setAutoUpdateEnabled(test_case.auto_update);
            settings.setUpdateCheckFrequency(test_case.frequency);
            QSettings(QSettings::IniFormat, QSettings::SystemScope, "telvo", "host_storage").clear();
            HostStorage storage;
            if (test_case.last_check >= 0)
                storage.setLastUpdateCheck(test_case.last_check);
            storage.setUpdateRetryTime(test_case.retry);
        }
        const qsizetype before = waitForResults(0).size();

        onWorker([&] { worker_->checkForUpdates(); });

        if (test_case.starts)
        {
            EXPECT_EQ(waitForResults(before + 1).mid(before), QStringList({ "no_update" }));
            EXPECT_EQ(HostStorage().lastUpdateCheck(), kNow);
            EXPECT_EQ(HostStorage().updateRetryTime(), 0);
        }
        else
        {
            EXPECT_EQ(HostStorage().lastUpdateCheck(), std::max<int64_t>(test_case.last_check, 0));
            EXPECT_EQ(waitForResults(0).size(), before);
        }
    }
}

TEST_F(UpdateWorkerTest, InstallsAVerifiedUpdateAndRecordsThePackageManagersOutcome)
{
    const QByteArray package = base::update_test::debPackage("telvo-host", "3.0.37");
    ASSERT_TRUE(publishUpdate(package));
    const struct
    {
        const char* name;
        int apt_exit_code;
        QStringList results;
        QString install_version;
    } cases[] = {
        // Success is settled after the restart that the package causes.
        { "installed", 0, { "install_started" }, "3.0.37" },
        { "package manager fails", 100, { "install_started", "install_failed" }, "" },
    };
    startWorker();
    for (const auto& test_case : cases)
    {
        SCOPED_TRACE(test_case.name);
        ASSERT_TRUE(stand_ins_.fail("apt-get", "install", test_case.apt_exit_code));
        results_.clear();
        base::ScopedLogCapture log;

        onWorker([&] { worker_->onCheckUpdates(); });

        EXPECT_EQ(waitForResults(test_case.results.size()), test_case.results);
        // The watch has ended once the installer is gone: another check may start.
        ASSERT_TRUE(test::waitUntil([&] {
            bool idle = false;
            onWorker([&] { idle = worker_->findChildren<QObject*>().isEmpty(); });
            return idle;
        }));
        EXPECT_EQ(HostStorage().updateInstallVersion(), test_case.install_version);

        const QStringList calls = stand_ins_.takeCallList();
        ASSERT_EQ(calls.size(), 2);
        EXPECT_THAT(
            calls[1].toStdString(),
            testing::MatchesRegex("apt-get\\|install\\|-y\\|-o\\|Dpkg::Options::=--force-confdef\\|-o\\|"
                                  "Dpkg::Options::=--force-confold\\|.*/telvo_update_.*\\.deb"));
        const QString package_path = calls[1].section('|', -1);
        EXPECT_TRUE(package_path.startsWith(packageRoot() + "/"));
        QFile downloaded(package_path);
        ASSERT_TRUE(downloaded.open(QIODevice::ReadOnly));
        EXPECT_EQ(downloaded.readAll(), package);
        EXPECT_THAT(log.take(), HasSubstr("Update downloading progress: 100%"));
    }
}

TEST_F(UpdateWorkerTest, FailuresAreRecordedAndRetriedAfterAnHour)
{
    const struct
    {
        const char* name;
        std::function<void(base::update_test::TestUpdateServer&)> spoil;
        QStringList results;
        bool retry;
    } cases[] = {
        { "documents not signed by the configured key",
          [](base::update_test::TestUpdateServer& server) {
              server.http().putFile("updates/stable.json.sig",
                                    base::crypto_test::SigningKey().signatureFile("x"));
          },
          { "check_failed" },
          true },
        { "package missing",
          [](base::update_test::TestUpdateServer& server) {
              server.http().removeFile("files/telvo-host_3.0.37_amd64.deb");
          },
          { "download_failed" },
          true },
        { "package not the one of the manifest",
          [](base::update_test::TestUpdateServer& server) {
              server.http().putFile("files/telvo-host_3.0.37_amd64.deb", "another package");
          },
          { "install_started", "damaged_package" },
          false },
        // Signed and matching its digest, but another product's package.
        { "package of another product",
          [](base::update_test::TestUpdateServer& server) {
              server.publishRelease(kNext, base::update_test::debPackage("openssh-server", "3.0.37"));
          },
          { "install_started", "damaged_package" },
          false },
    };
    startWorker();
    for (const auto& test_case : cases)
    {
        SCOPED_TRACE(test_case.name);
        ASSERT_TRUE(publishUpdate());
        test_case.spoil(server_);
        results_.clear();

        onWorker([&] { worker_->onCheckUpdates(); });

        EXPECT_EQ(waitForResults(test_case.results.size()), test_case.results);
        EXPECT_EQ(HostStorage().updateRetryTime(), test_case.retry ? kNow + 3600 : 0);
        EXPECT_EQ(stand_ins_.takeCalls(), "");
        // Nothing of a package that was not installed stays behind.
        EXPECT_TRUE(test::waitUntil([&] { return packageDirectories().isEmpty(); }))
            << packageDirectories().join(' ').toStdString();
    }
}

TEST_F(UpdateWorkerTest, WithAutomaticUpdatesOffACommandReportsButNeverInstalls)
{
    ASSERT_TRUE(publishUpdate());
    setAutoUpdate(false);
    startWorker();
    server_.http().takeRequests();

    onWorker([&] { worker_->onCheckUpdates(); });

    EXPECT_EQ(waitForResults(1), QStringList({ "update_available" }));
    EXPECT_EQ(HostStorage().lastUpdateCheck(), kNow);
    for (const QString& request : server_.http().takeRequests())
        EXPECT_FALSE(request.startsWith("/files/")) << request.toStdString();
    EXPECT_EQ(stand_ins_.takeCalls(), "");
    EXPECT_TRUE(packageDirectories().isEmpty());
}

TEST_F(UpdateWorkerTest, ACommandDuringACheckIsIgnored)
{
    ASSERT_TRUE(server_.http().putFile("stable.json", QByteArray(64 * 1024, ' ')));
    {
        SystemSettings settings;
        settings.setUpdateServer(server_.http().url("stall"));
    }
    startWorker();
    base::ScopedLogCapture log;

    onWorker([&] { worker_->onCheckUpdates(); });
    ASSERT_TRUE(test::waitUntil([&] { return !server_.http().takeRequests().isEmpty(); }));
    onWorker([&] { worker_->onCheckUpdates(); });

    EXPECT_THAT(log.take(), HasSubstr("Update already in progress"));
    // Stopping the service abandons the check: nothing is stored.
    manager_.reset();
    EXPECT_TRUE(results_.isEmpty());
    EXPECT_EQ(HostStorage().updateCheckResult(), "");
}

TEST_F(UpdateWorkerTest, SettlesAnInstallationAtStart)
{
    const struct
    {
        const char* name;
        QString result;
        QString install_version;
        QString settled; // Empty: left as it was.
    } cases[] = {
        { "running the installed release", "install_started", "3.0.36", "install_succeeded" },
        { "installed release with a build number", "install_started", "3.0.36.8400", "install_succeeded" },
        { "no version recorded", "install_started", "", "install_failed" },
        { "still the old release", "install_started", "3.0.37", "install_failed" },
        { "another result", "Install_Started", "3.0.36", "" },
    };
    for (const auto& test_case : cases)
    {
        SCOPED_TRACE(test_case.name);
        {
            HostStorage storage;
            storage.setUpdateCheckResult(test_case.result);
            storage.setUpdateInstallVersion(test_case.install_version);
        }

        startWorker();
        manager_.reset();

        if (test_case.settled.isEmpty())
        {
            EXPECT_TRUE(results_.isEmpty());
            EXPECT_EQ(HostStorage().updateCheckResult(), test_case.result);
            EXPECT_EQ(HostStorage().updateInstallVersion(), test_case.install_version);
        }
        else
        {
            EXPECT_EQ(results_, QStringList({ test_case.settled }));
            EXPECT_EQ(HostStorage().updateInstallVersion(), "");
        }
    }
}

} // namespace
} // namespace host
