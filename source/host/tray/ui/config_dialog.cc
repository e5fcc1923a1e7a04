#include "host/tray/ui/config_dialog.h"

#include <QCheckBox>
#include <QCollator>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTimer>
#include <QTreeWidget>

#include "base/application/theme_icons.h"
#include "base/logging/logging.h"
#include "base/net/address.h"
#include "base/process/process_util.h"
#include "base/strings/bidi_isolate.h"
#include "base/update/update_checker.h"
#include "common/desktop/auto_qpointer.h"
#include "common/desktop/dialog_button_box.h"
#include "common/desktop/msg_box.h"
#include "common/desktop/product_links.h"
#include "common/desktop/update_dialog.h"
#include "common/desktop/window_placement.h"
#include "host/router/update_server_address.h"
#include "host/storage/database.h"
#include "host/storage/settings_util.h"
#include "host/storage/system_settings.h"
#include "host/tray/ui/change_password_dialog.h"
#include "host/tray/ui/check_password_dialog.h"
#include "host/tray/ui/config_dialog_form.h"
#include "host/tray/ui/stored_value_combo.h"
#include "host/tray/ui/user_dialog.h"

namespace host {

namespace {

constexpr int kRouterKeySize = 32;
constexpr int64_t kMsPerMinute = 60000;
constexpr int64_t kMsPerSecond = 1000;

// One account of the user list; it sorts names the way people read them (user2 before user10).
class UserTreeItem final : public QTreeWidgetItem
{
public:
    explicit UserTreeItem(const base::User& user) : entry_id_(user.id)
    {
        setText(0, user.name);
        setIcon(0, base::themeIcon(user.isEnabled() ? ":/img/user.svg" : ":/img/locked-user.svg"));
    }

    int64_t entryId() const { return entry_id_; }

