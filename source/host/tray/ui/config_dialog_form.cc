#include "host/tray/ui/config_dialog_form.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "base/application/theme_icons.h"
#include "base/update/update_checker.h"
#include "common/desktop/dialog_button_box.h"
#include "common/desktop/isolated_cell_delegate.h"
#include "common/desktop/page_scroll_area.h"
#include "common/desktop/product_links.h"

namespace host {

namespace {

template <typename T> T* named(QWidget* parent, const char* name)
{
    auto* widget = new T(parent);
    widget->setObjectName(name);
    return widget;
}

QComboBox* namedCombo(QWidget* parent, const char* name)
{
    auto* combo = named<QComboBox>(parent, name);
    combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    return combo;
}

QHBoxLayout* row(QWidget* label, QWidget* field)
{
    auto* layout = new QHBoxLayout();
    layout->addWidget(label);
    layout->addWidget(field);
    return layout;
}

QPushButton* userButton(QWidget* parent, const char* name, const char* icon)
{
    auto* button = named<QPushButton>(parent, name);
    button->setIcon(base::themeIcon(icon));
    button->setIconSize(QSize(24, 24));
    return button;
}

} // namespace

void ConfigDialogForm::setupUi(QDialog* dialog)
{
    dialog->setObjectName("ConfigDialog");
    dialog->resize(477, 536);
    auto* layout = new QVBoxLayout(dialog);
    tab_bar = named<QTabWidget>(dialog, "tab_bar");
    layout->addWidget(tab_bar);
    button_box = named<common::DialogButtonBox>(dialog, "button_box");
    button_box->setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Apply);
    layout->addWidget(button_box);

    // General.
    auto* general = named<QWidget>(tab_bar, "widget");
    auto* general_layout = new QVBoxLayout(general);
    groupBox = named<QGroupBox>(general, "groupBox");
    auto* common_grid = new QGridLayout(groupBox);
    label_port = named<QLabel>(groupBox, "label_port");
    spinbox_port = named<QSpinBox>(groupBox, "spinbox_port");
    spinbox_port->setRange(1, 65535);
    spinbox_port->setValue(8050);
    common_grid->addWidget(label_port, 0, 0);
    common_grid->setColumnStretch(1, 1);
    common_grid->addWidget(spinbox_port, 0, 2);
    label_video_capturer = named<QLabel>(groupBox, "label_video_capturer");
    combo_video_capturer = namedCombo(groupBox, "combo_video_capturer");
    common_grid->addLayout(row(label_video_capturer, combo_video_capturer), 1, 0, 1, 3);
    general_layout->addWidget(groupBox);

    groupbox_update_server = named<QGroupBox>(general, "groupbox_update_server");
    auto* update_layout = new QVBoxLayout(groupbox_update_server);
    checkbox_auto_update = named<QCheckBox>(groupbox_update_server, "checkbox_auto_update");
    update_layout->addWidget(checkbox_auto_update);
    label_update_check_freq = named<QLabel>(groupbox_update_server, "label_update_check_freq");
    combobox_update_check_freq = namedCombo(groupbox_update_server, "combobox_update_check_freq");
    update_layout->addLayout(row(label_update_check_freq, combobox_update_check_freq));
    label_update_channel = named<QLabel>(groupbox_update_server, "label_update_channel");
    combobox_update_channel = namedCombo(groupbox_update_server, "combobox_update_channel");
    update_layout->addLayout(row(label_update_channel, combobox_update_channel));
    label_update_server = named<QLabel>(groupbox_update_server, "label_update_server");
    edit_update_server = named<QLineEdit>(groupbox_update_server, "edit_update_server");
    update_layout->addLayout(row(label_update_server, edit_update_server));
    label_update_public_key = named<QLabel>(groupbox_update_server, "label_update_public_key");
    edit_update_public_key = named<QLineEdit>(groupbox_update_server, "edit_update_public_key");
    update_layout->addLayout(row(label_update_public_key, edit_update_public_key));
    label_update_server_hint = named<QLabel>(groupbox_update_server, "label_update_server_hint");
    label_update_server_hint->setWordWrap(true);
    update_layout->addWidget(label_update_server_hint);
    button_check_updates = named<QPushButton>(groupbox_update_server, "button_check_updates");
    auto* check_row = new QHBoxLayout();
    check_row->addStretch();
    check_row->addWidget(button_check_updates);
    update_layout->addLayout(check_row);
    general_layout->addWidget(groupbox_update_server);

