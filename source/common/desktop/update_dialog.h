#ifndef COMMON_DESKTOP_UPDATE_DIALOG_H
#define COMMON_DESKTOP_UPDATE_DIALOG_H

#include <QDialog>
#include <QPointer>
#include <QStringList>

#include <memory>

#include "base/update/update_info.h"

class QLabel;
class QProgressBar;
class QPushButton;
class QTextEdit;

namespace base {
class HttpFileDownloader;
class UpdateChecker;
class UpdateInstaller;
} // namespace base

namespace common {

class ElevateUtil;

// Checks the update server for a newer version of a package, shows it, and on request downloads,
// verifies and installs it; the application then quits. A dialog without administrator rights
// hands the installation to a privileged copy of the program (the "--update" role), whose exit
// code says whether the installation really started.
class UpdateDialog : public QDialog
{
    Q_OBJECT

public:
    enum Action
    {
        CHECK_AND_ASK = 0,
        CHECK_AND_INSTALL = 1
    };

    // The arguments of the privileged copy that installs: the role first.
    static constexpr char kUpdateRoleArgument[] = "--update";
    // What follows the executable in the pkexec command of that copy.
    static QStringList privilegedArguments(const QString& channel, const QString& locale);

    UpdateDialog(const QString& update_server, const QByteArray& update_public_key,
                 const QString& update_channel, const QString& package_name, Action action,
                 QWidget* parent = nullptr);
    ~UpdateDialog() override;

    // Where the package is downloaded to; tests keep it in a directory of their own.
    void setPackageDirectory(const QString& path) { package_directory_ = path; }

public slots:
    void onUpdateNow();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void done(int result) override;

private slots:
    void onUpdateCheckFinished(const base::UpdateInfo& update_info);
    void onUpdateCheckFailed();
    void onDownloadProgress(int percentage);
    void onDownloadError(const QString& error);
    void onDownloadCompleted();

private:
    void setupForm();
    void setError(const QString& text);
    void setDownloading(bool downloading);
    void setInstalling(bool installing);
    void stopDownload();
    void destroyChecker();
    void startInstall();
    void startPrivilegedInstance();
    void onPrivilegedInstanceFinished(int exit_code);

    QLabel* label_icon_ = nullptr;
    QLabel* label_title_ = nullptr;
    QLabel* label_current_ = nullptr;
    QLabel* label_available_ = nullptr;
    QLabel* label_url_ = nullptr;
    QTextEdit* edit_description_ = nullptr;
    QLabel* label_error_ = nullptr;
    QWidget* widget_progress_ = nullptr;
    QProgressBar* progress_bar_ = nullptr;
    QPushButton* button_update_ = nullptr;
    QPushButton* button_close_ = nullptr;

    const QString update_channel_;
    const Action action_;
    base::UpdateInfo update_info_;
    std::unique_ptr<base::UpdateChecker> checker_;
    QPointer<base::UpdateInstaller> installer_;
    QPointer<base::HttpFileDownloader> downloader_;
    QPointer<ElevateUtil> elevate_;
    QString package_directory_;
};

} // namespace common

#endif // COMMON_DESKTOP_UPDATE_DIALOG_H
