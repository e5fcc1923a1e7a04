#include "common/desktop/update_dialog.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include "base/application/gui_application.h"
#include "base/logging/logging.h"
#include "base/net/http_file_downloader.h"
#include "base/process/process_util.h"
#include "base/strings/bidi_isolate.h"
#include "base/update/update_checker.h"
#include "base/update/update_installer.h"
#include "base/update/update_package_directory.h"
#include "base/version_constants.h"
#include "common/desktop/elevate_util.h"
#include "common/desktop/msg_box.h"
#include "common/desktop/window_placement.h"

namespace common {

UpdateDialog::UpdateDialog(const QString& update_server, const QByteArray& update_public_key,
                           const QString& update_channel, const QString& package_name, Action action,
                           QWidget* parent)
    : QDialog(parent),
      update_channel_(update_channel),
      action_(action),
      package_directory_(base::UpdatePackageDirectory::kDefaultPath)
{
    LOG(INFO) << "Ctor";
    setupForm();
    fitToScreen(this, QSize(492, 360));
    setDownloading(false);

    connect(button_update_, &QPushButton::clicked, this, &UpdateDialog::onUpdateNow);
    connect(button_close_, &QPushButton::clicked, this, &UpdateDialog::close);

    label_current_->setText(base::kCurrentVersion.toString());
    label_available_->setText(tr("Receiving information..."));

    checker_ = std::make_unique<base::UpdateChecker>(update_channel, package_name);
    checker_->setServer(update_server);
    if (!update_public_key.isEmpty())
        checker_->setPublicKeys({ update_public_key });
    connect(checker_.get(), &base::UpdateChecker::sig_checkFinished, this,
            &UpdateDialog::onUpdateCheckFinished);
    connect(checker_.get(), &base::UpdateChecker::sig_checkFailed, this, &UpdateDialog::onUpdateCheckFailed);
    checker_->start();
}

UpdateDialog::~UpdateDialog()
{
    LOG(INFO) << "Dtor";
    if (elevate_)
        elevate_->deleteLater();
    if (downloader_)
        downloader_->deleteLater();
    if (installer_)
        installer_->deleteLater();
    checker_.reset();
}

void UpdateDialog::setupForm()
{
    setObjectName("UpdateDialog");
    setWindowTitle(tr("Update"));

    auto* outer = new QVBoxLayout(this);
    outer->setObjectName("verticalLayout_6");
    auto* group = new QGroupBox(this);
    group->setObjectName("groupBox");
    auto* group_layout = new QVBoxLayout(group);
    group_layout->setObjectName("verticalLayout_5");

    auto label = [group](const char* name, const QString& text) {
        auto* result = new QLabel(text, group);
        result->setObjectName(name);
        return result;
    };

    auto* title_row = new QHBoxLayout();
    label_icon_ = label("label_icon", QString());
    label_icon_->setFixedSize(32, 32);
    label_icon_->setPixmap(base::GuiApplication::svgPixmap(":/img/restart.svg", QSize(32, 32)));
    label_title_ = label("label_title", QString());
    title_row->addWidget(label_icon_);
    title_row->addWidget(label_title_);
    group_layout->addLayout(title_row);

    auto* versions = new QHBoxLayout();
    auto* titles = new QVBoxLayout();
    titles->addWidget(label("label_title_current", tr("Current version:")));
    titles->addWidget(label("label_title_available", tr("Available version:")));
    titles->addWidget(label("label_title_url", tr("URL:")));
    auto* values = new QVBoxLayout();
    label_current_ = label("label_current", "...");
    label_available_ = label("label_available", "...");
    label_url_ = label("label_url", "...");
    label_url_->setScaledContents(true);
    label_url_->setWordWrap(true);
    label_url_->setOpenExternalLinks(true);
    label_url_->setTextFormat(Qt::RichText);
    for (QLabel* value : { label_current_, label_available_ })
        value->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    values->addWidget(label_current_);
    values->addWidget(label_available_);
    values->addWidget(label_url_);
    versions->addLayout(titles);
    versions->addLayout(values);
    group_layout->addLayout(versions);

    group_layout->addWidget(label("label_description", tr("Update description:")));
    edit_description_ = new QTextEdit(group);
    edit_description_->setObjectName("edit_description");
    edit_description_->setReadOnly(true);
    group_layout->addWidget(edit_description_);

    label_error_ = label("label_error", QString());
    label_error_->setWordWrap(true);
    QPalette palette = label_error_->palette();
    palette.setColor(QPalette::All, QPalette::WindowText, QColor(229, 72, 77));
    label_error_->setPalette(palette);
    label_error_->hide();
    group_layout->addWidget(label_error_);

    widget_progress_ = new QWidget(group);
    widget_progress_->setObjectName("widget_progress");
    auto* progress_layout = new QVBoxLayout(widget_progress_);
    progress_layout->setContentsMargins(0, 0, 0, 0);
    auto* label_progress = new QLabel(tr("Downloading update in progress..."), widget_progress_);
    label_progress->setObjectName("label_progress");
    progress_bar_ = new QProgressBar(widget_progress_);
    progress_bar_->setObjectName("progress_bar");
    progress_bar_->setValue(0);
    progress_layout->addWidget(label_progress);
    progress_layout->addWidget(progress_bar_);
    group_layout->addWidget(widget_progress_);
    outer->addWidget(group);

    auto* buttons = new QHBoxLayout();
    buttons->addStretch();
    button_update_ = new QPushButton(tr("Update now!"), this);
    button_update_->setObjectName("button_update");
    button_update_->setEnabled(false);
    button_close_ = new QPushButton(this);
    button_close_->setObjectName("button_close");
    buttons->addWidget(button_update_);
    buttons->addWidget(button_close_);
    outer->addLayout(buttons);
}

void UpdateDialog::onUpdateCheckFinished(const base::UpdateInfo& update_info)
{
    update_info_ = update_info;
    if (update_info_.valid)
    {
        LOG(INFO) << "New version available:" << update_info_.version.toString();
        label_available_->setText(update_info_.version.toString());
        // The server's text is shown as it is written, never as markup.
        edit_description_->setPlainText(update_info_.description);
        // The address goes into markup: every character that could end the attribute or the element is
        // written as an entity.
        const QString url =
            QUrl(update_info_.url).toString(QUrl::FullyEncoded).toHtmlEscaped().replace('\'', "&#39;");
        label_url_->setText(QString("<a href='%1'>%1</a>").arg(url));
        button_update_->setEnabled(true);
        if (action_ == CHECK_AND_INSTALL)
            onUpdateNow();
    }
    else
    {
        LOG(INFO) << "No updates available";
        label_available_->setText(base::kCurrentVersion.toString());
        edit_description_->setPlainText(tr("No updates available."));
    }
    destroyChecker();
}

void UpdateDialog::onUpdateCheckFailed()
{
    LOG(ERROR) << "Error while retrieving update information";
    label_available_->setText(tr("Unknown"));
    label_title_->setText(tr("The update check failed"));
    setError(checker_ && !checker_->hasPublicKeys()
                 ? tr("No public key to verify updates with is configured: specify the update server's "
                      "public key in the settings.")
                 : tr("Error retrieving update information."));
    destroyChecker();
}

void UpdateDialog::onUpdateNow()
{
    LOG(INFO) << "[ACTION] Update now";
    if (!base::UpdateInstaller::isSupported(update_info_.format))
    {
        MsgBox::information(this,
                            tr("Install the update yourself: %1").arg(base::leftToRight(update_info_.url)),
                            QMessageBox::Ok);
        return;
    }

    if (action_ == CHECK_AND_ASK)
    {
        const QString text = QString("%1\n%2\n%3\n%4")
                                 .arg(tr("An update will be downloaded. After the download is complete, the "
                                         "application will automatically close."),
                                      tr("All connected sessions will be terminated. You cannot establish a "
                                         "connection until the update is complete."),
                                      tr("All unsaved data will be lost."), tr("Continue?"));
        if (MsgBox::question(this, text, QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
            return;
        LOG(INFO) << "[ACTION] Update confirmed by user";
    }

    setError(QString());
    if (base::ProcessUtil::isPrivileged())
        startInstall();
    else
        startPrivilegedInstance();
}

void UpdateDialog::onDownloadProgress(int percentage)
{
    if (downloader_)
        progress_bar_->setValue(percentage);
}

void UpdateDialog::onDownloadError(const QString& error)
{
    if (!downloader_)
        return;
    LOG(ERROR) << "Error while downloading update:" << error;
    stopDownload();
    setError(tr("An error occurred while downloading the update: %1").arg(base::isolate(error)));
}

void UpdateDialog::onDownloadCompleted()
{
    if (!downloader_)
        return;
    LOG(INFO) << "Update downloaded";
    downloader_->disconnect(this);
    downloader_->deleteLater();
    downloader_ = nullptr;

    const base::UpdateInstaller::InstallResult result = installer_->install();
    if (result == base::UpdateInstaller::INSTALL_STARTED)
    {
        accept();
        return;
    }
    installer_->deleteLater();
    installer_ = nullptr;
    setDownloading(false);
    setError(result == base::UpdateInstaller::INSTALL_DAMAGED
                 ? tr("The downloaded file is damaged.")
                 : tr("An error occurred while installing the update."));
}

void UpdateDialog::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
    {
        LOG(INFO) << "[ACTION] Escape key pressed";
        close();
        return;
    }
    QDialog::keyPressEvent(event);
}

void UpdateDialog::closeEvent(QCloseEvent* event)
{
    LOG(INFO) << "Close event";
    if (downloader_)
    {
        LOG(INFO) << "[ACTION] Cancel downloading";
        stopDownload();
        event->ignore();
        return;
    }
    if (elevate_)
    {
        event->ignore();
        return;
    }
    if (checker_)
    {
        LOG(INFO) << "Distroy checker...";
        checker_.reset();
    }
    QDialog::closeEvent(event);
}

void UpdateDialog::done(int result)
{
    if (action_ == CHECK_AND_INSTALL)
    {
        ElevateUtil::reportExitCode(result == Accepted ? 0 : 1);
        QDialog::done(result);
        if (result == Accepted)
            QCoreApplication::exit(0);
        return;
    }
    QDialog::done(result);
    if (result == Accepted)
        QCoreApplication::exit(0);
}

void UpdateDialog::setError(const QString& text)
{
    label_error_->setText(text);
    label_error_->setVisible(!text.isEmpty());
}

void UpdateDialog::setDownloading(bool downloading)
{
    label_title_->setText(downloading ? tr("Downloading the update") : tr("Checking for updates"));
    progress_bar_->setValue(0);
    widget_progress_->setVisible(downloading);
    button_close_->setText(downloading ? tr("Cancel") : tr("Close"));
    button_close_->setAutoDefault(!downloading);
    if (downloading)
    {
        button_close_->setDefault(false);
        button_update_->setEnabled(false);
    }
    else
    {
        button_update_->setEnabled(update_info_.valid);
    }
}

void UpdateDialog::setInstalling(bool installing)
{
    if (installing)
    {
        edit_description_->setPlainText(tr("Installing the update. Please wait."));
    }
    else
    {
        edit_description_->setPlainText(update_info_.description);
        if (elevate_)
            elevate_->deleteLater();
        elevate_ = nullptr;
    }
    button_update_->setEnabled(!installing);
    button_close_->setEnabled(!installing);
}

void UpdateDialog::stopDownload()
{
    if (downloader_)
    {
        downloader_->disconnect(this);
        downloader_->deleteLater();
    }
    if (installer_)
        installer_->deleteLater();
    downloader_ = nullptr;
    installer_ = nullptr;
    setDownloading(false);
}

void UpdateDialog::destroyChecker()
{
    QTimer::singleShot(0, this, [this]() {
        LOG(INFO) << "Destroy update checker";
        checker_.reset();
    });
}

void UpdateDialog::startInstall()
{
    if (installer_)
        installer_->deleteLater();
    installer_ = new base::UpdateInstaller(base::UpdateInstaller::INTERACTIVE, this, package_directory_);

    const QString file_path = installer_->createPackageFile(update_info_);
    if (file_path.isEmpty())
    {
        installer_->deleteLater();
        installer_ = nullptr;
        setError(tr("An error occurred while installing the update."));
        return;
    }

    if (downloader_)
        downloader_->deleteLater();
    downloader_ = new base::HttpFileDownloader(update_info_.url, file_path, update_info_.size, this);
    connect(downloader_, &base::HttpFileDownloader::sig_downloadProgress, this,
            &UpdateDialog::onDownloadProgress);
    connect(downloader_, &base::HttpFileDownloader::sig_downloadError, this, &UpdateDialog::onDownloadError);
    connect(downloader_, &base::HttpFileDownloader::sig_downloadCompleted, this,
            &UpdateDialog::onDownloadCompleted);
    setDownloading(true);
    downloader_->start();
}

// static
QStringList UpdateDialog::privilegedArguments(const QString& channel, const QString& locale)
{
    return { kUpdateRoleArgument, "--channel=" + channel, "--locale=" + locale };
}

void UpdateDialog::startPrivilegedInstance()
{
    QPointer<ElevateUtil> elevate = ElevateUtil::create(this);
    if (elevate_ && elevate_ != elevate)
        elevate_->deleteLater();
    elevate_ = elevate;
    if (!elevate_)
    {
        setError(tr("An error occurred while installing the update."));
        return;
    }

    // The copy's role does the check and the installation itself and ends with 0 only when the
    // package manager was started; any other copy of the program would say nothing about it.
    const base::GuiApplication* application = base::GuiApplication::instance();
    const QStringList arguments =
        privilegedArguments(update_channel_, application ? application->currentLocale() : QString());
    QPointer<UpdateDialog> self(this);
    if (elevate_->runElevated(arguments, winId(), [self](int exit_code) {
            if (self)
                self->onPrivilegedInstanceFinished(exit_code);
        }))
    {
        setInstalling(true);
        return;
    }
    elevate_->deleteLater();
    elevate_ = nullptr;
}

void UpdateDialog::onPrivilegedInstanceFinished(int exit_code)
{
    LOG(INFO) << "Privileged instance finished with code:" << exit_code;
    if (exit_code == 0)
    {
        accept();
        return;
    }
    setInstalling(false);
    if (exit_code != 1 && exit_code != -2)
        setError(tr("An error occurred while installing the update."));
}

} // namespace common