    groupbox_import_export = named<QGroupBox>(general, "groupbox_import_export");
    auto* import_layout = new QHBoxLayout(groupbox_import_export);
    import_layout->addStretch();
    button_import = named<QPushButton>(groupbox_import_export, "button_import");
    button_export = named<QPushButton>(groupbox_import_export, "button_export");
    import_layout->addWidget(button_import);
    import_layout->addWidget(button_export);
    general_layout->addWidget(groupbox_import_export);
    general_layout->addStretch();
    tab_bar->addTab(new common::PageScrollArea(general), QString());

    // Security.
    auto* security = named<QWidget>(tab_bar, "tab_security");
    auto* security_layout = new QVBoxLayout(security);
    groupbox_pass_protect = named<QGroupBox>(security, "groupbox_pass_protect");
    auto* protect_layout = new QHBoxLayout(groupbox_pass_protect);
    protect_layout->addStretch();
    button_change_password = named<QPushButton>(groupbox_pass_protect, "button_change_password");
    button_pass_protection = named<QPushButton>(groupbox_pass_protect, "button_pass_protection");
    button_pass_protection->setText("Install");
    protect_layout->addWidget(button_change_password);
    protect_layout->addWidget(button_pass_protection);
    security_layout->addWidget(groupbox_pass_protect);

    groupbox_onetime_pass = named<QGroupBox>(security, "groupbox_onetime_pass");
    auto* onetime_layout = new QVBoxLayout(groupbox_onetime_pass);
    checkbox_onetime_password = named<QCheckBox>(groupbox_onetime_pass, "checkbox_onetime_password");
    onetime_layout->addWidget(checkbox_onetime_password);
    auto* onetime_form = new QFormLayout();
    label_onetime_pass_change = named<QLabel>(groupbox_onetime_pass, "label_onetime_pass_change");
    combobox_onetime_pass_change = namedCombo(groupbox_onetime_pass, "combobox_onetime_pass_change");
    onetime_form->addRow(label_onetime_pass_change, combobox_onetime_pass_change);
    label_onetime_pass_chars = named<QLabel>(groupbox_onetime_pass, "label_onetime_pass_chars");
    combobox_onetime_pass_chars = namedCombo(groupbox_onetime_pass, "combobox_onetime_pass_chars");
    onetime_form->addRow(label_onetime_pass_chars, combobox_onetime_pass_chars);
    label_onetime_pass_char_count = named<QLabel>(groupbox_onetime_pass, "label_onetime_pass_char_count");
    spinbox_onetime_pass_char_count =
        named<QSpinBox>(groupbox_onetime_pass, "spinbox_onetime_pass_char_count");
    spinbox_onetime_pass_char_count->setRange(8, 16);
    onetime_form->addRow(label_onetime_pass_char_count, spinbox_onetime_pass_char_count);
    onetime_layout->addLayout(onetime_form);
    security_layout->addWidget(groupbox_onetime_pass);

    groupbox_conn_confirm = named<QGroupBox>(security, "groupbox_conn_confirm");
    auto* confirm_layout = new QVBoxLayout(groupbox_conn_confirm);
    checkbox_conn_confirm_require = named<QCheckBox>(groupbox_conn_confirm, "checkbox_conn_confirm_require");
    confirm_layout->addWidget(checkbox_conn_confirm_require);
    auto* confirm_form = new QFormLayout();
    label_conn_confirm_auto = named<QLabel>(groupbox_conn_confirm, "label_conn_confirm_auto");
    combobox_conn_confirm_auto = namedCombo(groupbox_conn_confirm, "combobox_conn_confirm_auto");
    confirm_form->addRow(label_conn_confirm_auto, combobox_conn_confirm_auto);
    label_no_user_action = named<QLabel>(groupbox_conn_confirm, "label_no_user_action");
    combobox_no_user_action = namedCombo(groupbox_conn_confirm, "combobox_no_user_action");
    confirm_form->addRow(label_no_user_action, combobox_no_user_action);
    confirm_layout->addLayout(confirm_form);
    security_layout->addWidget(groupbox_conn_confirm);

    groupBox_2 = named<QGroupBox>(security, "groupBox_2");
    auto* other_layout = new QVBoxLayout(groupBox_2);
    checkbox_disable_shutdown = named<QCheckBox>(groupBox_2, "checkbox_disable_shutdown");
    other_layout->addWidget(checkbox_disable_shutdown);
    security_layout->addWidget(groupBox_2);
    security_layout->addStretch();
    tab_bar->addTab(new common::PageScrollArea(security), QString());

