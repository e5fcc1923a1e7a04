#ifndef HOST_UI_USER_DIALOG_H
#define HOST_UI_USER_DIALOG_H

#include <QDialog>

#include "base/peer/user.h"

class QAbstractButton;
class QCheckBox;
class QLineEdit;
class QTreeWidget;

namespace common {
class DialogButtonBox;
class PasswordEdit;
} // namespace common

namespace host {

// Creates a host account (entry id 0) or edits the account of that id. An edit keeps the stored
// password unless the name is changed or a password field is double-clicked; the account is
// written only when Ok passes every check, and a write that fails leaves the dialog open.
class UserDialog final : public QDialog
{
    Q_OBJECT

public:
    UserDialog(int64_t entry_id, QWidget* parent = nullptr);
    ~UserDialog() final;

protected:
    bool eventFilter(QObject* object, QEvent* event) final;

private slots:
    void onCheckAllButtonPressed();
    void onCheckNoneButtonPressed();
    void onButtonBoxClicked(QAbstractButton* button);

private:
    void setupUi();
    void setAccountChanged(bool changed);
    void setAllChecked(bool checked);
    // Checks the name and password and builds the new record; false when the dialog stays open.
    bool takeNewAccount();
    void refuse(const QString& log_line, const QString& message, QLineEdit* field);

    const int64_t entry_id_;
    base::User user_;
    bool account_changed_ = true;

    QLineEdit* edit_username_ = nullptr;
    common::PasswordEdit* edit_password_ = nullptr;
    common::PasswordEdit* edit_password_repeat_ = nullptr;
    QCheckBox* checkbox_disable_user_ = nullptr;
    QTreeWidget* tree_sessions_ = nullptr;
    common::DialogButtonBox* button_box_ = nullptr;
};

} // namespace host

#endif // HOST_UI_USER_DIALOG_H
