#ifndef BASE_UPDATE_UPDATE_INSTALLER_H
#define BASE_UPDATE_UPDATE_INSTALLER_H

#include <QObject>
#include <QProcess>
#include <QString>
#include <QStringList>

#include "base/update/update_info.h"
#include "base/update/update_package_directory.h"

namespace base {

// Owns one update package from its creation to the start of its installation: makes the empty
// file the download fills, checks it against the manifest's digest and its own control data
// against the product's name and the manifest's version, and hands it to the package manager in a
// transient systemd unit, which outlives the service restart that the package causes.
// A package that was not handed over is removed with the installer.
//
// Order of use: isSupported(), construct, createPackageFile(), download into the path, install().
class UpdateInstaller final : public QObject
{
    Q_OBJECT

public:
    enum Mode
    {
        INTERACTIVE = 0, // The update dialog.
        SERVICE = 1      // The service's update worker.
    };

    enum InstallResult
    {
        INSTALL_STARTED = 0,
        // The package could not be read, its digest differs, or it is not the product's package of
        // the manifest's version.
        INSTALL_DAMAGED = 1,
        INSTALL_FAILED = 2 // No package, or the package manager did not start.
    };

    UpdateInstaller(Mode mode, QObject* parent = nullptr,
                    const QString& package_directory = UpdatePackageDirectory::kDefaultPath);
    ~UpdateInstaller() final;

    Mode mode() const { return mode_; }

    // The name of the product's package, for both formats.
    static constexpr char kPackageName[] = "telvo-host";

    // Whether a package of |format| ("deb", "rpm") can be installed on this computer.
    static bool isSupported(const QString& format);

    // The path of a new empty package file; empty on failure.
    QString createPackageFile(const UpdateInfo& update_info);

    InstallResult install();

    // True after install() while the package manager's unit runs and is watched; its end is
    // reported by sig_installFinished. Without systemd-run the package manager runs unwatched.
    bool isWatching() const { return process_ && process_->state() != QProcess::NotRunning; }

signals:
    // The package manager's unit ended; |exit_code| 0 means that it installed the package. Not
    // emitted when the watch ends abnormally (the service stopping while it runs).
    void sig_installFinished(int exit_code);

private:
    void cleanup();
    bool isProductPackage() const;
    bool startInstaller();
    void onProcessFinished(int exit_code, QProcess::ExitStatus exit_status);

    const Mode mode_;
    const UpdatePackageDirectory package_directory_;
    UpdateInfo update_info_;
    QString dir_path_;
    QString file_path_;
    QProcess* process_ = nullptr;
};

} // namespace base

#endif // BASE_UPDATE_UPDATE_INSTALLER_H
