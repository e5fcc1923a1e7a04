#include "host/tray/ui/check_password_dialog.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "base/crypto/secure_string.h"
#include "base/logging/logging.h"
#include "common/desktop/dialog_button_box.h"
#include "common/desktop/msg_box.h"
#include "common/desktop/password_edit.h"
#include "host/storage/database.h"
#include "host/tray/ui/ok_button.h"

namespace host {

CheckPasswordDialog::CheckPasswordDialog(QWidget* parent) : QDialog(parent)
{
    LOG(INFO) << "Ctor";
    setObjectName("CheckPasswordDialog");
    resize(317, 120);
    setWindowTitle(tr("Password Protection"));

    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(tr("The configuration is password protected. Enter the password to view and "
                                "change the configuration."),
                             this);
    label->setObjectName("label");
    label->setWordWrap(true);
    layout->addWidget(label);
    auto* group = new QGroupBox(this);
    group->setObjectName("groupBox");
    auto* row = new QHBoxLayout(group);
    auto* label_pass = new QLabel(tr("Password:"), group);
    label_pass->setObjectName("label_pass");
    row->addWidget(label_pass);
    edit_pass_ = new common::PasswordEdit(group);
    edit_pass_->setObjectName("edit_pass");
    edit_pass_->setMaxLength(32);
    row->addWidget(edit_pass_);
    layout->addWidget(group);
    button_box_ = new common::DialogButtonBox(this);
    button_box_->setObjectName("button_box");
    button_box_->setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    layout->addWidget(button_box_);

    setWindowFlag(Qt::WindowStaysOnTopHint);
    connect(button_box_, &QDialogButtonBox::clicked, this, &CheckPasswordDialog::onButtonBoxClicked);
    QTimer::singleShot(0, this, [this]() { setFixedHeight(sizeHint().height()); });
}

CheckPasswordDialog::~CheckPasswordDialog()
{
    LOG(INFO) << "Dtor";
}

void CheckPasswordDialog::onButtonBoxClicked(QAbstractButton* button)
{
    if (!okPressed(this, button_box_, button))
        return;

    const bool valid = Database::instance().verifyPassword(edit_pass_->password());
    if (valid)
    {
        accept();
        close();
        return;
    }

    LOG(INFO) << "Invalid password entered";
    common::MsgBox::warning(this, tr("You entered an incorrect password."), QMessageBox::Ok);
    edit_pass_->selectAll();
    edit_pass_->setFocus(Qt::OtherFocusReason);
}

} // namespace host