    // Router.
    auto* router = named<QWidget>(tab_bar, "tab_router");
    auto* router_layout = new QVBoxLayout(router);
    checkbox_enable_router = named<QCheckBox>(router, "checkbox_enable_router");
    router_layout->addWidget(checkbox_enable_router);
    label_router_address = named<QLabel>(router, "label_router_address");
    edit_router_address = named<QLineEdit>(router, "edit_router_address");
    router_layout->addLayout(row(label_router_address, edit_router_address));
    label_router_public_key = named<QLabel>(router, "label_router_public_key");
    router_layout->addWidget(label_router_public_key);
    edit_router_public_key = named<QPlainTextEdit>(router, "edit_router_public_key");
    router_layout->addWidget(edit_router_public_key);
    label_2 = named<QLabel>(router, "label_2");
    label_2->setWordWrap(true);
    label_2->setTextFormat(Qt::RichText);
    label_2->setAlignment(Qt::AlignJustify | Qt::AlignVCenter);
    label_2->setOpenExternalLinks(true);
    router_layout->addWidget(label_2);
    for (QWidget* widget :
         { static_cast<QWidget*>(label_router_address), static_cast<QWidget*>(edit_router_address),
           static_cast<QWidget*>(label_router_public_key), static_cast<QWidget*>(edit_router_public_key) })
        widget->setEnabled(false);
    tab_bar->addTab(new common::PageScrollArea(router), QString());

    // Users.
    auto* users = named<QWidget>(tab_bar, "tab_users");
    auto* users_layout = new QHBoxLayout(users);
    auto* user_buttons = new QVBoxLayout();
    button_add = userButton(users, "button_add", ":/img/add.svg");
    button_modify = userButton(users, "button_modify", ":/img/pencil-drawing.svg");
    button_delete = userButton(users, "button_delete", ":/img/cancel.svg");
    user_buttons->addWidget(button_add);
    user_buttons->addWidget(button_modify);
    user_buttons->addWidget(button_delete);
    user_buttons->addStretch();
    users_layout->addLayout(user_buttons);
    tree_users = named<QTreeWidget>(users, "tree_users");
    tree_users->setColumnCount(1);
    // User names are data: their brackets and digits stay in place in a right-to-left list.
    tree_users->setItemDelegate(new common::IsolatedCellDelegate(tree_users));
    tree_users->setIndentation(0);
    tree_users->setSortingEnabled(true);
    // The header's default indicator is descending; names read from A to Z.
    tree_users->sortByColumn(0, Qt::AscendingOrder);
    tree_users->setContextMenuPolicy(Qt::CustomContextMenu);
    users_layout->addWidget(tree_users);
    tab_bar->addTab(new common::PageScrollArea(users), QString());

    action_add = new QAction(base::themeIcon(":/img/add.svg"), QString(), dialog);
    action_add->setObjectName("action_add");
    action_modify = new QAction(base::themeIcon(":/img/pencil-drawing.svg"), QString(), dialog);
    action_modify->setObjectName("action_modify");
    action_delete = new QAction(base::themeIcon(":/img/cancel.svg"), QString(), dialog);
    action_delete->setObjectName("action_delete");

    tab_bar->setCurrentIndex(0);
    retranslateUi(dialog);
}