    bool operator<(const QTreeWidgetItem& other) const final
    {
        const QTreeWidget* tree = treeWidget();
        if (!tree || tree->sortColumn() != 0)
            return QTreeWidgetItem::operator<(other);

        QCollator collator;
        collator.setCaseSensitivity(Qt::CaseInsensitive);
        collator.setNumericMode(true);
        return collator.compare(text(0), other.text(0)) < 0;
    }

private:
    const int64_t entry_id_;
};

QString customText(const QString& value)
{
    return QCoreApplication::translate("host::ConfigDialog", "Custom (%1)").arg(base::isolate(value));
}

} // namespace

ConfigDialog::ConfigDialog(QWidget* parent) : QDialog(parent), ui_(std::make_unique<ConfigDialogForm>())
{
    LOG(INFO) << "Ctor";
    ui_->setupUi(this);
    fillCombos();

    auto changed = [this]() { setConfigChanged(FROM_HERE, true); };

    connect(ui_->spinbox_port, &QSpinBox::valueChanged, this, &ConfigDialog::onConfigChanged);
    connect(ui_->button_import, &QPushButton::clicked, this, &ConfigDialog::onImport);
    connect(ui_->button_export, &QPushButton::clicked, this, &ConfigDialog::onExport);
    connect(ui_->combobox_update_check_freq, &QComboBox::currentIndexChanged, this, changed);
    connect(ui_->checkbox_auto_update, &QCheckBox::toggled, this, [this](bool checked) {
        setConfigChanged(FROM_HERE, true);
        ui_->label_update_check_freq->setEnabled(checked);
        ui_->combobox_update_check_freq->setEnabled(checked);
    });
    connect(ui_->combobox_update_channel, &QComboBox::currentIndexChanged, this,
            &ConfigDialog::onConfigChanged);
    ui_->edit_update_server->setPlaceholderText(base::UpdateChecker::defaultServer());
    // The default address shown whole, however short the labels of the language are.
    ui_->edit_update_server->setMinimumWidth(
        ui_->edit_update_server->fontMetrics().horizontalAdvance(base::UpdateChecker::defaultServer()) + 16);
    ui_->edit_update_public_key->setMaxLength(64);
    connect(ui_->edit_update_server, &QLineEdit::textChanged, this, &ConfigDialog::onConfigChanged);
    connect(ui_->edit_update_public_key, &QLineEdit::textChanged, this, &ConfigDialog::onConfigChanged);
    connect(ui_->button_check_updates, &QPushButton::clicked, this, [this]() {
        // What is stored counts, not the edits that were not applied yet.
        SystemSettings settings;
        common::AutoQPointer<common::UpdateDialog> dialog(new common::UpdateDialog(
            settings.updateServer(), settings.updatePublicKey(), settings.updateChannel(), "host",
            common::UpdateDialog::CHECK_AND_ASK, this));
        dialog->exec();
    });

    ui_->label_video_capturer->hide();
    ui_->combo_video_capturer->hide();
    connect(ui_->combo_video_capturer, &QComboBox::currentIndexChanged, this, changed);

    connect(ui_->button_change_password, &QPushButton::clicked, this, &ConfigDialog::onChangePassClicked);
    connect(ui_->button_pass_protection, &QPushButton::clicked, this, &ConfigDialog::onPassProtectClicked);
    connect(ui_->checkbox_onetime_password, &QCheckBox::stateChanged, this,
            &ConfigDialog::onOneTimeStateChanged);
    connect(ui_->combobox_onetime_pass_change, &QComboBox::currentIndexChanged, this, changed);
    connect(ui_->combobox_onetime_pass_chars, &QComboBox::currentIndexChanged, this, changed);
    connect(ui_->spinbox_onetime_pass_char_count, &QSpinBox::valueChanged, this,
            &ConfigDialog::onConfigChanged);
    connect(ui_->checkbox_conn_confirm_require, &QCheckBox::stateChanged, this,
            &ConfigDialog::onConnConfirmStateChanged);
    connect(ui_->combobox_conn_confirm_auto, &QComboBox::currentIndexChanged, this, changed);
    connect(ui_->combobox_no_user_action, &QComboBox::currentIndexChanged, this, changed);
    connect(ui_->checkbox_disable_shutdown, &QCheckBox::toggled, this, changed);

    connect(ui_->checkbox_enable_router, &QCheckBox::toggled, this, [this](bool checked) {
        setConfigChanged(FROM_HERE, true);
        ui_->label_router_address->setEnabled(checked);
        ui_->edit_router_address->setEnabled(checked);
        ui_->label_router_public_key->setEnabled(checked);
        ui_->edit_router_public_key->setEnabled(checked);
    });
    connect(ui_->edit_router_address, &QLineEdit::textEdited, this, &ConfigDialog::onConfigChanged);
    connect(ui_->edit_router_public_key, &QPlainTextEdit::textChanged, this, &ConfigDialog::onConfigChanged);
    // A browser started from a privileged process would run as root.
    if (base::ProcessUtil::isPrivileged())
    {
        ui_->label_2->setOpenExternalLinks(false);
        ui_->label_2->setTextInteractionFlags(Qt::TextSelectableByMouse);
        static const QRegularExpression kLink(R"(<a\s[^>]*>(.*?)</a>)");
        ui_->label_2->setText(ui_->label_2->text().replace(
            kLink, QString("\\1 (%1)").arg(base::leftToRight(common::kHomeLink))));
    }

    connect(ui_->tree_users, &QTreeWidget::customContextMenuRequested, this,
            &ConfigDialog::onUserContextMenu);
    connect(ui_->tree_users, &QTreeWidget::currentItemChanged, this, &ConfigDialog::onCurrentUserChanged);
    connect(ui_->tree_users, &QTreeWidget::itemDoubleClicked, this, &ConfigDialog::onModifyUser);
    connect(ui_->action_add, &QAction::triggered, this, &ConfigDialog::onAddUser);
    connect(ui_->action_modify, &QAction::triggered, this, &ConfigDialog::onModifyUser);
    connect(ui_->action_delete, &QAction::triggered, this, &ConfigDialog::onDeleteUser);
    connect(ui_->button_add, &QPushButton::clicked, this, &ConfigDialog::onAddUser);
    connect(ui_->button_modify, &QPushButton::clicked, this, &ConfigDialog::onModifyUser);
    connect(ui_->button_delete, &QPushButton::clicked, this, &ConfigDialog::onDeleteUser);
    connect(ui_->button_box, &QDialogButtonBox::clicked, this, &ConfigDialog::onButtonBoxClicked);

    reloadAll();
    // As large as the pages want, within the screen the dialog opens on.
    // Before the first showing: a window the window manager has already placed is moved by its client
    // area, which put the title bar above the top of a small screen.
    common::fitToScreen(this, sizeHint());
}

ConfigDialog::~ConfigDialog()
{
    LOG(INFO) << "Dtor";
}

void ConfigDialog::fillCombos()
{
    ui_->combobox_update_check_freq->addItem(tr("Once a day"), 1);
    ui_->combobox_update_check_freq->addItem(tr("Once a week"), 7);
    ui_->combobox_update_check_freq->addItem(tr("Once a month"), 30);

    ui_->combobox_update_channel->addItem(tr("Stable"), QString("stable"));
    ui_->combobox_update_channel->addItem(tr("Beta"), QString("beta"));
    ui_->combobox_update_channel->addItem(tr("Alpha"), QString("alpha"));

    ui_->combo_video_capturer->addItem(tr("Default"), 0u);
    ui_->combo_video_capturer->addItem("X11", 4u);

    ui_->combobox_onetime_pass_change->addItem(tr("On reboot"), 0);
    ui_->combobox_onetime_pass_change->addItem(tr("Every 5 minutes"), 5);
    ui_->combobox_onetime_pass_change->addItem(tr("Every 30 minutes"), 30);
    ui_->combobox_onetime_pass_change->addItem(tr("Every 1 hour"), 60);
    ui_->combobox_onetime_pass_change->addItem(tr("Every 6 hours"), 360);
    ui_->combobox_onetime_pass_change->addItem(tr("Every 12 hours"), 720);

    ui_->combobox_onetime_pass_chars->addItem(tr("Letters and digits"), 7);
    ui_->combobox_onetime_pass_chars->addItem(tr("Letters"), 3);
    ui_->combobox_onetime_pass_chars->addItem(tr("Digits"), 4);

    ui_->combobox_conn_confirm_auto->addItem(tr("Never"), 0);
    ui_->combobox_conn_confirm_auto->addItem(tr("15 seconds"), 15);
    ui_->combobox_conn_confirm_auto->addItem(tr("30 seconds"), 30);
    ui_->combobox_conn_confirm_auto->addItem(tr("45 seconds"), 45);
    ui_->combobox_conn_confirm_auto->addItem(tr("60 seconds"), 60);

    ui_->combobox_no_user_action->addItem(tr("Accept connection"), 0);
    ui_->combobox_no_user_action->addItem(tr("Reject connection"), 1);
}

void ConfigDialog::reloadAll()
{
    Database& database = Database::instance();
    SystemSettings settings;

    ui_->checkbox_auto_update->setChecked(settings.isAutoUpdateEnabled());
    StoredValueCombo::select(ui_->combobox_update_check_freq, settings.updateCheckFrequency(),
                             customText(tr("every %n days", "", settings.updateCheckFrequency())));

    ui_->checkbox_onetime_password->setChecked(database.oneTimePassword());
    onOneTimeStateChanged(database.oneTimePassword() ? Qt::Checked : Qt::Unchecked);
    // Kept in milliseconds: a lifetime that is no whole number of minutes still matches nothing.
    const int64_t expire_ms = database.oneTimePasswordExpire().count();
    if (expire_ms % kMsPerMinute == 0)
    {
        StoredValueCombo::select(ui_->combobox_onetime_pass_change, int(expire_ms / kMsPerMinute),
                                 customText(tr("%n minutes", "", int(expire_ms / kMsPerMinute))));
    }
    else
    {
        StoredValueCombo::select(ui_->combobox_onetime_pass_change, QVariant(),
                                 customText(tr("%n ms", "", int(expire_ms))));
    }
    StoredValueCombo::select(ui_->combobox_onetime_pass_chars, int(database.oneTimePasswordCharacters()),
                             customText(QString::number(database.oneTimePasswordCharacters())));
    ui_->spinbox_onetime_pass_char_count->setValue(database.oneTimePasswordLength());

    ui_->checkbox_conn_confirm_require->setChecked(database.connectConfirmation());
    onConnConfirmStateChanged(database.connectConfirmation() ? Qt::Checked : Qt::Unchecked);
    const int64_t interval_ms = database.autoConfirmationInterval().count();
    if (interval_ms % kMsPerSecond == 0)
    {
        StoredValueCombo::select(ui_->combobox_conn_confirm_auto, int(interval_ms / kMsPerSecond),
                                 customText(tr("%n seconds", "", int(interval_ms / kMsPerSecond))));
    }
    else
    {
        StoredValueCombo::select(ui_->combobox_conn_confirm_auto, QVariant(),
                                 customText(tr("%n ms", "", int(interval_ms))));
    }
    StoredValueCombo::select(ui_->combobox_no_user_action, int(database.noUserAction()),
                             customText(QString::number(database.noUserAction())));

    const bool router_enabled = database.isRouterEnabled();
    ui_->checkbox_enable_router->setChecked(router_enabled);
    const base::Address router = database.routerAddress();
    ui_->edit_router_address->setText(router.isValid() ? router.toString() : QString());
    ui_->edit_router_public_key->setPlainText(QString::fromLatin1(database.routerPublicKey().toHex()));
    ui_->label_router_address->setEnabled(router_enabled);
    ui_->edit_router_address->setEnabled(router_enabled);
    ui_->label_router_public_key->setEnabled(router_enabled);
    ui_->edit_router_public_key->setEnabled(router_enabled);

    StoredValueCombo::select(ui_->combo_video_capturer, settings.preferredVideoCapturer(),
                             customText(QString::number(settings.preferredVideoCapturer())));

    reloadUserList();

    ui_->spinbox_port->setValue(database.tcpPort());
    StoredValueCombo::select(ui_->combobox_update_channel, settings.updateChannel(),
                             customText(settings.updateChannel()));
    ui_->edit_update_server->setText(settings.updateServer());
    ui_->edit_update_public_key->setText(QString::fromLatin1(settings.updatePublicKey().toHex()));

    switch (database.passwordProtectionState())
    {
        case Database::PasswordProtectionState::NONE:
            ui_->button_pass_protection->setEnabled(true);
            ui_->button_pass_protection->setText(tr("Install"));
            ui_->button_change_password->setVisible(false);
            break;
        case Database::PasswordProtectionState::PROTECTED:
            ui_->button_pass_protection->setEnabled(true);
            ui_->button_pass_protection->setText(tr("Remove"));
            ui_->button_change_password->setVisible(true);
            break;
        case Database::PasswordProtectionState::UNAVAILABLE:
            ui_->button_pass_protection->setEnabled(false);
            ui_->button_change_password->setVisible(false);
            break;
    }

    ui_->checkbox_disable_shutdown->setChecked(settings.isApplicationShutdownDisabled());
    ui_->label_update_check_freq->setEnabled(ui_->checkbox_auto_update->isChecked());
    ui_->combobox_update_check_freq->setEnabled(ui_->checkbox_auto_update->isChecked());

    setConfigChanged(FROM_HERE, false);
}

void ConfigDialog::reloadUserList()
{
    ui_->tree_users->clear();
    for (const base::User& user : Database::instance().userList().value_or(QList<base::User>()))
        ui_->tree_users->addTopLevelItem(new UserTreeItem(user));
    setUserCommandsEnabled(false);
}

void ConfigDialog::setUserCommandsEnabled(bool enabled)
{
    ui_->button_modify->setEnabled(enabled);
    ui_->button_delete->setEnabled(enabled);
    ui_->action_modify->setEnabled(enabled);
    ui_->action_delete->setEnabled(enabled);
}

bool ConfigDialog::isConfigChanged() const
{
    const QPushButton* apply = ui_->button_box->button(QDialogButtonBox::Apply);
    return apply && apply->isEnabled();
}

void ConfigDialog::setConfigChanged(const base::Location& location, bool changed)
{
    LOG(INFO) << "Config changed (from" << location << "changed" << (changed ? "true" : "false") << ")";
    if (QPushButton* apply = ui_->button_box->button(QDialogButtonBox::Apply))
        apply->setEnabled(changed);
}

void ConfigDialog::onConfigChanged()
{
    setConfigChanged(FROM_HERE, true);
}

void ConfigDialog::onOneTimeStateChanged(int state)
{
    const bool enable = state == Qt::Checked;
    ui_->label_onetime_pass_change->setEnabled(enable);
    ui_->combobox_onetime_pass_change->setEnabled(enable);
    ui_->label_onetime_pass_chars->setEnabled(enable);
    ui_->combobox_onetime_pass_chars->setEnabled(enable);
    ui_->label_onetime_pass_char_count->setEnabled(enable);
    ui_->spinbox_onetime_pass_char_count->setEnabled(enable);
    setConfigChanged(FROM_HERE, true);
}

void ConfigDialog::onConnConfirmStateChanged(int state)
{
    const bool enable = state == Qt::Checked;
    ui_->label_conn_confirm_auto->setEnabled(enable);
    ui_->combobox_conn_confirm_auto->setEnabled(enable);
    ui_->label_no_user_action->setEnabled(enable);
    ui_->combobox_no_user_action->setEnabled(enable);
    setConfigChanged(FROM_HERE, true);
}

void ConfigDialog::refuse(const QString& message, QWidget* field, bool select_all)
{
    LOG(ERROR) << "Settings not applied:" << message;
    common::MsgBox::warning(this, message, QMessageBox::Ok);
    if (select_all)
    {
        if (auto* edit = qobject_cast<QLineEdit*>(field))
            edit->selectAll();
        else if (auto* text = qobject_cast<QPlainTextEdit*>(field))
            text->selectAll();
    }
    field->setFocus(Qt::OtherFocusReason);
}

bool ConfigDialog::applyChanges()
{
    LOG(INFO) << "[ACTION] Accepted by user";
    SystemSettings settings;
    Database& database = Database::instance();

    if (!settings.isWritable())
    {
        common::MsgBox::warning(
            this,
            tr("The configuration can not be written. Make sure that you have sufficient rights to write."),
            QMessageBox::Ok);
        return false;
    }

    const QString server = ui_->edit_update_server->text().trimmed();
    const QString key_text = ui_->edit_update_public_key->text().trimmed();
    if (!server.isEmpty() && !UpdateServerAddress::isValidServer(server))
    {
        refuse(tr("An invalid update server address was entered."), ui_->edit_update_server, true);
        return false;
    }
    if (server.isEmpty() && !key_text.isEmpty())
    {
        refuse(tr("Enter the update server address."), ui_->edit_update_server, false);
        return false;
    }
    const std::optional<QByteArray> key = UpdateServerAddress::parseKey(key_text);
    if (!key_text.isEmpty() && !key)
    {
        refuse(tr("An invalid public key was entered."), ui_->edit_update_public_key, true);
        return false;
    }

    const bool router_enabled = ui_->checkbox_enable_router->isChecked();
    base::Address router_address;
    QByteArray router_key;
    if (router_enabled)
    {
        router_address =
            base::Address::fromString(ui_->edit_router_address->text(), Database::kDefaultRouterPort);
        if (!router_address.isValid())
        {
            refuse(tr("Incorrect router address entered."), ui_->edit_router_address, true);
            return false;
        }
        router_key = QByteArray::fromHex(ui_->edit_router_public_key->toPlainText().toUtf8());
        if (router_key.size() != kRouterKeySize)
        {
            refuse(tr("Incorrect router public key entered."), ui_->edit_router_public_key, true);
            return false;
        }
    }

    // Every database write goes in one transaction: a failed one leaves all of them as they were.
    const bool database_written = database.writeInOneTransaction([&]() {
        if (!database.setRouterEnabled(router_enabled))
            return false;
        if (router_enabled &&
            (!database.setRouterAddress(router_address) || !database.setRouterPublicKey(router_key)))
            return false;
        if (!database.setTcpPort(static_cast<uint16_t>(ui_->spinbox_port->value())))
            return false;
        if (!database.setOneTimePassword(ui_->checkbox_onetime_password->isChecked()))
            return false;
        if (!StoredValueCombo::isCustom(ui_->combobox_onetime_pass_change) &&
            !database.setOneTimePasswordExpire(std::chrono::milliseconds(
                ui_->combobox_onetime_pass_change->currentData().toLongLong() * kMsPerMinute)))
            return false;
        if (!StoredValueCombo::isCustom(ui_->combobox_onetime_pass_chars) &&
            !database.setOneTimePasswordCharacters(ui_->combobox_onetime_pass_chars->currentData().toUInt()))
            return false;
        if (!database.setOneTimePasswordLength(ui_->spinbox_onetime_pass_char_count->value()))
            return false;
        if (!database.setConnectConfirmation(ui_->checkbox_conn_confirm_require->isChecked()))
            return false;
        if (!StoredValueCombo::isCustom(ui_->combobox_conn_confirm_auto) &&
            !database.setAutoConfirmationInterval(std::chrono::milliseconds(
                ui_->combobox_conn_confirm_auto->currentData().toLongLong() * kMsPerSecond)))
            return false;
        if (!StoredValueCombo::isCustom(ui_->combobox_no_user_action) &&
            !database.setNoUserAction(
                static_cast<Database::NoUserAction>(ui_->combobox_no_user_action->currentData().toInt())))
            return false;
        return true;
    });
    if (!database_written)
    {
        LOG(ERROR) << "Unable to write the database settings";
        common::MsgBox::warning(this, tr("The settings could not be written to the secure database."),
                                QMessageBox::Ok);
        return false;
    }

    settings.setApplicationShutdownDisabled(ui_->checkbox_disable_shutdown->isChecked());
    settings.setAutoUpdateEnabled(ui_->checkbox_auto_update->isChecked());
    if (!StoredValueCombo::isCustom(ui_->combobox_update_check_freq))
        settings.setUpdateCheckFrequency(ui_->combobox_update_check_freq->currentData().toInt());
    if (!StoredValueCombo::isCustom(ui_->combobox_update_channel))
        settings.setUpdateChannel(ui_->combobox_update_channel->currentData().toString());
    settings.setUpdateServer(server);
    settings.setUpdatePublicKey(key.value_or(QByteArray()));
    if (!StoredValueCombo::isCustom(ui_->combo_video_capturer))
        settings.setPreferredVideoCapturer(ui_->combo_video_capturer->currentData().toUInt());
    if (!settings.sync())
    {
        LOG(ERROR) << "Unable to write the system settings";
        common::MsgBox::warning(
            this,
            tr("The configuration can not be written. Make sure that you have sufficient rights to write."),
            QMessageBox::Ok);
        return false;
    }

    setConfigChanged(FROM_HERE, false);
    return true;
}

void ConfigDialog::onButtonBoxClicked(QAbstractButton* button)
{
    const QDialogButtonBox::StandardButton standard = ui_->button_box->standardButton(button);
    const bool ok = standard == QDialogButtonBox::Ok;
    if (ok || standard == QDialogButtonBox::Apply)
    {
        if (isConfigChanged() && !applyChanges())
            return;
        if (ok)
        {
            accept();
            close();
        }
        return;
    }

    if (standard == QDialogButtonBox::Cancel)
    {
        LOG(INFO) << "[ACTION] Rejected by user";
        reject();
    }
    close();
}

void ConfigDialog::onUserContextMenu(const QPoint& point)
{
    common::AutoQPointer<QMenu> menu(new QMenu(this));
    if (QTreeWidgetItem* item = ui_->tree_users->itemAt(point))
    {
        ui_->tree_users->setCurrentItem(item);
        menu->addAction(ui_->action_modify);
        menu->addAction(ui_->action_delete);
        menu->addSeparator();
    }
    menu->addAction(ui_->action_add);
    menu->exec(ui_->tree_users->viewport()->mapToGlobal(point));
}

void ConfigDialog::onCurrentUserChanged(QTreeWidgetItem* /* current */, QTreeWidgetItem* /* previous */)
{
    setUserCommandsEnabled(true);
}

void ConfigDialog::onAddUser()
{
    LOG(INFO) << "[ACTION] Add user";
    common::AutoQPointer<UserDialog> dialog(new UserDialog(0, this));
    if (dialog->exec() == QDialog::Accepted)
        reloadUserList();
}

void ConfigDialog::onModifyUser()
{
    LOG(INFO) << "[ACTION] Modify user";
    auto* item = static_cast<UserTreeItem*>(ui_->tree_users->currentItem());
    if (!item)
    {
        LOG(INFO) << "No selected item";
        return;
    }
    common::AutoQPointer<UserDialog> dialog(new UserDialog(item->entryId(), this));
    if (dialog->exec() == QDialog::Accepted)
        reloadUserList();
}

void ConfigDialog::onDeleteUser()
{
    LOG(INFO) << "[ACTION] Delete user";
    auto* item = static_cast<UserTreeItem*>(ui_->tree_users->currentItem());
    if (!item)
    {
        LOG(INFO) << "No selected item";
        return;
    }

    const int64_t entry_id = item->entryId();
    if (common::MsgBox::question(
            this, tr("Are you sure you want to delete user \"%1\"?").arg(base::isolate(item->text(0))),
            QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
    {
        LOG(INFO) << "[ACTION] Rejected by user";
        return;
    }

    LOG(INFO) << "[ACTION] Accepted by user";
    if (!Database::instance().removeUser(entry_id))
        common::MsgBox::warning(this, tr("The user could not be deleted."), QMessageBox::Ok);
    reloadUserList();
}

void ConfigDialog::onChangePassClicked()
{
    common::AutoQPointer<ChangePasswordDialog> dialog(
        new ChangePasswordDialog(ChangePasswordDialog::CHANGE_PASSWORD, this));
    if (dialog->exec() == QDialog::Accepted && !Database::instance().setPassword(dialog->newPassword()))
    {
        common::MsgBox::warning(this, tr("An error occurred while processing the password."),
                                QMessageBox::Ok);
        return;
    }
    QTimer::singleShot(0, this, &ConfigDialog::reloadAll);
}

void ConfigDialog::onPassProtectClicked()
{
    switch (Database::instance().passwordProtectionState())
    {
        case Database::PasswordProtectionState::NONE:
        {
            common::AutoQPointer<ChangePasswordDialog> dialog(
                new ChangePasswordDialog(ChangePasswordDialog::CREATE_NEW_PASSWORD, this));
            if (dialog->exec() == QDialog::Accepted &&
                !Database::instance().setPassword(dialog->newPassword()))
            {
                common::MsgBox::warning(this, tr("An error occurred while processing the password."),
                                        QMessageBox::Ok);
                return;
            }
            break;
        }

        case Database::PasswordProtectionState::PROTECTED:
        {
            common::AutoQPointer<CheckPasswordDialog> dialog(new CheckPasswordDialog(this));
            if (dialog->exec() == QDialog::Accepted)
                Database::instance().clearPassword();
            break;
        }

        case Database::PasswordProtectionState::UNAVAILABLE:
            common::MsgBox::warning(this, tr("Settings storage is unavailable."), QMessageBox::Ok);
            return;
    }
    QTimer::singleShot(0, this, &ConfigDialog::reloadAll);
}

void ConfigDialog::onImport()
{
    LOG(INFO) << "[ACTION] Import settings";
    const QString path =
        QFileDialog::getOpenFileName(this, tr("Import"), QString(), tr("JSON-files (*.json)"));
    if (path.isEmpty())
    {
        LOG(INFO) << "No selected file path";
        return;
    }
    if (SettingsUtil::importFromFile(path, false, this))
        reloadAll();
}

void ConfigDialog::onExport()
{
    LOG(INFO) << "[ACTION] Export settings";
    const QString directory = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    const QString path = QFileDialog::getSaveFileName(this, tr("Export (the file holds the host's secrets)"),
                                                      directory, tr("JSON-files (*.json)"));
    if (path.isEmpty())
    {
        LOG(INFO) << "No selected file path";
        return;
    }
    SettingsUtil::exportToFile(path, false, this);
}

} // namespace host
