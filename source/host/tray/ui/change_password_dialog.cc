#include "host/tray/ui/change_password_dialog.h"

#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "base/logging/logging.h"
#include "common/desktop/dialog_button_box.h"
#include "common/desktop/msg_box.h"
#include "common/desktop/password_edit.h"
#include "host/storage/database.h"
#include "host/tray/ui/ok_button.h"

namespace host {

namespace {

common::PasswordEdit* newPasswordEdit(QWidget* parent, const char* name, int max_length)
{
    auto* edit = new common::PasswordEdit(parent);
    edit->setObjectName(name);
    if (max_length > 0)
        edit->setMaxLength(max_length);
    return edit;
}

QLabel* newLabel(QWidget* parent, const char* name, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

} // namespace

ChangePasswordDialog::ChangePasswordDialog(Mode mode, QWidget* parent) : QDialog(parent), mode_(mode)
{
    LOG(INFO) << "Ctor (" << int(mode) << ")";
    setObjectName("ChangePasswordDialog");
    resize(322, 134);
    setWindowTitle(tr("Change Password"));

    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout();
    label_old_pass_ = newLabel(this, "label_old_pass", tr("Old password:"));
    edit_old_pass_ = newPasswordEdit(this, "edit_old_pass", 32);
    form->addRow(label_old_pass_, edit_old_pass_);
    edit_new_pass_ = newPasswordEdit(this, "edit_new_pass", 32);
    form->addRow(newLabel(this, "label_new_pass", tr("New password:")), edit_new_pass_);
    edit_new_pass_repeat_ = newPasswordEdit(this, "edit_new_pass_repeat", 0);
    form->addRow(newLabel(this, "label_new_pass_repeat", tr("New password (repeat):")),
                 edit_new_pass_repeat_);
    layout->addLayout(form);
    button_box_ = new common::DialogButtonBox(this);
    button_box_->setObjectName("button_box");
    button_box_->setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    layout->addWidget(button_box_);

    if (mode_ == CREATE_NEW_PASSWORD)
    {
        label_old_pass_->hide();
        edit_old_pass_->hide();
    }

    connect(button_box_, &QDialogButtonBox::clicked, this, &ChangePasswordDialog::onButtonBoxClicked);
    QTimer::singleShot(0, this, [this]() { setFixedHeight(sizeHint().height()); });
}

ChangePasswordDialog::~ChangePasswordDialog()
{
    LOG(INFO) << "Dtor";
}

base::SecureString ChangePasswordDialog::newPassword() const
{
    return edit_new_pass_->password();
}

void ChangePasswordDialog::refuse(const char* log_line, const QString& message, common::PasswordEdit* field,
                                  bool select_all)
{
    LOG(ERROR) << log_line;
    common::MsgBox::warning(this, message, QMessageBox::Ok);
    if (select_all)
        field->selectAll();
    field->setFocus(Qt::OtherFocusReason);
}

void ChangePasswordDialog::onButtonBoxClicked(QAbstractButton* button)
{
    if (!okPressed(this, button_box_, button))
        return;

    {
        const base::SecureString new_password = edit_new_pass_->password();
        const base::SecureString repeat = edit_new_pass_repeat_->password();

        if (mode_ == CHANGE_PASSWORD)
        {
            const base::SecureString old_password = edit_old_pass_->password();
            if (old_password.isEmpty())
                return refuse("Old password not entered", tr("You must enter your old password."),
                              edit_old_pass_, false);
            if (!Database::instance().verifyPassword(old_password))
                return refuse("Incorrect password entered", tr("You entered an incorrect old password."),
                              edit_old_pass_, true);
            if (new_password.isEmpty())
                return refuse("New password cannot be empty", tr("New password cannot be empty."),
                              edit_new_pass_, false);
        }
        else if (new_password.isEmpty())
        {
            return refuse("Password cannot be empty", tr("Password cannot be empty."), edit_new_pass_, true);
        }

        if (!(new_password == repeat))
            return refuse("Password entered do not match", tr("The passwords entered do not match."),
                          edit_new_pass_, true);
    }

    accept();
    close();
}

} // namespace host