void ConfigDialogForm::retranslateUi(QDialog* dialog)
{
    dialog->setWindowTitle(QCoreApplication::translate("host::ConfigDialog", "Settings"));
    tab_bar->setTabText(0, QCoreApplication::translate("host::ConfigDialog", "General"));
    tab_bar->setTabText(1, QCoreApplication::translate("host::ConfigDialog", "Security"));
    tab_bar->setTabText(2, QCoreApplication::translate("host::ConfigDialog", "Router"));
    tab_bar->setTabText(3, QCoreApplication::translate("host::ConfigDialog", "Users"));

    groupBox->setTitle(QCoreApplication::translate("host::ConfigDialog", "Common"));
    label_port->setText(QCoreApplication::translate("host::ConfigDialog", "Incoming port:"));
    label_video_capturer->setText(
        QCoreApplication::translate("host::ConfigDialog", "Preferred video capturer:"));
    groupbox_update_server->setTitle(QCoreApplication::translate("host::ConfigDialog", "Updates"));
    checkbox_auto_update->setText(
        QCoreApplication::translate("host::ConfigDialog", "Automatic checking and installation of updates"));
    label_update_check_freq->setText(QCoreApplication::translate("host::ConfigDialog", "Check for updates:"));
    label_update_channel->setText(QCoreApplication::translate("host::ConfigDialog", "Update channel:"));
    label_update_server->setText(QCoreApplication::translate("host::ConfigDialog", "Update server:"));
    label_update_public_key->setText(QCoreApplication::translate("host::ConfigDialog", "Public key:"));
    // What an empty key field means depends on whether this build carries a release-signing key.
    label_update_server_hint->setText(
        base::UpdateChecker::builtInPublicKeys().isEmpty()
            ? QCoreApplication::translate("host::ConfigDialog",
                                          "If the update server is not specified, the default one is used. "
                                          "This build has no built-in public key: updates are only offered "
                                          "when a public key is specified.")
            : QCoreApplication::translate("host::ConfigDialog",
                                          "If the update server is not specified, the default one is used. "
                                          "If the public key is not specified, the built-in one is used."));
    button_check_updates->setText(QCoreApplication::translate("host::ConfigDialog", "Check for updates"));
    groupbox_import_export->setTitle(QCoreApplication::translate("host::ConfigDialog", "Settings"));
    button_import->setText(QCoreApplication::translate("host::ConfigDialog", "Import"));
    button_export->setText(QCoreApplication::translate("host::ConfigDialog", "Export"));

    groupbox_pass_protect->setTitle(
        QCoreApplication::translate("host::ConfigDialog", "Password Protection of Settings"));
    button_change_password->setText(QCoreApplication::translate("host::ConfigDialog", "Change password"));
    groupbox_onetime_pass->setTitle(QCoreApplication::translate("host::ConfigDialog", "One-time Password"));
    checkbox_onetime_password->setText(
        QCoreApplication::translate("host::ConfigDialog", "Enable one-time password"));
    label_onetime_pass_change->setText(QCoreApplication::translate("host::ConfigDialog", "Change password:"));
    label_onetime_pass_chars->setText(QCoreApplication::translate("host::ConfigDialog", "Characters:"));
    label_onetime_pass_char_count->setText(
        QCoreApplication::translate("host::ConfigDialog", "Characters count:"));
    groupbox_conn_confirm->setTitle(
        QCoreApplication::translate("host::ConfigDialog", "Connection Confirmation"));
    checkbox_conn_confirm_require->setText(QCoreApplication::translate(
        "host::ConfigDialog", "Require confirmation when connected to a computer"));
    label_conn_confirm_auto->setText(
        QCoreApplication::translate("host::ConfigDialog", "Automatic confirmation of connection via:"));
    label_no_user_action->setText(
        QCoreApplication::translate("host::ConfigDialog", "If there is no active user:"));
    groupBox_2->setTitle(QCoreApplication::translate("host::ConfigDialog", "Other"));
    checkbox_disable_shutdown->setText(
        QCoreApplication::translate("host::ConfigDialog", "Disable Telvo shutdown"));

    checkbox_enable_router->setText(
        QCoreApplication::translate("host::ConfigDialog", "Enable the use of a router"));
    label_router_address->setText(QCoreApplication::translate("host::ConfigDialog", "Address:"));
    label_router_public_key->setText(QCoreApplication::translate("host::ConfigDialog", "Public Key:"));
    label_2->setText(
        QCoreApplication::translate(
            "host::ConfigDialog",
            "A router is required to connect to a computer if there is no direct connection "
            "(bypass NAT). Telvo does not provide a public router, but you can install your own. "
            "You can download the router from the <a href=\"%1\">official website</a>.")
            .arg(common::kHomeLink));

    button_add->setToolTip(QCoreApplication::translate("host::ConfigDialog", "Add new user"));
    button_modify->setToolTip(QCoreApplication::translate("host::ConfigDialog", "Edit user"));
    button_delete->setToolTip(QCoreApplication::translate("host::ConfigDialog", "Delete user"));
    tree_users->setHeaderLabels({ QCoreApplication::translate("host::ConfigDialog", "Users") });
    action_add->setText(QCoreApplication::translate("host::ConfigDialog", "Add"));
    action_modify->setText(QCoreApplication::translate("host::ConfigDialog", "Modify"));
    action_delete->setText(QCoreApplication::translate("host::ConfigDialog", "Delete"));
}

} // namespace host
