#ifndef HOST_SERVICE_WORKERS_UPDATE_WORKER_H
#define HOST_SERVICE_WORKERS_UPDATE_WORKER_H

#include <QString>

#include <cstdint>
#include <functional>

#include "base/scoped_qpointer.h"
#include "base/threading/worker.h"
#include "base/update/update_info.h"
#include "base/update/update_package_directory.h"

namespace base {
class HttpFileDownloader;
class UpdateChecker;
class UpdateInstaller;
} // namespace base

namespace host {

// Keeps the installed host up to date without a user: checks the update channel on its schedule
// or on the router's command, downloads the offered package, verifies it and hands it to the
// package manager, recording every outcome in the host state for the router's telemetry. The
// outcome of an installation is settled by the watched package-manager unit, or at the next
// start by comparing the installed version with the running one.
class UpdateWorker final : public base::Worker
{
    Q_OBJECT

public:
    // The current Unix time in seconds.
    using Clock = std::function<int64_t()>;

    // Tests give a clock of their own and a package directory of their own.
    explicit UpdateWorker(Clock clock = Clock(),
                          const QString& package_directory = base::UpdatePackageDirectory::kDefaultPath);
    ~UpdateWorker() final;

    // Starts a check when the schedule says one is due (only with automatic updates on).
    void checkForUpdates();

public slots:
    // Starts a check unless an update is in progress. Whatever it finds is installed only while
    // automatic updates are on; otherwise it is only reported.
    void onCheckUpdates();

signals:
    // A result was stored in the host state.
    void sig_updateCheckFinished();

protected:
    void onStart() final;
    void onStop() final;
    void onTimer(TimePoint now) final;

private slots:
    void onUpdateCheckFinished(const base::UpdateInfo& update_info);
    void onUpdateCheckFailed();
    void onFileDownloaderProgress(int percentage);
    void onFileDownloaderError(const QString& error);
    void onFileDownloaderCompleted();
    void onInstallFinished(int exit_code);

private:
    int64_t now() const;
    bool isUpdateInProgress() const;
    void setCheckResult(const char* result);
    void scheduleRetry();
    void dropChecker();
    void dropDownloader();

    const Clock clock_;
    const QString package_directory_;
    base::ScopedQPointer<base::UpdateChecker> update_checker_;
    base::ScopedQPointer<base::HttpFileDownloader> update_downloader_;
    base::ScopedQPointer<base::UpdateInstaller> update_installer_;
};

} // namespace host

#endif // HOST_SERVICE_WORKERS_UPDATE_WORKER_H
