#include "host/ui/check_password_dialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

#include "base/logging.h"

namespace host {

CheckPasswordDialog::CheckPasswordDialog(QWidget* parent) : QDialog(parent)
{
    LOG(INFO) << "Ctor";
    setWindowTitle(tr("Settings Password"));
    auto* layout = new QVBoxLayout(this);
    // Until the password can be checked here, the dialog can only be cancelled.
    layout->addWidget(new QLabel(tr("The settings password cannot be checked here yet."), this));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

CheckPasswordDialog::~CheckPasswordDialog()
{
    LOG(INFO) << "Dtor";
}

} // namespace host
