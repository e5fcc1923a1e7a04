#ifndef HOST_UI_CHANGE_PASSWORD_DIALOG_H
#define HOST_UI_CHANGE_PASSWORD_DIALOG_H

#include <QDialog>

#include "base/crypto/secure_string.h"

class QAbstractButton;
class QLabel;

namespace common {
class DialogButtonBox;
class PasswordEdit;
} // namespace common

namespace host {

// Takes a new settings password, entered twice, and in the change mode the old one first. It only
// checks; the caller stores newPassword() once the dialog is accepted.
class ChangePasswordDialog final : public QDialog
{
    Q_OBJECT

public:
    enum Mode
    {
        CREATE_NEW_PASSWORD = 0,
        CHANGE_PASSWORD = 1
    };
    Q_ENUM(Mode)

    ChangePasswordDialog(Mode mode, QWidget* parent = nullptr);
    ~ChangePasswordDialog() final;

    base::SecureString newPassword() const;

private slots:
    void onButtonBoxClicked(QAbstractButton* button);

private:
    // Shows |message| and puts the focus on |field|; the dialog stays open.
    void refuse(const char* log_line, const QString& message, common::PasswordEdit* field, bool select_all);

    const Mode mode_;
    QLabel* label_old_pass_ = nullptr;
    common::PasswordEdit* edit_old_pass_ = nullptr;
    common::PasswordEdit* edit_new_pass_ = nullptr;
    common::PasswordEdit* edit_new_pass_repeat_ = nullptr;
    common::DialogButtonBox* button_box_ = nullptr;
};

} // namespace host

#endif // HOST_UI_CHANGE_PASSWORD_DIALOG_H
