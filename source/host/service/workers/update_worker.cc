#include "host/service/workers/update_worker.h"

#include <QDateTime>

#include "base/net/http_file_downloader.h"
#include "base/update/update_checker.h"
#include "base/update/update_installer.h"
#include "base/update/update_version.h"
#include "base/version_constants.h"
#include "host/storage/host_storage.h"
#include "host/storage/system_settings.h"

namespace host {

namespace {

const char kResultNoUpdate[] = "no_update";
const char kResultCheckFailed[] = "check_failed";
const char kResultUnsupportedPackage[] = "unsupported_package";
const char kResultDownloadFailed[] = "download_failed";
const char kResultDamagedPackage[] = "damaged_package";
const char kResultInstallStarted[] = "install_started";
const char kResultInstallFailed[] = "install_failed";
const char kResultInstallSucceeded[] = "install_succeeded";
// A newer release exists but automatic updates are off, so it was only reported.
const char kResultUpdateAvailable[] = "update_available";

constexpr int64_t kRetryDelaySeconds = 3600;
constexpr int64_t kSecondsPerDay = 86400;
constexpr char kComponent[] = "host";

} // namespace

UpdateWorker::UpdateWorker(Clock clock, const QString& package_directory)
    : base::Worker(base::Thread::ASIO, std::chrono::milliseconds(30000)),
      clock_(std::move(clock)),
      package_directory_(package_directory)
{
    LOG(INFO) << "Ctor";
}

UpdateWorker::~UpdateWorker()
{
    LOG(INFO) << "Dtor";
}

int64_t UpdateWorker::now() const
{
    return clock_ ? clock_() : QDateTime::currentSecsSinceEpoch();
}

bool UpdateWorker::isUpdateInProgress() const
{
    return update_checker_ || update_downloader_ || update_installer_;
}

void UpdateWorker::onStart()
{
    QString install_version;
    {
        HostStorage storage;
        if (storage.updateCheckResult() != kResultInstallStarted)
            return;
        install_version = storage.updateInstallVersion();
        storage.setUpdateInstallVersion(QString());
    }

    // The package's version may carry a build number that the running program does not know.
    const QVersionNumber version = base::UpdateVersion::fromString(install_version);
    if (base::UpdateVersion::isSameRelease(version, base::kCurrentVersion))
    {
        LOG(INFO) << "Update to version" << install_version << "is installed";
        setCheckResult(kResultInstallSucceeded);
    }
    else
    {
        LOG(ERROR) << "Update to version" << install_version << "is not installed";
        setCheckResult(kResultInstallFailed);
    }
}

void UpdateWorker::onTimer(TimePoint /* now */)
{
    checkForUpdates();
}

void UpdateWorker::checkForUpdates()
{
    const SystemSettings settings;
    if (!settings.isAutoUpdateEnabled())
        return;

    const int64_t current = now();
    int64_t last_check;
    {
        const HostStorage storage;
        const int64_t retry = storage.updateRetryTime();
        if (retry != 0 && current >= retry)
        {
            onCheckUpdates();
            return;
        }
        last_check = storage.lastUpdateCheck();
    }

    const int64_t elapsed = current - last_check;
    if (elapsed < 0)
    {
        // The clock went back.
        onCheckUpdates();
        return;
    }
    if (elapsed < kSecondsPerDay)
        return;
    if (elapsed / kSecondsPerDay >= settings.updateCheckFrequency())
        onCheckUpdates();
}

void UpdateWorker::onCheckUpdates()
{
    if (isUpdateInProgress())
    {
        LOG(INFO) << "Update already in progress";
        return;
    }

    {
        HostStorage storage;
        storage.setLastUpdateCheck(now());
        storage.setUpdateRetryTime(0);
        storage.setUpdateCheckResult(QString());
        storage.setUpdateInstallVersion(QString());
    }

    const SystemSettings settings;
    auto* checker = new base::UpdateChecker(settings.updateChannel(), kComponent, this);
    update_checker_.reset(checker);
    checker->setServer(settings.updateServer());
    // A server of one's own comes with a key of one's own; without one the product's key holds.
    const QByteArray public_key = settings.updatePublicKey();
    if (!public_key.isEmpty())
        checker->setPublicKeys({ public_key });

    connect(checker, &base::UpdateChecker::sig_checkFinished, this, &UpdateWorker::onUpdateCheckFinished);
    connect(checker, &base::UpdateChecker::sig_checkFailed, this, &UpdateWorker::onUpdateCheckFailed);

    LOG(INFO) << "Start checking for updates";
    checker->start(QThread::InheritPriority);
    // The system may give no thread (Qt has logged it): tried again later, as a check that failed.
    if (!checker->isRunning() && !checker->isFinished())
        onUpdateCheckFailed();
}

void UpdateWorker::onUpdateCheckFinished(const base::UpdateInfo& update_info)
{
    CHECK(update_checker_);
    dropChecker();

    if (!update_info.valid)
    {
        LOG(INFO) << "No updates available";
        setCheckResult(kResultNoUpdate);
        return;
    }

    LOG(INFO) << "New version available:" << update_info.version.toString();
    if (!SystemSettings().isAutoUpdateEnabled())
    {
        LOG(INFO) << "Automatic updates are off: the update is reported, not installed";
        setCheckResult(kResultUpdateAvailable);
        return;
    }
    if (!base::UpdateInstaller::isSupported(update_info.format))
    {
        LOG(ERROR) << "Package of format" << update_info.format << "cannot be installed here";
        setCheckResult(kResultUnsupportedPackage);
        return;
    }

    auto* installer = new base::UpdateInstaller(base::UpdateInstaller::SERVICE, this, package_directory_);
    update_installer_.reset(installer);
    const QString file_path = installer->createPackageFile(update_info);
    if (file_path.isEmpty())
    {
        update_installer_.reset();
        setCheckResult(kResultInstallFailed);
        return;
    }

    HostStorage().setUpdateInstallVersion(update_info.version.toString());

    auto* downloader = new base::HttpFileDownloader(update_info.url, file_path, update_info.size, this);
    update_downloader_.reset(downloader);
    connect(downloader, &base::HttpFileDownloader::sig_downloadError, this,
            &UpdateWorker::onFileDownloaderError);
    connect(downloader, &base::HttpFileDownloader::sig_downloadCompleted, this,
            &UpdateWorker::onFileDownloaderCompleted);
    connect(downloader, &base::HttpFileDownloader::sig_downloadProgress, this,
            &UpdateWorker::onFileDownloaderProgress);
    downloader->start(QThread::InheritPriority);
    if (!downloader->isRunning() && !downloader->isFinished())
        onFileDownloaderError("the system gave no thread for the download");
}

void UpdateWorker::onUpdateCheckFailed()
{
    CHECK(update_checker_);
    LOG(WARNING) << "Error while retrieving update information";
    dropChecker();
    scheduleRetry();
    setCheckResult(kResultCheckFailed);
}

void UpdateWorker::onFileDownloaderProgress(int percentage)
{
    LOG(INFO) << "Update downloading progress:" << QString("%1%").arg(percentage).toUtf8().constData();
}

void UpdateWorker::onFileDownloaderError(const QString& error)
{
    CHECK(update_downloader_);
    LOG(ERROR) << "Unable to download update:" << error;
    dropDownloader();
    // Its destruction removes the partial package.
    update_installer_.reset();
    scheduleRetry();
    setCheckResult(kResultDownloadFailed);
}

void UpdateWorker::onFileDownloaderCompleted()
{
    CHECK(update_downloader_);
    CHECK(update_installer_);
    dropDownloader();

    setCheckResult(kResultInstallStarted);
    switch (update_installer_->install())
    {
        case base::UpdateInstaller::INSTALL_STARTED:
            if (update_installer_->isWatching())
            {
                // The installer stays until the package manager's unit ends.
                connect(update_installer_.get(), &base::UpdateInstaller::sig_installFinished, this,
                        &UpdateWorker::onInstallFinished);
                return;
            }
            break;
        case base::UpdateInstaller::INSTALL_DAMAGED:
            LOG(ERROR) << "Update package does not match the manifest";
            setCheckResult(kResultDamagedPackage);
            break;
        case base::UpdateInstaller::INSTALL_FAILED:
            LOG(ERROR) << "Unable to start the installation of the update";
            setCheckResult(kResultInstallFailed);
            break;
    }
    update_installer_.reset();
}

void UpdateWorker::onInstallFinished(int exit_code)
{
    CHECK(update_installer_);
    update_installer_->disconnect(this);
    update_installer_.reset();

    // Success is settled at the restart that the package causes; a failure leaves this service
    // running with the result to report.
    if (exit_code != 0)
    {
        LOG(ERROR) << "The package manager failed to install the update, exit code" << exit_code;
        HostStorage().setUpdateInstallVersion(QString());
        setCheckResult(kResultInstallFailed);
    }
}

void UpdateWorker::onStop()
{
    LOG(INFO) << "Update worker stopped";
    // Destroyed here, on this thread, while the loop still exists: the downloader and the checker
    // cancel their transfers and wait for their threads; the installer then removes a package it
    // still holds.
    if (update_downloader_)
        update_downloader_->disconnect(this);
    if (update_checker_)
        update_checker_->disconnect(this);
    if (update_installer_)
        update_installer_->disconnect(this);
    delete update_downloader_.get();
    delete update_checker_.get();
    delete update_installer_.get();
}

void UpdateWorker::setCheckResult(const char* result)
{
    {
        HostStorage storage;
        storage.setUpdateCheckResult(QString::fromUtf8(result));
    }
    emit sig_updateCheckFinished();
}

void UpdateWorker::scheduleRetry()
{
    HostStorage().setUpdateRetryTime(now() + kRetryDelaySeconds);
}

void UpdateWorker::dropChecker()
{
    update_checker_->disconnect(this);
    update_checker_.reset();
}

void UpdateWorker::dropDownloader()
{
    update_downloader_->disconnect(this);
    update_downloader_.reset();
}

} // namespace host
