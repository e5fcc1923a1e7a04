#ifndef HOST_UI_CONFIG_DIALOG_FORM_H
#define HOST_UI_CONFIG_DIALOG_FORM_H

class QAction;
class QCheckBox;
class QComboBox;
class QDialog;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QTreeWidget;

namespace common {
class DialogButtonBox;
} // namespace common

namespace host {

// The widgets of the settings dialog, with the object names the dialog and its tests use.
struct ConfigDialogForm
{
    void setupUi(QDialog* dialog);
    void retranslateUi(QDialog* dialog);

    QTabWidget* tab_bar = nullptr;
    common::DialogButtonBox* button_box = nullptr;

    // General.
    QGroupBox* groupBox = nullptr;
    QLabel* label_port = nullptr;
    QSpinBox* spinbox_port = nullptr;
    QLabel* label_video_capturer = nullptr;
    QComboBox* combo_video_capturer = nullptr;
    QGroupBox* groupbox_update_server = nullptr;
    QCheckBox* checkbox_auto_update = nullptr;
    QLabel* label_update_check_freq = nullptr;
    QComboBox* combobox_update_check_freq = nullptr;
    QLabel* label_update_channel = nullptr;
    QComboBox* combobox_update_channel = nullptr;
    QLabel* label_update_server = nullptr;
    QLineEdit* edit_update_server = nullptr;
    QLabel* label_update_public_key = nullptr;
    QLineEdit* edit_update_public_key = nullptr;
    QLabel* label_update_server_hint = nullptr;
    QPushButton* button_check_updates = nullptr;
    QGroupBox* groupbox_import_export = nullptr;
    QPushButton* button_import = nullptr;
    QPushButton* button_export = nullptr;

    // Security.
    QGroupBox* groupbox_pass_protect = nullptr;
    QPushButton* button_change_password = nullptr;
    QPushButton* button_pass_protection = nullptr;
    QGroupBox* groupbox_onetime_pass = nullptr;
    QCheckBox* checkbox_onetime_password = nullptr;
    QLabel* label_onetime_pass_change = nullptr;
    QComboBox* combobox_onetime_pass_change = nullptr;
    QLabel* label_onetime_pass_chars = nullptr;
    QComboBox* combobox_onetime_pass_chars = nullptr;
    QLabel* label_onetime_pass_char_count = nullptr;
    QSpinBox* spinbox_onetime_pass_char_count = nullptr;
    QGroupBox* groupbox_conn_confirm = nullptr;
    QCheckBox* checkbox_conn_confirm_require = nullptr;
    QLabel* label_conn_confirm_auto = nullptr;
    QComboBox* combobox_conn_confirm_auto = nullptr;
    QLabel* label_no_user_action = nullptr;
    QComboBox* combobox_no_user_action = nullptr;
    QGroupBox* groupBox_2 = nullptr;
    QCheckBox* checkbox_disable_shutdown = nullptr;

    // Router.
    QCheckBox* checkbox_enable_router = nullptr;
    QLabel* label_router_address = nullptr;
    QLineEdit* edit_router_address = nullptr;
    QLabel* label_router_public_key = nullptr;
    QPlainTextEdit* edit_router_public_key = nullptr;
    QLabel* label_2 = nullptr;

    // Users.
    QPushButton* button_add = nullptr;
    QPushButton* button_modify = nullptr;
    QPushButton* button_delete = nullptr;
    QTreeWidget* tree_users = nullptr;
    QAction* action_add = nullptr;
    QAction* action_modify = nullptr;
    QAction* action_delete = nullptr;
};

} // namespace host

#endif // HOST_UI_CONFIG_DIALOG_FORM_H
